/*
 * Deals the box's modules at random into the board's slots and lets the player lock, turn over and
 * swap them. Start links slots and pieces to the view before the first deal, and each deal gives a
 * piece its data through SetBoard, which spins through pictures and stops on the dealt side. Slots
 * and pieces refer to each other, and a piece's Update draws it toward whichever slot it belongs
 * to, so a swap only exchanges those references. The view's dragView names the one carried piece;
 * while it is set, no deal and no second drag can begin.
 */
#include "companions/barrow/views/board_generator.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/views/ui_manager.h"
#include "content/audio/audio_util.h"
#include "foundation/util/list_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/core/time.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

using Utils::ListUtil::TakeAtRandom;

// Seconds between the starts of two spins. Only dealt slots count: three unlocked slots start at
// 0, 0.25 and 0.5, and a locked one between them adds no gap.
constexpr float kDealStagger = 0.25F;

}  // namespace

bool BoardGeneratorView::IsFirstTouch(const runtime::PointerEventData& event) {
  return event.pointerId == companions::UIManager::firstTouchId() ||
         event.pointerId == runtime::PointerEventData::kLeftMouseId;
}

void BoardGeneratorView::Start() {
  for (const Ref<BoardGeneratorDropTarget>& target : dropTargets) {
    target->Init(*this);
  }
  for (const Ref<BoardGeneratorPieceView>& piece : pieceViews) {
    piece->Init(*this);
  }
  GenerateBoard();
}

void BoardGeneratorView::GenerateBoard() {
  // A deal now would change the module in the player's hand.
  if (dragView) return;
  const std::vector<BoardModuleData>& allModules = Data().Content().allModules;
  availableModules.clear();
  // One list serves all the pieces of this deal; the shared pointer in their view data keeps it
  // alive after this method returns.
  auto sprites = std::make_shared<std::vector<std::string>>();
  for (const BoardModuleData& module : allModules) {
    availableModules.push_back(&module);
    sprites->push_back(module.sideA->boardArt);
    sprites->push_back(module.sideB->boardArt);
  }
  // A locked piece keeps its module, so that module must leave the pool or it could be dealt a
  // second time.
  for (const Ref<BoardGeneratorPieceView>& piece : pieceViews) {
    if (piece->viewData.locked) std::erase(availableModules, piece->viewData.module);
  }
  float delay = 0;
  for (const Ref<BoardGeneratorDropTarget>& target : dropTargets) {
    BoardGeneratorPieceView& piece = *target->pieceView;
    if (piece.viewData.locked || availableModules.empty()) continue;
    const BoardModuleData* module = TakeAtRandom(availableModules);
    const BoardPieceData* side = runtime::Random::Value() > 0.5F
                                     ? static_cast<const BoardPieceData*>(module->sideA)
                                     : static_cast<const BoardPieceData*>(module->sideB);
    piece.SetBoard(
        {.module = module, .moduleSide = side, .locked = false, .boardSprites = sprites, .delay = delay});
    delay += kDealStagger;
  }
}

void BoardGeneratorView::BeginDrag(BoardGeneratorPieceView& piece) {
  dragView = piece;
  piece.sceneObject().SetParent(dragContainer, Keep::WorldPose);
  // The slots beneath the carried piece, and beneath the others, hear where the pointer goes.
  for (const Ref<BoardGeneratorPieceView>& each : pieceViews) {
    each->cg->SetBlocksRaycasts(false);
  }
}

void BoardGeneratorView::EndDrag() {
  // The piece returns to its own container, not to one of the slot's; Update then brings it to the
  // slot's position.
  if (dragView) dragView->sceneObject().SetParent(dragView->baseContainer, Keep::WorldPose);
  dragView = nullptr;
  for (const Ref<BoardGeneratorPieceView>& each : pieceViews) {
    each->cg->SetBlocksRaycasts(true);
  }
}

void BoardGeneratorView::OnViewLocked() {
  generateButton->SetInteractable(
      std::ranges::any_of(pieceViews, [](const auto& piece) { return !piece->viewData.locked; }));
}

void BoardGeneratorView::goBack() { Screen().ShowLanding(); }

// The parent at this moment becomes the place to return to after a drag, so Init must run before
// any drag moves the piece elsewhere.
void BoardGeneratorPieceView::Init(BoardGeneratorView& view) {
  parent = view;
  rt = GetComponent<runtime::RectTransform>();
  baseContainer = sceneObject().Parent();
  anim = GetComponent<runtime::Animator>();
  cg = GetComponent<runtime::CanvasGroup>();
  label->SetLiteralText("???");
  lockIcon->SetActive(false);
}

void BoardGeneratorPieceView::SetSelected(bool selected) {
  if (selected && anim) anim->SetTrigger("Selected");
}

void BoardGeneratorPieceView::StartFlip() {
  if (anim) anim->SetTrigger("Flip");
}

void BoardGeneratorPieceView::Update() {
  if (!dropTarget || !rt || !parent) return;
  const runtime::RectTransform& slot = *runtime::RectTransform::Of(dropTarget->sceneObject());
  // As large as its slot, wherever the layout has put that.
  if (rt->Size() != slot.Size()) rt->SetSize(slot.Size());
  // A fixed share of what is left in each frame, whatever the frame's length; what the conversions between
  // spaces leave over counts as there.
  constexpr float kThere = 0.001F;
  // Within this distance the piece jumps home, since a fixed share alone would never quite arrive.
  // With kinetics at 0.8, a piece 100 away is 20, 4, 0.8 and 0.16 away after four frames, and home
  // in the fifth.
  constexpr float kClose = 0.5F;
  const Vector3 home = slot.Position();
  const Vector3 at = rt->Position();
  // Only the position is left to OnDrag while the piece is carried; size and rotation go on
  // following the slot.
  if (const float left = glm::distance(at, home); !dragging && left > kThere) {
    rt->SetPosition(left < kClose ? home : at + (home - at) * parent->kinetics);
  }
  const Quaternion from = moduleObjects->Rotation();
  const Quaternion to = slot.Rotation();
  // Rotations this close count as the same.
  constexpr float kSameRotation = 0.999999F;
  // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
  // rounding from handing acos a number above 1.
  const float closeness = std::min(1.0F, std::abs(glm::dot(from, to)));
  // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
  const float degrees = closeness > kSameRotation ? 0 : glm::degrees(2 * std::acos(closeness));
  if (degrees > 0) {
    const float turn = degrees * parent->rotKinetics * Time::DeltaTime();
    // The share comes to rotKinetics times the frame's seconds, 0.016 for 0.8 and 0.02. The cap
    // stops a very long frame from turning past the slot.
    moduleObjects->SetRotation(runtime::Slerp(from, to, std::min(1.0F, turn / degrees)));
  }
}

void BoardGeneratorPieceView::SetBoard(BoardGeneratorViewData data) {
  viewData = std::move(data);
  // An earlier spin must end first, or two would write to the same picture.
  slotMachineRoutine.Stop();
  slotMachineRoutine = StartRoutine(slotMachine());
  lockIcon->SetActive(viewData.locked);
}

Routine BoardGeneratorPieceView::slotMachine() {
  co_yield WaitForSeconds(viewData.delay);
  SetSelected(true);
  label->SetText(L::LT(viewData.moduleSide->boardPieceName));
  // A copy, because taking a picture removes it and the other pieces spin from the same list. No
  // entry comes up twice before the pool is used up and refilled.
  std::vector<std::string> pool = *viewData.boardSprites;
  float step = kFirstStep;
  const double start = Time::Now();
  while (true) {
    const auto t = static_cast<float>((Time::Now() - start) / kSpinSeconds);
    if (t >= 1) break;
    if (t > step) {
      if (pool.empty()) pool = *viewData.boardSprites;
      moduleImage->Load(TakeAtRandom(pool));
      // The step is a point in the spin, as a share of its length, not a pause. It moves through
      // 0.01, 0.013, 0.0169 and so on to about 0.865, so the pictures change ever more slowly, at
      // most 18 times.
      step *= kStepGrowth;
    }
    co_yield NextFrame();
  }
  co_yield NextFrame();
  showSide();
}

void BoardGeneratorPieceView::showSide() {
  moduleImage->Load(viewData.moduleSide->boardArt);
  label->SetText(L::LT(viewData.moduleSide->boardPieceName));
}

void BoardGeneratorPieceView::Lock() {
  if (!viewData.module) return;
  // Toggled before the parent is told, since OnViewLocked counts the pieces' current states.
  viewData.locked = !viewData.locked;
  parent->OnViewLocked();
  lockIcon->SetActive(viewData.locked);
}

void BoardGeneratorPieceView::TimeToFlip() {
  if (!viewData.module) return;
  // A spin under way goes on, and ends on the side turned up.
  viewData.Flip();
  showSide();
}

void BoardGeneratorPieceView::onClick() {
  // A pointer's release has already answered for itself in the same frame, just before its click.
  if (Time::FrameCount() == releasedFrame) return;
  Lock();
}

void BoardGeneratorPieceView::OnPointerDown(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event)) return;
  hfi::core::audio::AudioUtil::Play(downSound);
  tapAndHoldRoutine.Stop();
  // The running routine also records that the press is not yet a hold. At the default 0.5 seconds,
  // a release after 0.3 locks the piece, while one after 0.6 finds the routine finished and locks
  // nothing.
  tapAndHoldRoutine = StartRoutine(tapAndHold());
}

Routine BoardGeneratorPieceView::tapAndHold() {
  co_yield WaitForSeconds(waitAndHoldDuration);
  StartFlip();
}

void BoardGeneratorPieceView::OnPointerUp(runtime::PointerEventData& event) {
  // Noted before the touch is checked, so that the click of a pointer turned away below is ignored
  // as well.
  releasedFrame = Time::FrameCount();
  if (!BoardGeneratorView::IsFirstTouch(event)) return;
  // Released before the hold turned the module over, and without carrying it: a tap.
  const bool tapped = tapAndHoldRoutine.IsRunning() && !dragging;
  tapAndHoldRoutine.Stop();
  if (tapped) Lock();
}

void BoardGeneratorPieceView::OnBeginDrag(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event) || viewData.locked || !viewData.module || parent->dragView)
    return;
  tapAndHoldRoutine.Stop();
  // Set before the call to OnDrag below, which does nothing without it.
  dragging = true;
  parent->BeginDrag(*this);
  if (anim) anim->SetTrigger("DragStart");
  OnDrag(event);
}

void BoardGeneratorPieceView::OnDrag(runtime::PointerEventData& event) {
  if (!dragging || viewData.locked || !BoardGeneratorView::IsFirstTouch(event)) return;
  tapAndHoldRoutine.Stop();
  // The screen point is converted to the piece's plane and back to world space, which puts the
  // piece's origin under the pointer. Without a result the piece stays where it is.
  if (const std::optional<Vector2> local = rt->ScreenToLocal(event.position)) {
    rt->SetPosition(rt->TransformPoint(Vector3(*local, 0)));
  }
}

void BoardGeneratorPieceView::OnEndDrag(runtime::PointerEventData& event) {
  if (!dragging || !BoardGeneratorView::IsFirstTouch(event)) return;
  parent->EndDrag();
  if (anim) anim->SetTrigger("DragEnd");
  dragging = false;
}

void BoardGeneratorDropTarget::Init(BoardGeneratorView& view) { parent = view; }

void BoardGeneratorDropTarget::SetView(BoardGeneratorPieceView& piece) {
  pieceView = piece;
  piece.dropTarget = *this;
}

void BoardGeneratorDropTarget::OnPointerEnter(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event) || !parent->dragView) return;
  BoardGeneratorPieceView& dragged = *parent->dragView;
  if (pieceView == &dragged || pieceView->viewData.locked) return;
  // The piece here goes to the slot that the carried one has left, and glides there.
  BoardGeneratorDropTarget& left = *dragged.dropTarget;
  // This slot's piece must be passed on before SetView overwrites it. Carrying A from the first
  // slot over B and then C leaves the order B, C, A.
  left.SetView(*pieceView);
  SetView(dragged);
}

}  // namespace barrow
