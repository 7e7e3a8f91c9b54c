/*
 * Answers keys from a map in memory. Localize and Has lower the case of the key they are asked
 * for, while SetPairs stores keys untouched, so a pair is found only if it was stored in lower
 * case. Changes to the answers call markDirty, which tells holders of a Version to read again.
 */
#include "foundation/text/localization_lookup.h"

#include "runtime/core/unicode.h"

namespace Tessel::utils::localization {

void LocalizationLookup::SetChecksums(const TextPairs& pairs) {
  for (const auto& [release, checksum] : pairs) {
    checksums.insert_or_assign(release, checksum);
  }
}

void LocalizationLookup::SetPairs(const TextPairs& pairs) {
  for (const auto& [key, text] : pairs) {
    lookup.insert_or_assign(key, text);
  }
  markDirty();
}

void LocalizationLookup::RemoveKeys(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    // Keys that are not stored change no answer, so they don't mark the model dirty.
    if (lookup.erase(key) > 0) {
      markDirty();
    }
  }
}

void LocalizationLookup::Clear() {
  if (lookup.empty()) return;
  lookup.clear();
  markDirty();
}

std::string LocalizationLookup::Localize(std::string_view key, FormatArguments arguments) {
  // A missing key is answered in its original case, and it is formatted like any other text.
  const auto found = disabled || key.empty() ? lookup.end() : lookup.find(formatKey(key));
  return formatText(found == lookup.end() ? std::string(key) : found->second, arguments);
}

bool LocalizationLookup::Has(std::string_view key) { return lookup.contains(formatKey(key)); }

bool LocalizationLookup::GetKeysWithPrefix(std::string_view prefix, std::vector<std::string>& keys) {
  const std::string wanted = formatKey(prefix);
  for (const auto& [key, text] : lookup) {
    // Both sides are lowered because stored keys keep their case; an empty prefix matches all of
    // them.
    if (formatKey(key).starts_with(wanted)) {
      keys.push_back(key);
    }
  }
  return true;
}

void LocalizationLookup::SetDisabled(bool value) {
  if (disabled == value) return;
  disabled = value;
  markDirty();
}

std::string LocalizationLookup::formatKey(std::string_view key) { return runtime::unicode::ToLower(key); }

}  // namespace Tessel::utils::localization
