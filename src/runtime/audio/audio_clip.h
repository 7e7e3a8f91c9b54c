#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

/// A recording or a synthesised sound, as interleaved 16-bit stereo.
class AudioClip {
 public:
  using Samples = std::vector<std::int16_t>;

  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  /// `render` runs when the samples are first needed, which is never without a sound device.
  AudioClip(std::string name, float seconds, std::function<Samples()> render);

  /// Null, with an error logged, when the bytes are not a WAV file.
  static std::shared_ptr<AudioClip> FromWave(std::string name, std::string_view bytes);

  /// The clip registered as a resource at the path, or else the assets' file of that name plus ".wav".
  /// Null, with an error logged, when it is missing or damaged.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  /// The same for callers that expect some clips not to exist: only a damaged one is logged.
  static std::shared_ptr<AudioClip> Find(const std::string& path);

  const std::string& Name() const { return name; }
  float Length() const { return seconds; }
  const Samples& Data() const;

 private:
  std::string name;
  float seconds;
  mutable std::function<Samples()> render;
  mutable Samples samples;
};

}  // namespace runtime
