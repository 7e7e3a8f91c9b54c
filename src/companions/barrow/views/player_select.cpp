/*
 * Lets players take colours, gives the seats names and starts the chosen kind of game. The seats
 * live in BarrowPlayerSelect's playerData; each PlayerSelectControl edits its own entry there,
 * saves it and reports to the screen, which keeps the solo modes to one seat and enables the start
 * button. A tap toggles a seat, while a double tap or a hold opens SelectPlayerView, whose
 * callback hands the chosen or newly created player back to the seat. Both ways of creating a
 * player share the same check of the name.
 */
#include "companions/barrow/views/player_select.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/campaign.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/solo.h"
#include "engine/screen/platform_util.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/core/time.h"
#include "runtime/core/unicode.h"
#include "runtime/text/markup.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/input_field.h"
#include "storage/localization/text_localizers.h"
#include "theme/parts/control_look.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

constexpr float kInactiveFigureAlpha = 0.3F;

// A missing player and the shared unnamed one count alike. The comparison is by pointer, so every
// nameless seat has to hold that same object.
bool IsUnnamed(const PlayerPtr& player) { return !player || player == Data().unnamedPlayer; }

/// Says what is wrong with a name for a new player, if anything is.
bool IsFreeName(const std::string& name) {
  companions::UIManager& ui = Screen();
  if (name.empty()) {
    ui.okDialog({}, "error", "please.enter.name", "OK");
    return false;
  }
  // Counts code points and not bytes, so an accented letter stored as one code point uses up one
  // place and not two.
  if (runtime::unicode::CodePointCount(name) > SelectPlayerView::kMaxNameLength) {
    ui.okDialog({}, "error", L::LT("name.too.long", SelectPlayerView::kMaxNameLength), "OK");
    return false;
  }
  if (!Data().playerNameAvailable(name)) {
    ui.okDialog({}, "error", "name.exists.body", "OK");
    return false;
  }
  return true;
}

std::string Suffix() {
  namespace platform = hfi::core::platformdependent;
  // Added to a text key: on a desktop "tap.meeple" becomes "tap.meeple.desktop".
  return platform::PlatformUtil::CurrentPlatform() == platform::QivPlatformUtil::DESKTOP ? ".desktop" : "";
}

}  // namespace

void BarrowPlayerSelect::Start() {
  BarrowDataManager& data = Data();
  const GameMode mode = data.currentMode;
  Log::Info("[BarrowPlayerSelect] mode:" + ToString(mode));
  // Seats are made from the content's pieces when none are present yet, and each keeps a pointer
  // to its piece.
  if (playerData.empty()) {
    for (const PlayerPieceData& piece : data.Content().pieces) {
      playerData.push_back({.isActive = false, .pieceData = &piece, .playerData = data.unnamedPlayer});
    }
  }

  const bool solo = mode != GameMode::Multiplayer;
  headingLabel->SetText(L::LT(solo ? "whos.playing.solo" : "whos.playing"));
  const char* sub = mode == GameMode::Multiplayer ? "tap.meeple"
                    : mode == GameMode::Solo      ? "tap.meeple.solo"
                                                  : "tap.meeple.campaign";
  subHeadingLabel->SetText(L::LT(sub + Suffix()));

  // A campaign recalls the colour but no player, so its seat comes up active and unnamed.
  const PlayerPtr soloPlayer = mode == GameMode::Solo ? data.RememberedSoloPlayer() : nullptr;
  const std::string soloColor = data.RememberedSoloColor();
  for (std::size_t index = 0; index < playerData.size(); ++index) {
    PlayerInitData& seat = playerData[index];
    if (mode == GameMode::Multiplayer) {
      if (const PlayerPtr remembered = data.RememberedPlayer(seat.pieceData->key)) {
        // Each colour remembers its own player, so several seats can come up active at once; a
        // colour without one stays unnamed.
        seat.playerData = remembered;
        seat.isActive = true;
      } else {
        seat.playerData = data.unnamedPlayer;
      }
      continue;
    }
    seat.isActive = seat.pieceData->key == soloColor;
    seat.playerData = seat.isActive && soloPlayer ? soloPlayer : data.unnamedPlayer;
    if (seat.isActive) currentSoloPlayer = static_cast<int>(index);
  }

  for (std::size_t index = 0; index < playerData.size(); ++index) {
    // Controls are made in the order of playerData, so a seat's number finds both its entry there
    // and its control in seats.
    PlayerSelectControl& control = Instantiate(*seatTemplate, seatContainer);
    // A campaign asks for a colour alone, so its seats don't open the picker.
    control.showSelectView = mode != GameMode::SoloCampaign;
    control.Init(static_cast<int>(index), *this);
    // The start lies at the bottom right, below the last seat only.
    hfi::core::input::LeadDownTo({control.button}, {startButton});
    seats.emplace_back(control);
  }
  refresh();
}

// Several players need at least two active seats; the solo modes need exactly one, so switching
// off the only seat disables the start.
void BarrowPlayerSelect::refresh() {
  const auto active = std::ranges::count_if(playerData, &PlayerInitData::isActive);
  switch (Data().currentMode) {
    case GameMode::Multiplayer:
      startButton->SetInteractable(active >= 2);
      startButtonLabel->SetText(L::LT(multiplayerStartKey));
      break;
    case GameMode::Solo:
      startButton->SetInteractable(active == 1);
      startButtonLabel->SetText(L::LT("barrow.solo"));
      break;
    case GameMode::SoloCampaign:
      startButton->SetInteractable(active == 1);
      startButtonLabel->SetText(L::LT("barrow.campaign"));
      break;
  }
}

// Keeps the solo modes to one active seat. If Ann sits at seat 0 and the unnamed seat 2 is tapped,
// seat 2 takes over Ann, seat 0 is cleared and currentSoloPlayer becomes 2. Tapping the current
// seat again skips all this and just updates the start button.
void BarrowPlayerSelect::onPlayerChanged(PlayerSelectControl& seat) {
  if (Data().currentMode != GameMode::Multiplayer && seat.seat != currentSoloPlayer) {
    if (currentSoloPlayer >= 0) {
      PlayerSelectControl& old = *seats.at(currentSoloPlayer);
      if (IsUnnamed(seat.data().playerData)) {
        // Must come before deselect, which puts the unnamed player in the old seat.
        seat.data().playerData = old.data().playerData;
        seat.refresh();
      }
      old.deselect();
    }
    currentSoloPlayer = seat.data().isActive ? seat.seat : -1;
    if (seat.data().isActive) {
      // The control saved itself before the player was carried over, so the choice is stored again
      // with the right player.
      Data().persistSoloPlayerSelection(seat.data().playerData->playerID, seat.data().pieceData->key);
    }
  }
  refresh();
}

void BarrowPlayerSelect::onStartButtonClick() {
  BarrowDataManager& data = Data();
  BarrowScreenController& screen = Screen();
  switch (data.currentMode) {
    case GameMode::Multiplayer: {
      // The game comes before its encounter, which is kept in gameInProgress. Every seat is passed
      // on, with isActive marking those in play.
      data.startNewGame(playerData);
      data.InitializeEncounter(data.selectedExpansion->encounters.front());
      const Ref<MultiplayerGameplay> gameplay =
          screen.Show<MultiplayerGameplay>(screen.gameplayMultiplayerName);
      gameplay->displayInitialView();
      break;
    }
    case GameMode::Solo: {
      data.startNewGame(playerData);
      data.InitializeSoloEncounter(data.selectedExpansion->soloEncounters.front());
      const Ref<SoloGameplay> gameplay = screen.Show<SoloGameplay>(screen.gameplaySoloName);
      gameplay->displayDiscardArtifactsView(kMostArtifactsSetAside);
      break;
    }
    case GameMode::SoloCampaign: {
      // A campaign starts no game here: the colour is added to the campaign in progress, which is
      // marked for saving, and its own view takes over.
      const auto seat = std::ranges::find_if(playerData, &PlayerInitData::isActive);
      if (seat == playerData.end() || !data.campaignInProgress) {
        Log::Error("[BarrowPlayerSelect] There is no campaign or no colour for it.");
        break;
      }
      data.campaignInProgress->AddPlayerPiece(seat->pieceData);
      data.MarkDirty();
      screen.Show<SoloCampaignView>(screen.campaignViewName);
      break;
    }
  }
}

void BarrowPlayerSelect::goBack() {
  BarrowScreenController& screen = Screen();
  if (Data().currentMode == GameMode::SoloCampaign) {
    // The campaign stays listed, and asks for its colour again when it is taken up.
    screen.Show<BarrowCampaignSelect>(screen.campaignSelectViewName);
    return;
  }
  screen.Show<BarrowModeSelect>(screen.selectModeViewName);
}

// Gives the screen's own entry and not a copy, so a change made through it is at once visible to
// the screen. The reference holds as long as playerData isn't resized.
PlayerInitData& PlayerSelectControl::data() const { return screen->playerData.at(seat); }

void PlayerSelectControl::Init(int seatIndex, BarrowPlayerSelect& owner) {
  // Seat and screen are set first, because data() reads through both.
  seat = seatIndex;
  screen = owner;
  figure->Load(data().pieceData->boardMeeple);
  // The colour blocks tint this in the piece's colour.
  if (button->targetGraphic) button->targetGraphic->SetColor(runtime::Color(data().pieceData->color));
  refresh();
}

void PlayerSelectControl::refresh() {
  const PlayerInitData& seated = data();
  // A group's alpha fades the whole picture; a colour's alpha alone would not dim a drawn figure.
  figure->sceneObject().GetOrAddComponent<runtime::CanvasGroup>().SetAlpha(
      seated.isActive ? 1 : kInactiveFigureAlpha);
  button->SetColors(seated.isActive ? activeColorBlock : inactiveColorBlock);
  playerNameLabel->SetLiteralText(IsUnnamed(seated.playerData) ? "" : seated.playerData->name);
  if (const auto look = GetComponent<theme::ControlLook>()) look->SetChosen(seated.isActive);
}

// With several players, switching a colour off also forgets who had it. In the solo modes an
// inactive seat writes nothing, so the last choice stays remembered.
void PlayerSelectControl::save() const {
  const PlayerInitData& seated = data();
  if (Data().currentMode == GameMode::Multiplayer) {
    if (seated.isActive) {
      Data().persistPlayerSelection(seated.playerData->playerID, seated.pieceData->key);
    } else {
      Data().clearPlayerSelection(seated.pieceData->key);
    }
  } else if (seated.isActive) {
    Data().persistSoloPlayerSelection(seated.playerData->playerID, seated.pieceData->key);
  }
}

void PlayerSelectControl::togglePlayer() {
  PlayerInitData& seated = data();
  seated.isActive = !seated.isActive;
  if (!seated.isActive) seated.playerData = Data().unnamedPlayer;
  save();
  // The screen may hand this seat the previous solo player, so the seat is redrawn after the call
  // and not before.
  screen->onPlayerChanged(*this);
  refresh();
}

void PlayerSelectControl::deselect() {
  data().isActive = false;
  data().playerData = Data().unnamedPlayer;
  refresh();
}

void PlayerSelectControl::showSelectPlayerView() {
  if (!showSelectView) return;
  // Gathers the named players of the other seats, which the picker leaves out of its list. This
  // seat's own player stays listed and can be chosen again.
  std::vector<ItemID> elsewhere;
  for (std::size_t index = 0; index < screen->playerData.size(); ++index) {
    const PlayerPtr& other = screen->playerData[index].playerData;
    if (static_cast<int>(index) != seat && !IsUnnamed(other)) elsewhere.push_back(other->playerID);
  }
  BarrowScreenController& ui = Screen();
  const Ref<SelectPlayerView> popup = ui.ShowPopup<SelectPlayerView>(ui.selectPlayerViewName);
  popup->Init(data().playerData, data().pieceData->ColorName(), data().pieceData->bannerColor, elsewhere);
  // Holds a reference that is tested on use, so a choice made after the control has gone is
  // dropped.
  popup->onPlayerSelected = [control = Ref(*this)](SelectPlayerView& chosen) {
    if (control) control->onPlayerSelected(chosen);
  };
}

// Choosing a player also activates the seat. In solo mode the seat is named by now, so
// onPlayerChanged clears the old seat without carrying its player over.
void PlayerSelectControl::onPlayerSelected(SelectPlayerView& popup) {
  data().playerData = popup.selectedPlayer;
  data().isActive = true;
  save();
  screen->onPlayerChanged(*this);
  refresh();
}

// Starts timing a hold. Letting go stops the timer, so the picker opens by holding only if the
// pointer stays down for downThreshold.
void PlayerSelectControl::OnPointerDown(runtime::PointerEventData& /*event*/) {
  downRoutine.Stop();
  pressedByPointer = true;
  holdOpenedPicker = false;
  downRoutine = StartRoutine(holdRoutine());
}

void PlayerSelectControl::OnPointerUp(runtime::PointerEventData& /*event*/) { downRoutine.Stop(); }

Routine PlayerSelectControl::holdRoutine() {
  downTime = static_cast<float>(Time::Now());
  co_yield WaitForSeconds(downThreshold);
  // Set before the picker opens, so that the click which follows the release is swallowed by
  // onClick.
  holdOpenedPicker = true;
  showSelectPlayerView();
}

// Sorts clicks into toggles and openings of the picker. The first quick click sets clickCount to 1
// and waits; a second one within kDoubleClickSeconds brings it to 2 and opens the picker, and if
// none comes the seat is toggled.
void PlayerSelectControl::onClick() {
  // Cancels the toggle that a first click left waiting, so a double click doesn't switch the seat
  // as well.
  clickRoutine.Stop();
  if (std::exchange(holdOpenedPicker, false)) {
    // The press was a hold, which has opened the picker already; it counts as no tap.
    clickCount = 0;
    pressedByPointer = false;
    return;
  }
  ++clickCount;
  // A click without a pointer press, as from a key, has no press time to measure and counts as
  // quick.
  const bool quick = !pressedByPointer || Time::Now() - downTime < downThreshold;
  pressedByPointer = false;
  if (clickCount >= 2) {
    clickCount = 0;
    showSelectPlayerView();
  } else if (quick) {
    clickRoutine = StartRoutine(doubleClickWait());
  } else {
    clickCount = 0;
  }
}

Routine PlayerSelectControl::doubleClickWait() {
  co_yield WaitForSeconds(kDoubleClickSeconds);
  // The count is cleared before the toggle, so the next click begins a new sequence.
  clickCount = 0;
  togglePlayer();
}

void SelectPlayerView::Init(const PlayerPtr& current, const std::string& colorName,
                            runtime::Color bannerColor, std::vector<ItemID> seatedElsewhere) {
  // Set before the rows are made, because each row compares its player with it to decide whether
  // it starts out selected.
  currentPlayer = current;
  playerIDs = std::move(seatedElsewhere);
  heading->SetText(colorName.empty() ? L::LT("choose.player") : L::LT("choose.color.player", colorName));
  banner->SetColor(bannerColor);
  bool leftOut = false;
  for (const PlayerPtr& player : Data().model.players) {
    if (player->playerID.IsEmpty()) continue;
    if (Contains(playerIDs, player->playerID)) {
      leftOut = true;
      continue;
    }
    ChoosePlayerControl& row = Instantiate(*rowTemplate, listContainer);
    row.Init(*this, player);
    // Counts listed rows only, so players who sit elsewhere don't enable the choose button.
    ++numPlayersAvailable;
  }
  // A roster whose players all sit elsewhere is not empty.
  if (emptyNotice) emptyNotice->SetLocKey(leftOut ? "select.player.all.taken" : "select.player.none");
  refreshChooseButton();
}

// A typed name or a non-empty list is enough; no row need be selected, which is why ChoosePlayer
// has to deal with a missing selection.
void SelectPlayerView::refreshChooseButton() {
  const bool named = !runtime::unicode::Trim(nameField->Text()).empty();
  chooseButton->SetInteractable(named || numPlayersAvailable > 0);
}

void SelectPlayerView::OnValueChanged(const std::string& /*text*/) { refreshChooseButton(); }

void SelectPlayerView::OnNameSubmitted() {
  // Submitting the name field does what the button does, and nothing while the button is disabled.
  if (chooseButton && chooseButton->IsInteractable()) ChoosePlayer();
}

void SelectPlayerView::OnControlClicked(ChoosePlayerControl& row) {
  // A second click on the selected row takes the selection back, leaving neither row nor player
  // chosen.
  if (currentSelection == &row) {
    row.SetSelected(false);
    currentSelection = nullptr;
    selectedPlayer = nullptr;
    return;
  }
  if (currentSelection) currentSelection->SetSelected(false);
  currentSelection = row;
  row.SetSelected(true);
  selectedPlayer = row.player;
}

void SelectPlayerView::ChoosePlayer() {
  companions::UIManager& ui = Screen();
  const std::string name(runtime::unicode::Trim(nameField->Text()));
  // A typed name goes before a selected row. Spaces around it are trimmed, so a field of spaces
  // alone falls through to the selection.
  if (!name.empty()) {
    createPlayer(name);
    return;
  }
  if (!selectedPlayer) {
    ui.okDialog({}, "no.selection.title", "no.selection.body", "OK");
    return;
  }
  if (Data().currentMode == GameMode::Multiplayer && Contains(playerIDs, selectedPlayer->playerID)) {
    ui.okDialog({}, "already.used.title",
                L::LT("already.used.body", runtime::EscapeMarkup(selectedPlayer->name)), "OK");
    return;
  }
  notifyListeners();
  ClosePopup();
}

void SelectPlayerView::createPlayer(const std::string& name) {
  // A refused name leaves the popup open, with its dialog shown, so that another can be tried.
  if (!IsFreeName(name)) return;
  // The new player is made the selection and added to the roster before the listener is called,
  // since the listener reads selectedPlayer from the popup.
  selectedPlayer = PlayerData::Named(name);
  Data().addPlayer(selectedPlayer);
  notifyListeners();
  ClosePopup();
}

void SelectPlayerView::notifyListeners() {
  if (onPlayerSelected) {
    // Calls a copy, so the function stays alive through the call even if the listener replaces or
    // clears onPlayerSelected.
    const Callback callback = onPlayerSelected;
    callback(*this);
  }
}

void ChoosePlayerControl::Init(SelectPlayerView& owner, PlayerPtr shown) {
  popup = owner;
  player = std::move(shown);
  nameLabel->SetLiteralText(player->name);
  if (gamesLabel) {
    // Counts of 0 and 1 use "game.played"; from 2 on it is "games.played".
    gamesLabel->SetText(
        L::LT(player->numGamesPlayed < 2 ? "game.played" : "games.played", player->numGamesPlayed));
  }
  // The seat's present player comes up selected, so confirming at once keeps that player without a
  // click on the row.
  if (player == owner.currentPlayer) {
    owner.currentSelection = *this;
    owner.selectedPlayer = player;
  }
  SetSelected(player == owner.currentPlayer);
}

// Changes the row's look and flag alone; which player is chosen is kept by the popup, so callers
// update both.
void ChoosePlayerControl::SetSelected(bool value) {
  selected = value;
  background->SetColors(value ? selectedColorBlock : deselectedColorBlock);
  if (const auto look = background->GetComponent<theme::ControlLook>()) look->SetChosen(value);
}

void ChoosePlayerControl::onClick() { popup->OnControlClicked(*this); }

void CreateNewPlayerView::createPlayer() {
  // Held to the picker's rules as well: an empty name would pass for the unnamed seat, and a long one spills.
  const std::string name(runtime::unicode::Trim(nameField->Text()));
  if (!IsFreeName(name)) return;
  player = PlayerData::Named(name);
  Data().addPlayer(player);
  // Reached only once the player has been added; a refused name returns earlier and leaves the
  // dialog open.
  closeModal(0);
}

}  // namespace barrow
