/*
 * Builds two pieces of interface as trees of objects: a step that asks for the end of the game to
 * be confirmed, and a wheel for choosing a digit from 0 to 9. Both put a view component on an
 * object they have just made and wire the buttons to its methods. The wheel is returned as its
 * stepper, so the caller can go on to use it.
 */
#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/end_game_view.h"
#include "companions/barrow/views/numeric_stepper.h"
#include "companions/barrow/views/view_helpers.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/widgets/scrollbar.h"

namespace barrow {

using namespace theme;

SceneObject& BuildEndGame(SceneObject& parent) {
  const Box column = StepColumn(parent, "EndGameStep");
  auto& step = column.Add<EndGameView>();
  // Grows to take the height left over, which keeps the button row at the foot of the column.
  const Box middle = column.Column().Centered().Grow();
  middle.Icon("hourglass_bottom", 72).Tinted(Tone::Accent);
  middle.Title("end.game.title").Centered();
  middle.Lead("end.game.body").Centered().MaxLines(4);
  column.Row()
      .Centered()
      .Primary("end.game.button")
      .Named("EndGame")
      .OnClick(step, &EndGameView::confirmEndGame);
  return column;
}

NumericStepper& BuildNumberWheel(Box parent) {
  constexpr float kRow = 56;
  constexpr int kLast = 9;
  const Box row = parent.Row(kSmallGap).Named("NumberWheel").Centered();
  const Box frame = row.Stack().Size(112, 3 * kRow);
  frame.Shape(Tone::Raised, 8).Size(112, kRow).Pin(Anchor::MiddleCenter);
  const auto wheel = frame.Scroll(0).Named("Wheel");
  // The band in the middle says which number is chosen, so the wheel needs no bar.
  wheel->VerticalScrollbar()->sceneObject().SetActive(false);
  // The bar is hidden before it is detached, because the wheel itself is asked for it.
  wheel->SetScrollbar(runtime::kVertical, nullptr);
  const Box numbers = wheel.Content();
  // One blank row above and one below let 0 and 9 reach the middle band. The content is 12 rows,
  // 672 high, in a frame of 168, so it scrolls by 504, which is nine steps of 56.
  numbers.Space(kRow);
  for (int value = 0; value <= kLast; ++value) {
    numbers.Title(Literal(std::to_string(value))).Height(kRow).Centered();
  }
  numbers.Space(kRow);
  auto& stepper = Box(wheel.Object()).Add<NumericStepper>();
  stepper.scrollRect = *wheel;
  // The last value, not the number of rows: ten rows have nine steps between them.
  stepper.totalValues = kLast;
  Box(wheel.Object()).Add<AudioControllerStepper>().sound = runtime::Sounds::kTick;
  const Box arrows = row.Column(kSmallGap);
  // Smaller numbers stand higher in the wheel, so the upper arrow steps by -1.
  arrows.IconButton("expand_less").Named("WheelUp").OnClick(stepper, &NumericStepper::Step, -1);
  arrows.IconButton("expand_more").Named("WheelDown").OnClick(stepper, &NumericStepper::Step, 1);
  return stepper;
}

}  // namespace barrow
