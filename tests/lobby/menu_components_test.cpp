/*
 * Exercises two menu widgets in a running scene: a mark that follows the end-of-game flag, and the
 * mute switches of the options dialog. The mark is driven through a view model and checked after
 * frames have run. The switches are turned directly and compared with the saved preferences at
 * once.
 */
#include "lobby/widgets/menu_components.h"

#include "data/propagation/managed_data.h"
#include "data/propagation/update_manager.h"
#include "lobby/screens/lobby_dialogs.h"
#include "lobby/widgets/game_options_renderer.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/audio/amber_audio_controller.h"
#include "shell/screen_test.h"
#include "storage/settings/prefs.h"
#include "support/runtime_test.h"

namespace {

using amber::DisplayInEndOfGame, amber::EndOfGameViewModel;
using boardgames::menus::GameOptionsRenderer;
using boardgames::wicker::data::ManagedDataProvider;

class MenuComponentsTest : public RuntimeTest {
 protected:
  Ref<amber::UpdateManager> manager = SpawnService<amber::UpdateManager>();
};

TEST_F(MenuComponentsTest, AnEndOfGameMarkShowsOnlyAtTheEndOrWithInverseOnlyBeforeItAndComesBackEachTime) {
  for (const bool inverse : {false, true}) {
    auto& provider = Spawn<ManagedDataProvider>();
    auto& mark = provider.sceneObject().CreateChild("Mark").AddComponent<DisplayInEndOfGame>();
    mark.inverse = inverse;
    const auto model = std::make_shared<EndOfGameViewModel>();
    provider.SetData(DataComposition::Create(model));
    const auto shownAfter = [&](bool isEndOfGame) {
      model->SetIsEndOfGame(isEndOfGame);
      // The mark is read only after two frames, so a change need not show within the setter call.
      RunFrames(2);
      return mark.sceneObject().ActiveSelf();
    };

    // Checks the model's starting state, before any setter call: a plain mark is hidden, an
    // inverse one shown.
    RunFrames(2);
    EXPECT_EQ(mark.sceneObject().ActiveSelf(), inverse);
    EXPECT_EQ(shownAfter(true), !inverse);
    // The mark's own object goes inactive here, yet it must still react to the next change.
    EXPECT_EQ(shownAfter(false), inverse);
    EXPECT_EQ(shownAfter(true), !inverse);
  }
}

class SoundSwitchesTest : public ScreenTest {
 protected:
  SoundSwitchesTest() { SpawnService<amber::AmberAudioController>(); }
};

TEST_F(SoundSwitchesTest, EachSwitchIsSavedAsItIsTurnedAndIsLeftAloneOnceTheDialogHasClosed) {
  Assemble([] { lobby::BuildGameOptions(theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas")); });
  auto& dialog = Finder::FindOrThrow<GameOptionsRenderer>();
  // Opposite values, set after the dialog is built, reveal swapped switches or values read too
  // early.
  Prefs().MusicMuted.Set(false);
  Prefs().SFXMuted.Set(true);
  RunToEnd(dialog.Show());
  EXPECT_FALSE(dialog.MusicMuted->IsOn());
  EXPECT_TRUE(dialog.SoundsMuted->IsOn());

  dialog.MusicMuted->SetIsOn(true);
  dialog.SoundsMuted->SetIsOn(false);
  EXPECT_TRUE(Prefs().MusicMuted.Get());
  EXPECT_FALSE(Prefs().SFXMuted.Get());

  dialog.Hide();
  // Turned after Hide, the switch must leave the saved true alone; reopening then shows it on
  // again, despite this last off.
  dialog.MusicMuted->SetIsOn(false);
  EXPECT_TRUE(Prefs().MusicMuted.Get());
  RunToEnd(dialog.Show());
  EXPECT_TRUE(dialog.MusicMuted->IsOn());
}

}  // namespace
