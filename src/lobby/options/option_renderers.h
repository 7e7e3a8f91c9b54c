#pragma once

#include "lobby/configs/config_values.h"
#include "lobby/options/max_choice_toggle.h"

namespace runtime {
class Dropdown;
class Image;
class Label;
}  // namespace runtime

namespace ldg::ui::match {

/// A control that shows one value of a match configuration, and writes the player's choice back into it.
template <class Value>
class IMatchConfigRenderer {
 public:
  virtual ~IMatchConfigRenderer() = default;
  virtual void Render(std::shared_ptr<Value> value) = 0;

 protected:
  std::shared_ptr<Value> configValue;
};

class MatchConfigToggleRenderer : public Component,
                                  public IMatchConfigRenderer<data::configs::ToggleConfigValue> {
 public:
  void Render(std::shared_ptr<data::configs::ToggleConfigValue> value) override;
  runtime::Toggle& Toggle() const { return *toggle; }
  void Event_ToggleValueChanged(bool isOn) { configValue->toggleValue = isOn; }

  Ref<runtime::Toggle> toggle;
  Ref<runtime::Label> label;
};

/// A dropdown, in which options that read alike are one choice. The value always holds the shown choice.
class MatchConfigStringChoiceRenderer
    : public Component,
      public IMatchConfigRenderer<data::configs::StringCustomChoiceConfigValue> {
 public:
  void Render(std::shared_ptr<data::configs::StringCustomChoiceConfigValue> value) override;
  runtime::Dropdown& Dropdown() const { return *dropdown; }
  /// After filtering: keeps the choice if it is still offered, and else takes the first. A filter that left
  /// no choice but one gives way to the remembered or the default choice, once it offers more again. Raises
  /// no event.
  void UpdateOptions();
  void SetDropdownOptions();
  /// Stores the choice at a position of the dropdown, also in the value's preference unless it was the only
  /// one offered.
  void SetConfigValue(int index);
  void Event_DropdownValueChanged(int index) { SetConfigValue(index); }

  Ref<SceneObject> tooltipTemplate;
  Ref<runtime::Dropdown> dropdown;
  Ref<runtime::Label> label;

 private:
  void setTooltip();
  std::string initialOption() const;
  void choose(const std::string& option);

  /// The option behind each position of the dropdown.
  std::vector<std::string> shownOptions;
};

/// A row of icons, of which some may be picked.
class MatchConfigMultiStringChoiceRenderer
    : public Component,
      public IMatchConfigRenderer<data::configs::StringMultiChoiceConfigValue> {
 public:
  /// Throws when the value has more options than there are images.
  void Render(std::shared_ptr<data::configs::StringMultiChoiceConfigValue> value) override;
  /// After filtering, which leaves either all options or none.
  void UpdateOptions();
  void Event_ToggleValueChanged();

  Ref<runtime::Label> label;
  std::vector<Ref<boardgames::MaxChoiceToggle>> toggles;
  std::vector<Ref<runtime::Image>> iconImages;
  /// Names the picks, since icons alone do not. May be missing.
  Ref<runtime::Label> summary;

 private:
  void showSummary();
};

}  // namespace ldg::ui::match
