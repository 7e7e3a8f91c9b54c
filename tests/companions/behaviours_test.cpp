/*
 * Runs single behaviours and small screens on a bare canvas instead of in a whole companion, and
 * checks what a player would see or hear. A test builds its objects, changes something, lets
 * frames or seconds pass where needed, and then reads scales, colours, texts or opened addresses.
 * Event reports are gathered in one string, so their order and number are checked together. The
 * sound tests use another fixture, which hands over the clips played and stopped.
 */
#include "companions/framework/behaviours/animation.h"
#include "companions/framework/behaviours/layout.h"
#include "companions/framework/behaviours/navigation.h"
#include "companions/framework/behaviours/pointing.h"
#include "companions/framework/behaviours/scene_setup.h"
#include "companions/framework/behaviours/sounds.h"
#include "companions/framework/scores/score_views.h"
#include "companions/framework/screens/small_screens.h"
#include "companions/framework/services/localization.h"
#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"
#include "support/companion_test.h"
#include "support/sound_test.h"

namespace {

using namespace companions;
using testing::ElementsAre, testing::IsEmpty;

class Behaviours : public CompanionTest {
 protected:
  static SceneObject& Show(const std::function<void(SceneObject&)>& build) {
    SceneObject& canvas = theme::ScreenCanvas(SceneObject::Create("Screen"), "Canvas");
    Assemble([&] { build(canvas); });
    return canvas;
  }

  // The click has to come first, because Type names no field and the text goes to the one in
  // focus.
  void Fill(const std::string& field, const std::string& text) {
    ClickOn("/" + field);
    Type(text);
  }

  std::string heard;
};

// The scale is the smaller of the two ratios of parent to child: min(400/200, 300/200) = 1.5, and
// after the resize min(100/200, 300/200) = 0.5.
TEST_F(Behaviours, AScalerFitsItsRectangleIntoTheParent) {
  SceneObject& parent = MakeRect(MakeCanvas(), "Parent", {0, 0, 400, 300});
  SceneObject& child = MakeRect(parent, "Child", {0, 0, 200, 200});
  child.AddComponent<AspectRatioScaler>();
  EXPECT_EQ(child.transform().LocalScale(), Vector3(1.5F));

  runtime::RectTransform::Of(parent)->SetSize({100, 300});
  RunFrames();
  EXPECT_EQ(child.transform().LocalScale(), Vector3(0.5F));
}

TEST_F(Behaviours, ScrollShadowsFadeAtTheirEndsAndLeaveTogether) {
  SceneObject& row = MakeRect(MakeCanvas(), "Row");
  auto& faders = row.AddComponent<ScrollFaders>();
  faders.minImage = MakeRect(row, "Left").AddComponent<runtime::Image>();
  faders.maxImage = MakeRect(row, "Right").AddComponent<runtime::Image>();
  const auto alphas = [&] { return std::pair(faders.minImage->GetColor().a, faders.maxImage->GetColor().a); };

  // A shadow fades over the last tenth of the way to its own end: at 0.05 the left one has 0.05 /
  // 0.1 = 0.5, and at 0 it is gone while the right one is full.
  const struct {
    float position;
    std::pair<float, float> alphas;
  } cases[] = {{0.05F, {0.5F, 1}}, {0.5F, {1, 1}}, {1, {1, 0}}, {0, {0, 1}}};
  for (const auto& test : cases) {
    faders.OnValueChanged({test.position, 0});
    EXPECT_EQ(alphas(), test.alphas) << test.position;
  }

  faders.OnValueChanged({0.95F, 0});
  faders.TransitionOut();
  RunSeconds(0.25);
  EXPECT_LT(alphas().first, 1);
  EXPECT_GT(alphas().first, 0);
  RunSeconds(0.5);
  EXPECT_EQ(alphas(), std::pair(0.0F, 0.0F));
}

TEST_F(Behaviours, OnlyASmallScreenCountsAsAPhone) {
  device->PlayTablet();
  EXPECT_FALSE(PhoneSpecificTransformChanges::IsPhone());
  device->PlayPhone();
  EXPECT_TRUE(PhoneSpecificTransformChanges::IsPhone());
}

TEST_F(Behaviours, ChildTogglesReportTheFirstOnAndTheLastOffOnce) {
  const theme::Box group = theme::Box(MakeCanvas()).Column().Hidden();
  const Ref<runtime::Toggle> first = group.Checkbox();
  const Ref<runtime::Toggle> second = group.Checkbox();
  auto& events = group.Add<EventsForChildToggles>();
  events.onHasAnySelected.AddListener(&events, [this] { heard += "any "; });
  events.onHasNoneSelected.AddListener(&events, [this] { heard += "none "; });

  // Activation reports the state it finds, so this gives none, nothing for the deactivation, and
  // none again.
  for (const bool active : {true, false, true}) {
    group.Object().SetActive(active);
  }
  // The first on says any and the second adds nothing. The first off is silent because the second
  // is still on, and the last off says none.
  for (const bool isOn : {true, false}) {
    first->SetIsOn(isOn);
    second->SetIsOn(isOn);
  }
  EXPECT_EQ(heard, "none none any none ");
}

TEST_F(Behaviours, ATeletypeWithoutAPaceTakesTheUsualOne) {
  const theme::TextWidget label = theme::Box(MakeCanvas()).Text(theme::Literal(std::string(30, 'x')));
  label.Add<TeletypeEffect>().lettersPerSecond = 0;
  // About 12 letters in half a second means some 24 a second, so all 30 are out after about 1.25
  // seconds, well within the 1.7 that pass in all.
  RunSeconds(0.5);
  EXPECT_NEAR(label->MaxVisibleCharacters(), 12, 3);
  RunSeconds(1.2);
  EXPECT_EQ(label->MaxVisibleCharacters(), 30);
}

TEST_F(Behaviours, AValidatorAdmitsOnlyItsCharacters) {
  EXPECT_EQ(ValdoroInputValidator().Validate("", 0, U'!'), U'!');
  const ValdoroInputValidator letters{
      std::make_shared<runtime::TextAsset>(runtime::TextAsset{"letters", "aé"})};
  // This letter takes more than one byte in UTF-8, so the list has to be compared by code point
  // and not by byte.
  EXPECT_EQ(letters.Validate("", 0, U'é'), U'é');
  EXPECT_EQ(letters.Validate("", 0, U'!'), 0U);
}

TEST_F(Behaviours, TheBackKeyQuitsASceneWithoutScreens) {
  Spawn<InputManager>();
  Press(KeyCode::Escape);
  EXPECT_TRUE(runtime::Application::HasQuit());
}

TEST_F(Behaviours, AChosenBoxLeadsToItsSceneAfterTheOthersHaveLeft) {
  SceneObject& canvas = Show([](SceneObject& parent) {
    BuildSceneChooser(
        parent, {{{"zephyr", theme::kZephyr}, LodgeScenes().Shelf}, {{"tmd", theme::kTamarind}, "Other"}});
  });
  const Ref<ScrollFaders> faders = canvas.GetComponentInChildren<ScrollFaders>();
  RunFrames(2);
  faders->baseAlpha = 1;
  faders->OnValueChanged({0.05F, 0});
  EXPECT_FLOAT_EQ(faders->minImage->GetColor().a, 0.5F);
  EXPECT_FLOAT_EQ(faders->maxImage->GetColor().a, 1);

  ClickOn("Zephyr");
  // The shadow is still read at this point, so the chooser's scene must outlast the other boxes,
  // and the shelf then has to follow within another half second.
  RunSeconds(0.8);
  EXPECT_FALSE(Shows("Tamarind"));
  EXPECT_EQ(faders->maxImage->GetColor().a, 0);
  EXPECT_TRUE(RunUntil(IsOnShelf, 0.5));
}

TEST_F(Behaviours, ADamagedScoreListIsKeptAsideBeforeTheNextScoreReplacesIt) {
  namespace File = hfi::core::fileio::HFIFileIO::File;
  const std::string path = hfi::core::Engine::HFI::HFIApplication::persistentDataPath() + "/savedGames.gd";
  // One text is cut short and the other is valid JSON but no list. Both count as an empty list, so
  // one score is left after saving, and the second pass replaces the .bad file of the first.
  for (const std::string damaged : {"[{\"players\": 2, \"score\":", "null"}) {
    File::WriteAllText(path, damaged);
    scores::SaveLoad::Save({.players = 1, .score = 7, .difficulty = "novice"});
    EXPECT_EQ(File::ReadAllText(path + ".bad"), damaged);
    ASSERT_EQ(scores::SaveLoad::Load().size(), 1U);
    EXPECT_EQ(scores::SaveLoad::Load()[0].score, 7);
  }
}

TEST_F(Behaviours, MeridianOpensTheStoreOfThePlatform) {
  Show(BuildMeridianScreen);
  ClickOn("Get Meridian");
  device->PlayAndroid();
  runtime::FindComponentOfType<MeridianScreenController>()->gotoAppStore();
  EXPECT_THAT(device->openedUrls, ElementsAre(testing::EndsWith("ios"), testing::EndsWith("android")));
}

TEST_F(Behaviours, AScoreIsWorkedOutSavedAndListedBestFirst) {
  using namespace std::chrono;
  // The lower score is saved first, so the order in the list below cannot come from the order of
  // saving. No result is given here, and the list shows it as Lose.
  scores::SaveLoad::Save({.players = 2,
                          .date = scores::Game::TicksOf(sys_days(year(2024) / 2 / 29)),
                          .score = 5,
                          .difficulty = "elite"});
  SceneObject& canvas = Show(BuildScoreEntry);
  const Ref<scores::EnterScore> entry = canvas.GetComponentInChildren<scores::EnterScore>();
  entry->Initialize(95.7F, true);
  Fill("Bombs", "3");
  EXPECT_FALSE(entry->saveButton->Interactable());
  Fill("Spindles", "2");
  WaitFor("SCORE: 24");
  ClickOn("expert");
  ClickOn("Save score");

  DestroyImmediate(canvas);
  Show(BuildScoreList);
  RunSeconds(0.5);
  EXPECT_THAT(Texts(), ElementsAre("Best scores", "24", "Win", "expert", "1", testing::_, "5", "Lose",
                                   "elite", "2", "02/29/2024"));
}

using CompanionSounds = SoundTest;

TEST_F(CompanionSounds, ATriggerPlaysOnceUnlessItWasPassedOver) {
  AudioTrigger trigger{.TimeTrigger = 10, .AudioClip = "a"};
  for (const float secondsLeft : {11, 10, 9}) {
    trigger.TriggerClip(secondsLeft);
  }
  EXPECT_THAT(TakePlayed(), ElementsAre("a"));

  // Without the reset the silence would prove nothing, since the clip has already played. Going
  // forward to 5 passes the trigger at 10, so the call at 4 stays silent.
  trigger.Reset();
  trigger.FastForward(5);
  trigger.TriggerClip(4);
  EXPECT_THAT(TakePlayed(), IsEmpty());
}

TEST_F(CompanionSounds, BackgroundMusicLastsWhileItIsEnabled) {
  SceneObject& object = SceneObject::Create("Music");
  Assemble([&object] { object.AddComponent<PlayBackgroundMusic>().musicClip = "hum"; });
  EXPECT_THAT(TakePlayed(), ElementsAre("hum"));
  object.SetActive(false);
  EXPECT_THAT(TakeStopped(), ElementsAre("hum"));
}

TEST_F(CompanionSounds, AToggleSoundsByItsState) {
  SceneObject& object = SceneObject::Create<runtime::RectTransform>("Toggle");
  auto& toggle = object.AddComponent<runtime::Toggle>();
  auto& sounds = object.AddComponent<heron::src::audio::TogglePointerSounds>();
  sounds.withinSound = {"hum"};
  sounds.downSound = {.Key = "a", .playWhileOff = false};
  sounds.exitSound = {"b"};
  runtime::PointerEventData event;

  // Entering plays hum, and leaving stops it and plays b. The first press is silent because the
  // toggle is off, and the second plays a. The third is silent although the toggle is on, because
  // it no longer takes input.
  sounds.OnPointerEnter(event);
  sounds.OnPointerDown(event);
  toggle.SetIsOn(true);
  sounds.OnPointerDown(event);
  sounds.OnPointerExit(event);
  toggle.SetInteractable(false);
  sounds.OnPointerDown(event);

  EXPECT_THAT(TakePlayed(), ElementsAre("hum", "a", "b"));
  EXPECT_THAT(TakeStopped(), ElementsAre("hum"));
}

}  // namespace
