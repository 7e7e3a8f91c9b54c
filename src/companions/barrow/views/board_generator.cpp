#include "companions/barrow/views/board_generator.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/views/ui_manager.h"
#include "content/audio/audio_util.h"
#include "runtime/animation/animator.h"
#include "runtime/core/random.h"
#include "runtime/core/time.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

constexpr float kDealStagger = 0.25F;

}  // namespace

bool BoardGeneratorView::IsFirstTouch(const runtime::PointerEventData& event) {
  return event.pointerId == companions::UIManager::firstTouchId() ||
         event.pointerId == runtime::PointerEventData::kLeftMouseId;
}

void BoardGeneratorView::Start() {
  for (const Ref<BoardGeneratorPieceView>& piece : pieceViews) {
    piece->Init(*this);
  }
  dragGhost->sceneObject().SetActive(false);
  dragGhost->SetRaycastTarget(false);
  GenerateBoard();
}

void BoardGeneratorView::GenerateBoard() {
  if (dragView) return;
  const std::vector<BoardModuleData>& allModules = BarrowDataManager::Get().Content().allModules;
  std::vector<const BoardModuleData*> availableModules;
  auto sprites = std::make_shared<std::vector<std::string>>();
  for (const BoardModuleData& module : allModules) {
    availableModules.push_back(&module);
    sprites->push_back(module.sideA->boardArt);
    sprites->push_back(module.sideB->boardArt);
  }
  for (const Ref<BoardGeneratorPieceView>& piece : pieceViews) {
    if (piece->viewData.locked) std::erase(availableModules, piece->viewData.module);
  }
  float delay = 0;
  for (const Ref<BoardGeneratorPieceView>& piece : pieceViews) {
    if (piece->viewData.locked || availableModules.empty()) continue;
    const int index = runtime::Random::Range(0, static_cast<int>(availableModules.size()));
    const BoardModuleData* module = availableModules[index];
    availableModules.erase(availableModules.begin() + index);
    const BoardPieceData* side = runtime::Random::Value() > 0.5F
                                     ? static_cast<const BoardPieceData*>(module->sideA)
                                     : static_cast<const BoardPieceData*>(module->sideB);
    piece->SetBoard(
        {.module = module, .moduleSide = side, .locked = false, .boardSprites = sprites, .delay = delay});
    delay += kDealStagger;
  }
}

void BoardGeneratorView::BeginDrag(BoardGeneratorPieceView& piece, Vector2 screenPoint) {
  dragView = piece;
  dragGhost->Load(piece.viewData.moduleSide->boardArt);
  dragGhost->sceneObject().SetActive(true);
  Drag(screenPoint);
}

void BoardGeneratorView::Drag(Vector2 screenPoint) {
  auto* area = dragGhost->sceneObject().Parent()->GetComponent<runtime::RectTransform>().operator->();
  if (const std::optional<Vector2> local = area ? area->ScreenToLocal(screenPoint) : std::nullopt) {
    dragGhost->GetComponent<runtime::RectTransform>()->SetAnchoredPosition(*local);
  }
}

void BoardGeneratorView::EndDrag() {
  if (dragView && dragView->anim) dragView->anim->SetTrigger("DragEnd");
  dragView = nullptr;
  dragGhost->sceneObject().SetActive(false);
}

void BoardGeneratorView::DropOn(BoardGeneratorPieceView& target) {
  if (!dragView || dragView == &target || target.viewData.locked) return;
  BoardGeneratorViewData moved = dragView->viewData;
  BoardGeneratorViewData displaced = target.viewData;
  moved.delay = displaced.delay = -1;
  dragView->SetBoard(displaced);
  target.SetBoard(moved);
  // The displaced module leaves the slot that the dragged one takes, and glides to the one that it left.
  dragView->GlideFrom(target.moduleObjects->Position());
  if (dragView->anim) dragView->anim->SetTrigger("DragEnd");
  if (target.anim) target.anim->SetTrigger("DragStart");
}

void BoardGeneratorView::OnViewLocked() {
  generateButton->SetInteractable(
      std::ranges::any_of(pieceViews, [](const auto& piece) { return !piece->viewData.locked; }));
}

void BoardGeneratorView::goBack() { BarrowScreenController::Get().ShowLanding(); }

void BoardGeneratorPieceView::Init(BoardGeneratorView& view) {
  parent = view;
  label->SetLiteralText("???");
  lockIcon->SetActive(false);
}

void BoardGeneratorPieceView::SetSelected(bool selected) {
  if (selected && anim) anim->SetTrigger("Selected");
}

void BoardGeneratorPieceView::StartFlip() {
  if (anim) anim->SetTrigger("Flip");
}

void BoardGeneratorPieceView::GlideFrom(Vector3 worldPoint) {
  const runtime::Transform* slot = moduleObjects->ParentTransform();
  if (!slot) return;
  const Vector3 away =
      slot->InverseTransformPoint(worldPoint) - slot->InverseTransformPoint(moduleObjects->Position());
  moduleObjects->SetAnchoredPosition(moduleObjects->AnchoredPosition() + Vector2(away));
}

void BoardGeneratorPieceView::Update() {
  // A fixed share of what is left in each frame, whatever the frame's length.
  constexpr float kClose = 0.5F;
  const Vector2 offset = moduleObjects->AnchoredPosition();
  if (offset == Vector2()) return;
  const Vector2 next = offset * (1 - parent->kinetics);
  moduleObjects->SetAnchoredPosition(glm::length(next) < kClose ? Vector2() : next);
}

void BoardGeneratorPieceView::SetBoard(BoardGeneratorViewData data) {
  viewData = std::move(data);
  slotMachineRoutine.Stop();
  if (viewData.delay < 0) {
    // A swap: the module arrives as it was.
    showSide();
  } else {
    slotMachineRoutine = StartRoutine(slotMachine());
  }
  lockIcon->SetActive(viewData.locked);
}

Routine BoardGeneratorPieceView::slotMachine() {
  co_yield WaitForSeconds(viewData.delay);
  SetSelected(true);
  label->SetText(L::LT(viewData.moduleSide->boardPieceName));
  std::vector<std::string> pool = *viewData.boardSprites;
  float step = kFirstStep;
  const double start = Time::Now();
  while (true) {
    const auto t = static_cast<float>((Time::Now() - start) / kSpinSeconds);
    if (t >= 1) break;
    if (t > step) {
      if (pool.empty()) pool = *viewData.boardSprites;
      const int index = runtime::Random::Range(0, static_cast<int>(pool.size()));
      moduleImage->Load(pool[index]);
      pool.erase(pool.begin() + index);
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
  if (std::exchange(swallowClick, false)) return;
  Lock();
}

void BoardGeneratorPieceView::OnPointerDown(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event)) {
    swallowClick = true;
    return;
  }
  swallowClick = false;
  hfi::core::audio::AudioUtil::Play(downSound);
  tapAndHoldRoutine.Stop();
  tapAndHoldRoutine = StartRoutine(tapAndHold());
}

Routine BoardGeneratorPieceView::tapAndHold() {
  co_yield WaitForSeconds(waitAndHoldDuration);
  swallowClick = true;
  StartFlip();
}

void BoardGeneratorPieceView::OnPointerUp(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event)) return;
  tapAndHoldRoutine.Stop();
}

void BoardGeneratorPieceView::OnBeginDrag(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event) || viewData.locked || !viewData.module || parent->dragView)
    return;
  tapAndHoldRoutine.Stop();
  dragging = true;
  parent->BeginDrag(*this, event.position);
  if (anim) anim->SetTrigger("DragStart");
}

void BoardGeneratorPieceView::OnDrag(runtime::PointerEventData& event) {
  if (!dragging || !BoardGeneratorView::IsFirstTouch(event)) return;
  parent->Drag(event.position);
}

void BoardGeneratorPieceView::OnEndDrag(runtime::PointerEventData& event) {
  if (!dragging || !BoardGeneratorView::IsFirstTouch(event)) return;
  dragging = false;
  swallowClick = true;
  parent->EndDrag();
}

void BoardGeneratorPieceView::OnPointerEnter(runtime::PointerEventData& event) {
  if (!BoardGeneratorView::IsFirstTouch(event) || !parent->dragView) return;
  parent->DropOn(*this);
  // The dragged module now sits here, and goes on from here.
  parent->dragView = *this;
}

}  // namespace barrow
