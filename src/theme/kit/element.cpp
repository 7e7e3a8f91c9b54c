/*
 * Changes the layout, look and animation of one scene object on behalf of the widget classes.
 * Placement and colouring work on `object`, while padding, gaps and alignment work on `inside`,
 * where the children live. Layout elements, fitters and backing images are added when first
 * needed; a modifier that needs something it cannot add throws with the object's path. The
 * conditional modifiers end in Play, which hands a pair of clips to an animator found at or above
 * the object, so Animated() must have been called there first.
 */
#include "theme/kit/element.h"

#include "input/navigation/advanced_selectable_navigation.h"
#include "input/versioned_parent_transform.h"
#include "runtime/ui/layout/fitters.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "theme/kit/widget.h"

namespace theme {
namespace {

namespace clips = runtime::clips;
using runtime::Axis, runtime::ContentSizeFitter, runtime::Label, runtime::RectOffset;

constexpr float kCaptionIconSize = 20;

// The problem is worded to follow the path, so that both read as one sentence.
[[noreturn]] void ThrowMisuse(const SceneObject& object, std::string_view problem) {
  throw InvalidOperationException(object.Path() + ' ' + std::string(problem));
}

template <class T>
T& Required(const SceneObject& object, std::string_view problem) {
  const Ref<T> component = object.GetComponent<T>();
  if (!component) ThrowMisuse(object, problem);
  return *component;
}

// The second choice has no conditions and so covers the case where the first does not hold.
void Play(const Ref<runtime::Animator>& animator, const SceneObject& subject,
          const runtime::Condition& condition, runtime::Clip holds, runtime::Clip otherwise) {
  if (!animator) ThrowMisuse(subject, "follows a parameter, so a box around it must be Animated() first.");
  animator->EditController().Choose({{{condition}, std::move(holds)}, {{}, std::move(otherwise)}});
}

}  // namespace

runtime::RectTransform& Element::Rectangle() const {
  return Required<runtime::RectTransform>(*object, "is not part of the interface.");
}

runtime::Animator& Element::Animated() const { return object->GetOrAddComponent<runtime::Animator>(); }

runtime::LayoutElement& Element::layout() const {
  return object->GetOrAddComponent<runtime::LayoutElement>();
}

// A group that is not a row counts as vertical, and so does an object with no layout group.
Axis Element::flowOf(const SceneObject& group) {
  return group.GetComponent<runtime::HorizontalLayoutGroup>() ? runtime::kHorizontal : runtime::kVertical;
}

void Element::setLength(Axis axis, float length) const {
  if (axis == runtime::kHorizontal) {
    layout().SetFixedWidth(length);
  } else {
    layout().SetFixedHeight(length);
  }
}

// In a row the weights alone decide, so that equal weights give equal widths whatever is inside.
void Element::grow(float weight) const {
  if (object->Parent() && flowOf(*object->Parent()) == runtime::kHorizontal) {
    // The minimum is kept and the preferred width becomes 0, so contents do not count. With no
    // minimums or gaps, weights 1 and 2 share a row 300 wide as 100 and 200.
    layout().SetWidth({layout().Width().min, 0, weight});
  } else {
    layout().SetFlexibleHeight(weight);
  }
}

// Takes the object out of its parent's layout and fixes it to a corner. No group sizes it from
// then on, so the fitter does, from its contents.
void Element::pin(runtime::TextAnchor corner, Vector2 offset) const {
  layout().SetIgnoreLayout(true);
  const Vector2 share = runtime::AlignmentOf(corner);
  // Alignment counts down from the top and anchors count up from the bottom, hence the flip: an
  // upper right corner, (1, 0), becomes the anchor (1, 1).
  Rectangle().Pin({share.x, 1 - share.y}, {}, offset);
  auto& fitter = object->GetOrAddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
}

void Element::stretch(RectOffset margin) const {
  layout().SetIgnoreLayout(true);
  Rectangle().Stretch(margin);
}

void Element::keepAspect(float ratio) const {
  object->GetOrAddComponent<runtime::AspectRatioFitter>().SetAspectRatio(ratio);
}

// Text has no layout group, so its padding becomes the label's own margins.
void Element::pad(RectOffset padding) const {
  if (const Ref<Label> label = inside->GetComponent<Label>()) return label->SetMargins(padding);
  Required<runtime::LayoutGroup>(*inside, "has nothing to pad.").SetPadding(padding);
}

void Element::setGap(float gap) const {
  if (const auto grid = inside->GetComponent<runtime::GridLayoutGroup>()) return grid->SetSpacing({gap, gap});
  Required<runtime::LinearLayoutGroup>(*inside, "has no gaps.").SetSpacing(gap);
}

void Element::align(runtime::TextAnchor anchor) const {
  if (const Ref<Label> label = inside->GetComponent<Label>()) return label->SetAlignment(anchor);
  Required<runtime::LayoutGroup>(*inside, "has nothing to align.").SetChildAlignment(anchor);
  // Children of a column are widened only when aligned left, where x is 0. In the centre (0.5) or
  // at the right (1) they keep their own width, as a child of full width would show no alignment.
  if (const auto column = inside->GetComponent<runtime::VerticalLayoutGroup>()) {
    column->SetExpandsChildren(runtime::kHorizontal, runtime::AlignmentOf(anchor).x == 0);
  }
}

void Element::announceChildren() const {
  inside->GetOrAddComponent<hfi::core::input::VersionedParentTransform>();
}

// Lets the keys focus something that is not itself a control. The look draws the focus ring by
// watching the Selectable. Components are added without looking for earlier ones, so this is for
// one call per object.
void Element::readByKeys() const {
  auto& look = Add<ControlLook>();
  // Only the ring: the rows and the bar take the pointer as before, and scrolling makes no sound.
  look.SetRaycastTarget(false);
  look.sound.clear();
  auto& selectable = Add<runtime::Selectable>();
  look.Watch(selectable);
  Add<hfi::core::input::ScrolledWhileSelected>();
}

// Text is refused because its label is already what the object draws.
runtime::Image& Element::backing() const {
  if (const Ref<runtime::Image> image = object->GetComponent<runtime::Image>()) return *image;
  if (object->GetComponent<Label>()) ThrowMisuse(*object, "is text: put it into a box that is backed.");
  auto& image = Add<runtime::Image>();
  // The fill starts clear, so a backing added just for a border or rounded corners paints no area.
  // Adding Toned here also lets a later toned() find it.
  Add<Toned>(image).SetFill(kClear);
  return image;
}

// A control is refused because its ControlLook sets the colours, and a second component doing so
// would compete with it.
Toned& Element::toned() const {
  if (const Ref<Toned> existing = object->GetComponent<Toned>()) return *existing;
  if (object->GetComponent<ControlLook>()) ThrowMisuse(*object, "is a control, which colours itself.");
  return Add<Toned>(Required<runtime::Graphic>(*object, "draws nothing: use Backed()."));
}

ControlLook& Element::look() const { return Required<ControlLook>(*object, "is not a control."); }

// The look keeps a radius of its own, which has to match that of the image.
void Element::round(float radius) const {
  backing().SetCornerRadius(radius);
  if (const Ref<ControlLook> controlLook = object->GetComponent<ControlLook>()) {
    controlLook->cornerRadius = radius;
  }
}

// The border gets only its width here, and its colour comes from Toned. backing() has to run
// first, since toned() throws on an object that draws nothing.
void Element::outline(Shade shade, float width) const {
  backing().SetBorder(width, Color::Clear());
  toned().SetOutline(shade);
}

void Element::limitLines(int count) const {
  Label& label = caption();
  label.SetMaxLines(count);
  // A single line must not wrap, or the text would break at a word instead of running on to the
  // ellipsis.
  label.SetWrap(count == 1 ? runtime::TextWrap::NoWrap : runtime::TextWrap::Wrap);
  label.SetOverflow(runtime::TextOverflow::Ellipsis);
}

void Element::addIcon(std::string_view name) const {
  const auto icon = Box(*object).Icon(name, kCaptionIconSize);
  icon.Object().SetAsFirstSibling();
  // The look takes over the icon's colour in the next step, so the icon's own Toned must be gone
  // by then.
  DestroyImmediate(icon.Object().GetComponent<Toned>());
  look().AddLikeFirstInk(*icon);
}

// Controls hold their text in a child of this name, while a plain text widget carries the label
// itself.
Label& Element::caption() const {
  const Ref<SceneObject> child = object->Find(kCaptionName);
  return Required<Label>(child ? *child : *object, "has no text of its own.");
}

void Element::when(const runtime::Condition& condition, runtime::Clip holds, runtime::Clip otherwise) const {
  Play(object->GetComponentInParent<runtime::Animator>(), *object, condition, std::move(holds),
       std::move(otherwise));
}

// An animator on the object itself could switch it off, but never on again.
void Element::showWhen(const runtime::Condition& condition, bool shown) const {
  // The search starts at the parent. Without a parent there is no animator, and Play throws.
  const Ref<SceneObject> parent = object->Parent();
  Play(parent ? parent->GetComponentInParent<runtime::Animator>() : nullptr, *object, condition,
       {clips::Activate(*object, shown)}, {clips::Activate(*object, !shown)});
}

// The fill at the time of this call becomes the one shown while the condition does not hold, so
// the usual tint must be set beforehand.
void Element::tintWhen(const runtime::Condition& condition, Shade shade) const {
  const auto fill = [this](Shade to) { return clips::Set(toned(), &Toned::Fill, &Toned::SetFill, to); };
  when(condition, {fill(shade)}, {fill(toned().Fill())});
}

void Element::outlineWhen(const runtime::Condition& condition, Shade shade) const {
  // Makes sure there is a graphic for toned() to colour. The clips change the outline's shade but
  // not its width.
  backing();
  const auto edge = [this](Shade to) { return clips::Set(toned(), &Toned::Outline, &Toned::SetOutline, to); };
  when(condition, {edge(shade)}, {edge(toned().Outline())});
}

// Both clips set the flag, so the control is also unchosen again when the condition ceases to
// hold.
void Element::chooseWhen(const runtime::Condition& condition) const {
  const auto chosen = [this](bool to) {
    return clips::Set(look(), &ControlLook::Chosen, &ControlLook::SetChosen, to);
  };
  when(condition, {chosen(true)}, {chosen(false)});
}

}  // namespace theme
