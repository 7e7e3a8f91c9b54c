#pragma once

#include "runtime/core/frame.h"
#include "runtime/ui/rect_transform.h"

namespace runtime {

/// A component of an interface object. A subclass that overrides `OnEnable` or `OnDisable` calls this one's.
class UIComponent : public Component {
 public:
  /// Throws on an object with a plain transform.
  RectTransform& rectTransform() const;

  /// Has this object measured and arranged again before the next picture.
  void MarkLayoutDirty();

 protected:
  friend class Layout;

  void OnEnable() override { MarkLayoutDirty(); }
  void OnDisable() override { MarkLayoutDirty(); }

  // The steps of laying out one rectangle, in order. They run for enabled components only.

  virtual void FitSelf() {}
  /// Also called for the first size.
  virtual void OnRectSizeChanged() {}
  virtual void ArrangeChildren() {}

  /// Assigns to a property that layout depends on.
  template <class T>
  void setLayoutProperty(T& property, const std::type_identity_t<T>& value) {
    if (SetVisibleProperty(property, value)) MarkLayoutDirty();
  }
};

/// For the pointers of a `RectNode`.
inline bool IsLive(const UIComponent* component) { return component && component->IsActiveAndEnabled(); }

}  // namespace runtime
