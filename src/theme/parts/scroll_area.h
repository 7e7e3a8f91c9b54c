#pragma once

#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/vocabulary.h"

namespace theme {

/// A scroll view that asks for the room of its content and makes do with less. The content is kept at least
/// as large as the view.
class ScrollArea : public runtime::ScrollView, public runtime::ILayoutElement {
 public:
  runtime::LayoutSize MeasureWidth() override;
  runtime::LayoutSize MeasureHeight(float width) override;

 protected:
  void ArrangeChildren() override;
};

/// A list that explains itself when it has no rows to show. It notices by itself that it is empty.
class ListView : public ScrollArea {
 public:
  enum class State { Ready, Loading, Failed };

  State GetState() const { return state; }
  /// Rows stay in view while more are loading; after a failure they are hidden.
  void SetState(State value);

  runtime::LayoutSize MeasureHeight(float width) override;

  Ref<SceneObject> emptyNotice;
  Ref<SceneObject> loadingNotice;
  Ref<SceneObject> failureNotice;
  /// Shown only when `onRetry` has a listener.
  Ref<SceneObject> retryButton;
  Event<> onRetry;

 private:
  void ArrangeChildren() override;
  bool hasRows() const;

  State state = State::Ready;
};

}  // namespace theme
