#include "drive/screen_faults.h"

#include "support/runtime_test.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"

namespace drive {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using theme::Box, theme::Literal;

class ScreenFaultsTest : public RuntimeTest {
 protected:
  ScreenFaultsTest() { theme::Screens::RegisterScene(); }

  std::vector<std::string> FaultsOf(const std::function<void(Box)>& build) {
    const std::string name = std::to_string(theme::Screens::Names().size());
    theme::Screens::Register(name, build);
    RunToEnd(theme::Screens::Open(name));
    return FindScreenFaults();
  }
};

TEST_F(ScreenFaultsTest, EachKindOfFaultIsFound) {
  const std::vector<std::pair<std::string, std::function<void(Box)>>> cases = {
      {"is empty", [](Box /*canvas*/) {}},
      {"shows the key", [](Box canvas) { canvas.Text("unwritten"); }},
      {"shows the key", [](Box canvas) { canvas.Text()->SetText("menu.unwritten"); }},
      {"lacks the picture", [](Box canvas) { canvas.Picture("art/absent"); }},
      {"outside its box", [](Box canvas) { canvas.Row().Text("generic.confirm").Size(20, 20); }},
      {"outside its box",
       [](Box canvas) { canvas.Text("generic.ok").Pin(theme::Anchor::UpperLeft, {-9, 0}); }},
      {"too small", [](Box canvas) { canvas.Row().Primary("generic.ok").Height(30); }},
      {"cannot be reached", [](Box canvas) {
         canvas.Row().Primary("generic.ok");
         canvas.Stack().Backed(Color::Black().WithAlpha(0.5F)).Stretch({.top = 10});
       }}};
  for (const auto& [fault, build] : cases) {
    EXPECT_THAT(FaultsOf(build), ElementsAre(HasSubstr(fault)));
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("art/absent")));
}

TEST_F(ScreenFaultsTest, RowsOutOfViewAndControlsBehindADialogAreNoFault) {
  EXPECT_THAT(FaultsOf([](Box canvas) {
                canvas.Row().Primary("generic.ok");
                const theme::Frame body(canvas, "Dialog", theme::Popup("generic.ok"));
                for (int row = 0; row < 40; ++row) {
                  body.Secondary(Literal("Row"));
                }
              }),
              ElementsAre());
}

}  // namespace
}  // namespace drive
