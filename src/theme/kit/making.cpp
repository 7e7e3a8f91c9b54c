/*
 * Holds the steps from which widgets are put together: child objects, rows and columns, labels,
 * images, icons, captions and control looks. The larger helpers build on the smaller ones, as a
 * caption is a label on a named child. Components are added without checking for existing ones, so
 * an object should go through a given helper once.
 */
#include "theme/kit/making.h"

#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/linear_layout_group.h"

namespace theme::making {

// The child fills its parent unless a layout group or a later call places it otherwise.
SceneObject& Child(SceneObject& parent, std::string name) {
  SceneObject& child = parent.CreateChild<runtime::RectTransform>(std::move(name));
  runtime::RectTransform::Of(child)->Stretch();
  return child;
}

Box AsRow(SceneObject& object, float gap) {
  // The group must exist before Gap and Align, which look for it on the object and throw without
  // it.
  object.AddComponent<runtime::HorizontalLayoutGroup>();
  return Box(object).Gap(gap).Align(Anchor::MiddleLeft);
}

Box AsColumn(SceneObject& object, float gap) {
  object.AddComponent<runtime::VerticalLayoutGroup>();
  return Box(object).Gap(gap);
}

runtime::RichLabel& AddLabel(SceneObject& object, TextRole role, const Words& words) {
  auto& label = object.AddComponent<runtime::RichLabel>();
  label.SetStyle(StyleOf(role));
  label.SetAlignment(Anchor::MiddleLeft);
  label.SetRaycastTarget(false);
  words.ShowIn(label);
  return label;
}

runtime::Image& AddImage(SceneObject& object, float radius) {
  auto& image = object.AddComponent<runtime::Image>();
  image.SetCornerRadius(radius);
  image.SetRaycastTarget(false);
  return image;
}

runtime::RichLabel& AddIcon(SceneObject& parent, std::string_view name, float size) {
  // An unknown name is logged but does not stop the build: the label is made all the same.
  if (!runtime::Fonts::Icon(name)) {
    Log::Error("There is no icon named \"" + std::string(name) + "\".");
  }
  auto& label = AddLabel(Child(parent, std::string(name)), TextRole::Body, IconNamed(name));
  // Replaces the Body style. A line height of 1 keeps the label as high as the icon, so size 18
  // gives a line of 18.
  label.SetStyle({.size = size, .lineHeight = 1});
  label.SetAlignment(Anchor::MiddleCenter);
  label.SetWrap(runtime::TextWrap::NoWrap);
  return label;
}

// Element::caption() finds the label by this child's name.
runtime::RichLabel& AddCaption(SceneObject& control, TextRole role, const Words& words) {
  auto& label = AddLabel(Child(control, std::string(kCaptionName)), role, words);
  label.SetWrap(runtime::TextWrap::NoWrap);
  return label;
}

ControlLook& AddLook(SceneObject& object, float radius, Coat plain, Coat chosen) {
  runtime::Image& surface = AddImage(object, radius);
  ControlLook& look = AddLook(object);
  // Element::round() later changes this radius together with the image's.
  look.cornerRadius = radius;
  look.AddSurface(surface, plain, chosen);
  return look;
}

// Adds no surface, for controls such as the slider that colour a part of their own. The press
// sound is a default that callers may replace or clear.
ControlLook& AddLook(SceneObject& object) {
  object.AddComponent<runtime::CanvasGroup>();
  Box(object).MinHeight(kTarget);

  auto& look = object.AddComponent<ControlLook>();
  look.sound = runtime::Sounds::kPress;
  return look;
}

}  // namespace theme::making
