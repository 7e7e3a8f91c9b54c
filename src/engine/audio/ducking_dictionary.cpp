/*
 * Looks up how far and how fast a sound category is ducked, walking from the category up through
 * its parents until one has an entry. The table behind this is filled by the first lookup that
 * finds it empty, so later edits to the configured list go unseen.
 */
#include "engine/audio/ducking_dictionary.h"

#include <algorithm>

namespace amber {
namespace {

constexpr float kBuiltInPercent = 0.25F;
constexpr float kBuiltInDownSeconds = 0.4F;
constexpr float kBuiltInUpSeconds = 0.2F;

}  // namespace

AudioDuckingConfiguration::AudioDuckingConfiguration(std::string categoryName, float duckPercent,
                                                     float duckDownDuration, float duckUpDuration)
    : CategoryName(std::move(categoryName)),
      DuckDownDuration(duckDownDuration),
      DuckUpDuration(duckUpDuration) {
  SetDuckPercent(duckPercent);
}

// The constructor goes through here too, so 1.5 is stored as 1 and -0.2 as 0 whichever way it
// arrives.
void AudioDuckingConfiguration::SetDuckPercent(float value) { duckPercent = std::clamp(value, 0.0F, 1.0F); }

std::optional<AudioDuckingConfiguration> AudioCategoryDuckingDictionary::GetConfiguration(
    const runtime::AudioCategory& category) {
  if (dict.empty()) {
    fill();
  }
  for (const runtime::AudioCategory* level = &category; level; level = level->Parent()) {
    if (const auto found = dict.find(level->Name()); found != dict.end()) return found->second;
  }
  Log::Error("Audio Ducking Configuration cannot be found for " + category.Name() +
             " or any of its ancestors");
  return std::nullopt;
}

void AudioCategoryDuckingDictionary::fill() {
  for (const char* name : {"SFX", "VO"}) {
    dict.try_emplace(name, name, kBuiltInPercent, kBuiltInDownSeconds, kBuiltInUpSeconds);
  }
  // Runs after the built-in entries so that a configured "SFX" or "VO" overwrites them. Of two
  // configurations with the same name, the later wins.
  for (const AudioDuckingConfiguration& configuration : duckingConfigs) {
    dict.insert_or_assign(configuration.CategoryName, configuration);
  }
}

}  // namespace amber
