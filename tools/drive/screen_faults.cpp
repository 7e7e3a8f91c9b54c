/*
 * Judges the screen by walking the graphics that can be seen or scrolled to and testing each as a
 * label, a picture and a control. Findings go into one set of texts, which sorts them and merges
 * repeats. Testing a control scrolls its lists, so their positions are saved before the walk and
 * restored after it.
 */
#include "drive/screen_faults.h"

#include <algorithm>
#include <set>

#include "foundation/text/l.h"
#include "runtime/device/screen.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/layout/layout_group.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "screen_query/screen_query.h"
#include "storage/localization/text_localizers.h"
#include "theme/kit/frames.h"

namespace drive {

namespace {

using namespace runtime;
using Faults = std::set<std::string>;

/// In pixels.
constexpr float kTolerance = 1.5F;

void Report(Faults& faults, const Component& culprit, const std::string& fault) {
  faults.insert(culprit.sceneObject().Path() + ": " + fault);
}

bool Holds(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.Min() - kTolerance, inner.Min())) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max() + kTolerance));
}

/// Whether the object, or a box around it, sticks out of the box that lays it out or out of the screen.
bool SticksOut(const RectTransform& rect) {
  bool scrolls = false;
  for (const RectTransform* inner = &rect; inner->ParentRect() != nullptr; inner = inner->ParentRect()) {
    const RectTransform& outer = *inner->ParentRect();
    const Ref<LayoutElement> element = inner->GetComponent<LayoutElement>();
    const bool isLaidOut = outer.GetComponent<LayoutGroup>() && !(element && element->IgnoreLayout());
    // Tested at each level on the way up, before masks are considered, so a row that outgrows its
    // layout group is a fault even inside a list.
    if (isLaidOut && !Holds(outer.ScreenRect(), inner->ScreenRect())) return true;
    scrolls = scrolls || outer.GetComponent<RectMask>();
  }
  const bool isInWorld = Canvas::Of(rect.sceneObject())->Mode() == CanvasMode::World;
  // Under a mask, or on a canvas in the world, lying off the screen is normal and not a fault.
  return !scrolls && !isInWorld && !Holds(Screen::Area(), rect.ScreenRect());
}

void InspectLabel(const Label& label, Faults& faults) {
  // Text in an input field may be whatever was typed there, so it is judged only if the label
  // reads markup.
  if (label.Text().empty() || (label.GetComponentInParent<InputField>() && !label.ReadsMarkup())) return;

  const std::string text = label.VisibleText();
  const auto localizer = label.GetComponent<Tessel::utils::localization::RichTextLocalizer>();
  // The second test catches a key that does not look like one: the label shows its localizer's own
  // key, and no text exists for it.
  if (L::LooksLikeKey(text) || (localizer && localizer->LocKey() == text && !L::Has(text))) {
    Report(faults, label, "shows the key \"" + text + '"');
  }
  if (label.IsOverflowing() || SticksOut(label.rectTransform())) {
    Report(faults, label, '"' + text + "\" lies outside its box");
  }
  // Fonts reserve glyph 0 for characters they lack.
  const auto isMissing = [](const PlacedGlyph& glyph) { return glyph.face != nullptr && glyph.id == 0; };
  if (std::ranges::any_of(label.Lines().glyphs, isMissing)) {
    Report(faults, label, '"' + text + "\" has a character that no font has");
  }
}

void InspectControl(Selectable& control, Faults& faults) {
  if (!control.IsUsable() || control.GetComponent<Scrollbar>()) return;

  const Vector2 size = control.rectTransform().Size();
  if (std::min(size.x, size.y) < theme::kTarget - 0.5F) {
    Report(faults, control, "is too small to press");
  }
  // Must come before the reach test, because a row that is scrolled out of view has no point to
  // press.
  ScrollTo(control.sceneObject());
  if (!PointOn(control.sceneObject()) || SticksOut(control.rectTransform())) {
    Report(faults, control, "cannot be reached");
  }
}

/// The frame that keeps the pointer from everything behind it, if one does. A frame may leave a bar along
/// one edge in reach, so each corner is tried.
Ref<SceneObject> FrontFrame() {
  // One unit inside the far edges: on a 1920 by 1080 screen this is 1919, 1079.
  const Vector2 far = Screen::Size() - Vector2(1, 1);
  for (const Vector2& corner : {Vector2(1, 1), Vector2(1, far.y), far, Vector2(far.x, 1)}) {
    const SceneObject* hit = FrontAt(corner);
    if (!hit) continue;
    if (const auto frame = hit->GetComponent<theme::FrameTransition>()) {
      return Ref(frame->sceneObject());
    }
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> FindScreenFaults() {
  // The checks compare boxes, so pending layout changes have to be applied first.
  Layout::RebuildNow();
  std::vector<std::pair<Ref<ScrollView>, Vector2>> positions;
  for (const Ref<ScrollView>& list : FindComponentsOfType<ScrollView>()) {
    positions.emplace_back(list, list->NormalizedPosition());
  }

  const Ref<SceneObject> front = FrontFrame();
  Faults faults;
  bool showsAnything = false;
  // A graphic in a list can turn up twice here; the set keeps its faults from being listed twice.
  for (Graphic* graphic : ReachableGraphics()) {
    if (front && !graphic->sceneObject().IsChildOf(*front)) continue;
    if (const auto* label = dynamic_cast<Label*>(graphic)) {
      InspectLabel(*label, faults);
    }
    if (const auto* picture = dynamic_cast<theme::PictureView*>(graphic);
        picture && !picture->MissingPath().empty()) {
      Report(faults, *picture, "lacks the picture " + picture->MissingPath());
    }
    if (const Ref<Selectable> control = graphic->GetComponent<Selectable>()) {
      InspectControl(*control, faults);
    }
    // A graphic on the canvas object itself does not count as content.
    showsAnything = showsAnything || !graphic->GetComponent<Canvas>();
  }
  if (!showsAnything) {
    faults.insert("The screen is empty.");
  }

  for (const auto& [list, position] : positions) {
    list->SetNormalizedPosition(position);
  }
  return {faults.begin(), faults.end()};
}

}  // namespace drive
