#include <SDL.h>
#include <SDL_mixer.h>

#include <array>

#include "runtime/audio/audio_output.h"
#include "runtime/core/log.h"
#include "runtime/maths/scalar.h"

namespace runtime {
namespace {

constexpr int kBufferFrames = 1024;

/// Takes over a mixer that has been opened.
class Speakers final : public AudioOutput {
 public:
  Speakers() { Mix_AllocateChannels(kVoices); }
  ~Speakers() override {
    voices = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(int voice, std::shared_ptr<const AudioClip> clip, Repeat repeat) override {
    Stop(voice);
    const AudioClip::Samples& samples = clip->Data();
    // The mixer only reads them.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data()));
    Playing& playing = voices.at(static_cast<std::size_t>(voice));
    playing.chunk.reset(Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(std::int16_t))));
    playing.clip = std::move(clip);
    Mix_PlayChannel(voice, playing.chunk.get(), repeat == Repeat::ForEver ? -1 : 0);
  }

  void SetVolume(int voice, float volume) override { Mix_Volume(voice, RoundToInt(volume * MIX_MAX_VOLUME)); }
  void Pause(int voice) override { Mix_Pause(voice); }
  void Resume(int voice) override { Mix_Resume(voice); }

  void Stop(int voice) override {
    Mix_HaltChannel(voice);
    voices.at(static_cast<std::size_t>(voice)) = {};
  }

 private:
  struct Playing {
    /// Freeing it stops the voice, so it must be assigned before the samples that it points to are.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
    std::shared_ptr<const AudioClip> clip;
  };

  std::array<Playing, kVoices> voices;
};

std::unique_ptr<AudioOutput> Silence() {
  Log::Info(std::string("There is no sound device: ") + SDL_GetError());
  return std::make_unique<AudioOutput>();
}

}  // namespace

std::unique_ptr<AudioOutput> OpenSpeakers() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Silence();
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames, nullptr,
                          /*allowed_changes=*/0) != 0) {
    auto silence = Silence();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silence;
  }
  return std::make_unique<Speakers>();
}

}  // namespace runtime
