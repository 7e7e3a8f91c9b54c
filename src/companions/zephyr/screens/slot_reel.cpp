/*
 * Turns a row of cells as a ring and brings it to rest on a chosen one. Start() sets the ring a
 * distance away and a tween brings that distance down to zero through place(), which derives
 * position, size and opacity from it. Settle() cuts the tween short and jumps to the same end.
 */
#include "companions/zephyr/screens/slot_reel.h"

#include <cmath>

#include "runtime/maths/scalar.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/rect_transform.h"

namespace zephyr {
namespace {

/// How much smaller, and how much fainter, a cell two places from the middle is than the one in it.
constexpr float kShrink = 0.36F;
constexpr float kFade = 0.55F;
constexpr float kRevealSeconds = 0.3F;

}  // namespace

void ZephyrSlotReel::Start() {
  // place() uses the canvas group without a check, so the groups must exist before its first call.
  for (const Ref<runtime::RectTransform>& cell : cells) {
    cell->sceneObject().GetOrAddComponent<runtime::CanvasGroup>();
  }
  // Seven cells at a pitch of 136 and two turns give 1904. Whole turns make the first picture
  // equal the last.
  const float travel = static_cast<float>(turns) * static_cast<float>(cells.size()) * pitch;
  if (cells.empty() || travel <= 0 || seconds <= 0) {
    place(0);
    return;
  }
  if (reveal) {
    reveal->SetAlpha(0);
  }
  place(travel);
  spin = runtime::Tween::Start(
      *this, {.seconds = seconds, .ease = runtime::Ease::OutCubic, .onComplete = [this] { land(); }},
      [this, travel](float progress) { place(travel * (1 - progress)); });
}

void ZephyrSlotReel::place(float travel) const {
  const float ring = static_cast<float>(cells.size()) * pitch;
  for (int index = 0; index < std::ssize(cells); ++index) {
    const float resting = static_cast<float>(index - restingCell) * pitch;
    // The ring wraps where no cell can be seen, half a turn from the middle.
    const float x = runtime::Repeat(resting + travel + ring / 2, ring) - ring / 2;
    const float away = std::min(std::abs(x) / (2 * pitch), 1.0F);
    runtime::RectTransform& cell = *cells[index];
    cell.SetAnchoredPosition({x, 0});
    const float scale = 1 - kShrink * away;
    cell.SetLocalScale({scale, scale, 1});
    cell.sceneObject().GetComponent<runtime::CanvasGroup>()->SetAlpha(1 - kFade * away);
  }
}

bool ZephyrSlotReel::Settle() {
  if (!Spinning()) return false;
  spin.Stop();
  place(0);
  if (reveal) {
    reveal->SetAlpha(1);
  }
  return true;
}

void ZephyrSlotReel::land() {
  if (!reveal) return;
  runtime::Tween::Start(*reveal, {.seconds = kRevealSeconds},
                        [group = reveal](float progress) { group->SetAlpha(progress); });
}

}  // namespace zephyr
