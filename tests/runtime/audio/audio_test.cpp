/*
 * Drives the sound system with simulated time and mostly without a device, so that ends, fades and
 * volumes can be worked out by hand. AudioController starts items and hands out AudioObject
 * handles, which turn false once their sound is over. An AudioOutput receives the clips, and the
 * last test checks VoiceMixer, which adds up samples, on its own. Each test gets a freshly
 * installed controller with three items of one second each.
 */
#include <cstdlib>

#include "runtime/audio/audio_controller.h"
#include "runtime/audio/audio_source.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/audio/synthesis.h"
#include "runtime/audio/voice_mixer.h"
#include "support/runtime_test.h"

namespace {

using namespace runtime;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public RuntimeTest {
 protected:
  // "UI" lies under "SFX", so a beep is subject to the volumes of both. "calm" and "tense" loop at
  // full volume in "Music".
  AudioTest() {
    const auto second = Synthesize("second", {{.seconds = 1}});
    audio.AddCategory("UI", "SFX");
    audio.AddItem({.name = "beep", .category = "UI", .subItem = {.clip = second}, .volume = 0.5F});
    audio.AddItem({.name = "calm", .category = "Music", .subItem = {.clip = second}, .loops = true});
    audio.AddItem({.name = "tense", .category = "Music", .subItem = {.clip = second}, .loops = true});
  }

  AudioController& audio = AudioController::Install();
};

TEST_F(AudioTest, ASoundEndsWithoutADeviceAndNotWhilePaused) {
  const AudioObject beep = audio.Play("beep");
  // 0.9 seconds are heard before the pause and 0.2 after it, 1.1 in all for a clip of one second.
  // The pause is longer than the 0.1 seconds left, so a clock that ran on would have ended the
  // sound.
  RunSeconds(0.9);
  beep.Pause();
  RunSeconds(1);
  EXPECT_TRUE(beep.IsPaused());
  beep.Unpause();
  EXPECT_TRUE(beep.IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(beep);
}

TEST_F(AudioTest, AFullPoolTakesTheOldestShortSoundAndItsHandleGoesStale) {
  // The loop is the oldest sound of all, yet it must be spared when a voice is needed.
  const AudioObject loop = audio.Play("calm");
  const AudioObject oldest = audio.Play("beep");
  AudioObject newest;
  // With the two sounds above, this asks for one voice more than there are, so exactly one sound
  // has to give way.
  for (int count = 1; count < AudioOutput::kVoices; ++count) {
    newest = audio.Play("beep");
  }
  EXPECT_FALSE(oldest.IsPlaying());
  // The voice of the old handle now belongs to another sound, which a late Stop must not silence.
  oldest.Stop();
  EXPECT_TRUE(newest.IsPlaying());
  EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioTest, VolumeCombinesItemCategoriesDuckingAndMixer) {
  const AudioObject beep = audio.Play("beep");
  const AudioObject music = audio.PlayMusic("calm");
  const AudioObject beside = audio.Play("tense");
  audio.Category("SFX").SetVolume(0.5F);
  // Ducks to 0.2 over one second. After half of it the factor is midway between 1 and 0.2, which
  // is 0.6, and the beep comes to 0.5 * 0.5 * 0.6 = 0.15.
  audio.Category("UI").Duck(0.2F, 1);
  // The mixer counts in decibels: -20 is a factor of 0.1. It reaches everything in "Music",
  // whether started by PlayMusic or by Play.
  EXPECT_TRUE(audio.SetMixerParameter("MusicVolume", -20));
  RunSeconds(0.5);
  EXPECT_NEAR(beep.Volume(), 0.5 * 0.5 * 0.6, 0.005);
  EXPECT_NEAR(music.Volume(), 0.1, 0.001);
  EXPECT_NEAR(beside.Volume(), 0.1, 0.001);
  // Takes effect at once, without a frame in between.
  audio.SetListenerVolume(0);
  EXPECT_EQ(beep.Volume() + music.Volume(), 0);
}

TEST_F(AudioTest, MusicCrossFadesAndIsNotRestarted) {
  const AudioObject calm = audio.PlayMusic("calm");
  // Asking for the music that is already playing must neither start it again nor fade it in from
  // silence.
  audio.PlayMusic("calm", 1);
  EXPECT_EQ(calm.Volume(), 1);

  const AudioObject tense = audio.PlayMusic("tense", 2);
  // A quarter of the two seconds has passed, so the old music has lost a quarter of its volume and
  // the new one has gained as much.
  RunSeconds(0.5);
  EXPECT_NEAR(calm.Volume(), 0.75, 0.01);
  EXPECT_NEAR(tense.Volume(), 0.25, 0.01);
  RunSeconds(2);
  EXPECT_FALSE(calm);

  // The music fades for a second before it pauses, so it still counts as playing right after the
  // call.
  audio.PauseMusic(1);
  EXPECT_TRUE(tense.IsPlaying());
  RunSeconds(1.1);
  // Paused music has nothing to fade, so it ends at once in spite of the second given.
  audio.StopMusic(1);
  EXPECT_FALSE(tense);
}

TEST_F(AudioTest, AttachedSoundsFollowTheirObjectAndLoopsEndWithIt) {
  AudioSource& source = Spawn<AudioSource>("calm");
  const AudioObject own = source.Sound();
  // Starts one unit beside the object and keeps that distance: when the object rises by 5, the
  // sound is at (1, 5, 0) without a frame having run.
  const AudioObject attached = audio.Play("tense", {1, 0, 0}, source.transform());
  source.transform().SetPosition({0, 5, 0});
  EXPECT_EQ(attached.Position(), Vector3(1, 5, 0));

  // Disabling the source ends its own sound immediately. The attached loop goes by the object
  // instead, and ends in the frames after its destruction.
  source.SetEnabled(false);
  EXPECT_FALSE(own);
  Destroy(source.sceneObject());
  RunFrames(2);
  EXPECT_FALSE(attached);
}

TEST_F(AudioTest, ClipsAreResolvedOnceUntilUnloadedAndAMissingOneIsReportedOnce) {
  audio.AddItem({.name = "door", .subItem = {.clipReference = "Audio/door"}});
  EXPECT_FALSE(audio.Play("door"));
  // The failure is remembered, so the second attempt leaves no further message.
  EXPECT_FALSE(audio.Play("door"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Audio/door.wav")));

  int resolutions = 0;
  audio.SetClipResolver([&](AudioSubItem& subItem) {
    ++resolutions;
    subItem.clip = Synthesize(subItem.clipReference, {Tone()});
  });
  audio.Play("door");
  audio.Play("door");
  audio.UnloadAllClips();
  EXPECT_TRUE(audio.Play("door"));
  EXPECT_TRUE(audio.Play("beep"));
  // "door" is resolved on its first play and again after the unloading, but not on the second
  // play. "beep" was given its clip directly and has no reference to resolve, so unloading must
  // leave that clip alone.
  EXPECT_EQ(resolutions, 2);
}

TEST_F(AudioTest, ReadsWaveFilesAndReportsDamagedOnes) {
  // 8-bit mono at 8,000 Hz, with 4,000 samples.
  const std::string header =
      "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"s;
  const auto clip = AudioClip::FromWave("half.wav", header + std::string(4000, '\x90'));
  ASSERT_TRUE(clip);
  // 4,000 samples at 8,000 a second last half a second.
  EXPECT_NEAR(clip->Length(), 0.5, 0.01);

  EXPECT_FALSE(AudioClip::FromWave("cut.wav", header.substr(0, 20)));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cut.wav")));
}

TEST_F(AudioTest, StandardSoundsAreAudibleAndNeitherClipNorClick) {
  // Takes the place of the loudspeakers and examines each clip at the moment it would be heard.
  struct Ear : AudioOutput {
    void Start(int, std::shared_ptr<const AudioClip> clip, Repeat) override {
      const AudioClip::Samples& samples = clip->Data();
      // Loud enough to be heard, with headroom below the 32,767 at which 16-bit samples clip.
      EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(1000), testing::Lt(25000)));
      // A large step from the end of a clip back to its start would click when it repeats.
      EXPECT_LT(std::abs(samples.front() - samples[samples.size() - 2]), 300);
    }
  };
  // This controller takes over from the fixture's, so the rest of the test speaks to it alone.
  AudioController& heard = AudioController::Install(std::make_unique<Ear>());
  AddStandardSounds(heard);
  for (const char* name : {Sounds::kHover, Sounds::kPress, Sounds::kSuccess, Sounds::kAmbience}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(heard.Play(name));
  }
}

TEST_F(AudioTest, PlaysThroughTheMixerAndGoesOnWhenThereIsNoDevice) {
  // The variable belongs to the whole process and would otherwise decide the driver for later
  // tests too.
  const ScopeExit restore([] { unsetenv("SDL_AUDIODRIVER"); });
  // "dummy" goes first, while the log cannot yet hold a report about the absent driver.
  for (const std::string driver : {"dummy", "absent"}) {
    // Replaces the speakers of the round before while the variable still names their driver.
    AudioController::Install();
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    AudioController& speakers = AudioController::Install(OpenSpeakers());
    EXPECT_EQ(log.Contains("no sound device"), driver == "absent");
    AddStandardSounds(speakers);
    // A sound stopped right after its start must not disturb the next one.
    speakers.Play(Sounds::kNotice).Stop();
    const AudioObject sound = speakers.Play(Sounds::kPress);
    EXPECT_TRUE(sound.IsPlaying());
    // The sound has to end in both rounds, even where no device consumes it.
    EXPECT_TRUE(RunUntil([&] { return !sound; }));
  }
}

// The buffer starts out filled with ones, which shows that Mix overwrites it even where there is
// silence.
std::vector<std::int16_t> Mixed(VoiceMixer& mixer, std::size_t samples) {
  std::vector<std::int16_t> out(samples, 1);
  mixer.Mix(out);
  return out;
}

TEST_F(AudioTest, VoicesAddUpAtTheirVolumesClipAndEndOrRepeat) {
  const auto clip = [](AudioClip::Samples samples) {
    return std::make_shared<AudioClip>("clip", 0, [samples] { return samples; });
  };
  VoiceMixer mixer;
  EXPECT_THAT(Mixed(mixer, 2), ElementsAre(0, 0));

  mixer.Start(0, clip({6000, -200, 300, 400}), AudioOutput::Repeat::Once);
  mixer.Start(3, clip({30000, 30000, -30000}), AudioOutput::Repeat::ForEver);
  mixer.SetVolume(0, 0.5F);
  // Voice 0 gives 3000, -100, 150 and 200 at half volume. The first sum, 33000, is clipped to
  // 32767, and the fourth already meets the loop's second round.
  EXPECT_THAT(Mixed(mixer, 4), ElementsAre(32767, 29900, -29850, 30200));
  EXPECT_THAT(Mixed(mixer, 4), ElementsAre(30000, -30000, 30000, 30000));

  // Voice 0 keeps its volume of 0.5 for the new clip, and the paused voice adds nothing.
  mixer.Start(0, clip({20000, 20000}), AudioOutput::Repeat::Once);
  mixer.Pause(3);
  EXPECT_THAT(Mixed(mixer, 3), ElementsAre(10000, 10000, 0));
  mixer.Resume(3);
  mixer.SetVolume(0, 1);
  mixer.Start(0, clip({20000}), AudioOutput::Repeat::Once);
  // The loop goes on where it was paused. Eight samples of a clip of three leave it at the third,
  // so -30000 + 20000 comes first and then its start again.
  EXPECT_THAT(Mixed(mixer, 2), ElementsAre(-10000, 30000));
  mixer.Stop(3);
  EXPECT_THAT(Mixed(mixer, 1), ElementsAre(0));
}

}  // namespace
