/*
 * Builds the pass-and-play setup dialog and drives its seats through their dropdowns, to show that
 * the chosen seat type decides whether the name field is visible.
 */
#include "lobby/create/match_setup_dialogs.h"
#include "lobby/screens/match_setup.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/screen_test.h"

namespace {

using boardgames::menus::PassAndPlaySetupDialog, boardgames::menus::PlayerSlot;

class SetupDialogsTest : public ScreenTest {};

TEST_F(SetupDialogsTest, ALaterSeatHasANameOnlyWhileItIsHumanAndOneWithoutANameFieldIsLeftAlone) {
  Assemble([] { lobby::BuildPassAndPlaySetup(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas")); });
  auto& dialog = Finder::FindOrThrow<PassAndPlaySetupDialog>();
  RunToEnd(dialog.Show());
  const PlayerSlot& third = dialog.slots.at(2);

  third.Dropdown->SetValue(static_cast<int>(PlayerSlot::Type::AI));
  EXPECT_FALSE(third.InputField->sceneObject().ActiveSelf());
  third.Dropdown->SetValue(static_cast<int>(PlayerSlot::Type::Human));
  EXPECT_TRUE(third.InputField->sceneObject().ActiveSelf());

  PlayerSlot& fourth = dialog.slots.at(3);
  // The exchange leaves the seat without a field while the local reference still reaches the
  // object. The last check can then prove that switching to Empty did not touch it: it stays
  // active, and the seat's name reads as an empty string.
  const Ref<runtime::InputField> name = std::exchange(fourth.InputField, nullptr);
  fourth.Dropdown->SetValue(static_cast<int>(PlayerSlot::Type::Empty));
  EXPECT_TRUE(fourth.IsEmpty());
  EXPECT_EQ(fourth.Name(), "");
  EXPECT_TRUE(name->sceneObject().ActiveSelf());
}

}  // namespace
