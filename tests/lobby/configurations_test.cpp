/*
 * Checks the game configurations from the options of the create dialog to the texts sent to the
 * service, and the controls that edit them. Each option holds a value object. The helpers of the
 * fixture set such values directly, and Written lets every create option of a title put its part
 * into one message. The later tests render a value in a dropdown or a set of toggles and check
 * that the control, the value and the stored preference agree.
 */
#include <gmock/gmock.h>

#include "lobby/configs/configuration_file.h"
#include "lobby/configs/game_configuration_provider.h"
#include "lobby/screens/option_controls.h"
#include "lobby/vocabulary.h"
#include "online/catalog/catalog.h"
#include "runtime/ui/widgets/dropdown.h"
#include "storage/settings/lodge_prefs.h"
#include "support/ui_test.h"
#include "theme/screen_registry.h"

namespace {

using namespace ldg::data::configs;
using testing::ElementsAre, testing::IsEmpty;
using Texts = std::vector<std::string>;

class ConfigurationTest : public UiTest {
 protected:
  ConfigurationTest() {
    theme::Screens::UseEnglishTexts();
    RunFrames(4);
  }

  // Looks through the create options of the title for the key. An unknown key throws
  // invalid_argument, and an option of another type than Value throws bad_cast, so a mistake in a
  // test stops it at once.
  template <class Value = StringCustomChoiceConfigValue>
  Value& ValueOf(const std::string& title, const std::string& key) {
    for (const auto& option : provider->Get(title)->AllCreateOptions()) {
      if (option->BaseOption()->Key == key) return dynamic_cast<Value&>(*option->BaseOption());
    }
    throw std::invalid_argument(key);
  }

  // Sets the value without any dropdown, so no preference is written. An index past the last
  // option throws.
  void Choose(const std::string& title, const std::string& key, int index) {
    ValueOf(title, key).Value = ValueOf(title, key).Options.at(index);
  }

  // Picks are positions in the options and not the ids that are sent: positions 4 and 5, for
  // example, are written as "6,7".
  void Ban(const std::vector<int>& picks) {
    auto& banned = ValueOf<StringMultiChoiceConfigValue>("cobalt", "BannedFactions");
    banned.Value.clear();
    for (const int pick : picks) {
      banned.Value.push_back(banned.Options.at(pick));
    }
  }

  CreateLobbyGame Written(const std::string& title) {
    CreateLobbyGame message;
    for (const auto& option : provider->Get(title)->AllCreateOptions()) {
      option->UpdateMessage(message);
    }
    return message;
  }

  std::string CobaltError() {
    // The message itself is dropped. The call lets each option run its UpdateMessage before the
    // check, which is handed nothing but the text to fill.
    Written("cobalt");
    std::string error;
    // The two results have to agree: a configuration is valid exactly when no error text was set.
    EXPECT_EQ(provider->Get("cobalt")->IsValidMatchConfiguration(error), error.empty());
    return error;
  }

  static std::vector<AccountIDUsernameMetadata> Seated(const Texts& factions) {
    std::vector<AccountIDUsernameMetadata> players;
    for (const std::string& faction : factions) {
      players.push_back({{}, {}, StringMap{{"Faction", faction}}});
    }
    return players;
  }

  Ref<GameConfigurationProvider> provider = Spawn<GameConfigurationProvider>();
};

TEST_F(ConfigurationTest, EveryGameOfTheCatalogMakesAPlayableMatchAsItComes) {
  for (const auto& title : ldg::catalog::BuiltInTitles()) {
    if (title.IsApp()) continue;
    SCOPED_TRACE(title.Alias);
    const auto configuration = provider->Get(title.Alias);
    ASSERT_TRUE(configuration);
    if (configuration->UseStandardPlayerSetup()) continue;
    const CreateLobbyGame message = Written(title.Alias);
    EXPECT_GE(message.numberOfPlayers, 2);
    EXPECT_LE(message.numberOfPlayers + message.numberOfAIPlayers, 4);
    EXPECT_EQ(message.matchType, "Live");
  }
  // Titles are found whatever the case of their code, and both spellings lead to the same object.
  EXPECT_EQ(provider->Get("COBALT"), provider->Get("cobalt"));
  EXPECT_FALSE(provider->Get("unheard-of"));
}

TEST_F(ConfigurationTest, ChoicesBecomeWireTextsSeatsAndAPace) {
  Choose("cobalt", "Faction", 2);
  Choose("cobalt", "PlayerThree", 0);
  Choose("cobalt", "PlayerFour", 1);
  Choose("cobalt", "Timers", 1);
  Choose("cobalt", "ChosenMap", 2);
  Ban({3, 2});
  const CreateLobbyGame cobalt = Written("cobalt");
  // Two picks give three ids here, in rising order although they were picked as 3 and then 2, so
  // an option can stand for more than one id.
  EXPECT_EQ(cobalt.options, (StringMap{{"AdvancedSetup", "false"},
                                       {"AIDifficulty", "1"},
                                       {"Timers", "259200"},
                                       {"ChosenMap", "Lake"},
                                       {"ChosenDeck", "Standard"},
                                       {"BannedFactions", "2,3,5"}}));
  EXPECT_EQ(cobalt.playerMetadata, (StringMap{{"Faction", "Skarnholt"}}));
  // The third and the fourth seat, one for a person and one for a computer, come on top of two
  // players: 2 + 1 = 3 people and 1 computer.
  EXPECT_EQ(cobalt.numberOfPlayers, 3);
  EXPECT_EQ(cobalt.numberOfAIPlayers, 1);
  // The pace follows from the chosen timer. The defaults give "Live", as the test of the whole
  // catalog expects.
  EXPECT_EQ(cobalt.matchType, "Casual");

  Choose("harbor", "gamelength", 2);
  EXPECT_EQ(Written("harbor").options,
            (StringMap{{"victoryScore", "35"}, {"gamelength", "Long"}, {"Timers", "180"}}));
}

TEST_F(ConfigurationTest, CascadeRefusesBansThatLeaveNoGame) {
  Ban({0, 1, 2, 3, 4, 5});
  EXPECT_EQ(CobaltError(), "");
  Choose("cobalt", "PlayerThree", 0);
  EXPECT_EQ(CobaltError(), "");
  // The same six bans pass with the third seat taken and fail once the fourth is taken too.
  Choose("cobalt", "PlayerFour", 1);
  EXPECT_EQ(CobaltError(), "game.creation.error.playercount");
  // Now the player's own faction is banned as well, and this error is told ahead of the one about
  // the player count, which would still apply.
  Choose("cobalt", "Faction", 1);
  EXPECT_EQ(CobaltError(), "game.creation.error.ban");
}

TEST_F(ConfigurationTest, AJoiningPlayerIsOfferedWhatIsNeitherTakenNorBanned) {
  const auto join = provider->Get("cobalt")->JoinCustomChoices().at(0);
  const auto offered = [&](const Texts& seated) {
    HFIPendingGameMetadata game;
    game.playersInGame = Seated(seated);
    game.options = StringMap{{"BannedFactions", "0,1,2,17"}};
    join->FilterOptions(game);
    Texts names;
    for (const std::string& key : join->Option->AvailableOptions()) {
      // Drops the part up to the first dot, as in "factionnames.morwen". For a key without a dot,
      // find gives npos, and npos + 1 wraps to 0, which keeps the whole key.
      names.push_back(key.substr(key.find('.') + 1));
    }
    return names;
  };
  EXPECT_THAT(offered({"Ossory", "Unknown"}), ElementsAre("invalid", "pellucid", "morwen"));
  // The second Pellucid is offered only while the first is taken and the second is free. With
  // nobody on Pellucid the list has just the first, with both seated it has neither, and with
  // Pellucid seated twice it has the second.
  EXPECT_THAT(offered({"Pellucid", "SecondPellucid"}), ElementsAre("invalid", "ossory", "morwen"));
  EXPECT_THAT(offered({"Pellucid", "Pellucid"}),
              ElementsAre("invalid", "secondpellucid", "ossory", "morwen"));

  join->Option->Value = "factionnames.secondpellucid";
  JoinLobbyGame message;
  join->UpdateMessage(message);
  EXPECT_EQ(message.metadata, (StringMap{{"Faction", "SecondPellucid"}}));
}

TEST_F(ConfigurationTest, IconsSumUpAMatchAndLetNoMarkupThrough) {
  const auto cobalt = provider->Get("cobalt");
  EXPECT_EQ(cobalt->GetMatchIcons({{"BannedFactions", "9,0"}, {"AIDifficulty", "2"}, {"ChosenMap", "Lake"}},
                                  Seated({"Morwen", "Invalid"})),
            "<sprite name=Lake><sprite name=CascadeHardAI><sprite name=TallowBanned><sprite name=Grell>"
            "<sprite name=Morwenfolk>");
  // The name would end its sprite tag early and open a size tag, so no icon is made of it at all.
  EXPECT_EQ(cobalt->GetMatchIcons({{"ChosenMap", "Lake><size=900%"}}, std::nullopt), "");
  EXPECT_EQ(
      provider->Get("mosaic")->GetMatchIcons({{"EoTJumpInWindow", "TRUE"}, {"FastPlayOption", "no"}}, {}),
      "<sprite name=EoTJumpInWindowOption>");
}

TEST_F(ConfigurationTest, AFileThatNamesWhatDoesNotExistIsRefused) {
  const auto read = [](const std::string& option) {
    return ReadGameConfiguration(
        "x.json", R"({"gameName": "X", "client": "x", "createCustomChoices": [)" + option + "]}");
  };
  // The bare option is accepted, so each refusal below is due to the member that was added to it.
  EXPECT_NO_THROW(read(R"({"key": "A"})"));
  EXPECT_ANY_THROW(read(R"({"key": "A", "configurer": "Typo"})"));
  EXPECT_ANY_THROW(read(R"({"key": "A", "filter": "AdvancedSetupFactionBan"})"));
  // The only valid position in a list of one option is 0.
  EXPECT_ANY_THROW(read(R"({"key": "A", "options": ["a"], "default": 1})"));
}

TEST_F(ConfigurationTest, ADropdownAlwaysStoresTheOptionThatItShows) {
  const auto value = std::make_shared<StringCustomChoiceConfigValue>();
  // The first two read alike.
  value->Options = {"confirm", "generic.confirm", "generic.yes", "generic.no"};
  value->Reset();
  auto& renderer = Instantiate(lobby::ChoiceTemplate());
  renderer.Render(value);
  // Options that read alike share one entry, so positions in the dropdown and in the options
  // differ: entry 1 is "Yes", which is option 2. Taking the entry's number as an option's would
  // store "generic.confirm".
  EXPECT_THAT(renderer.dropdown->Options(), ElementsAre("Confirm", "Yes", "No"));
  renderer.dropdown->SetValue(1);
  EXPECT_EQ(value->Value, "generic.yes");

  value->FilteredOptions = Texts{"generic.no", "generic.yes"};
  renderer.UpdateOptions();
  EXPECT_EQ(value->Value, "generic.yes");
  EXPECT_EQ(renderer.dropdown->Value(), 1);

  value->FilteredOptions = Texts{"generic.no"};
  renderer.Render(value);
  // The stored value is no longer offered, so the one that is left takes its place, and with a
  // single entry the dropdown is locked.
  EXPECT_EQ(value->Value, "generic.no");
  EXPECT_FALSE(renderer.dropdown->Interactable());
}

TEST_F(ConfigurationTest, ADropdownWithAPreferenceRemembersItsChoice) {
  const auto seat = provider->Get("tundra")->CreateCustomChoices().at(2);
  auto& renderer = Instantiate(lobby::ChoiceTemplate());
  renderer.Render(seat->Option);
  renderer.dropdown->SetValue(1);
  EXPECT_EQ(LodgePrefs().tundraPlayerThreeType.Get(), "gameoptions.aiplayer.label");
  // The reset comes before the second rendering, so the choice can only come back from the
  // preference.
  seat->Reset();
  renderer.Render(seat->Option);
  EXPECT_EQ(seat->Option->Value, "gameoptions.aiplayer.label");
}

TEST_F(ConfigurationTest, ASeatThatAFilterEmptiesForAWhileGetsThePlayersOwnChoiceBack) {
  const auto seat = provider->Get("tundra")->CreateCustomChoices().at(2);
  auto& renderer = Instantiate(lobby::ChoiceTemplate());
  renderer.Render(seat->Option);
  renderer.dropdown->SetValue(1);
  // The duel for two leaves the seat empty, and the player's choice is kept for after it.
  seat->Option->FilteredOptions = Texts{"gameoptions.noplayer.label"};
  renderer.UpdateOptions();
  EXPECT_EQ(seat->Option->Value, "gameoptions.noplayer.label");
  // A value that the filter forces is stored in the option but not in the preference, which is
  // where the player's choice is found again afterwards.
  EXPECT_EQ(LodgePrefs().tundraPlayerThreeType.Get(), "gameoptions.aiplayer.label");
  seat->Option->FilteredOptions.reset();
  renderer.UpdateOptions();
  EXPECT_EQ(seat->Option->Value, "gameoptions.aiplayer.label");
  EXPECT_EQ(renderer.dropdown->Value(), 1);

  // Once chosen by the player, an empty seat is remembered as any choice is.
  renderer.dropdown->SetValue(2);
  renderer.UpdateOptions();
  EXPECT_EQ(seat->Option->Value, "gameoptions.noplayer.label");
  EXPECT_EQ(LodgePrefs().tundraPlayerThreeType.Get(), "gameoptions.noplayer.label");
}

TEST_F(ConfigurationTest, PicksKeepToTheirLimitWhateverIsPressedWhileTheyAreOff) {
  const auto bans = provider->Get("cobalt")->CreateMultiChoices().at(0);
  bans->Option->maxChoices = 2;
  auto& renderer = Instantiate(lobby::MultiChoiceTemplate());
  renderer.Render(bans->Option);
  const auto press = [&](const std::vector<int>& picks) {
    for (const int pick : picks) {
      renderer.toggles.at(pick)->Press();
    }
    return EntryOf(Written("cobalt").options, "BannedFactions");
  };
  const auto setAdvanced = [&](bool isOn) {
    ValueOf<ToggleConfigValue>("cobalt", "AdvancedSetup").toggleValue = isOn;
    bans->FilterOptions(Written("cobalt"));
    renderer.UpdateOptions();
  };
  // The third press goes over the limit of two and is ignored.
  EXPECT_EQ(press({0, 1, 2}), "0,1");
  // Pressing 0 again takes it back, which makes room for 2.
  EXPECT_EQ(press({0, 2}), "1,2");
  setAdvanced(true);
  EXPECT_EQ(press({4, 5}), "");
  setAdvanced(false);
  // Neither the earlier picks nor the presses made while the bans were off come back. Positions 4
  // and 5 are taken and 6 is over the limit.
  EXPECT_EQ(press({4, 5, 6}), "6,7");

  auto& second = renderer.toggles[5]->sceneObject().AddComponent<boardgames::SecondaryChoiceOverride>();
  second.overrideOptionId = 7;
  second.primaryChoice = renderer.toggles[4];
  renderer.toggles[4]->sceneObject().AddComponent<boardgames::ChoiceOverride>().overrideOptionId = 0;
  // Toggles 4 and 5 are still on, so two presses turn 4 off and on again. With its primary on,
  // toggle 5 stands for option 7, written as 9, and toggle 4 for option 0.
  EXPECT_EQ(press({4, 4}), "0,9");
  // This press leaves toggle 5 on alone, and without its primary it counts as option 0.
  EXPECT_EQ(press({4}), "0");
}

TEST(OptionNumbers, AWholeNumberMayHaveASignAndBlanksAroundItAndNothingElse) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {{"12", 12},
                                                                   {" -3\t", -3},
                                                                   {"0", 0},
                                                                   {"", std::nullopt},
                                                                   {"  ", std::nullopt},
                                                                   {"+4", std::nullopt},
                                                                   {"4x", std::nullopt},
                                                                   {"1 2", std::nullopt},
                                                                   {"2.5", std::nullopt},
                                                                   {"99999999999", std::nullopt}};
  // The last case does not fit into an int and gives no number, rather than a clipped one.
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(lobby::ParseInt(text), number) << text;
  }
}

}  // namespace
