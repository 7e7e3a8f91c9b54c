#pragma once

#include "theme/kit/container.h"
#include "theme/parts/control_look.h"
#include "theme/parts/toned.h"

namespace theme {

using Anchor = runtime::TextAnchor;

/// A builder's handle on something that it has just made, whose main component is a T. It holds children,
/// takes modifiers in a chain, and converts to the `Ref` that a behaviour keeps. Do not keep the handle.
template <class T>
class Widget : public Container {
  static constexpr bool kIsControl = std::derived_from<T, runtime::Selectable>;
  static constexpr bool kScrolls = std::derived_from<T, runtime::ScrollView>;

 public:
  /// Any object can be built into: `Box(parent).Card()`.
  Widget(SceneObject& object)
    requires std::same_as<T, Transform>
      : Container(object, object), main(&object.transform()) {}
  explicit Widget(T& component) : Widget(component, component.sceneObject(), component.sceneObject()) {}
  Widget(T& component, SceneObject& object, SceneObject& inside)
      : Container(object, inside), main(&component) {}

  T& operator*() const { return *main; }
  T* operator->() const { return main; }

  template <class U>
    requires std::derived_from<T, U>
  operator Ref<U>() const {
    return *main;
  }
  /// Something that scrolls must say whether it means its `Object()` or its `Content()`.
  operator SceneObject&() const
    requires(!kScrolls)
  {
    return *object;
  }
  operator Ref<SceneObject>() const
    requires(!kScrolls)
  {
    return *object;
  }
  operator Ref<runtime::RectTransform>() const
    requires(!kScrolls)
  {
    return Rectangle();
  }
  operator runtime::clips::Subject() const { return *object; }
  /// Any widget can be handed to a function that builds into a `Box`.
  operator Box() const
    requires(!std::same_as<T, Transform>)
  {
    return Content();
  }

  /// Where the children go.
  Box Content() const { return Box(*inside); }
  /// The text of a button, toggle, badge or dropdown.
  Widget<runtime::Label> CaptionLabel() const { return Widget<runtime::Label>(caption()); }

  // Size and place

  Widget Width(float width) const {
    setLength(runtime::kHorizontal, width);
    return *this;
  }
  Widget Height(float height) const {
    setLength(runtime::kVertical, height);
    return *this;
  }
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  Widget MinHeight(float height) const {
    layout().SetMinHeight(height);
    return *this;
  }
  /// As wide as this where there is room. In a plain column, which fills its width, it has no effect.
  Widget MaxWidth(float width) const {
    layout().SetWidth({0, width, 0});
    return *this;
  }
  /// As tall as this where there is room, and lower where there is not.
  Widget MaxHeight(float height) const {
    layout().SetHeight({0, height, 0});
    return *this;
  }
  /// Takes a share of the room that is left in its row or column.
  Widget Grow(float weight = 1) const {
    grow(weight);
    return *this;
  }
  /// Width divided by height.
  Widget Aspect(float ratio) const {
    keepAspect(ratio);
    return *this;
  }
  /// Leaves the flow for a corner or side of its parent. The offset runs right and up.
  Widget Pin(Anchor corner, Vector2 offset = {}) const {
    pin(corner, offset);
    return *this;
  }
  /// Leaves the flow and covers its parent.
  Widget Stretch(runtime::RectOffset margin = {}) const {
    stretch(margin);
    return *this;
  }

  Widget Pad(runtime::RectOffset padding) const {
    pad(padding);
    return *this;
  }
  Widget Pad(float all) const { return Pad(runtime::RectOffset::All(all)); }
  Widget Pad(float sides, float ends) const { return Pad(runtime::RectOffset::Symmetric(sides, ends)); }
  Widget Gap(float gap) const {
    setGap(gap);
    return *this;
  }
  /// Of text, or of the children. In a column that is not aligned left, they keep their own widths, and
  /// text that is added afterwards is aligned alike.
  Widget Align(Anchor anchor) const {
    align(anchor);
    return *this;
  }
  Widget Centered() const { return Align(Anchor::MiddleCenter); }

  // Looks

  /// Of text, an icon, a shape or a picture.
  Widget Tinted(Shade shade) const {
    toned().SetFill(shade);
    return *this;
  }
  /// Gives a box a background, which also stops the pointer.
  Widget Backed(Shade shade) const {
    backing();
    return Tinted(shade);
  }
  Widget Backed(Shade top, Shade bottom) const {
    Backed(top);
    toned().SetFillEnd(bottom);
    return *this;
  }
  Widget Outlined(Shade shade, float width = 1) const {
    outline(shade, width);
    return *this;
  }
  Widget Rounded(float radius = kCardRadius) const {
    round(radius);
    return *this;
  }
  Widget Shadowed(runtime::Shadow shadow = {}) const {
    backing().SetShadow(shadow);
    return *this;
  }
  Widget InPalette(const Palette& palette) const {
    object->GetOrAddComponent<PaletteScope>().SetPalette(palette);
    return *this;
  }

  Widget FontSize(float size) const {
    caption().SetFontSize(size);
    return *this;
  }
  /// What does not fit ends in an ellipsis.
  Widget MaxLines(int count) const {
    limitLines(count);
    return *this;
  }
  Widget OneLine() const { return MaxLines(1); }
  /// The text gets smaller, down to this size, rather than overflow.
  Widget ShrinksTo(float size) const {
    caption().SetAutoSize({{size, caption().FontSize()}});
    return *this;
  }

  // State

  Widget Named(std::string name) const {
    object->SetName(std::move(name));
    return *this;
  }
  Widget Hidden() const {
    object->SetActive(false);
    return *this;
  }
  /// For a row or column into which code puts controls later, so that keys and pads find them. Grids, things
  /// that scroll and a frame's buttons are so already.
  Widget Refillable() const {
    announceChildren();
    return *this;
  }
  /// For a view that no control fills, such as a chat's history: while it holds more than it shows, the keys
  /// and the pad can come into it, and then scroll it with Up and Down. It wears the focus ring meanwhile.
  Widget ReadByKeys() const
    requires kScrolls
  {
    readByKeys();
    return *this;
  }
  /// Of the radios, pills, tabs and card toggles that are then added below it, one at a time is on.
  Widget Exclusive() const {
    inside->GetOrAddComponent<runtime::ToggleGroup>();
    return *this;
  }

  /// These follow the nearest animator around the widget: see `Animated`. Every frame has one.
  Widget ShownWhen(const When& test) const {
    showWhen(test.condition, true);
    return *this;
  }
  Widget HiddenWhen(const When& test) const {
    showWhen(test.condition, false);
    return *this;
  }
  Widget TintedWhen(const When& test, Shade shade) const {
    tintWhen(test.condition, shade);
    return *this;
  }
  Widget OutlinedWhen(const When& test, Shade shade) const {
    outlineWhen(test.condition, shade);
    return *this;
  }
  Widget ChosenWhen(const When& test) const
    requires kIsControl
  {
    chooseWhen(test.condition);
    return *this;
  }

  // Controls. A handler is a member function of the receiver, or a lambda that takes the receiver first;
  // `constants` go before the event's own argument, which the handler may leave out.

  template <class Receiver, class Handler, class... Constants>
  Widget OnClick(Receiver& receiver, Handler handler, Constants... constants) const
    requires std::derived_from<T, runtime::Button>
  {
    main->onClick.Bind(receiver, handler, constants...);
    return *this;
  }
  template <class Receiver, class Handler, class... Constants>
  Widget OnChange(Receiver& receiver, Handler handler, Constants... constants) const {
    main->onValueChanged.Bind(receiver, handler, constants...);
    return *this;
  }
  /// Enter was pressed in a field.
  template <class Receiver, class Handler, class... Constants>
  Widget OnSubmit(Receiver& receiver, Handler handler, Constants... constants) const {
    main->onSubmit.Bind(receiver, handler, constants...);
    return *this;
  }
  /// Gives the failure notice of a list its button.
  template <class Receiver, class Handler, class... Constants>
  Widget OnRetry(Receiver& receiver, Handler handler, Constants... constants) const {
    main->onRetry.Bind(receiver, handler, constants...);
    return *this;
  }

  Widget Disabled() const
    requires kIsControl
  {
    main->SetInteractable(false);
    return *this;
  }
  Widget On() const
    requires std::derived_from<T, runtime::Toggle>
  {
    main->SetIsOnWithoutNotify(true);
    return *this;
  }
  /// For buttons among which code marks the choice by making it not interactable.
  Widget ChosenWhileDisabled() const
    requires kIsControl
  {
    look().SetChoice(ControlLook::Choice::WhileDisabled);
    return *this;
  }
  /// For a control that is switched off once it shows a result, which the player must still read.
  Widget ClearWhileDisabled() const
    requires kIsControl
  {
    look().dimsWhileDisabled = false;
    return *this;
  }
  /// In front of the caption.
  Widget WithIcon(std::string_view name) const
    requires kIsControl
  {
    addIcon(name);
    return *this;
  }
  /// For a decision that is made across a table.
  Widget Large() const
    requires kIsControl
  {
    return FontSize(20).MinHeight(60).Pad(32, 0);
  }
  /// Another audio item for its click; an empty name for none.
  Widget Sound(std::string item) const
    requires kIsControl
  {
    look().sound = std::move(item);
    return *this;
  }

 private:
  T* main;
};

}  // namespace theme
