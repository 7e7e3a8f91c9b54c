#include "barrow_test.h"
#include "companions/barrow/views/board_generator.h"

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

std::vector<const BoardModuleData*> Dealt(const BoardGeneratorView& view) {
  std::vector<const BoardModuleData*> modules;
  for (const auto& piece : view.pieceViews)
    modules.push_back(piece->viewData.module);
  return modules;
}

TEST_F(Board, ADealUsesEachModuleOnceAndKeepsTheLockedOnes) {
  BoardGeneratorView& view = DealABoard();
  for (int deal = 0; deal < 20; ++deal) {
    std::vector<const BoardModuleData*> modules = Dealt(view);
    std::ranges::sort(modules);
    EXPECT_EQ(std::ranges::unique(modules).begin(), modules.end());
    view.GenerateBoard();
  }
  RunSeconds(3);
  const BoardGeneratorViewData kept = view.pieceViews[1]->viewData;
  view.pieceViews[1]->Lock();
  for (int deal = 0; deal < 10; ++deal) {
    view.GenerateBoard();
    EXPECT_EQ(view.pieceViews[1]->viewData.module, kept.module);
    EXPECT_NE(view.pieceViews[0]->viewData.module, kept.module);
  }
  for (const auto& piece : view.pieceViews) {
    if (!piece->viewData.locked) piece->Lock();
  }
  EXPECT_FALSE(view.generateButton->IsInteractable());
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
  static_cast<runtime::IPointerDownHandler&>(*view.pieceViews[0]).OnPointerDown(second);
  RunSeconds(0.7);
  EXPECT_EQ(first.viewData.moduleSide, side);
  runtime::PointerEventData mouse;
  static_cast<runtime::IPointerDownHandler&>(*view.pieceViews[0]).OnPointerDown(mouse);
  RunSeconds(0.7);
  static_cast<runtime::IPointerUpHandler&>(*view.pieceViews[0]).OnPointerUp(mouse);
  EXPECT_NE(first.viewData.moduleSide, side);
}

TEST_F(Board, AModuleTurnedOverWhileItSpinsSpinsOnAndEndsOnItsOtherSide) {
  BoardGeneratorView& view = DealABoard();
  BoardGeneratorPieceView& first = *view.pieceViews[0];
  view.GenerateBoard();
  RunSeconds(0.3);
  first.TimeToFlip();
  const BoardPieceData* turned = first.viewData.moduleSide;
  const runtime::SpritePtr turnedArt = first.moduleImage->GetSprite();
  bool flashed = false;
  for (int frame = 0; frame < 40; ++frame) {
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
  Drag(*view.pieceViews[0], *view.pieceViews[2]);
  RunFrames(2);
  const auto after = Dealt(view);
  EXPECT_THAT(after, testing::ElementsAre(before[1], before[2], before[0], before[3]));
  EXPECT_FALSE(view.dragView);

  // A locked slot keeps its module.
  view.pieceViews[3]->Lock();
  Drag(*view.pieceViews[2], *view.pieceViews[3]);
  RunFrames(2);
  EXPECT_EQ(Dealt(view), after);

  // The displaced module starts where the dragged one now is, and glides home to the slot it was given.
  BoardGeneratorPieceView& first = *view.pieceViews[0];
  view.BeginDrag(first, {});
  view.DropOn(*view.pieceViews[1]);
  const float away = first.moduleObjects->AnchoredPosition().x;
  EXPECT_GT(away, 100);
  RunFrames(1);
  EXPECT_NEAR(first.moduleObjects->AnchoredPosition().x, away * (1 - view.kinetics), 1);
  RunFrames(10);
  EXPECT_EQ(first.moduleObjects->AnchoredPosition(), Vector2());
  view.EndDrag();
}

}  // namespace
}  // namespace barrow
