/*
 * Checks the companion framework through the small sample companion, which is already open when a
 * fixture test begins. The tests cover the saved game with its file and log lines, prompts and
 * settings worked by clicks, keys and a pad, and content files read into two small types declared
 * here. Prompts come and go over some time, so the tests wait for their texts before they go on.
 */
#include "companions/framework/content.h"
#include "companions/framework/data_controller.h"
#include "companions/framework/screens/shared_screens.h"
#include "companions/sample_companion.h"
#include "runtime/ui/events/event_system.h"
#include "storage/settings/lodge_prefs.h"

namespace {

using testing::ElementsAre, testing::HasSubstr, testing::StartsWith, testing::ThrowsMessage;
using Framework = SampleCompanionTest;

TEST_F(Framework, ASavedModelComesBackUntilItIsDeleted) {
  EXPECT_FALSE(Data().saved);
  Data().saved = 7;
  Data().PersistGameInProgress();

  // The new run starts without a model, so the 7 has to come from the file. Data() is asked again
  // because it finds the controller of the scene now open.
  Relaunch();
  OpenSample();
  EXPECT_EQ(Data().saved, 7);

  Data().DeleteGameInProgressFromDisk();
  EXPECT_FALSE(Data().GameProgessExistsOnDisk());
  EXPECT_EQ(Data().cleanUps, 1);
  EXPECT_FALSE(log.Contains("deserialize"));
}

TEST_F(Framework, ADamagedFileIsLoggedAndKeptButCountsAsNoGame) {
  for (const char* damaged : {"", "{\"cut", "[1]"}) {
    runtime::ReplaceFile(DataFile(SampleData::kFile), damaged);
    const std::size_t linesBefore = log.Lines(runtime::LogType::Warning).size();
    // A number set beforehand shows whether a failed load really clears the model instead of
    // leaving it as it was.
    Data().saved = 3;

    Data().LoadGameInProgress();

    EXPECT_FALSE(Data().saved);
    ASSERT_EQ(log.Lines(runtime::LogType::Warning).size(), linesBefore + 1);
    EXPECT_THAT(log.Lines().back(), StartsWith("Error during deserialize:"));
    EXPECT_TRUE(Data().GameProgessExistsOnDisk());
  }
}

TEST(SaveNames, NamesThatCannotBeAFileAreRefused) {
  // A dot, either slash, a control character and an empty name are refused, and so are 101 letters
  // where 100 pass. Spaces and letters outside ASCII are allowed.
  for (const std::string& name :
       {std::string("../x"), std::string("a.b"), std::string(101, 'n'), std::string(""), std::string("a/b"),
        std::string("a\\b"), std::string("tab\there"), std::string("del\x7F")}) {
    EXPECT_FALSE(companions::IsUsableSaveName(name)) << name;
  }
  EXPECT_TRUE(companions::IsUsableSaveName("Hollowmere 2"));
  EXPECT_TRUE(companions::IsUsableSaveName("Ærø"));
  EXPECT_TRUE(companions::IsUsableSaveName(std::string(100, 'n')));
  EXPECT_EQ(companions::ListedSaveName("/data/savedgames/Yew.json.bak"), "Yew");
}

TEST_F(Framework, TheSoundSwitchSilencesTheCompanion) {
  Screen().OpenSettings(false);
  ClickOn("Sound");
  EXPECT_FALSE(LodgePrefs().Audio.Get());
  EXPECT_EQ(runtime::AudioController::Current()->ListenerVolume(), 0);

  ClickOn("Sound");
  EXPECT_EQ(runtime::AudioController::Current()->ListenerVolume(), 1);
  ClickOn("Done");
  WaitUntilGone("Sound");
}

TEST_F(Framework, APadGoesDownFromTheLastSettingToDone) {
  const auto selected = [] {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    return object ? object->Name() : "";
  };
  const auto settingsPrompt = [] { Screen().OpenSettings(false); };
  const auto settingsDialog = [] {
    Screen().showPopupTemplate(companions::ViewTemplate(companions::BuildSettingsDialog));
  };
  // In the prompt the pad wakes on Sound, one step from Done. In the dialog one step leads to
  // Music and a second to Done.
  const struct {
    std::function<void()> open;
    const char* lastSetting;
    int downs;
  } screens[] = {{settingsPrompt, "Sound", 1}, {settingsDialog, "Music", 2}};
  for (const auto& [open, lastSetting, downs] : screens) {
    SCOPED_TRACE(lastSetting);
    open();
    WaitFor(lastSetting);
    // Its first press wakes the pad, on the first setting. Done lies at the bottom right, and a slider
    // keeps Right for itself.
    RunSeconds(0.5);
    Press(KeyCode::PadNorth);
    for (int down = 0; down < downs; ++down) {
      RunSeconds(0.5);
      Press(KeyCode::PadDown);
    }
    EXPECT_EQ(selected(), "companions.done");
    RunSeconds(0.5);
    Press(KeyCode::PadSouth);
    WaitUntilGone(lastSetting);
  }
}

TEST_F(Framework, AQuestionIsAnsweredByItsButtonsOrTheBackKey) {
  const auto ask = [&] {
    const auto prompt =
        std::make_shared<ConfirmOrCancelPrompt>("No key", "confirm.exit.game.body", "generic.yes",
                                                "generic.no", Screen().Section()->SectionFlavors());
    Start(Display(Screen().PopupScope(), prompt));
    WaitFor("No key");
    RunSeconds(0.5);
    return prompt;
  };

  const auto confirmed = ask();
  // The tags begin with the name of the prompt type without its Prompt ending. The flavors of the
  // section follow, and its "Base, Gearworks" counts as two.
  EXPECT_THAT(confirmed->PrefabLookupTags(), ElementsAre("ConfirmOrCancel", "Sample", "Base", "Gearworks"));
  ClickOn("Yes");
  EXPECT_TRUE(confirmed->Result());
  WaitUntilGone("No key");

  const auto escaped = ask();
  Press(KeyCode::Escape);
  EXPECT_TRUE(escaped->Resolved());
  EXPECT_FALSE(escaped->Result());
}

TEST_F(Framework, SettingsReplaceTheAboutScreen) {
  Screen().OpenAbout();
  WaitFor("The companion to");
  Screen().OpenSettings(true);
  WaitUntilGone("The companion to");
  WaitFor("Sound");
}

TEST_F(Framework, OnlyPromptsThatSaySoBlockTheTable) {
  // This prompter is empty, and the check of the table has to pass over it.
  Screen().prompters.emplace_back();
  Screen().OpenAbout();
  WaitFor("The companion to");
  EXPECT_TRUE(Screen().IsWorldSpaceInteractable());

  Screen().AddPreviousPrompt(std::make_shared<BlockingNotice>());
  // The null prompt must not hide the notice added before it: one return shows the notice and
  // leaves nothing more to go back to.
  Screen().AddPreviousPrompt(nullptr);
  Screen().ReturnToPreviousPrompt();
  WaitFor("Blocking");
  EXPECT_FALSE(Screen().IsWorldSpaceInteractable());
  EXPECT_FALSE(Screen().HasPreviousPrompt());
}

TEST_F(Framework, BothWaysOutChangeTheScene) {
  Screen().GotoToLodgeApp();
  EXPECT_TRUE(RunUntil(IsOnShelf));
  EXPECT_FALSE(CompanionsManager::Instance());
  RunSeconds(1);

  // The first way out has closed the companion, so it is opened again. Its section names the shelf
  // as its scene, so changing to that section leaves the companion too.
  OpenSample();
  CompanionsManager::Instance()->ChangeSection(Screen().Section());
  EXPECT_TRUE(RunUntil(IsOnShelf));
}

struct Card {
  int id = 0;
  std::string name;

  // The id must be present in the JSON. The name is a key, and Check asks that a text exists for
  // it.
  void Describe(runtime::MemberList& members) { members.AddRequired("id", id).Add("name", name); }
  void Check(const companions::ContentCheck& check) const { check.At("name").RequireText(name); }
};

struct Deck {
  std::vector<Card> cards;

  void Describe(runtime::MemberList& members) { members.Add("cards", cards); }
  void Check(const companions::ContentCheck& check) const {
    check.Each("cards", cards);
    check.RequireUnique("cards", cards, &Card::id);
  }
};

TEST_F(Framework, FaultsInContentNameTheFileAndTheEntry) {
  // The misspelled member is refused while reading, whereas the other two cases read well and fail
  // in Check. Entries count from 0, and a repeated id is reported at the later entry, cards[1].
  const std::pair<const char*, const char*> cases[] = {
      {R"({"cards": [{"id": 1, "nmae": "ok"}]})", "deck.json: cards[0].nmae"},
      {R"({"cards": [{"id": 1, "name": "ok"}, {"id": 2, "name": "gone"}]})",
       "deck.json: cards[1].name: There is no text"},
      {R"({"cards": [{"id": 1, "name": "ok"}, {"id": 1, "name": "ok"}]})",
       "deck.json: cards[1]: 1 is used twice."},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { companions::ParseContent<Deck>("deck.json", text); },
                ThrowsMessage<runtime::JsonError>(HasSubstr(message)));
  }
  EXPECT_THAT([] { companions::LoadContent<Deck>("none.json"); },
              ThrowsMessage<runtime::JsonError>(HasSubstr("none.json: The file is missing.")));
}

}  // namespace
