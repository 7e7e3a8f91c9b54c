/*
 * Turns the text of a match configuration into a `GameConfiguration` of the class that its kind
 * names. The text is first read into plain entry structs, whose `Describe` methods tie member
 * names to fields. `AddOptions` then builds the real options from those entries, looking up
 * configurers and filters by name and resetting each value once it is filled. An unknown name at
 * any of these steps throws a `FormatException`, so a caller gets a complete configuration or
 * none.
 */
#include "lobby/configs/configuration_file.h"

#include <map>

#include "lobby/configs/configurers.h"
#include "lobby/configs/filters.h"
#include "lobby/configs/title_configurations.h"
#include "runtime/assets/resources.h"
#include "runtime/json/json.h"

namespace ldg::data::configs {

namespace {

struct PickEntry {
  std::vector<int> values;
  std::string icon;
  std::string label;

  void Describe(MemberList& members) {
    members.AddRequired("values", values).AddRequired("icon", icon).Add("label", label);
  }
};

/// An option of any kind, which uses the members that concern it.
struct OptionEntry {
  std::string key;
  std::string label;
  std::string tooltip;
  bool hidden = false;
  LayoutColumn column = LayoutColumn::Left;
  EntryType entryType = EntryType::Options;
  std::string configurer;
  std::string filter;
  std::string requiredPlayerSlotValue;
  bool on = false;
  std::vector<std::string> options;
  int defaultIndex = 0;
  std::string prefKey;
  std::vector<PickEntry> picks;
  int maxChoices = 0;

  void Describe(MemberList& members) {
    members.AddRequired("key", key).Add("label", label).Add("tooltip", tooltip).Add("hidden", hidden);
    members.Add("column", column).Add("entryType", entryType).Add("configurer", configurer);
    members.Add("filter", filter).Add("requiredPlayerSlotValue", requiredPlayerSlotValue);
    // The member is called "default" in the text, which C++ reserves as a keyword, so the field
    // has another name.
    members.Add("on", on).Add("options", options).Add("default", defaultIndex).Add("prefKey", prefKey);
    members.Add("picks", picks).Add("maxChoices", maxChoices);
  }
};

// Plain settings are read straight into `settings`. The option lists are held apart as entries,
// because their configurers, filters and icons are still names that have to be resolved.
struct ConfigurationEntry {
  std::string kind;
  GameConfiguration::Settings settings;
  std::vector<OptionEntry> createToggles;
  std::vector<OptionEntry> createCustomChoices;
  std::vector<OptionEntry> createMultiChoices;
  std::vector<OptionEntry> joinCustomChoices;

  void Describe(MemberList& members) {
    members.Add("kind", kind)
        .AddRequired("gameName", settings.gameName)
        .AddRequired("client", settings.client)
        .Add("useStandardPlayerSetup", settings.useStandardPlayerSetup)
        .Add("hasOpponentConfig", settings.hasOpponentConfig)
        .Add("maxHumanPlayers", settings.maxHumanPlayers)
        .Add("maxAIPlayers", settings.maxAIPlayers)
        .Add("allowPasswordGame", settings.allowPasswordGame)
        .Add("showMatchType", settings.showMatchType)
        .Add("allowedGameModes", settings.allowedGameModes)
        .Add("createToggles", createToggles)
        .Add("createCustomChoices", createCustomChoices)
        .Add("createMultiChoices", createMultiChoices)
        .Add("joinCustomChoices", joinCustomChoices);
  }
};

// Being `[[noreturn]]`, it can stand as the last statement of a function that returns a value, as
// in `ReadGameConfiguration`.
[[noreturn]] void Refuse(const std::string& what, const std::string& name) {
  throw runtime::FormatException("A match configuration names the unknown " + what + " '" + name + "'.");
}

std::shared_ptr<const MatchValueConfigurer> ConfigurerNamed(const std::string& name) {
  // Built on the first call and kept, so all options that name the same configurer share one const
  // object. The empty name stands for no configurer and gives null.
  static const std::map<std::string, std::shared_ptr<const MatchValueConfigurer>> kConfigurers{
      {"", nullptr},
      {"AIDifficulty", std::make_shared<AIDifficultyValueConfigurer>()},
      {"AIType", std::make_shared<AITypeValueConfigurer>()},
      {"AdvancedSetup", std::make_shared<AdvancedSetupValueConfigurer>()},
      {"BannedFactions", std::make_shared<BannedFactionsValueConfigurer>()},
      {"ChosenMap", std::make_shared<ChosenMapValueConfigurer>()},
      {"DeckType", std::make_shared<DeckTypeValueConfigurer>()},
      {"GameLength", std::make_shared<GameLengthValueConfigurer>()},
      {"LeaderAssignmentMode", std::make_shared<LeaderAssignmentModeValueConfigurer>()},
      {"PlayerColor", std::make_shared<PlayerColorValueConfigurer>()},
      {"PlayerFaction", std::make_shared<PlayerFactionValueConfigurer>()},
      {"PlayerSlot", std::make_shared<PlayerSlotValueConfigurer>()},
      {"TurnTimers", std::make_shared<TurnTimersValueConfigurer>()},
  };
  // Checked before `at`, whose own exception would not tell which name was wrong.
  if (!kConfigurers.contains(name)) Refuse("configurer", name);
  return kConfigurers.at(name);
}

// Which names are known depends on the item type: "JoinFaction" is accepted for a string choice
// but refused for a multi choice, and a toggle accepts no filter at all. An empty name gives null.
template <class Item>
std::shared_ptr<const MatchOptionsFilter<Item>> FilterOf(const OptionEntry& entry) {
  if constexpr (std::same_as<Item, OptionData>) {
    if (entry.filter == "AdvancedSetupFactionBan") return std::make_shared<AdvancedSetupFactionBanFilter>();
  } else if constexpr (std::same_as<Item, std::string>) {
    if (entry.filter == "JoinFaction") return std::make_shared<JoinFactionFilter>();
    if (entry.filter == "MorrowModePlayerSlot") {
      return std::make_shared<MorrowModePlayerSlotFilter>(entry.requiredPlayerSlotValue);
    }
  }
  if (!entry.filter.empty()) Refuse("filter", entry.filter);
  return nullptr;
}

// Sets the default alone; the `Reset` that follows in `AddOptions` copies it into `toggleValue`.
void Fill(ToggleConfigValue& value, const OptionEntry& entry) { value.defaultValue = entry.on; }

void Fill(StringCustomChoiceConfigValue& value, const OptionEntry& entry) {
  value.Options = entry.options;
  value.Default = entry.defaultIndex;
  value.prefKey = entry.prefKey;
}

void Fill(StringMultiChoiceConfigValue& value, const OptionEntry& entry) {
  for (const PickEntry& pick : entry.picks) {
    value.Options.push_back({pick.values, runtime::Resources::LoadSprite(pick.icon), pick.label});
  }
  value.maxChoices = entry.maxChoices;
}

// Serves all four lists. The option type decides the value type, and with it which `Fill` overload
// runs and which filters are allowed.
template <class Option>
void AddOptions(GameConfiguration::List<Option>& options, const std::vector<OptionEntry>& entries) {
  for (const OptionEntry& entry : entries) {
    Option& option = *options.emplace_back(std::make_shared<Option>());
    // The value is used at once, so the constructor of every option type has to create it.
    auto& value = *option.Option;
    value.Key = entry.key;
    value.Label = entry.label;
    value.Tooltip = entry.tooltip;
    value.IsHidden = entry.hidden;
    value.Configurer = ConfigurerNamed(entry.configurer);
    Fill(value, entry);
    // Has to come after `Fill`, as it works from the options and default set there. Options a, b,
    // c with default 1 start out as b; default 3 makes the reset throw. It also sets the filtered
    // options, which start as the full list for choices and as an empty one for toggles.
    value.Reset();

    option.filter = FilterOf<typename std::remove_reference_t<decltype(value)>::Item>(entry);
    // Other options have no column or entry type, so these two members have no effect on them.
    if constexpr (std::derived_from<Option, CreateMatchOption>) {
      option.Column = entry.column;
      option.entryType = entry.entryType;
    }
  }
}

}  // namespace

std::shared_ptr<GameConfiguration> ReadGameConfiguration(std::string_view fileName, std::string_view text) {
  auto entry = runtime::ReadContent<ConfigurationEntry>(fileName, text);
  GameConfiguration::Settings& settings = entry.settings;
  // The options are built before the kind is looked at, so a text with both an unknown configurer
  // and an unknown kind is refused for the configurer.
  AddOptions(settings.createToggles, entry.createToggles);
  AddOptions(settings.createCustomChoices, entry.createCustomChoices);
  AddOptions(settings.createMultiChoices, entry.createMultiChoices);
  AddOptions(settings.joinCustomChoices, entry.joinCustomChoices);

  // The kind is optional, and without one the base class serves. Names must match exactly,
  // including case. A new kind needs a line here, or its files are refused.
  if (entry.kind.empty()) return std::make_shared<GameConfiguration>(settings);
  if (entry.kind == "Cobalt") return std::make_shared<CobaltGameConfiguration>(settings);
  if (entry.kind == "Harbor") return std::make_shared<HarborGameConfiguration>(settings);
  if (entry.kind == "Mosaic") return std::make_shared<MosaicGameConfiguration>(settings);
  if (entry.kind == "Rivet") return std::make_shared<RivetGameConfiguration>(settings);
  if (entry.kind == "Tundra") return std::make_shared<TundraGameConfiguration>(settings);
  Refuse("kind", entry.kind);
}

}  // namespace ldg::data::configs
