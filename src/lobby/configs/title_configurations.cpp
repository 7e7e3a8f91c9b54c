/*
 * Gives each title its own icons for a listed match, and one title its own check of the create
 * options. Icons are sprite tags built from the entries that the configurers wrote, so the words
 * and positions looked up here must stay in step with theirs. An entry that is missing or unknown
 * to a table adds no tag. The check works on the live option values instead, and reports a text
 * key for the first rule that is broken.
 */
#include "lobby/configs/title_configurations.h"

#include <algorithm>
#include <cctype>

#include "lobby/configs/factions.h"

namespace ldg::data::configs {

namespace {

// Position of the option that leaves a seat empty. It depends on the order of the options in the
// configuration.
constexpr std::size_t kEmptySeatOption = 2;

std::string Sprite(std::string_view name) { return "<sprite name=" + std::string(name) + ">"; }

/// The sprite that a table has for a text, if any.
std::string SpriteFor(const std::string& text, const StringMap& sprites) {
  return sprites.contains(text) ? Sprite(sprites.at(text)) : "";
}

std::string DifficultySprite(const std::string& level, const std::string& prefix = "") {
  // The level is the position of the difficulty option as text, so "0" with the prefix "Cascade"
  // gives the sprite "CascadeEasyAI".
  return SpriteFor(level, {{"0", prefix + "EasyAI"}, {"1", prefix + "MediumAI"}, {"2", prefix + "HardAI"}});
}

/// Another player's text may go into a tag only if it cannot end it.
bool IsPlainWord(std::string_view text) {
  // Letters are taken as unsigned char because `isalnum` is undefined for negative values, which
  // bytes above 127 could otherwise become.
  return !text.empty() &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

template <class Value>
const Value& Require(const ConfigValues& values, const std::string& key) {
  // The cast gives null both for a missing option and for one of another class, so either one
  // throws.
  const auto* value = dynamic_cast<const Value*>(FindByKey(values, key).get());
  if (!value) throw runtime::KeyNotFoundException("The configuration lacks the option '" + key + "'.");
  return *value;
}

std::string_view NumberOf(const std::string& factionKey) {
  // The open choice is not in `kFactions`, so without this case it would throw below.
  if (factionKey == kAnyFaction.key) return kAnyFaction.number;
  const auto found = std::ranges::find(kFactions, factionKey, &FactionInfo::key);
  if (found == kFactions.end()) throw runtime::KeyNotFoundException("'" + factionKey + "' is no faction.");
  return found->number;
}

}  // namespace

std::string CobaltGameConfiguration::GetMatchIcons(const StringMap& options,
                                                   const Players& playerMetadata) const {
  const std::string map = EntryOf(options, ChosenMap);
  // The map's text is itself the sprite name, unlike the deck, which goes through a table.
  std::string icons = IsPlainWord(map) ? Sprite(map) : "";
  icons += SpriteFor(EntryOf(options, ChosenDeck),
                     {{"Standard", "ExpansionStandard"}, {"Halverd", "ExpansionHalverdCastoffs"}});
  icons += DifficultySprite(EntryOf(options, AIDifficulty), "Cascade");

  const std::string banned = EntryOf(options, BannedFactions);
  // Walks the table, not the ban list, so the icons keep the table's order.
  for (const FactionInfo& faction : kFactions) {
    if (Lists(banned, faction.number)) {
      icons += Sprite(faction.bannedSprite);
    }
  }
  if (!playerMetadata) return icons;
  for (const AccountIDUsernameMetadata& player : *playerMetadata) {
    if (const FactionInfo* faction = FactionNamed(EntryOf(player.metadata, Faction))) {
      icons += Sprite(faction->sprite);
    }
  }
  return icons;
}

bool CobaltGameConfiguration::isValidMatchConfiguration(const ConfigValues& values,
                                                        std::string& error) const {
  const auto& faction = Require<StringCustomChoiceConfigValue>(values, Faction);
  const auto& banned = Require<StringMultiChoiceConfigValue>(values, BannedFactions);
  // Compares with the converted text, which must be current. With "1,3,5" banned, choosing
  // Pellucid, number "3", fails here, before the players are counted.
  if (Lists(banned.ConvertedValue(), NumberOf(faction.ValueText()))) {
    error = BanError;
    return false;
  }

  int players = MaxPlayers;
  for (const char* seat : {PlayerThree, PlayerFour}) {
    // Starts from a full table and takes off each of these two seats that is set to stay empty.
    if (Require<StringCustomChoiceConfigValue>(values, seat).ChosenIndex() == kEmptySeatOption) {
      --players;
    }
  }
  // The table has nine entries, so six picks leave 9 - 6 = 3: enough for three players, too few
  // for four. The signed sizes let the difference go below zero without wrapping.
  if (std::ssize(kFactions) - std::ssize(banned.Value) < players) {
    error = PlayerCountError;
    return false;
  }
  return true;
}

std::string HarborGameConfiguration::GetMatchIcons(const StringMap& options,
                                                   const Players& /*playerMetadata*/) const {
  // The keys are the words that `GameLengthValueConfigurer` writes.
  return SpriteFor(
      EntryOf(options, GameLength),
      {{"Short", "GameLengthShort"}, {"Normal", "GameLengthNormal"}, {"Long", "GameLengthLong"}});
}

std::string MosaicGameConfiguration::GetMatchIcons(const StringMap& options,
                                                   const Players& /*playerMetadata*/) const {
  const auto flag = [&options](const char* key, std::string_view sprite) {
    // A missing entry reads as empty and counts as switched off.
    return IsTrue(EntryOf(options, key)) ? Sprite(sprite) : "";
  };
  return DifficultySprite(EntryOf(options, AIDifficulty)) + flag(FastPlayOption, "FastPlayOption") +
         flag(GenderNeutralOption, "GenderNeutralOption") +
         flag(EoTJumpInWindowOption, "EoTJumpInWindowOption");
}

std::string TundraGameConfiguration::GetMatchIcons(const StringMap& options,
                                                   const Players& /*playerMetadata*/) const {
  return DifficultySprite(EntryOf(options, AIDifficulty));
}

}  // namespace ldg::data::configs
