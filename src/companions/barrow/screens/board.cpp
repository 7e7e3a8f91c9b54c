#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/board_generator.h"

namespace barrow {
namespace {

using namespace theme;

constexpr int kSlots = 4;
/// A module is three wide by two high.
constexpr float kModuleAspect = 1.5F;

}  // namespace

SceneObject& BuildBoardGenerator(SceneObject& parent) {
  auto [view, body] = companions::View<BoardGeneratorView>(parent, Page("board.title"));
  body.Text("board.help").Tinted(Tone::Muted).MaxLines(3);
  const Box area = body.Stack().Grow();
  const Box slots = area.Row(kGap).Centered();
  for (int slot = 0; slot < kSlots; ++slot) {
    const ButtonWidget card = slots.CardButton().Named("Module").Grow().Pad(kSmallGap).Gap(kSmallGap);
    auto& piece = card.Add<BoardGeneratorPieceView>();
    const Box picture = card.Stack().Aspect(kModuleAspect);
    piece.moduleImage = picture.Picture();
    piece.lockIcon =
        picture.Icon("lock", 32).Tinted(Tone::Accent).Pin(Anchor::UpperRight, {-kSmallGap, -kSmallGap});
    piece.label = card.Strong().Centered().OneLine();
    card.OnClick(piece, &BoardGeneratorPieceView::onClick);
    view.pieceViews.emplace_back(piece);
  }
  const Box overlay = area.Stack().Named("Drag");
  view.dragGhost = overlay.Picture().Size(240, 160).Pin(Anchor::MiddleCenter);
  view.generateButton = body.Buttons()
                            .Primary("board.deal")
                            .WithIcon("casino")
                            .Named("Deal")
                            .OnClick(view, &BoardGeneratorView::GenerateBoard);
  return body.Root();
}

}  // namespace barrow
