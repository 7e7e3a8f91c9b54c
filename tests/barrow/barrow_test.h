#pragma once

#include "companions/barrow/barrow.h"
#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/solo.h"
#include "runtime/device/preferences.h"
#include "runtime/json/json.h"
#include "support/companion_test.h"

namespace barrow {

/// A Barrow scene as the shelf opens it, with its files in the test's data folder.
class BarrowTest : public CompanionTest {
 protected:
  BarrowTest() { Enter(); }

  void Enter(bool adrift = false) {
    if (adrift) {
      Open(kAdriftSceneName, BuildAdriftScene);
    } else {
      Open(kSceneName, BuildScene);
    }
    RunFrames(3);
  }

  /// As quitting and opening the companion again does.
  void Reenter(bool adrift = false) {
    Relaunch();
    Enter(adrift);
  }

  /// The view on the screen, the step of the game on it, or the popup on top.
  template <class View>
  static View& Shown() {
    UIView* view = Screen().currentView.operator->();
    if (auto* gameplay = dynamic_cast<GameplayView*>(view);
        gameplay && !std::is_base_of_v<GameplayView, View>) {
      view = gameplay->subView.operator->();
    }
    if (auto* shown = dynamic_cast<View*>(view)) return *shown;
    if (auto* popup = dynamic_cast<View*>(Screen().currentPopup.operator->())) return *popup;
    throw std::runtime_error("Not on the screen: " + TypeOf<View>().ShortName());
  }
  template <class View>
  static bool IsShown() {
    try {
      Shown<View>();
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  static std::vector<Ref<PlayerSelectControl>>& seats() { return Shown<BarrowPlayerSelect>().seats; }
  static BarrowDataManager& Data() { return Finder::Find<BarrowDataManager>(); }
  static BarrowScreenController& Screen() { return Finder::Find<BarrowScreenController>(); }
  static runtime::JsonValue Read(const std::filesystem::path& file) {
    return runtime::ParseJson(runtime::ReadFile(file));
  }

  /// From the landing: the first seat of a game together opened by a double tap, on its picker.
  Ref<PlayerSelectControl> OpenTheFirstSeatsPicker() {
    ClickOn("Play");
    ClickOn("Together");
    Ref<PlayerSelectControl> seat = seats().at(0);
    seat->onClick();
    seat->onClick();
    WaitFor("Or a new player");
    return seat;
  }

  /// From the landing: two seats, and the start button.
  void SeatTwoAndStart() {
    ClickOn("Play");
    ClickOn("Together");
    TapSeat("Seats/Seat");
    seats().at(1)->togglePlayer();
    ClickOn("/Start");
  }

  /// From the landing: a game together, past the artifacts set aside and the first player, at its encounter
  /// with the help open.
  void BeginTogether() {
    SeatTwoAndStart();
    ClickOn("/Done");
    ClickOn("/Begin");
  }

  /// As BeginTogether, with the help closed by a click.
  void BeginTogetherWithTheHelpClosed() {
    BeginTogether();
    ClickOn("/HelpClose");
  }

  /// As BeginTogether, with the help closed by the pad: its first press wakes the pad, on the panel's button,
  /// which the second presses.
  void StartTogetherAtTheEncounter() {
    BeginTogether();
    WaitFor("/HelpClose");
    Pad({runtime::KeyCode::PadNorth, runtime::KeyCode::PadSouth});
    RunSeconds(1);
  }

  /// From the landing: a game alone, on its quest, with its rules open.
  void StartAloneWithTheRulesOpen() {
    ClickOn("Play");
    ClickOn("Alone");
    TapSeat("Seats/Seat");
    ClickOn("/Start");
    Shown<SoloGameplay>().displaySoloEncounterView(nullptr);
    WaitFor("/RulesClose");
  }

  /// A new game alone, straight on its first quest, with its rules closed.
  void StartAloneOnTheQuest() {
    Data().startNewGame({{true, &Data().Content().pieces.at(0), Data().unnamedPlayer}});
    Data().InitializeSoloEncounter(Data().selectedExpansion->soloEncounters.front());
    Screen().Show<SoloGameplay>(Screen().gameplaySoloName)->displaySoloEncounterView(nullptr);
    RunFrames(2);
    ClickOn("/RulesClose");
  }

  /// From the landing: a game together, ended at once, on its score sheet.
  void PlayTogetherToTheScoreSheet() {
    BeginTogether();
    Shown<EncounterView>().confirmGameOver();
    ClickOn("Count the score");
    WaitFor("/ConfirmScores");  // Once the events and the monster have left.
  }

  /// A click on `spot`, and the back key `framesLater` frames after the click has landed; then what both did
  /// is let settle.
  void ClickThenBack(Spot spot, int framesLater) {
    Hover(spot);
    runtime::InputFeed::Mouse(runtime::MouseButton::Left, true);
    RunFrames();
    runtime::InputFeed::Mouse(runtime::MouseButton::Left, false);
    RunFrames(framesLater);
    Press(runtime::KeyCode::Escape);
    RunSeconds(0.5);
  }

  /// Waits out the double tap, so that a tap counts once.
  void TapSeat(std::string_view path) {
    ClickOn(path);
    RunSeconds(0.5);
  }
};

}  // namespace barrow
