#pragma once

#include <string>
#include <vector>

#include "runtime/ui/widgets/selectable.h"

namespace runtime {

class Label;
class Toggle;

/// Chooses one of a list of texts. While its list is open the dropdown itself keeps the selection, and
/// moves a highlight through the items, so it works inside any input context.
class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  const std::vector<std::string>& Options() const { return options; }
  int OptionCount() const { return static_cast<int>(options.size()); }
  void AddOption(std::string text) { AddOptions({std::move(text)}); }
  void AddOptions(const std::vector<std::string>& texts);
  void SetOptionText(int index, std::string text);
  /// Silently resets the value to 0.
  void ClearOptions();

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Raises `onValueChanged` if, once clamped to the options, that is a change.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  /// While a list is open, keys are meant for it and for nothing behind it; so is the cancel key that closes
  /// it.
  static bool IsAnyExpanded();
  bool IsExpanded() const { return static_cast<bool>(open->list); }
  /// Opens the list below the dropdown, or above it if that has more room and below has too little.
  void Show();
  void Hide();

  void OnPointerClick(PointerEventData& event) override;
  void OnSubmit(BaseEventData& event) override;
  void OnCancel(BaseEventData& event) override;
  void OnMove(AxisEventData& event) override;

  Ref<Label> captionText;
  /// An inactive child, as tall as the list may get. Somewhere in it, usually as the content of a scroll
  /// view, a layout group holds one item: a toggle with a label on or below it.
  Ref<RectTransform> listTemplate;
  Event<int> onValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct OpenList {
    Ref<RectTransform> list;
    Ref<SceneObject> blocker;
    std::vector<Ref<Toggle>> items;
    int highlighted = 0;
    Navigation ownNavigation;
    /// Whether anything was selected when the list last looked.
    bool selectedLastFrame = false;
  };

  void showCaption();
  void addItems();
  void placeList();
  void addBlocker();
  void highlight(int index);
  void choose(int index);

  std::vector<std::string> options;
  int value = 0;
  Transient<OpenList> open;
};

}  // namespace runtime
