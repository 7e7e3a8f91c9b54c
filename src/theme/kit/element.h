#pragma once

#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/ui_clips.h"
#include "theme/kit/words.h"
#include "theme/palette.h"

namespace runtime {
class Image;
class Label;
}  // namespace runtime

namespace theme {

class ControlLook;
class Toned;

/// The work behind `Widget`'s modifiers, which does not depend on the kind of widget.
class Element {
 public:
  SceneObject& Object() const { return *object; }
  runtime::RectTransform& Rectangle() const;

  /// Adds a behaviour to the widget's object.
  template <std::derived_from<Component> Behaviour, class... Arguments>
  Behaviour& Add(Arguments&&... arguments) const {
    return object->AddComponent<Behaviour>(std::forward<Arguments>(arguments)...);
  }

  /// Gives the widget an animator, whose parameters the `...When` modifiers below it then follow.
  runtime::Animator& Animated() const;

 protected:
  Element(SceneObject& object, SceneObject& inside) : object(&object), inside(&inside) {}

  runtime::LayoutElement& layout() const;
  /// The direction in which the group on an object lays out its children.
  static runtime::Axis flowOf(const SceneObject& group);

  void setLength(runtime::Axis axis, float length) const;
  void grow(float weight) const;
  void pin(runtime::TextAnchor corner, Vector2 offset) const;
  void stretch(runtime::RectOffset margin) const;
  void keepAspect(float ratio) const;

  void pad(runtime::RectOffset padding) const;
  void setGap(float gap) const;
  void align(runtime::TextAnchor anchor) const;
  void announceChildren() const;
  void readByKeys() const;

  /// The image behind the widget, which is added if need be.
  runtime::Image& backing() const;
  Toned& toned() const;
  ControlLook& look() const;
  void round(float radius) const;
  void outline(Shade shade, float width) const;
  void limitLines(int count) const;
  void addIcon(std::string_view name) const;
  runtime::Label& caption() const;

  /// Has the nearest animator play one clip while the condition holds, and the other while it does not.
  void when(const runtime::Condition& condition, runtime::Clip holds, runtime::Clip otherwise) const;
  void showWhen(const runtime::Condition& condition, bool shown) const;
  void tintWhen(const runtime::Condition& condition, Shade shade) const;
  void outlineWhen(const runtime::Condition& condition, Shade shade) const;
  void chooseWhen(const runtime::Condition& condition) const;

  SceneObject* object;
  /// Where children go: the object itself, or the content of one that scrolls.
  SceneObject* inside;
};

/// A test of an animator parameter. A name alone stands for a flag that is set; others are written with
/// `IsNot`, `Equals`, `Differs`, `Above` and `Below`.
struct When {
  When(const char* flag) : condition(runtime::clips::Is(flag)) {}
  When(std::string_view flag) : condition(runtime::clips::Is(std::string(flag))) {}
  When(runtime::Condition condition) : condition(std::move(condition)) {}

  runtime::Condition condition;
};

using runtime::clips::Above, runtime::clips::Below, runtime::clips::Differs, runtime::clips::Equals,
    runtime::clips::IsNot;

}  // namespace theme
