/*
 * Writes stored values into a target's components and tells whether a component already shows
 * them. Where a component has to be looked up, that happens before the first write, so a target
 * without it throws with nothing changed. Each `Approximately` checks the same values its
 * `ApplyAdjustment` writes, so a field added to one belongs in the other too. The `LimitsOf` and
 * `MarginsOf` helpers serve both sides, which keeps what is written and what is compared in step.
 */
#include "engine/platform/adjustments.h"

#include "engine/scene/component_lookups.h"
#include "runtime/maths/scalar.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/rect_transform.h"

namespace hfi::core::platformdependent {
namespace {

using runtime::Label, runtime::LayoutSize, runtime::RectOffset;
using SceneObjectUtil::GetComponentOrThrow;
using SizeLimits = std::optional<Label::SizeLimits>;

// The overloads below win over this template for their own types, so callers can use one name
// throughout.
template <class T>
bool Near(const T& a, const T& b) {
  return runtime::Approximately(a, b);
}

bool Near(const LayoutSize& a, const LayoutSize& b) {
  return Near(a.min, b.min) && Near(a.preferred, b.preferred) && Near(a.flexible, b.flexible);
}

// Compares the four sides together, as one vector.
bool Near(const RectOffset& a, const RectOffset& b) {
  return Near(Vector4(a.left, a.top, a.right, a.bottom), Vector4(b.left, b.top, b.right, b.bottom));
}

bool Near(const SizeLimits& a, const SizeLimits& b) {
  // Limits may be read only when both are present. If either is missing, the two match only when
  // both are.
  if (!a || !b) return a == b;
  return Near(a->smallest, b->smallest) && Near(a->largest, b->largest);
}

// No limits means no automatic sizing. `minSize` and `maxSize` then have no effect, so a
// difference in them alone goes unnoticed by `Approximately`.
SizeLimits LimitsOf(const PlatformDependentTextAdjustment& text) {
  if (!text.bestFit) return std::nullopt;
  return Label::SizeLimits{static_cast<float>(text.minSize), static_cast<float>(text.maxSize)};
}

SizeLimits LimitsOf(const PlatformDependentRichTextAdjustment& text) {
  if (!text.autoSize) return std::nullopt;
  return Label::SizeLimits{text.minSize, text.maxSize};
}

RectOffset MarginsOf(const PlatformDependentRichTextAdjustment& text) {
  // Designated initialisers must follow the order in which `RectOffset` declares its members,
  // which is not the order of the adjustment's own fields.
  return {.left = text.left, .right = text.right, .top = text.top, .bottom = text.bottom};
}

}  // namespace

// Both values are local, and the rotation stays as it was.
void PlatformDependentTransformAdjustment::ApplyAdjustment(SceneObject& target) const {
  target.transform().SetLocalPosition(position);
  target.transform().SetLocalScale(scale);
}

void PlatformDependentRectAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& rect = GetComponentOrThrow<runtime::RectTransform>(target);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(sizeDelta);
  rect.SetAnchoredPosition(position);
  rect.SetPivot(pivot);
  rect.SetLocalScale(localScale);
}

bool PlatformDependentRectAdjustment::Approximately(const runtime::RectTransform& rect) const {
  return Near(rect.AnchorMin(), anchorMin) && Near(rect.AnchorMax(), anchorMax) &&
         Near(rect.SizeDelta(), sizeDelta) && Near(rect.AnchoredPosition(), position) &&
         Near(rect.Pivot(), pivot) && Near(rect.LocalScale(), localScale);
}

void PlatformDependentLayoutAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& group = GetComponentOrThrow<runtime::LinearLayoutGroup>(target);
  group.SetPadding(padding);
  group.SetSpacing(spacing);
}

bool PlatformDependentLayoutAdjustment::Approximately(const runtime::LinearLayoutGroup& group) const {
  // Padding must match exactly, while spacing may differ by rounding. The grid version below
  // treats its padding the same way.
  return group.Padding() == padding && Near(group.Spacing(), spacing);
}

void PlatformDependentGridLayoutAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& grid = GetComponentOrThrow<runtime::GridLayoutGroup>(target);
  grid.SetCellSize(cellSize);
  grid.SetPadding(padding);
  grid.SetSpacing(spacing);
}

bool PlatformDependentGridLayoutAdjustment::Approximately(const runtime::GridLayoutGroup& grid) const {
  return Near(grid.CellSize(), cellSize) && grid.Padding() == padding && Near(grid.Spacing(), spacing);
}

void PlatformDependentLayoutElementAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& element = GetComponentOrThrow<runtime::LayoutElement>(target);
  element.SetIgnoreLayout(ignoreLayout);
  // Each size is passed as minimum, preferred, flexible, whereas the fields are declared in pairs
  // of width and height. All of them are floats, so a mix-up would compile.
  element.SetWidth({minWidth, preferredWidth, flexibleWidth});
  element.SetHeight({minHeight, preferredHeight, flexibleHeight});
}

bool PlatformDependentLayoutElementAdjustment::Approximately(const runtime::LayoutElement& element) const {
  return element.IgnoreLayout() == ignoreLayout &&
         Near(element.Width(), LayoutSize{minWidth, preferredWidth, flexibleWidth}) &&
         Near(element.Height(), LayoutSize{minHeight, preferredHeight, flexibleHeight});
}

void PlatformDependentTextAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& label = GetComponentOrThrow<runtime::PlainLabel>(target);
  label.SetFontSize(static_cast<float>(fontSize));
  label.SetAutoSize(LimitsOf(*this));
  if (alignment) {
    label.SetAlignment(*alignment);
  }
}

// Exact comparison works because the sizes start as whole numbers, which a float holds exactly up
// to 16,777,216. An adjustment without an alignment accepts whatever the label has, since applying
// it would not change that.
bool PlatformDependentTextAdjustment::Approximately(const runtime::PlainLabel& label) const {
  return label.FontSize() == static_cast<float>(fontSize) && label.AutoSize() == LimitsOf(*this) &&
         (!alignment || label.Alignment() == alignment);
}

void PlatformDependentRichTextAdjustment::ApplyAdjustment(SceneObject& target) const {
  auto& label = GetComponentOrThrow<runtime::RichLabel>(target);
  label.SetFontSize(fontSize);
  label.SetAutoSize(LimitsOf(*this));
  label.SetMargins(MarginsOf(*this));
}

// Sizes and margins are fractional here, so all three comparisons allow for rounding, unlike those
// for the plain label.
bool PlatformDependentRichTextAdjustment::Approximately(const runtime::RichLabel& label) const {
  return Near(label.FontSize(), fontSize) && Near(label.AutoSize(), LimitsOf(*this)) &&
         Near(label.Margins(), MarginsOf(*this));
}

}  // namespace hfi::core::platformdependent
