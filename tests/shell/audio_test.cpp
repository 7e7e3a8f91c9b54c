/*
 * Checks how stored audio preferences reach the volumes of the sound categories, and how single
 * sounds are played and stopped. Tests change the model, run a frame so that the controller can
 * push the volumes, and then read the categories. Saving is separate from hearing: a change is
 * applied on the next frame but stored only by Save.
 */
#include "runtime/device/preferences.h"
#include "shell/audio/amber_audio_controller.h"
#include "shell/audio/play_audio_sound.h"
#include "storage/settings/prefs.h"
#include "support/sound_test.h"

namespace {

using namespace amber;
using testing::ElementsAre, testing::IsEmpty;

class AppAudioTest : public SoundTest {
 protected:
  float Volume(const std::string& category) { return audio.Category(category).Volume(); }

  AmberAudioController& controller = SpawnService<AmberAudioController>();
  AudioPreferencesModel& model = *controller.Model();
};

TEST_F(AppAudioTest, ASavedVolumeIsStoredAndAppliedToItsOwnCategories) {
  model.SetMusicVolume(0.2F);
  model.Save();
  RunFrames();
  EXPECT_FALSE(model.UnsavedChanges());
  EXPECT_EQ(Volume("Music"), 0.2F);
  // Ambience follows the music volume, while UI belongs to the effects and keeps its 0.5.
  EXPECT_EQ(Volume("2DAmbience"), 0.2F);
  EXPECT_EQ(Volume("UI"), 0.5F);

  Restart();
  EXPECT_TRUE(runtime::Preferences::HasKey("musicVolume"));
  // A newly made model has to read the value back from the preferences.
  EXPECT_EQ(AudioPreferencesModel().MusicVolume(), 0.2F);
}

TEST_F(AppAudioTest, APreviewIsHeardButARevertedOneStoresNothing) {
  model.SetSFXVolume(0.5F);
  // Setting the value it already has is not a change.
  EXPECT_FALSE(model.UnsavedChanges());
  // The value is clamped to 1, and muting gives a volume of 0.
  model.SetSFXVolume(1.4F);
  model.SetMusicMuted(true);
  RunFrames();
  EXPECT_EQ(model.SFXVolume(), 1);
  EXPECT_EQ(Volume("UI"), 1);
  EXPECT_EQ(Volume("Music"), 0);

  model.Revert();
  // After Revert there is nothing left to save, so no key may appear.
  model.Save();
  RunFrames();
  EXPECT_EQ(Volume("UI"), 0.5F);
  EXPECT_EQ(Volume("Music"), 0.5F);
  EXPECT_FALSE(runtime::Preferences::HasKey("sfxVolume"));
}

TEST_F(AppAudioTest, VolumesArePushedOnlyAfterAChangeWhereverItWasMade) {
  RunFrames();
  audio.Category("UI").SetVolume(0.9F);
  RunFrames();
  // The volume set by hand survives a frame, which shows that volumes are not pushed on every
  // frame.
  EXPECT_EQ(Volume("UI"), 0.9F);
  // This change bypasses the model and must be noticed all the same.
  Prefs().SFXMuted.Set(true);
  RunFrames();
  EXPECT_EQ(Volume("UI"), 0);
}

TEST_F(AppAudioTest, DuckingFadesOnlyTheMusic) {
  controller.Duck(0.2F, 0);
  RunFrames();
  // The duck multiplies the player's own volume: 0.5 * 0.2 = 0.1.
  EXPECT_FLOAT_EQ(Volume("Music"), 0.1F);
  EXPECT_EQ(Volume("UI"), 0.5F);

  // A duck starts from full volume, but must not jump there.
  controller.Duck(0, 10);
  // After three frames of a ten-second fade the new factor is still close to 1, which alone would
  // put the music near 0.5.
  RunFrames(3);
  EXPECT_FLOAT_EQ(Volume("Music"), 0.1F);
  // Ends the long fade so that it cannot work against the one below.
  controller.StopAllRoutines();

  const RoutineHandle fade = controller.Unduck(1);
  RunSeconds(0.5);
  // Halfway from 0.2 to 1 the factor is 0.6, and 0.5 * 0.6 = 0.3. The tolerance allows for the
  // length of a frame.
  EXPECT_NEAR(Volume("Music"), 0.3F, 0.02F);
  RunSeconds(0.6);
  EXPECT_FALSE(fade.IsRunning());
  EXPECT_EQ(Volume("Music"), 0.5F);
}

TEST_F(AppAudioTest, AStopCutsShortOnlyTheSoundPlayedLast) {
  auto& player = Spawn<PlayAudioSound>();
  player.SoundName = "hum";
  player.Play();
  player.SoundName = "a";
  player.Play();
  player.Stop();
  RunFrames();
  // The second stop finds nothing left to stop and must not reach back to "hum".
  player.Stop();
  RunFrames();
  EXPECT_THAT(TakePlayed(), ElementsAre("hum", "a"));
  EXPECT_THAT(TakeStopped(), ElementsAre("a"));
}

TEST_F(AppAudioTest, ADelayedSoundCanBeStoppedBeforeOrAfterItBegins) {
  const auto delayed = [](const std::string& sound) -> PlayAudioSoundWithDelay& {
    auto& player = Spawn<PlayAudioSoundWithDelay>();
    player.soundName = sound;
    player.delay = 2;
    return player;
  };
  auto& early = delayed("a");
  auto& late = delayed("hum");
  // Both sounds start by themselves after two seconds. The first is stopped at one second and is
  // never played, the second at three, when it is already sounding.
  RunSeconds(1);
  early.Stop();
  EXPECT_THAT(TakePlayed(), IsEmpty());
  RunSeconds(2);
  late.Stop();
  RunFrames(2);
  EXPECT_THAT(TakePlayed(), ElementsAre("hum"));
  EXPECT_THAT(TakeStopped(), ElementsAre("hum"));
}

}  // namespace
