#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/assets/sprite.h"

namespace ldg::data::configs {

class MatchValueConfigurer;

/// One choice that a player makes for a match. A configuration and the control that shows it share it.
class IMatchConfigValue {
 public:
  virtual ~IMatchConfigValue() = default;

  /// Back to the default, with every option offered.
  virtual void Reset() = 0;
  /// What goes on the wire when no configurer has a say.
  virtual std::string ValueText() const = 0;
  /// The text that was last written into a message.
  virtual std::string ConvertedValue() const { return convertedValue; }
  void SetConvertedValue(std::string text) { convertedValue = std::move(text); }

  std::string Key;
  /// These two are text keys; the tooltip may be empty.
  std::string Label;
  std::string Tooltip;
  bool IsHidden = false;
  /// May be null.
  std::shared_ptr<const MatchValueConfigurer> Configurer;

 private:
  std::string convertedValue;
};

using ConfigValues = std::vector<std::shared_ptr<IMatchConfigValue>>;

/// The first value with exactly this key, or null.
std::shared_ptr<IMatchConfigValue> FindByKey(const ConfigValues& values, std::string_view key);

/// What a value offers to choose from.
template <class TItem>
class CustomChoiceConfigValue : public IMatchConfigValue {
 public:
  using Item = TItem;

  const std::vector<Item>& AvailableOptions() const { return FilteredOptions ? *FilteredOptions : Options; }

  std::vector<Item> Options;
  /// Those that the other choices leave open; none until the value has been reset or filtered.
  std::optional<std::vector<Item>> FilteredOptions;
};

/// On or off. It lists no options.
class ToggleConfigValue : public CustomChoiceConfigValue<bool> {
 public:
  void Reset() override;
  std::string ValueText() const override { return toggleValue ? "true" : "false"; }
  std::string ConvertedValue() const override { return ValueText(); }

  bool toggleValue = false;
  bool defaultValue = false;
};

/// One of several text keys.
class StringCustomChoiceConfigValue : public CustomChoiceConfigValue<std::string> {
 public:
  void Reset() override;
  std::string ValueText() const override { return Value.value_or(""); }
  /// Where `Value` stands in the unfiltered `Options`.
  std::optional<std::size_t> ChosenIndex() const;

  std::optional<std::string> Value;
  /// An index into `Options`.
  int Default = 0;
  /// The name of a text preference that remembers the choice; may be empty.
  std::string prefKey;
};

/// One pick of a multi choice.
struct OptionData {
  /// The numbers that it stands for on the wire.
  std::vector<int> Values;
  runtime::SpritePtr Icon{};
  /// A text key that names the icon; may be empty.
  std::string Label{};
};

/// Several picks. Only a configurer can put them on the wire.
class StringMultiChoiceConfigValue : public CustomChoiceConfigValue<OptionData> {
 public:
  void Reset() override;
  std::string ValueText() const override { return {}; }

  std::vector<OptionData> Value;
  int maxChoices = 0;
};

}  // namespace ldg::data::configs
