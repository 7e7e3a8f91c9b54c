#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/piece_data.h"
#include "companions/framework/views/ui_view.h"
#include "runtime/ui/events/handlers.h"

namespace runtime {
class Animator;
class Button;
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BoardGeneratorDropTarget;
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

/// One dealt module. A tap locks it, a long press turns it over, and a drag carries it to another slot.
class BoardGeneratorPieceView : public Component,
                                public runtime::IPointerDownHandler,
                                public runtime::IPointerUpHandler,
                                public runtime::IBeginDragHandler,
                                public runtime::IDragHandler,
                                public runtime::IEndDragHandler {
 public:
  static constexpr float kSpinSeconds = 1.5F;
  static constexpr float kFirstStep = 0.01F;
  static constexpr float kStepGrowth = 1.3F;

  void Init(BoardGeneratorView& view);
  void SetBoard(BoardGeneratorViewData data);
  /// Only true does anything: the module springs up as its spin begins.
  void SetSelected(bool selected);
  void Lock();
  /// Turns the module over; its animation calls `TimeToFlip` when the module is edge on.
  void StartFlip();
  void TimeToFlip();
  /// The press of the keys or the pad: a tap. A pointer's tap is its release.
  void onClick();

  /// The part that turns to lie as its slot does.
  Ref<runtime::RectTransform> moduleObjects;
  Ref<theme::PictureView> moduleImage;
  Ref<SceneObject> lockIcon;
  Ref<runtime::Label> label;
  /// Where the piece lies when it is not carried.
  Ref<SceneObject> baseContainer;
  Ref<BoardGeneratorDropTarget> dropTarget;
  BoardGeneratorViewData viewData;
  Ref<runtime::Animator> anim;
  Ref<runtime::RectTransform> rt;
  Ref<BoardGeneratorView> parent;
  Ref<runtime::CanvasGroup> cg;
  bool dragging = false;
  float waitAndHoldDuration = 0.5F;
  std::string downSound = "button1";

 private:
  void OnPointerDown(runtime::PointerEventData& event) override;
  void OnPointerUp(runtime::PointerEventData& event) override;
  void OnBeginDrag(runtime::PointerEventData& event) override;
  void OnDrag(runtime::PointerEventData& event) override;
  void OnEndDrag(runtime::PointerEventData& event) override;
  void Update() override;
  void showSide();
  Routine slotMachine();
  Routine tapAndHold();

  RoutineHandle slotMachineRoutine;
  RoutineHandle tapAndHoldRoutine;
  /// The frame of the last release of a pointer, whose click the release has answered.
  std::int64_t releasedFrame = -1;
};

/// One place of the board, which a carried module takes when the pointer comes over it.
class BoardGeneratorDropTarget : public Component, public runtime::IPointerEnterHandler {
 public:
  void Init(BoardGeneratorView& view);
  /// The slot and the piece refer to each other.
  void SetView(BoardGeneratorPieceView& piece);

  Ref<BoardGeneratorView> parent;
  Ref<BoardGeneratorPieceView> pieceView;

 private:
  void OnPointerEnter(runtime::PointerEventData& event) override;
};

/// Deals a random board from the box's modules.
class BoardGeneratorView : public companions::UIView {
 public:
  /// Only the companion's first touch, or the left mouse button, may move the pieces.
  static bool IsFirstTouch(const runtime::PointerEventData& event);

  void GenerateBoard();
  void BeginDrag(BoardGeneratorPieceView& piece);
  void EndDrag();
  void OnViewLocked();
  void goBack() override;

  std::vector<Ref<BoardGeneratorPieceView>> pieceViews;
  /// In the order of the slots.
  std::vector<Ref<BoardGeneratorDropTarget>> dropTargets;
  /// Those of the box's modules that the deal under way may still give out.
  std::vector<const BoardModuleData*> availableModules;
  Ref<BoardGeneratorPieceView> dragView;
  /// Above the slots and the other pieces: the carried piece lies in it.
  Ref<SceneObject> dragContainer;
  Ref<runtime::Button> generateButton;
  float snapSpeed = 4;
  /// The share of the way to its slot that a module covers in each frame.
  float kinetics = 0.8F;
  /// The share of the angle to its slot's that a module turns through in a second.
  float rotKinetics = 0.8F;

 private:
  void Start() override;
};

}  // namespace barrow
