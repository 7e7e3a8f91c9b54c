/*
 * Keeps typed settings in memory and mirrors them in a JSON file. The first access other than Save
 * makes the one Store, which loads the file; from then on its map answers the getters. Changes
 * only raise a flag, and Save writes the whole map through ReplaceFile while that flag is up. The
 * Store's destructor saves too.
 */
#include "runtime/device/preferences.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <map>
#include <utility>
#include <variant>

#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/device.h"
#include "runtime/device/files.h"

namespace runtime::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The section that an entry stands in records its type, so a float of 1 does not come back as an
// int.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// Floats are stored as texts because JSON has no infinite numbers.
float ParseFloat(const std::string& text) {
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
    throw FormatException("Not a number: " + text);
  }
  return value;
}

// A whole number that an int holds; what the file has as a fraction is cut to its whole part, as ever.
int ParseInt(const nlohmann::json& value) {
  // Tested first, because the library counts unsigned numbers as integers too. 3000000000 arrives
  // here and is refused, being above 2147483647.
  if (value.is_number_unsigned()) {
    if (std::in_range<int>(value.get<std::uint64_t>())) return value.get<int>();
  } else if (value.is_number_integer()) {
    if (std::in_range<int>(value.get<std::int64_t>())) return value.get<int>();
  } else if (value.is_number_float()) {
    // The bounds lie one beyond those of int, since the fraction is cut off: 2147483647.9 gives
    // 2147483647, while 2147483648.0 is refused. NaN fails both comparisons.
    const double number = value.get<double>();
    // Outside this span the conversion has no result.
    if (number > std::numeric_limits<int>::min() - 1.0 && number < std::numeric_limits<int>::max() + 1.0) {
      return static_cast<int>(number);
    }
  } else {
    return value.get<int>();
  }
  throw FormatException("A whole number out of range");
}

Values Parse(const std::string& text) {
  const auto document = nlohmann::json::parse(text);
  Values values;
  for (const auto& [key, value] : document.at(kInts).items()) {
    values[key] = ParseInt(value);
  }
  for (const auto& [key, value] : document.at(kFloats).items()) {
    values[key] = ParseFloat(value.get<std::string>());
  }
  for (const auto& [key, value] : document.at(kStrings).items()) {
    values[key] = value.get<std::string>();
  }
  return values;
}

std::string Serialize(const Values& values) {
  nlohmann::json document;
  // Empty sections are written too, because Parse throws when one is missing.
  document[kInts] = document[kFloats] = document[kStrings] = nlohmann::json::object();
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<int>(&value)) {
      document[kInts][key] = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
      document[kFloats][key] = ToText(*real);
    } else {
      document[kStrings][key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 become replacement characters; by default the dump would throw, and
  // nothing would be saved.
  return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

class Store {
 public:
  Store() { load(); }
  ~Store() { Save(); }

  const Value* Find(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
  }

  void Set(std::string_view key, Value value) {
    // Equal means the same type and value, so an int 1 over a float 1 is a change. Setting what is
    // there already causes no write.
    if (const Value* present = Find(key); present && *present == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
  }

  // The flag is only raised here, so erasing a missing key does not hide an earlier unsaved
  // change.
  void Erase(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

  void Clear() {
    changed |= !values.empty();
    values.clear();
  }

  bool Save() {
    if (!changed) return true;
    try {
      std::filesystem::create_directories(path.parent_path());
      ReplaceFile(path, Serialize(values), FileAccess::OwnerOnly);
      // Not reached when a step above throws, so the changes stay pending.
      changed = false;
    } catch (const std::exception& error) {
      Log::Error(Format("Could not save the preferences: {0}", error.what()));
    }
    return !changed;
  }

 private:
  void load() {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return;
    try {
      // Parse fills a map of its own, so a file that fails halfway leaves the store empty instead
      // of half filled.
      values = Parse(ReadFile(path));
    } catch (const std::exception&) {
      // Set aside, because the next save would destroy what may still be rescued. The parser's own message
      // stays out of the log: it quotes the file.
      const std::string aside = path.string() + ".unreadable";
      std::filesystem::rename(path, aside, ignored);
      Log::Error(Format("Could not read the preferences; the file is kept as {0}", aside));
    }
  }

  // Taken once, when the store is made, and before the constructor's body loads from it.
  std::filesystem::path path = FilePath();
  Values values;
  bool changed = false;
};

template <class T>
const T* FindAs(std::string_view key) {
  // Find answers null for a missing key and get_if passes null on, so a missing key and a value of
  // another type both end in the getter's fallback.
  return std::get_if<T>(Static<Store>().Find(key));
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const auto* value = FindAs<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* value = FindAs<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Static<Store>().Set(key, value); }
void SetFloat(std::string_view key, float value) { Static<Store>().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Static<Store>().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Static<Store>().Find(key) != nullptr; }
void DeleteKey(std::string_view key) { Static<Store>().Erase(key); }
void DeleteAll() { Static<Store>().Clear(); }

bool Save() {
  // Without a store there is nothing to write, and none is made, nor the file read, just to find
  // that out.
  auto* store = StaticIfMade<Store>();
  return store == nullptr || store->Save();
}

std::filesystem::path FilePath() { return Device::Current().folders.data / "preferences.json"; }

}  // namespace runtime::Preferences
