#pragma once

#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/vocabulary.h"

namespace amber::src::ui {

/// Beside a scroll view: shows each of its bars only while the content is larger than the view's object.
class ScrollbarAutoHider : public Component {
 private:
  void Awake() override;
  void Update() override;
  void showBars(bool horizontal, bool vertical) const;

  Ref<runtime::ScrollView> scroll;
  Ref<runtime::RectTransform> rt;
};

}  // namespace amber::src::ui
