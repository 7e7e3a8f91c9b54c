/*
 * Works the board generator through clicks, drags, keys and direct calls, and checks which module,
 * side and place each slot ends up with. A test begins with DealABoard, which leads from the
 * landing to the dealt view, and then changes that live view. Slots stay put while pieces move:
 * dropTargets is read by slot, and a slot's pieceView is the piece that lies in it now. Spins,
 * glides and holds take simulated time, so frames are run before their checks.
 */
#include "barrow_test.h"
#include "companions/barrow/views/board_generator.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"

namespace barrow {
namespace {

class Board : public BarrowTest {
 protected:
  /// From the landing: the board dealt, once its modules have come in.
  BoardGeneratorView& DealABoard() {
    ClickOn("Deal a board");
    RunSeconds(3);
    return Shown<BoardGeneratorView>();
  }
};

/// Slot by slot.
std::vector<const BoardModuleData*> Dealt(const BoardGeneratorView& view) {
  // The vector holds its own copies of the module pointers, so one taken before a drag or a deal
  // can be compared with one taken after. Its order is that of the places, even once pieces have
  // swapped.
  std::vector<const BoardModuleData*> modules;
  for (const auto& slot : view.dropTargets)
    modules.push_back(slot->pieceView->viewData.module);
  return modules;
}

Vector3 Where(const ISceneObject& object) {
  return runtime::RectTransform::Of(object.sceneObject())->Position();
}

TEST_F(Board, ADealUsesEachModuleOnceAndKeepsTheLockedOnes) {
  BoardGeneratorView& view = DealABoard();
  for (int deal = 0; deal < 20; ++deal) {
    std::vector<const BoardModuleData*> modules = Dealt(view);
    // std::ranges::unique drops only equal neighbours, so the pointers are sorted first. It
    // returns the leftover tail, which is empty when nothing repeats: a, a, b, c would leave a
    // tail of one.
    std::ranges::sort(modules);
    EXPECT_EQ(std::ranges::unique(modules).begin(), modules.end());
    view.GenerateBoard();
  }
  RunSeconds(3);
  // A copy, not a reference: the deals below could change the piece's own viewData, and a
  // reference would compare it with itself.
  const BoardGeneratorViewData kept = view.pieceViews[1]->viewData;
  view.pieceViews[1]->Lock();
  for (int deal = 0; deal < 10; ++deal) {
    view.GenerateBoard();
    EXPECT_EQ(view.pieceViews[1]->viewData.module, kept.module);
    EXPECT_NE(view.pieceViews[0]->viewData.module, kept.module);
  }
  // Lock is a toggle, so this second call frees the piece again before the delays are counted.
  view.pieceViews[1]->Lock();

  // The slots that are dealt start their spins a quarter of a second apart, in their order, and the locked
  // ones take no turn.
  RunSeconds(3);
  view.dropTargets[0]->pieceView->Lock();
  view.dropTargets[2]->pieceView->Lock();
  view.GenerateBoard();
  const BoardGeneratorViewData& second = view.dropTargets[1]->pieceView->viewData;
  const BoardGeneratorViewData& fourth = view.dropTargets[3]->pieceView->viewData;
  // Slots 0 and 2 are locked, so slot 1 takes turn 0 and slot 3 turn 1: 0 and 0.25 seconds. Had
  // the locked slots counted, these would be 0.25 and 0.75.
  EXPECT_EQ(second.delay, 0);
  EXPECT_EQ(fourth.delay, 0.25F);
  std::vector<const BoardModuleData*> modules = Dealt(view);
  std::ranges::sort(modules);
  EXPECT_EQ(std::ranges::unique(modules).begin(), modules.end());

  for (const auto& piece : view.pieceViews) {
    if (!piece->viewData.locked) piece->Lock();
  }
  EXPECT_FALSE(view.generateButton->IsInteractable());
  const std::vector<const BoardModuleData*> locked = Dealt(view);
  // Called directly, past the button that is now disabled, a deal with nothing free has to leave
  // the slots as they are.
  view.GenerateBoard();
  EXPECT_EQ(Dealt(view), locked);
}

TEST_F(Board, TheLeftButtonCountsAsTheFirstTouchAndOtherFingersAreIgnored) {
  BoardGeneratorView& view = DealABoard();
  const BoardGeneratorPieceView& first = *view.pieceViews[0];
  const BoardPieceData* side = first.viewData.moduleSide;

  Click(first, runtime::MouseButton::Left);
  RunFrames(2);
  EXPECT_TRUE(first.viewData.locked);
  Click(first);
  RunFrames(2);
  EXPECT_FALSE(first.viewData.locked);

  // A hold turns the module over, and is no tap.
  runtime::PointerEventData second;
  second.pointerId = 1;
  // Finger 1 is not released in this test, so the mouse below presses while that finger is still
  // down.
  static_cast<runtime::IPointerDownHandler&>(*view.pieceViews[0]).OnPointerDown(second);
  RunSeconds(0.7);
  EXPECT_EQ(first.viewData.moduleSide, side);
  runtime::PointerEventData mouse;
  static_cast<runtime::IPointerDownHandler&>(*view.pieceViews[0]).OnPointerDown(mouse);
  // The turn comes somewhere between the 0.4 seconds that still make a tap in the test of Enter
  // and these 0.7.
  RunSeconds(0.7);
  static_cast<runtime::IPointerUpHandler&>(*view.pieceViews[0]).OnPointerUp(mouse);
  EXPECT_NE(first.viewData.moduleSide, side);
}

// A release within the hold is a tap. The keys and the pad lock a module whatever the pointer did with it
// last: a drag, or a press of another button, ends in no tap, and leaves the next Enter its own.
// The deal's button lies far to the right below the row of modules, out of a search straight down from most.
TEST_F(Board, DownFromAnyModuleInARowLeadsToTheDeal) {
  BoardGeneratorView& view = DealABoard();
  Pad({KeyCode::PadNorth});  // The pad's first press only shows where it stands.
  for (const Ref<BoardGeneratorPieceView>& piece : view.pieceViews) {
    SCOPED_TRACE(piece->label->Text());
    runtime::EventSystem::Current()->SetSelectedObject(piece->sceneObject());
    Pad({KeyCode::PadDown});
    EXPECT_EQ(Selected(), "Deal");
  }
}

TEST_F(Board, AReleaseWithinTheHoldLocksAndSoDoesEnterWhateverThePointerDidLast) {
  BoardGeneratorView& view = DealABoard();
  // These refer to the pieces, not to their slots, so carried is still the same piece after the
  // drag has taken it to slot 2.
  BoardGeneratorPieceView& carried = *view.dropTargets[0]->pieceView;
  BoardGeneratorPieceView& pressed = *view.dropTargets[3]->pieceView;
  const BoardPieceData* side = pressed.viewData.moduleSide;
  Hover(pressed);
  runtime::InputFeed::Mouse(runtime::MouseButton::Left, true);
  RunSeconds(0.4);
  runtime::InputFeed::Mouse(runtime::MouseButton::Left, false);
  Settle();
  EXPECT_TRUE(pressed.viewData.locked);
  EXPECT_EQ(pressed.viewData.moduleSide, side);
  pressed.Lock();

  Drag(*view.dropTargets[0], *view.dropTargets[2]);
  Click(pressed, runtime::MouseButton::Right);
  RunSeconds(0.5);
  for (BoardGeneratorPieceView* piece : {&carried, &pressed}) {
    EXPECT_FALSE(piece->viewData.locked);
    for (int press = 0;
         press < 10 && runtime::EventSystem::Current()->SelectedObject() != &piece->sceneObject(); ++press)
      Press(KeyCode::Tab);
    ASSERT_EQ(runtime::EventSystem::Current()->SelectedObject(), &piece->sceneObject());
    Press(KeyCode::Return);
    RunFrames(2);
    EXPECT_TRUE(piece->viewData.locked);
  }
}

TEST_F(Board, AModuleTurnedOverWhileItSpinsSpinsOnAndEndsOnItsOtherSide) {
  BoardGeneratorView& view = DealABoard();
  BoardGeneratorPieceView& first = *view.dropTargets[0]->pieceView;
  view.GenerateBoard();
  RunSeconds(0.3);
  first.TimeToFlip();
  const BoardPieceData* turned = first.viewData.moduleSide;
  const runtime::SpritePtr turnedArt = first.moduleImage->GetSprite();
  bool flashed = false;
  for (int frame = 0; frame < 40; ++frame) {
    // The sprite is sampled frame by frame: a look at the end alone could not tell a spin that
    // went on from one that the flip had cut short.
    RunFrames(1);
    flashed |= first.moduleImage->GetSprite() != turnedArt;
  }
  RunSeconds(2);
  EXPECT_TRUE(flashed);
  EXPECT_EQ(first.viewData.moduleSide, turned);
  EXPECT_EQ(first.moduleImage->GetSprite(), turnedArt);
}

TEST_F(Board, ADraggedModuleSwapsWithEachThatItPasses) {
  BoardGeneratorView& view = DealABoard();
  const auto before = Dealt(view);
  Drag(*view.dropTargets[0], *view.dropTargets[2]);
  RunSeconds(0.5);
  const auto after = Dealt(view);
  // The drag passes slot 1 on its way: a, b, c, d becomes b, a, c, d and then b, c, a, d. A plain
  // exchange of the two ends would give c, b, a, d.
  EXPECT_THAT(after, testing::ElementsAre(before[1], before[2], before[0], before[3]));
  EXPECT_FALSE(view.dragView);
  for (const auto& slot : view.dropTargets) {
    // Slot and piece point at each other, and a swap has to renew both links.
    EXPECT_EQ(slot->pieceView->dropTarget, slot);
    EXPECT_LT(glm::distance(Where(*slot->pieceView), Where(*slot)), 0.01);
  }

  // A locked slot keeps its module.
  view.dropTargets[3]->pieceView->Lock();
  Drag(*view.dropTargets[2], *view.dropTargets[3]);
  RunSeconds(0.5);
  EXPECT_EQ(Dealt(view), after);
}

TEST_F(Board, TheCarriedModuleLiesOverTheSlotsAndTheOneItDisplacesGlidesToTheSlotItLeft) {
  BoardGeneratorView& view = DealABoard();
  BoardGeneratorPieceView& carried = *view.dropTargets[0]->pieceView;
  BoardGeneratorPieceView& displaced = *view.dropTargets[1]->pieceView;
  Hover(carried);
  runtime::InputFeed::Mouse(runtime::MouseButton::Left, true);
  RunFrames();
  runtime::InputFeed::MouseMove(Spot(view.dropTargets[1]).point);
  // Stops at the frame of the swap, so that the glide is measured from near its start. The button
  // stays down until the checks of the glide are done, which keeps the drag open.
  for (int frame = 0; frame < 5 && carried.dropTarget != view.dropTargets[1]; ++frame)
    RunFrames(1);
  EXPECT_EQ(view.dragView, &carried);
  EXPECT_EQ(carried.sceneObject().Parent(), view.dragContainer);
  EXPECT_FALSE(displaced.cg->BlocksRaycasts());
  EXPECT_EQ(carried.dropTarget, view.dropTargets[1]);
  EXPECT_EQ(displaced.dropTarget, view.dropTargets[0]);
  // From the slot that it was in, a fixed share of the way in each frame.
  const float away = glm::distance(Where(displaced), Where(*view.dropTargets[0]));
  EXPECT_GT(away, 10);
  RunFrames(1);
  // A frame covers the share kinetics of what is left, so n frames leave away * (1 - kinetics)^n,
  // and ten more bring it below 0.01.
  EXPECT_NEAR(glm::distance(Where(displaced), Where(*view.dropTargets[0])), away * (1 - view.kinetics), 1);
  RunFrames(10);
  EXPECT_LT(glm::distance(Where(displaced), Where(*view.dropTargets[0])), 0.01);

  runtime::InputFeed::Mouse(runtime::MouseButton::Left, false);
  Settle();
  EXPECT_EQ(carried.sceneObject().Parent(), carried.baseContainer);
  EXPECT_TRUE(displaced.cg->BlocksRaycasts());
  RunFrames(10);
  EXPECT_LT(glm::distance(Where(carried), Where(*view.dropTargets[1])), 0.01);
}

TEST_F(Board, ASquarerScreenTakesTheModulesTwoByTwoAndAWideOneInARow) {
  BoardGeneratorView& view = DealABoard();
  const auto slot = [&](int index) {
    return runtime::RectTransform::Of(view.dropTargets[index]->sceneObject());
  };
  const float inARow = slot(0)->Size().x;
  for (int index = 1; index < 4; ++index) {
    EXPECT_NEAR(Where(*view.dropTargets[index]).y, Where(*view.dropTargets[0]).y, 0.5);
    EXPECT_GT(Where(*view.dropTargets[index]).x, Where(*view.dropTargets[index - 1]).x);
  }

  device->SetResolution(1024, 768, runtime::WindowMode::Windowed);
  RunSeconds(0.5);
  EXPECT_GT(slot(0)->Size().x, inARow * 1.2F);
  EXPECT_NEAR(Where(*view.dropTargets[1]).y, Where(*view.dropTargets[0]).y, 0.5);
  EXPECT_NEAR(Where(*view.dropTargets[3]).y, Where(*view.dropTargets[2]).y, 0.5);
  EXPECT_LT(Where(*view.dropTargets[2]).y, Where(*view.dropTargets[0]).y);
  EXPECT_NEAR(Where(*view.dropTargets[2]).x, Where(*view.dropTargets[0]).x, 0.5);
  // The modules follow their slots there, at their size.
  for (const auto& target : view.dropTargets) {
    EXPECT_LT(glm::distance(Where(*target->pieceView), Where(*target)), 0.01);
    EXPECT_EQ(runtime::RectTransform::Of(target->pieceView->sceneObject())->Size(),
              runtime::RectTransform::Of(target->sceneObject())->Size());
  }
  // And the two rows still swap modules as the one did.
  const auto before = Dealt(view);
  Drag(*view.dropTargets[0], *view.dropTargets[2]);
  RunSeconds(0.5);
  // Slot 2 now lies straight below slot 0 with none between, so there is a single swap: a, b, c, d
  // becomes c, b, a, d, not the b, c, a, d of the row.
  EXPECT_THAT(Dealt(view), testing::ElementsAre(before[2], before[1], before[0], before[3]));
}

TEST_F(Board, AModuleTurnsToLieAsItsSlotDoesBySomeOfTheAngleLeftEachSecond) {
  BoardGeneratorView& view = DealABoard();
  BoardGeneratorDropTarget& slot = *view.dropTargets[0];
  const runtime::RectTransform& module = *slot.pieceView->moduleObjects;
  runtime::RectTransform::Of(slot.sceneObject())->SetLocalEulerAngles({0, 0, 30});
  RunFrames(1);
  const float turned = module.EulerAngles().z;
  // The step is a share of the angle left, scaled by the frame's time, unlike the glide's fixed
  // share per frame. The first frame has all 30 degrees before it and later ones cover less, hence
  // the long run below.
  EXPECT_NEAR(turned, 30 * view.rotKinetics * Time::DeltaTime(), 0.1);
  RunSeconds(10);
  EXPECT_NEAR(module.EulerAngles().z, 30, 0.5);
}

}  // namespace
}  // namespace barrow
