#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/audio/audio_item.h"
#include "runtime/vocabulary.h"

namespace amber {

/// How far, and over how many seconds, a category is lowered and brought back.
class AudioDuckingConfiguration {
 public:
  AudioDuckingConfiguration(std::string categoryName, float duckPercent, float duckDownDuration,
                            float duckUpDuration);

  /// From 0 to 1.
  float DuckPercent() const { return duckPercent; }
  void SetDuckPercent(float value);

  std::string CategoryName;
  float DuckDownDuration;
  float DuckUpDuration;

 private:
  float duckPercent = 0;
};

/// Ducking settings by category. "SFX" and "VO" have built-in ones unless they are configured.
class AudioCategoryDuckingDictionary : public Component {
 public:
  /// Read at the first lookup.
  std::vector<AudioDuckingConfiguration> duckingConfigs;

  /// That of the category or its nearest ancestor that has one. Logs an error when none has.
  std::optional<AudioDuckingConfiguration> GetConfiguration(const runtime::AudioCategory& category);

 private:
  void fill();

  std::map<std::string, AudioDuckingConfiguration> dict;
};

}  // namespace amber
