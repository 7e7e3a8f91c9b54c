#pragma once

#include "runtime/ui/events/handlers.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/vocabulary.h"

namespace qiv::src::menus {

/// For a control in a scrolling list: centres its row when it is selected. Outside a list it removes itself.
class QivContinueAutoScrollOnSelect : public Component, public runtime::ISelectHandler {
 public:
  void OnSelect(runtime::BaseEventData& event) override;
  void AutoCenterWhenSelected(bool value) { autoCenterWhenSelected = value; }
  void RequireOnScreen(bool value) { requireOnScreen = value; }

  /// Empty for any way of selecting.
  std::string limitToInputModuleType = "Gamepad";
  float scrollDurationSecs = 0.2F;
  bool autoCenterWhenSelected = true;
  /// Centres the control itself, and not its row.
  bool thisIsScrollTarget = false;
  /// Leaves the list alone while the control is out of view.
  bool requireOnScreen = false;

 private:
  void Start() override;
  /// Throws when the control is in a scroll view, but not in its content.
  void initialize();
  bool isInView() const;
  Routine scrollToItem();

  Ref<runtime::ScrollView> scrollRect;
  Ref<runtime::RectTransform> itemRectTransform;
};

}  // namespace qiv::src::menus
