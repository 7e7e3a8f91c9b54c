/*
 * Puts match values back to their defaults and finds them by key or by their place among the
 * options.
 */
#include "lobby/configs/config_values.h"

#include <algorithm>

namespace ldg::data::configs {

std::shared_ptr<IMatchConfigValue> FindByKey(const ConfigValues& values, std::string_view key) {
  const auto found = std::ranges::find_if(values, [key](const auto& value) { return value->Key == key; });
  return found == values.end() ? nullptr : *found;
}

void ToggleConfigValue::Reset() {
  // Engages an empty list, so `AvailableOptions` returns that instead of falling back to
  // `Options`.
  FilteredOptions.emplace();
  toggleValue = defaultValue;
}

void StringCustomChoiceConfigValue::Reset() {
  if (Options.empty()) return;
  FilteredOptions = Options;
  // Throws `std::out_of_range` if `Default` is no index into `Options`.
  Value = Options.at(Default);
}

std::optional<std::size_t> StringCustomChoiceConfigValue::ChosenIndex() const {
  const auto found = std::find(Options.begin(), Options.end(), Value);
  if (found == Options.end()) return std::nullopt;
  return found - Options.begin();
}

void StringMultiChoiceConfigValue::Reset() {
  FilteredOptions = Options;
  Value.clear();
}

}  // namespace ldg::data::configs
