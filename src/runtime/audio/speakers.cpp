/*
 * Plays voices through an SDL audio device. SDL calls `Fill` on its own thread whenever the device
 * wants samples, and `Fill` has the mixer write them straight into SDL's buffer. The control
 * methods reach the same mixer from the caller's thread, so they take the device's lock first.
 * `OpenSpeakers` starts SDL's audio subsystem and then makes a `Speakers`, whose destructor shuts
 * it down. If either step fails, the caller gets a plain `AudioOutput` instead.
 */
#include <SDL.h>

#include "runtime/audio/audio_output.h"
#include "runtime/audio/voice_mixer.h"
#include "runtime/core/log.h"

namespace runtime {
namespace {

constexpr int kBufferFrames = 1024;

/// The device's lock, so that the device's thread mixes no voice while it changes.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;
  ~DeviceLock() { SDL_UnlockAudioDevice(device); }

 private:
  SDL_AudioDeviceID device;
};

/// Mixes the voices on the device's own thread.
class Speakers final : public AudioOutput {
 public:
  /// Opens the device, or leaves `IsOpen` false.
  Speakers() {
    const SDL_AudioSpec wanted{.freq = AudioClip::kSampleRate,
                               .format = AUDIO_S16SYS,
                               .channels = AudioClip::kChannels,
                               .samples = kBufferFrames,
                               .callback = &Speakers::Fill,
                               .userdata = this};
    // Allowing no changes makes SDL convert to whatever the hardware needs, so `Fill` can rely on
    // 16-bit samples at the clips' rate.
    device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &wanted, nullptr, /*allowed_changes=*/0);
    if (device != 0) {
      // A device opens paused. `Fill` can run from here on, and `mixer` is already built because
      // members are initialised before this body.
      SDL_PauseAudioDevice(device, 0);
    }
  }
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;
  ~Speakers() override {
    if (device != 0) {
      // Closing stops the callbacks before `mixer` is destroyed, which happens after this body.
      SDL_CloseAudioDevice(device);
    }
    // Balances the `SDL_InitSubSystem` in `OpenSpeakers`, even when no device was opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device != 0; }

  void Start(int voice, std::shared_ptr<const AudioClip> clip, Repeat repeat) override {
    const DeviceLock lock(device);
    mixer.Start(voice, std::move(clip), repeat);
  }

  void SetVolume(int voice, float volume) override {
    const DeviceLock lock(device);
    mixer.SetVolume(voice, volume);
  }

  void Pause(int voice) override {
    const DeviceLock lock(device);
    mixer.Pause(voice);
  }

  void Resume(int voice) override {
    const DeviceLock lock(device);
    mixer.Resume(voice);
  }

  void Stop(int voice) override {
    const DeviceLock lock(device);
    mixer.Stop(voice);
  }

 private:
  static void Fill(void* self, Uint8* bytes, int length) {
    // `length` counts bytes, so 4096 bytes become a span of 2048 samples.
    static_cast<Speakers*>(self)->mixer.Mix(
        {reinterpret_cast<std::int16_t*>(bytes), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
  }

  SDL_AudioDeviceID device = 0;
  VoiceMixer mixer;
};

std::unique_ptr<AudioOutput> Silence() {
  Log::Info(std::string("There is no sound device: ") + SDL_GetError());
  return std::make_unique<AudioOutput>();
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silence();
  auto speakers = std::make_unique<Speakers>();
  if (!speakers->IsOpen()) {
    // Logs before `speakers` is destroyed, because the SDL calls in its destructor could replace
    // the error text.
    auto silence = Silence();
    speakers.reset();
    return silence;
  }
  return speakers;
}

}  // namespace runtime
