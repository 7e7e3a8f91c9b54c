/*
 * Shows the campaign board as places with icons, moves the player's figure between them, and fills
 * the set-up step that pictures the board's pieces. On start the board pairs each view it can with
 * a location of the encounter and keeps that pairing in a map, which then finds the place where
 * the figure stands. A click on a place goes through the board, which changes the selection,
 * slides the figure over several frames and only then reports the move to its parent. Icons are
 * redrawn from the location's keys when the board is marked dirty.
 */
#include "companions/barrow/views/board.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/framework/vocabulary.h"
#include "runtime/animation/animator.h"
#include "runtime/core/time.h"
#include "runtime/maths/scalar.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "theme/parts/graphics.h"

namespace barrow {

void BoardIcon::Init(const BoardIconData& icon) {
  key = icon.key;
  iconLabel->SetText(fmt::format("<icon={}>", icon.icon));
}

// A place of the board

void BoardPieceView::Init(LocationPtr shown) {
  // The argument is empty after the move, so the lines below read from the member.
  location = std::move(shown);
  data = location->data;
  pieceImage->Load(data->boardArt);
  nameLabel->SetText(L::LT(data->boardPieceName));
  Refresh();
}

// Makes the icon slots match the location's keys by position, rebuilding only those that changed.
// With three slots and the keys "a" and "b", the third slot is emptied. Keys beyond the last slot
// are not shown.
void BoardPieceView::Refresh() {
  if (!location || !parent) return;
  for (std::size_t index = 0; index < icons.size(); ++index) {
    IconViewContainer& slot = icons[index];
    const std::string key = index < location->iconKeys.size() ? location->iconKeys[index] : std::string();
    if (key.empty()) {
      if (slot.icon) Destroy(slot.icon->sceneObject());
      slot.icon = nullptr;
      continue;
    }
    // The key that the icon kept from its Init tells whether the slot is already right.
    if (slot.icon && slot.icon->key == key) continue;
    if (slot.icon) Destroy(slot.icon->sceneObject());
    slot.icon = nullptr;
    const BoardIconData* icon = Data().Content().FindBoardIcon(key);
    if (!icon) {
      // The slot stays empty, so each later refresh looks the key up and logs again.
      Log::Error(fmt::format("[BoardPieceView] No board icon has the key \"{}\".", key));
      continue;
    }
    BoardIcon& shown = Instantiate(*parent->iconTemplate, slot.iconContainer);
    shown.sceneObject().SetActive(true);
    shown.Init(*icon);
    slot.icon = shown;
  }
}

void BoardPieceView::SetSelected(bool selected) { anim->SetBool(kSelectedParam, selected); }

void BoardPieceView::OnBoardItemClicked() {
  if (parent) parent->OnBoardItemClicked(*this);
}

// Figures

void UnitView::Awake() {
  if (!anim) anim = GetComponent<runtime::Animator>();
  if (presentOnStart) Present();
}

void UnitView::Present() { animationTrigger(presentTrigger); }

void UnitView::animationTrigger(const std::string& name) {
  if (anim) anim->SetTrigger(name);
}

void PlayerPieceView::setSelected(bool selected) {
  if (!anim) return;
  anim->SetTrigger(selected ? "Select" : "Deselect");
  // Clears an opposite trigger that is still waiting, which could otherwise fire later and undo
  // this state.
  anim->ResetTrigger(selected ? "Deselect" : "Select");
}

void InstantiatePlayerMeeple::Start() {
  const CampaignPtr& campaign = Data().campaignInProgress;
  if (!campaign || !campaign->playerPiece || !pieceTemplate) return;
  PlayerPieceView& piece = Instantiate(*pieceTemplate, meepleContainer);
  piece.sceneObject().SetActive(true);
  piece.picture->Load(campaign->playerPiece->boardMeeple);
  piece.Present();
}

// The board

void BoardView::Start() {
  const CampaignPtr& campaign = Data().campaignInProgress;
  if (!campaign || !campaign->encounter) {
    Log::Error("[BoardView] No campaign is in progress.");
    return;
  }
  encounter = campaign->encounter;
  backdrop->Load(Data().Content().campaignBoardArt);
  // The figure lies above the places and would otherwise take the clicks meant for them.
  meepleImage->SetRaycastTarget(false);
  if (campaign->playerPiece) meepleImage->Load(campaign->playerPiece->boardMeeple);

  const auto& locations = encounter->locations;
  // Module slots take the encounter's first locations in order. This must come before the loop
  // over all views, which looks up a stock piece only for a view that has no location yet.
  for (std::size_t index = 0; index < replaceableViews.size(); ++index) {
    if (index >= locations.size()) {
      Log::Error(fmt::format("[BoardView] The board has no location {} for its module slot.", index));
      break;
    }
    replaceableViews[index]->Init(locations[index]);
  }
  const auto& stock = Data().Content().stockPieces;
  for (const Ref<BoardPieceView>& view : allViews) {
    if (!view->location && view->stockIndex >= 0 && view->stockIndex < std::ssize(stock)) {
      view->data = stock[view->stockIndex];
      if (const LocationPtr location = encounter->LocationFor(view->data)) {
        view->Init(location);
      } else {
        Log::Error(fmt::format("[BoardView] \"{}\" has no location on this board.", view->data->key));
      }
    }
    if (view->location) viewMap.insert_or_assign(view->location.get(), view);
  }
  for (const LocationPtr& location : locations) {
    if (!viewMap.contains(location.get())) {
      Log::Error(fmt::format("[BoardView] {} has no place on the board.", location->ToString()));
    }
  }

  const auto here = viewMap.find(encounter->currentLocation.get());
  // With no view for the current location nothing is selected, and the first click on a place
  // selects it and moves the figure there.
  if (here == viewMap.end()) return;
  currentLocation = here->second;
  meeple->SetAnchoredPosition(currentLocation->meeplePos->AnchoredPosition());
  currentLocation->SetSelected(true);
}

void BoardView::Update() {
  if (!_dirty) return;
  _dirty = false;
  for (const Ref<BoardPieceView>& view : allViews)
    view->Refresh();
}

void BoardView::OnBoardItemClicked(BoardPieceView& view) {
  // Ignores clicks while the figure is on its way, so that two moves don't pull at it at once.
  if (clickGuard || !view.location) return;
  moveMeepleTo(view);
}

void BoardView::moveMeepleTo(BoardPieceView& view) {
  // A click on the place where the figure already stands reports no move.
  if (currentLocation == &view) return;
  if (currentLocation) currentLocation->SetSelected(false);
  currentLocation = view;
  // Above the other places, and still below the piece, which is the last child.
  view.sceneObject().SetSiblingIndex(view.sceneObject().Parent()->ChildCount() - 2);
  StartRoutine(moveRoutine(view));
}

Routine BoardView::moveRoutine(Ref<BoardPieceView> target) {
  target->SetSelected(true);
  clickGuard = true;
  if (meepleView) meepleView->setSelected(true);
  const Vector2 from = meeple->AnchoredPosition();
  const Vector2 to = target->meeplePos->AnchoredPosition();
  const double start = Time::Now();
  while (true) {
    const auto t = static_cast<float>((Time::Now() - start) / kMoveSeconds);
    if (t >= 1) break;
    meeple->SetAnchoredPosition({runtime::SmoothStep(from.x, to.x, t), runtime::SmoothStep(from.y, to.y, t)});
    co_yield NextFrame();
  }
  // The loop ends at the first frame at or past the full time without placing the figure, so this
  // sets it exactly on its target.
  meeple->SetAnchoredPosition(to);
  clickGuard = false;
  if (meepleView) meepleView->setSelected(false);
  if (parent && target) parent->OnMove(target->data);
}

// The set-up step of the board

void BoardPlacementView::Init(const GenericSetupData& step) {
  GenericSetupStep::Init(step);
  const CampaignPtr& campaign = Data().campaignInProgress;
  const SoloCampaignEncounterData* chapter =
      campaign && campaign->encounter ? campaign->encounter->data : nullptr;
  for (std::size_t index = 0; index < boardPieceImages.size(); ++index) {
    const bool shown = chapter && index < chapter->boardPieces.size();
    // Switches the image's parent object, so whatever else stands under it goes too. With four
    // images and three pieces the fourth is hidden; with no campaign or encounter all are.
    boardPieceImages[index]->sceneObject().Parent()->SetActive(shown);
    if (!shown) continue;
    const BoardPieceData* piece = chapter->boardPieces[index];
    boardPieceImages[index]->Load(piece->boardArt);
    boardPieceNames[index]->SetText(L::LT(piece->boardPieceName));
  }
}

}  // namespace barrow
