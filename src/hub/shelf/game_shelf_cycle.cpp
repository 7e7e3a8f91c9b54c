/*
 * Steps between shelves by switching toggles, whose handlers then tell the camera controller which
 * shelf to show. Update carries the state the other way, from the controller back to the toggles.
 * The toggles must be filled in before Start, which switches one on.
 */
#include "hub/shelf/game_shelf_cycle.h"

#include <algorithm>

#include "foundation/vocabulary.h"

namespace ldg::ui::shelf {

void GameShelfCycle::Start() {
  vCamController = Finder::FindOrThrow<ShelfVirtualCameraController>();
  m_ShelfToggles.at(index).Toggle->SetIsOn(true);
}

void GameShelfCycle::Update() {
  if (!vCamController) return;
  // A shelf also comes alive without its toggle, as when one of its boxes is put back.
  for (const ShelfToggle& each : m_ShelfToggles) {
    if (vCamController->IsShelfActive(each.Shelf) && !each.Toggle->IsOn()) {
      each.Toggle->SetIsOnWithoutNotify(true);
    }
  }
}

void GameShelfCycle::Event_DoPan(SwipeDirection swipeDirection) {
  const auto live = std::ranges::find(m_ShelfToggles, vCamController->ActiveShelf(), &ShelfToggle::Shelf);
  const int found = live == m_ShelfToggles.end() ? -1 : static_cast<int>(live - m_ShelfToggles.begin());
  index = found;
  if (swipeDirection == SwipeDirection::None) return;

  const bool towardsTop = swipeDirection == SwipeDirection::Down;
  const int last = static_cast<int>(m_ShelfToggles.size()) - 1;
  // A step that clamps back to where it began is a bump: from the last of three, a swipe up gives
  // min(2 + 1, 2) = 2.
  index = towardsTop ? std::max(found - 1, 0) : std::min(found + 1, last);
  if (index != found) {
    m_ShelfToggles.at(index).Toggle->SetIsOn(true);
  } else if (cameraBumpAnimator) {
    cameraBumpAnimator->SetTrigger(towardsTop ? "TopBump" : "BottomBump");
  }
}

}  // namespace ldg::ui::shelf
