#include "engine/audio/background_audio.h"
#include "engine/audio/ducking_dictionary.h"
#include "engine/audio/game_audio_resolver.h"
#include "engine/audio/play_sound.h"
#include "engine/audio/track_triggers.h"
#include "engine/audio/ui_pointer_sounds.h"
#include "runtime/assets/resources.h"
#include "runtime/ui/rect_transform.h"
#include "support/sound_test.h"

namespace {

using namespace amber;
using namespace hfi::core::audio;
using testing::ElementsAre, testing::IsEmpty;

class BackgroundAudioTest : public SoundTest {
 protected:
  BackgroundAudioTest() {
    background.channels = {Channel(
        "music", {Track("menu", {"a", "b"}), Track("battle", {"c"}), Track("gappy", {"a", "", "b"})})};
  }

  BackgroundAudio& background = SpawnService<BackgroundAudio>();
};

TEST_F(BackgroundAudioTest, ATrackPlaysItsItemsOnceAndIsNotRestartedMeanwhile) {
  background.PlayTrack("MUSIC", "Menu");
  RunSeconds(0.5);
  background.PlayTrack("music", "menu");
  EXPECT_THAT(TakePlayed(), ElementsAre("a"));
  RunSeconds(5);
  EXPECT_THAT(TakePlayed(), ElementsAre("b"));

  background.PlayTrack("music", "menu");
  EXPECT_THAT(TakePlayed(), ElementsAre("a"));
}

TEST_F(BackgroundAudioTest, AnotherTrackOrAStopEndsTheWholeSequence) {
  background.PlayTrack("music", "menu");
  background.PlayTrack("music", "battle");
  RunFrames(2);
  background.StopChannel("music");
  RunSeconds(3);
  EXPECT_THAT(TakePlayed(), ElementsAre("a", "c"));
  EXPECT_THAT(TakeStopped(), ElementsAre("a", "c"));
  EXPECT_EQ(background.GetChannels()[0].ActiveTrack(), "battle");
}

TEST_F(BackgroundAudioTest, MistakesAreLoggedAndPlayingGoesOn) {
  background.PlayTrack("music", "gappy");
  background.PlayTrack("", "");
  background.PlayTrack("music", "");
  background.PlayTrack("wind", "menu");
  background.PlayTrack("music", "waltz");
  RunSeconds(3);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Track gappy contains empty elements!", "Channel must be specified.",
                          "Track must be specified.", "Channel wind could not be found.",
                          "Channel music does not contain track waltz"));
  EXPECT_TRUE(log.Contains("Track gappy contains empty item at index 1"));
  EXPECT_THAT(TakePlayed(), ElementsAre("a", "b"));
}

TEST_F(BackgroundAudioTest, ComponentsStartAndStopTracksAtTheirMoments) {
  using enum PlayTrackOnComponentEvent::Moment;
  auto& trigger = Spawn<PlayTrackOnComponentEvent>();
  trigger.trackDataArray = {{Start, "music", "menu"}, {Start, "", "menu"}, {Disable, "music", "battle"}};
  RunFrames();
  trigger.SetEnabled(false);
  Spawn<StopChannelOnStart>().channel = "music";
  RunFrames(2);
  EXPECT_THAT(TakePlayed(), ElementsAre("a", "c"));
  EXPECT_THAT(TakeStopped(), ElementsAre("a", "c"));
}

TEST_F(SoundTest, DuckingSettingsAreInheritedAndCanBeReplaced) {
  auto& ducking = Spawn<AudioCategoryDuckingDictionary>();
  ducking.duckingConfigs = {{"VO", 1.5F, 1, 2}};
  EXPECT_EQ(ducking.GetConfiguration(audio.AddCategory("Steps", "SFX"))->DuckPercent(), 0.25F);
  EXPECT_EQ(ducking.GetConfiguration(audio.Category("VO"))->DuckPercent(), 1);
  EXPECT_FALSE(ducking.GetConfiguration(audio.Category("Music")));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Audio Ducking Configuration cannot be found for Music or any of its ancestors"));
}

TEST_F(SoundTest, TheResolverPrefersItsCacheAndStepsAsideWhenDestroyed) {
  for (const std::string path : {"Audio/click", "Audio/clack", "clack"}) {
    runtime::Resources::RegisterAsset<runtime::AudioClip>(path, [path] { return Clip(path); });
  }
  for (const std::string name : {"click", "clack", "cluck"}) {
    audio.AddItem({.name = name, .category = "UI", .subItem = {.clipReference = name}});
  }
  auto& resolver = SpawnService<GameAudioResolver>();
  resolver.folder = "Audio";
  Spawn<CacheAudio>().resources = {{"Audio/click", Clip("cached")}};
  RunFrames();

  for (const char* name : {"click", "clack", "cluck"}) {
    AudioUtil::Play(name);
  }
  EXPECT_THAT(TakePlayed(), ElementsAre("cached", "Audio/clack"));
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), ElementsAre(testing::HasSubstr("cluck")));

  DestroyImmediate(resolver);
  audio.UnloadAllClips();
  AudioUtil::Play("clack");
  EXPECT_THAT(TakePlayed(), ElementsAre("clack"));
}

TEST_F(SoundTest, ClipEventsPlayOnlyWhatTheyMay) {
  auto& byIndex = Spawn<AnimationPlaySoundByIndex>();
  byIndex.sounds = {"a", "b"};
  for (const int index : {-1, 2, 1}) {
    byIndex.PlaySound(index);
  }
  AudioUtil::SetMatchStartAudioSkip(true);
  byIndex.PlaySound(0);
  auto& byName = Spawn<PlaySoundByName>();
  byName.conditionallySkipMatchStartAudio = false;
  byName.PlaySound("c");
  EXPECT_THAT(TakePlayed(), ElementsAre("b", "c"));
}

class PointerSoundsTest : public SoundTest {
 protected:
  PointerSoundsTest() {
    Assemble([&] {
      SceneObject& object = SceneObject::Create<runtime::RectTransform>("Button");
      control = object.AddComponent<runtime::Selectable>();
      sounds = object.AddComponent<UIPointerSounds>();
      sounds->withinSound = "hum";
      sounds->downSound = "a";
      sounds->upSound = "b";
      sounds->exitSound = "c";
    });
    pointer.eligibleForClick = true;
  }

  Ref<runtime::Selectable> control;
  Ref<UIPointerSounds> sounds;
  runtime::PointerEventData pointer;
};

TEST_F(PointerSoundsTest, FollowThePointerAndLeaveNoLoopBehind) {
  sounds->OnSelect(pointer);
  sounds->OnPointerEnter(pointer);
  sounds->OnPointerDown(pointer);
  sounds->OnPointerUp(pointer);
  sounds->OnPointerExit(pointer);
  sounds->OnPointerUp(pointer);
  sounds->OnSubmit(pointer);
  RunFrames();
  EXPECT_THAT(TakePlayed(), ElementsAre("hum", "hum", "a", "b", "c", "a"));
  EXPECT_THAT(TakeStopped(), ElementsAre("hum", "hum"));
}

TEST_F(PointerSoundsTest, AreSilentForOtherButtonsAndDisabledControls) {
  pointer.button = runtime::MouseButton::Right;
  sounds->OnPointerDown(pointer);
  control->SetInteractable(false);
  sounds->OnPointerEnter(pointer);
  sounds->OnSubmit(pointer);
  EXPECT_THAT(TakePlayed(), IsEmpty());
}

}  // namespace
