/*
 * Finds clips by path and turns WAV bytes into the one sample format that the rest of the audio
 * code uses. Load and Find share LookUp and differ only in whether a missing clip is logged.
 * FromWave decodes at once, but hands the result over through a render function, as a synthesised
 * sound does, so Data has a single way to obtain samples.
 */
#include "runtime/audio/audio_clip.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/assets/resources.h"
#include "runtime/core/log.h"

namespace runtime {
namespace {

std::optional<AudioClip::Samples> DecodeWave(std::string_view bytes) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (SDL_LoadWAV_RW(source, /*freesrc=*/1, &format, &data, &size) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(data, SDL_FreeWAV);

  SDL_AudioCVT conversion{};
  // Zero means that no conversion is needed and is no error; SDL_ConvertAudio then leaves the
  // bytes as they are.
  if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS,
                        AudioClip::kChannels, AudioClip::kSampleRate) < 0) {
    return std::nullopt;
  }
  // Converted in place, in a buffer with room for the widest of the steps between.
  AudioClip::Samples samples(std::size_t{size} * conversion.len_mult / sizeof(std::int16_t) + 1);
  conversion.buf = reinterpret_cast<Uint8*>(samples.data());
  conversion.len = static_cast<int>(size);
  std::copy_n(data, size, conversion.buf);
  if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
  // Drops the spare room. One second of 16-bit mono at 44100 Hz grows from 88200 to 176400 bytes,
  // which is 88200 samples.
  samples.resize(static_cast<std::size_t>(conversion.len_cvt) / sizeof(std::int16_t));
  return samples;
}

/// Nothing for a missing clip, and null for a damaged one.
std::optional<std::shared_ptr<AudioClip>> LookUp(const std::string& path) {
  if (auto registered = Resources::Load<AudioClip>(path)) return registered;
  const std::string file = path + ".wav";
  const std::optional<std::string> bytes = Resources::LoadText(file);
  if (!bytes) return std::nullopt;
  // A null from here still fills the optional, so Load does not report a damaged file as missing
  // too.
  return AudioClip::FromWave(file, *bytes);
}

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, std::function<Samples()> render)
    : name(std::move(name)), seconds(seconds), render(std::move(render)) {}

std::shared_ptr<AudioClip> AudioClip::FromWave(std::string name, std::string_view bytes) {
  std::optional<Samples> decoded = DecodeWave(bytes);
  if (!decoded) {
    Log::Error("The sound " + name + " cannot be read: " + SDL_GetError());
    return nullptr;
  }
  // The size counts both channels: 88200 samples last one second.
  const float seconds = static_cast<float>(decoded->size()) / (kChannels * kSampleRate);
  return std::make_shared<AudioClip>(std::move(name), seconds,
                                     [samples = std::move(*decoded)] { return samples; });
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (const auto clip = LookUp(path)) return *clip;
  Log::Error("The sound " + path + ".wav is missing.");
  return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& path) { return LookUp(path).value_or(nullptr); }

const AudioClip::Samples& AudioClip::Data() const {
  if (render) {
    // Emptying render first makes it run once only, and frees what it captured, such as the
    // decoded samples, when the call is over.
    samples = std::exchange(render, nullptr)();
  }
  return samples;
}

}  // namespace runtime
