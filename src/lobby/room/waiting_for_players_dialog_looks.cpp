/*
 * Draws the waiting room: title, captions, background and the slots. Slots run in order from
 * seated players through open human seats to computer players, and what is left over is hidden.
 * fillSlots lays out the whole row once, after which the join and leave code redraws single slots
 * through drawPlayerSlot and drawOpenSlot. Both end in drawSlot, which leaves the animator's look
 * to the virtual setAnimatorState methods. GameMetadata is read without a test, so Init must have
 * run with a game.
 */
#include <algorithm>

#include "foundation/text/l.h"
#include "lobby/room/waiting_for_players_dialog.h"
#include "runtime/animation/animator.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "storage/localization/text_localizers.h"

namespace boardgames::menus {

namespace {

void SetCaptionKey(runtime::Button& button, std::string key) {
  using Tessel::utils::localization::RichTextLocalizer;
  // The button may be hidden at this point, so inactive children are searched too. The result is
  // used untested: each button passed in needs a localizer.
  button.GetComponentInChildren<RichTextLocalizer>(Inactive::Include)->SetLocKey(std::move(key));
}

}  // namespace

void WaitingForPlayersDialog::showTitle() {
  if (GameTitle && titleIsLobbyType) {
    GameTitle->SetText(L::LT(isCasual() ? "playonline.casual.title" : "playonline.live.title"));
  } else if (GameTitle) {
    // The creator sits first. Once they have gone, the match is the next player's, as its row in the lobby
    // says.
    const auto& seated = Players.empty() ? *GameMetadata->playersInGame : Players;
    const std::string host = seated.empty() ? "" : seated.front().username.value_or("");
    // The name is escaped so that markup typed into a username shows as plain characters.
    GameTitle->SetText(L::LT("playonline.availablegames.game", runtime::EscapeMarkup(host)));
  }
}

void WaitingForPlayersDialog::showTexts() {
  showTitle();
  Description->SetText(L::LT(isCasual() ? "playonline.waitingInQueue" : "playonline.afterJoin"));
  // Back keeps the seat in a casual match but gives it up in a live one, so the live caption
  // speaks of leaving.
  SetCaptionKey(*Back, isCasual() ? "button.back" : leaveGameLocKey());
  SetCaptionKey(*StartGameEarly, startGameLocKey());
}

void WaitingForPlayersDialog::showBackground() {
  const std::string title = lobby::ClientCode(GameMetadata->game);
  for (const GameBackground& entry : gameBackgrounds) {
    entry.background->SetActive(entry.gameName == title);
  }
  if (defaultBackground) {
    // The default shows only when no entry has this title, so the two never appear together.
    defaultBackground->SetActive(std::ranges::count(gameBackgrounds, title, &GameBackground::gameName) == 0);
  }
}

void WaitingForPlayersDialog::fillSlots() {
  for (const AccountIDUsernameMetadata& player : *GameMetadata->playersInGame) {
    addPlayer(player);
  }
  const int humanSeats = std::max(GameMetadata->maximumPlayerSessionCount, 0);
  // Starts at playerCount, as addPlayer has drawn the seats before it. With 6 slots, 4 human
  // seats, 2 players and 1 computer player, slots 2 and 3 are open, slot 4 is the computer's and
  // slot 5 is hidden.
  for (int slot = playerCount(); slot < slotCount(); ++slot) {
    if (slot < humanSeats) {
      drawOpenSlot(slot);
    } else if (slot - humanSeats < GameMetadata->aiPlayerCount) {
      drawSlot(slot, Occupant::AI, L::LT(aiPlayerLocKey()));
    } else {
      hideSlot(slot);
    }
  }
}

void WaitingForPlayersDialog::drawSlot(int slot, Occupant occupant, const std::string& name) {
  // Lets callers pass a seat for which the screen has no slot.
  if (slot >= slotCount()) return;
  const PlayerUIElement& element = uiSlots[slot];
  element.parent->SetActive(true);
  element.nameText->sceneObject().SetActive(true);
  element.nameText->SetLiteralText(name);
  if (!element.animator) return;
  if (occupant == Occupant::Nobody) {
    setAnimatorStateLeft(*element.animator);
  } else {
    setAnimatorStateJoined(*element.animator, occupant == Occupant::AI && showAIDifferent);
  }
}

void WaitingForPlayersDialog::drawOpenSlot(int slot) {
  drawSlot(slot, Occupant::Nobody, L::LT("playonline.waitingForPlayers"));
}

void WaitingForPlayersDialog::drawPlayerSlot(int slot) {
  drawSlot(slot, Occupant::Player, Players[slot].username.value_or(""));
}

void WaitingForPlayersDialog::hideSlot(int slot) {
  // Unlike drawSlot this throws for a slot out of range, so callers stay below slotCount. With an
  // animator the cleared flags do the hiding, and the name object stays active.
  const PlayerUIElement& element = uiSlots.at(slot);
  if (!element.animator) {
    element.nameText->sceneObject().SetActive(false);
    return;
  }
  for (const char* flag : {"Visible", "HasPlayer", "HasAI"}) {
    element.animator->SetBool(flag, false);
  }
}

void WaitingForPlayersDialog::setUnusedSlotVisibility(bool visible) {
  // Stops at the human seats, so computer players keep their slots when the unused ones are
  // hidden.
  const int end = std::min(GameMetadata->maximumPlayerSessionCount, slotCount());
  for (int slot = playerCount(); slot < end; ++slot) {
    if (visible) {
      drawOpenSlot(slot);
    } else {
      hideSlot(slot);
    }
  }
}

void WaitingForPlayersDialog::setAnimatorStateJoined(runtime::Animator& slot, bool isAI) {
  slot.SetBool("Visible", true);
  slot.SetBool("HasPlayer", true);
  if (showAIDifferent) {
    // Written for people as well, so that a slot loses the computer look when a person takes it.
    slot.SetBool("HasAI", isAI);
  }
}

void WaitingForPlayersDialog::setAnimatorStateLeft(runtime::Animator& slot) {
  slot.SetBool("Visible", true);
  slot.SetBool("HasPlayer", false);
  slot.SetBool("HasAI", false);
}

}  // namespace boardgames::menus
