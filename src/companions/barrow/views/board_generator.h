#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/piece_data.h"
#include "companions/framework/views/ui_view.h"
#include "runtime/ui/events/handlers.h"

namespace runtime {
class Animator;
class Button;
class Label;
class RectTransform;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BoardGeneratorView;

/// What one slot of a deal shows.
struct BoardGeneratorViewData {
  void Flip() {
    const BoardPieceData* sideA = module->sideA;
    moduleSide = moduleSide == sideA ? static_cast<const BoardPieceData*>(module->sideB) : sideA;
  }

  const BoardModuleData* module = nullptr;
  const BoardPieceData* moduleSide = nullptr;
  bool locked = false;
  /// The art of every side of every module, which the spin flashes through.
  std::shared_ptr<const std::vector<std::string>> boardSprites;
  float delay = 0;
};

/// One dealt module. A tap locks it, a long press turns it over, and a drag swaps it with another.
class BoardGeneratorPieceView : public Component,
                                public runtime::IPointerDownHandler,
                                public runtime::IPointerUpHandler,
                                public runtime::IBeginDragHandler,
                                public runtime::IDragHandler,
                                public runtime::IEndDragHandler,
                                public runtime::IPointerEnterHandler {
 public:
  static constexpr float kSpinSeconds = 1.5F;
  static constexpr float kFirstStep = 0.01F;
  static constexpr float kStepGrowth = 1.3F;

  void Init(BoardGeneratorView& view);
  void SetBoard(BoardGeneratorViewData data);
  /// Only true does anything: the module springs up as its spin begins.
  void SetSelected(bool selected);
  /// The tap, also by keyboard.
  void Lock();
  /// Turns the module over; its animation calls `TimeToFlip` when the module is edge on.
  void StartFlip();
  void TimeToFlip();
  /// Shows the module as if it came from that point, from where it glides to its slot.
  void GlideFrom(Vector3 worldPoint);
  void onClick();

  /// The part that turns over and glides, inside the slot.
  Ref<runtime::RectTransform> moduleObjects;
  Ref<theme::PictureView> moduleImage;
  Ref<SceneObject> lockIcon;
  Ref<runtime::Label> label;
  Ref<BoardGeneratorView> parent;
  Ref<runtime::Animator> anim;
  BoardGeneratorViewData viewData;
  float waitAndHoldDuration = 0.5F;
  std::string downSound = "button1";

 private:
  void OnPointerDown(runtime::PointerEventData& event) override;
  void OnPointerUp(runtime::PointerEventData& event) override;
  void OnBeginDrag(runtime::PointerEventData& event) override;
  void OnDrag(runtime::PointerEventData& event) override;
  void OnEndDrag(runtime::PointerEventData& event) override;
  void OnPointerEnter(runtime::PointerEventData& event) override;
  void Update() override;
  void showSide();
  Routine slotMachine();
  Routine tapAndHold();

  RoutineHandle slotMachineRoutine;
  RoutineHandle tapAndHoldRoutine;
  bool dragging = false;
  /// The press that turned the module over ends in no tap.
  bool swallowClick = false;
};

/// Deals a random board from the box's modules.
class BoardGeneratorView : public companions::UIView {
 public:
  /// Only the companion's first touch, or the left mouse button, may move the pieces.
  static bool IsFirstTouch(const runtime::PointerEventData& event);

  void GenerateBoard();
  void BeginDrag(BoardGeneratorPieceView& piece, Vector2 screenPoint);
  void Drag(Vector2 screenPoint);
  void EndDrag();
  /// A piece that another is dragged onto swaps places with it.
  void DropOn(BoardGeneratorPieceView& target);
  void OnViewLocked();
  void goBack() override;

  std::vector<Ref<BoardGeneratorPieceView>> pieceViews;
  /// The share of the way to its slot that a displaced module covers in each frame.
  float kinetics = 0.8F;
  Ref<BoardGeneratorPieceView> dragView;
  Ref<theme::PictureView> dragGhost;
  Ref<runtime::Button> generateButton;

 private:
  void Start() override;
};

}  // namespace barrow
