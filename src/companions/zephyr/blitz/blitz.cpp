/*
 * Drives the Blitz prompts in turn: setup steps, two scheme picks per player, one shadow backer
 * pick per player, a progression screen, and the reveals of both kinds of choice. The choice
 * behaviors advance their prompt's State on button events and mirror it in animator parameters;
 * leaving a screen means dismissing its prompt and showing the next. Choices are stored by player
 * seat in the data controller's blitz part, which the setup's Start clears and the reveal screens
 * read. Both choice screens share the turn helpers below: BeginTurns on entry, then a leader pick,
 * a selection and EndTurn for each player.
 */
#include "companions/zephyr/blitz/blitz.h"

#include <algorithm>
#include <string_view>

#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/rounds/announcements.h"
#include "companions/zephyr/setup/flow.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "theme/parts/graphics.h"

namespace zephyr {
namespace {

using SchemeState = ZephyrSchemeChoicePrompt::SchemeState;
using ShadowBackerState = ZephyrShadowBackerChoicePrompt::ShadowBackerState;
using RevealState = ZephyrShadowBackerRevealPrompt::ShadowBackerRevealState;

/// A guild's picture, or the plain favour for a choice that was never made.
std::string GuildArt(const std::vector<std::string>& sprites, int guild) {
  // std::ssize is signed, so a guild of -1 compares properly instead of turning into a huge index.
  // With five sprites, 4 gives the last one, while -1 and 5 both give the favour.
  return guild >= 0 && guild < std::ssize(sprites) ? sprites[guild] : ArtOf(Symbol::Favour);
}

// Gates Continue on the selection screens: a choice can be confirmed once at least one toggle is
// on.
bool AnyOn(const std::vector<Ref<runtime::Toggle>>& toggles) {
  return std::ranges::any_of(toggles, [](const Ref<runtime::Toggle>& toggle) { return toggle->IsOn(); });
}

/// The index of the last toggle that is on, or -1; and every toggle is off afterwards.
int TakeChoice(const std::vector<Ref<runtime::Toggle>>& toggles) {
  // The choice is read in full before anything is cleared. Toggles off, on, off give 1; were 0 and
  // 2 both on, the later one would win and give 2.
  int chosen = -1;
  for (size_t index = 0; index < toggles.size(); ++index) {
    if (toggles[index]->IsOn()) chosen = static_cast<int>(index);
  }
  for (const Ref<runtime::Toggle>& toggle : toggles) {
    toggle->SetIsOn(false);
  }
  return chosen;
}

// The scheme and the shadow backer are chosen the same way: one player after another, each picking their
// face first, and then what they choose; the two screens' animators take the same parameters for it.
using Choosing = ZephyrSchemeChoicePromptBehavior;
// The helpers below use the scheme screen's parameter names for both screens, so a rename on one
// side alone must fail to build. The string_view wrapping compares the text; bare pointers would
// compare addresses.
static_assert(std::string_view(Choosing::leaderSelectParam) ==
                  std::string_view(ZephyrShadowBackerChoicePromptBehavior::leaderSelectParam) &&
              std::string_view(Choosing::allChosenParam) ==
                  std::string_view(ZephyrShadowBackerChoicePromptBehavior::allChosenParam) &&
              std::string_view(Choosing::factionsSetParam) ==
                  std::string_view(ZephyrShadowBackerChoicePromptBehavior::opponentSetParam));

/// The players' buttons: those of players show them, the others go.
void ShowPlayers(const std::vector<Ref<ZephyrSchemeAvatar>>& buttons, bool allDone) {
  // The button's index is the player's seat. Seats at or past playerCount are hidden and skipped
  // before their leader is looked up, so with three players slot 3 never reaches leaders.at.
  const auto& data = Data();
  for (size_t slot = 0; slot < buttons.size(); ++slot) {
    ZephyrSchemeAvatar& avatar = *buttons[slot];
    const bool playing = static_cast<int>(slot) < data.playerCount;
    avatar.sceneObject().SetActive(playing);
    if (!playing) continue;
    avatar.Show(data.leaders.at(slot));
    avatar.selectionAnimator->SetBool(Choosing::factionsSetParam, allDone);
    avatar.GetComponent<runtime::Selectable>()->SetInteractable(!allDone);
  }
}

// Does for one button what ShowPlayers does for the whole row when allDone is true, so a finished
// player looks the same during the round and on a later return.
void MarkDone(ZephyrSchemeAvatar& avatar) {
  avatar.selectionAnimator->SetBool(Choosing::factionsSetParam, true);
  avatar.GetComponent<runtime::Selectable>()->SetInteractable(false);
}

/// Nobody has chosen yet; or, back at a choice that is over, everyone has, and there is no way back from it.
/// Returns whether everyone has chosen.
bool BeginTurns(runtime::Animator& anim, const std::vector<Ref<ZephyrSchemeAvatar>>& leaderButtons,
                std::vector<bool>& chosen, bool& canBack, bool returned) {
  // On a return, chosen is still filled with false although everyone is done. Callers must
  // therefore keep the returned value as their "all selected" flag and not work it out from
  // chosen; the locked buttons prevent a new turn from starting.
  canBack = !returned;
  chosen.assign(Data().playerCount, false);
  ShowPlayers(leaderButtons, returned);
  anim.SetBool(Choosing::leaderSelectParam, returned);
  anim.SetBool(Choosing::allChosenParam, returned);
  return returned;
}

/// The player's turn is over. Returns whether everyone has chosen now, which lets Continue on.
bool EndTurn(runtime::Animator& anim, ZephyrSchemeAvatar& avatar, runtime::Button& continueButton,
             const std::vector<bool>& chosen) {
  // The current player must already be marked in chosen, which both Event_ChooseLeader methods do
  // as the turn begins. With three players, true, true, false keeps Continue locked, and the third
  // turn unlocks it.
  const bool everyone = std::ranges::all_of(chosen, [](bool done) { return done; });
  anim.SetBool(Choosing::allChosenParam, everyone);
  MarkDone(avatar);
  continueButton.SetInteractable(everyone);
  return everyone;
}

/// A rectangle's size, kept to by the row or column that holds it.
void SetLaidOutSize(runtime::RectTransform& rect, Vector2 size) {
  // A layout group would override a size set on the rectangle alone, so the layout element, where
  // there is one, gets the same width and height first.
  if (const Ref<runtime::LayoutElement> element = rect.GetComponent<runtime::LayoutElement>()) {
    element->SetFixedWidth(size.x);
    element->SetFixedHeight(size.y);
  }
  rect.SetSize(runtime::kHorizontal, size.x);
  rect.SetSize(runtime::kVertical, size.y);
}

}  // namespace

void ZephyrSchemeAvatar::Show(ZephyrLeaders leader) {
  avatarName->SetText(L::LT(NameKeyOf(leader)));
  avatarImage->Load(PortraitOf(leader));
}

void ZephyrBlitzSetupPromptBehavior::Start() {
  // Choices from an earlier game are dropped here, before any choice screen can store new ones, so
  // a seat that has not chosen yet is not shown an old pick.
  Data().blitz.ResetChoices(Data().playerCount);
  step = 1;
  anim->SetInteger(stepParam, step);
}

void ZephyrBlitzSetupPromptBehavior::Event_Continue() {
  // The step is raised before it is sent, so the animator gets the new value. If maxStep were 3,
  // two presses would lead from 1 to 3 and the third would leave for the scheme choice.
  if (step < maxStep) {
    anim->SetInteger(stepParam, ++step);
    return;
  }
  Prompt()->Dismiss();
  ShowScreen<ZephyrSchemeChoicePrompt>(Prompt()->HumanPlayers, Prompt()->RandomizePlayers, Expansion());
}

void ZephyrBlitzSetupPromptBehavior::Event_GoBack() {
  // Mirrors Event_Continue: steps above 1 go down by one within this screen, and only step 1 leads
  // back to the leader choice.
  if (step > 1) {
    anim->SetInteger(stepParam, --step);
    return;
  }
  Prompt()->Dismiss();
  ShowScreen<ZephyrChooseLeaderPrompt>(Prompt()->HumanPlayers, Prompt()->RandomizePlayers,
                                       ModeAndExpansion());
}

void ZephyrBlitzSetupPromptBehavior::Event_Help() { ShowHelp(ModeAndExpansion()); }

void ZephyrBlitzProgressionPromptBehavior::Start() {
  // The button is offered only while the schemes are still hidden. The shadow backer choice opens
  // this screen with false, the scheme reveal with true.
  revealFactionsButton->SetActive(!Prompt()->RevealedSchemes);
}

void ZephyrBlitzProgressionPromptBehavior::Event_RevealFactions() {
  Prompt()->Dismiss();
  ShowScreen<ZephyrSchemeRevealPrompt>(Expansion());
}

void ZephyrBlitzProgressionPromptBehavior::Event_GameOver() {
  // This prompt is put on the history before it is dismissed, so the winner selection that follows
  // has something to go back to.
  Screen().AddPreviousPrompt(SharedPrompt());
  Prompt()->Dismiss();
  ShowScreen<ZephyrShadowBackerRevealPrompt>(Expansion());
}

void ZephyrBlitzProgressionPromptBehavior::Event_Help() { ShowHelp(ModeAndExpansion()); }

void ZephyrSchemeChoicePromptBehavior::Start() {
  dataController = Data();
  ZephyrSchemeChoicePrompt& prompt = *Prompt();
  anim->SetBool(factionSelectParam, false);
  // Return means that the round was completed earlier: the players are shown as done and Continue
  // may go straight on. In any other state the round starts with nobody chosen.
  const bool returned = prompt.State == SchemeState::Return;
  allSchemesSelected = BeginTurns(*anim, leaderButtons, schemesSelected, prompt.canBack, returned);
}

void ZephyrSchemeChoicePromptBehavior::Event_Continue() {
  ZephyrSchemeChoicePrompt& prompt = *Prompt();
  if (prompt.Resolved()) return;
  switch (prompt.State) {
    case SchemeState::Announcement:
      prompt.State = SchemeState::LeaderSelect;
      anim->SetBool(leaderSelectParam, true);
      continueButton->SetInteractable(false);
      break;
    case SchemeState::LeaderSelect:
    case SchemeState::Return:
      // A press before everyone has finished does nothing. In the Return state BeginTurns has
      // already set the flag, so no player has to choose again.
      if (!allSchemesSelected) break;
      anim->SetBool(leaderSelectParam, false);
      Screen().AddPreviousPrompt(SharedPrompt());
      prompt.Dismiss();
      ShowScreen<ZephyrShadowBackerChoicePrompt>(Expansion());
      break;
    // The first pick is stored before the toggles are cleared, since the same row of toggles
    // serves for the second pick.
    case SchemeState::FactionSelect1: {
      for (size_t index = 0; index < factionToggles.size(); ++index) {
        if (factionToggles[index]->IsOn()) {
          dataController->blitz.SetFirstSchemeChoice(choosingPlayer, static_cast<int>(index));
        }
      }
      for (const Ref<runtime::Toggle>& toggle : factionToggles) {
        if (toggle->IsOn()) toggle->SetInteractable(false);
        toggle->SetIsOn(false);
      }
      // The first scheme stays taken for this player.
      const int first = dataController->blitz.GetFirstSchemeChoice(choosingPlayer);
      // If guild 2 was the first pick, toggle 2 stays locked during the second, so one player
      // cannot take the same guild twice. The range check covers a first choice that was never
      // stored.
      if (first >= 0 && first < std::ssize(factionToggles)) factionToggles[first]->SetInteractable(false);
      factionSelectReminderText->SetText(L::LT(factionSelectReminderStep2Key));
      continueButton->SetInteractable(false);
      prompt.State = SchemeState::FactionSelect2;
      // Going back is allowed only between the two picks; there it undoes the first step instead
      // of leaving the screen.
      prompt.canBack = true;
      break;
    }
    case SchemeState::FactionSelect2:
      finishPlayer(choosingPlayer);
      break;
  }
}

// Closes a player's turn after the second pick. TakeChoice also clears the toggles for the next
// player, EndTurn locks this player's button and decides about Continue, and the prompt returns to
// LeaderSelect, where either another player is picked or Continue leads on.
void ZephyrSchemeChoicePromptBehavior::finishPlayer(int player) {
  ZephyrSchemeChoicePrompt& prompt = *Prompt();
  const int second = TakeChoice(factionToggles);
  if (second >= 0) {
    dataController->blitz.SetSecondSchemeChoice(player, second);
  }
  allSchemesSelected = EndTurn(*anim, *leaderButtons.at(player), *continueButton, schemesSelected);
  choosingPlayer = -1;
  prompt.State = SchemeState::LeaderSelect;
  prompt.canBack = false;
  anim->SetBool(factionSelectParam, false);
}

void ZephyrSchemeChoicePromptBehavior::Event_ChooseLeader(int player) {
  ZephyrSchemeChoicePrompt& prompt = *Prompt();
  // Accepts a seat in play, and only between turns. A finished player is kept out by the button
  // that EndTurn locked, because this check does not consult schemesSelected.
  if (player < 0 || player >= dataController->playerCount || prompt.State != SchemeState::LeaderSelect)
    return;
  continueButton->SetInteractable(false);
  prompt.canBack = false;
  factionSelectReminderText->SetText(L::LT(factionSelectReminderStep1Key));
  leaderReminderImage->Load(PortraitOf(dataController->leaders.at(player)));
  // Frees the toggle that the previous player's first pick had locked. The lock is per player, so
  // two players may choose the same guild.
  for (const Ref<runtime::Toggle>& toggle : factionToggles) {
    toggle->SetInteractable(true);
  }
  // Marked at the start of the turn, not the end: EndTurn later reads this entry to tell whether
  // everyone is done. canBack is false from here until the first pick is confirmed.
  schemesSelected[player] = true;
  choosingPlayer = player;
  prompt.State = SchemeState::FactionSelect1;
  anim->SetBool(factionSelectParam, true);
}

void ZephyrSchemeChoicePromptBehavior::Event_ToggleFaction() {
  const SchemeState state = Prompt()->State;
  // Toggle changes outside the two picking states must not touch Continue, which at those times
  // depends on whether all players have finished.
  if (state != SchemeState::FactionSelect1 && state != SchemeState::FactionSelect2) return;
  continueButton->SetInteractable(AnyOn(factionToggles));
}

void ZephyrSchemeChoicePromptBehavior::Event_GoBack() {
  ZephyrSchemeChoicePrompt& prompt = *Prompt();
  // Back from the second pick reopens the first for the same player. The second choice is reset to
  // -1 and all toggles are unlocked and cleared; the stored first choice stays until the next
  // Continue overwrites it.
  if (prompt.State == SchemeState::FactionSelect2) {
    factionSelectReminderText->SetText(L::LT(factionSelectReminderStep1Key));
    prompt.State = SchemeState::FactionSelect1;
    allSchemesSelected = false;
    anim->SetBool(allChosenParam, false);
    dataController->blitz.SetSecondSchemeChoice(choosingPlayer, -1);
    prompt.canBack = false;
    for (const Ref<runtime::Toggle>& toggle : factionToggles) {
      toggle->SetInteractable(true);
      toggle->SetIsOn(false);
    }
    continueButton->SetInteractable(false);
    return;
  }
  // From any other state, back abandons the round and returns to the setup, whose Start resets the
  // stored choices.
  prompt.Dismiss();
  ShowScreen<ZephyrBlitzSetupPrompt>(prompt.HumanPlayers, prompt.RandomizePlayers, Expansion());
}

void ZephyrSchemeRevealPromptBehavior::Start() {
  const auto& data = Data();
  for (size_t slot = 0; slot < playerContainers.size(); ++slot) {
    const bool playing = static_cast<int>(slot) < data.playerCount;
    playerContainers[slot]->SetActive(playing);
    if (!playing) continue;
    const ZephyrLeaders leader = data.leaders.at(slot);
    playerImages[slot]->Load(PortraitOf(leader));
    playerNames[slot]->SetText(L::LT(NameKeyOf(leader)));
    const auto player = static_cast<int>(slot);
    // The first pick is drawn from the double set of sprites and the second from the single set,
    // so the order in which a player picked decides which picture is used. A missing pick shows
    // the favour.
    doubleSchemePlayerChoices[slot]->Load(
        GuildArt(factionSpritesDouble, data.blitz.GetFirstSchemeChoice(player)));
    singleSchemePlayerChoices[slot]->Load(
        GuildArt(factionSpritesSingle, data.blitz.GetSecondSchemeChoice(player)));
  }
}

void ZephyrSchemeRevealPromptBehavior::Event_Continue() {
  if (Prompt()->Resolved()) return;
  Prompt()->Dismiss();
  // The true tells the progression screen that the schemes have been revealed, which hides its
  // reveal button.
  ShowScreen<ZephyrBlitzProgressionPrompt>(true, Expansion());
}

void ZephyrShadowBackerChoicePromptBehavior::Start() {
  dataController = Data();
  ZephyrShadowBackerChoicePrompt& prompt = *Prompt();
  anim->SetBool(opponentSelectParam, false);
  const bool returned = prompt.State == ShadowBackerState::Return;
  // Same round as for the schemes, with schemesSelected here recording who has had their turn at
  // naming a backer.
  allSchemesSelected = BeginTurns(*anim, leaderButtons, schemesSelected, prompt.canBack, returned);
  for (size_t slot = 0; slot < opponentToggles.size(); ++slot) {
    const bool playing = static_cast<int>(slot) < dataController->playerCount;
    opponentToggles[slot]->sceneObject().SetActive(playing);
    if (playing) {
      // Each opponent toggle carries an avatar of its own, and its index is that player's seat.
      // That is why the index TakeChoice returns can be stored directly as the backed player.
      opponentToggles[slot]->GetComponent<ZephyrSchemeAvatar>()->Show(dataController->leaders.at(slot));
    }
  }
}

void ZephyrShadowBackerChoicePromptBehavior::Event_Continue() {
  ZephyrShadowBackerChoicePrompt& prompt = *Prompt();
  if (prompt.Resolved()) return;
  switch (prompt.State) {
    case ShadowBackerState::Announcement:
      prompt.State = ShadowBackerState::LeaderSelect;
      anim->SetBool(leaderSelectParam, true);
      continueButton->SetInteractable(false);
      break;
    case ShadowBackerState::LeaderSelect:
    case ShadowBackerState::Return:
      if (!allSchemesSelected) break;
      anim->SetBool(leaderSelectParam, false);
      Screen().AddPreviousPrompt(SharedPrompt());
      prompt.Dismiss();
      ShowScreen<ZephyrBlitzProgressionPrompt>(false, Expansion());
      break;
    // A single pick ends the turn, unlike the two picks for schemes. The stored value is read and
    // the toggles cleared first, and choosingPlayer is reset only after EndTurn has used it to
    // find the button.
    case ShadowBackerState::OpponentSelect: {
      if (const int backed = TakeChoice(opponentToggles); backed >= 0) {
        dataController->blitz.SetShadowBackerChoice(choosingPlayer, backed);
      }
      allSchemesSelected =
          EndTurn(*anim, *leaderButtons.at(choosingPlayer), *continueButton, schemesSelected);
      choosingPlayer = -1;
      prompt.State = ShadowBackerState::LeaderSelect;
      anim->SetBool(opponentSelectParam, false);
      break;
    }
  }
}

void ZephyrShadowBackerChoicePromptBehavior::Event_ChooseLeader(int player) {
  ZephyrShadowBackerChoicePrompt& prompt = *Prompt();
  if (player < 0 || player >= dataController->playerCount ||
      prompt.State != ShadowBackerState::LeaderSelect) {
    return;
  }
  continueButton->SetInteractable(false);
  // Nothing in this class raises canBack again after this, so going back is open only until the
  // first player has been picked.
  prompt.canBack = false;
  leaderReminderImage->Load(PortraitOf(dataController->leaders.at(player)));
  schemesSelected[player] = true;
  choosingPlayer = player;
  // Hides the chooser's own toggle so that nobody can back themselves: with three players and
  // player 1 choosing, toggles 0 and 2 remain. The whole row is recomputed each turn, which brings
  // back the toggle hidden for the previous player.
  for (size_t slot = 0; slot < opponentToggles.size(); ++slot) {
    const auto index = static_cast<int>(slot);
    opponentToggles[slot]->sceneObject().SetActive(index < dataController->playerCount && index != player);
  }
  prompt.State = ShadowBackerState::OpponentSelect;
  anim->SetBool(opponentSelectParam, true);
}

void ZephyrShadowBackerChoicePromptBehavior::Event_ToggleOpponent() {
  if (Prompt()->State != ShadowBackerState::OpponentSelect) return;
  continueButton->SetInteractable(AnyOn(opponentToggles));
}

void ZephyrShadowBackerChoicePromptBehavior::Event_GoBack() { GoBackFrom(*Prompt()); }

void ZephyrShadowBackerRevealPromptBehavior::Start() {
  dataController = Data();
  Prompt()->canBack = true;
  description->SetText(L::LT("zephyr.blitz.sbdescription"));
  continueButton->SetInteractable(false);
  continueLabel->SetText(L::LT("generic.continue"));
  // Up to three players share the three-player scale and size; four or more use the larger table's
  // values.
  const bool fourPlayers = dataController->playerCount > 3;
  playerLayout->SetLocalScale(fourPlayers ? fourPlayerScale : threePlayerScale);
  SetLaidOutSize(*playerLayout, fourPlayers ? fourPlayerWH : threePlayerWH);
  for (size_t slot = 0; slot < winnerAvatars.size(); ++slot) {
    const bool playing = static_cast<int>(slot) < dataController->playerCount;
    winnerAvatars[slot]->sceneObject().SetActive(playing);
    if (playing) winnerAvatars[slot]->Show(dataController->leaders.at(slot));
    winnerAvatars[slot]->selectionAnimator->SetBool(revealParam, false);
    winnerAvatars[slot]->selectionAnimator->SetBool(ZephyrSchemeAvatar::kDisabledParam, false);
    winnerAvatars[slot]->selectionAnimator->SetBool(ZephyrSchemeAvatar::kWinnerParam, false);
    // Backers and bonuses start hidden in every slot, used or not, and are switched on only by the
    // reveal in Event_Continue.
    backerImages[slot]->sceneObject().SetActive(false);
    singleScoreBonuses[slot]->SetActive(false);
    doubleScoreBonuses[slot]->SetActive(false);
  }
}

void ZephyrShadowBackerRevealPromptBehavior::Event_ToggleWinner() {
  // Once the state is Reveal, toggle changes are ignored, so clearing the winner toggles cannot
  // decide whether Continue is usable.
  if (Prompt()->State != RevealState::WinnerSelect) return;
  continueButton->SetInteractable(AnyOn(winnerToggles));
}

void ZephyrShadowBackerRevealPromptBehavior::Event_Continue() {
  ZephyrShadowBackerRevealPrompt& prompt = *Prompt();
  if (prompt.Resolved()) return;
  // Continue works twice on this screen. The first press confirms the winner and falls through to
  // the reveal; the second arrives here, ends the game in progress and goes to the landing screen.
  if (prompt.State == RevealState::Reveal) {
    dataController->EndGameInProgress();
    Screen().GotoGameLanding(false, SharedPrompt());
    return;
  }
  prompt.canBack = false;
  // The state changes before TakeChoice clears the toggles, so any toggle event raised by that is
  // dropped by Event_ToggleWinner.
  prompt.State = RevealState::Reveal;
  continueLabel->SetText(L::LT("zephyr.missions.button.gameover"));
  anim->SetBool(revealParam, true);
  const int winner = TakeChoice(winnerToggles);
  for (const Ref<runtime::Toggle>& toggle : winnerToggles) {
    toggle->SetInteractable(false);
  }
  // The toggles are off now, and the winner's place stays marked as the table chose it.
  if (winner >= 0 && winner < std::ssize(winnerAvatars)) {
    winnerAvatars[winner]->selectionAnimator->SetBool(ZephyrSchemeAvatar::kWinnerParam, true);
  }
  std::vector<int> correct;
  // Players are bounded by both the player count and the backer images, so each index is valid for
  // the slots that are filled in here.
  for (int player = 0; player < dataController->playerCount && player < std::ssize(backerImages); ++player) {
    const int backed = dataController->blitz.GetShadowBackerChoice(player);
    // A player's place has an animator of its own, which what it shows of the reveal follows.
    winnerAvatars[player]->selectionAnimator->SetBool(revealParam, true);
    backerImages[player]->sceneObject().SetActive(true);
    // Without a valid backed seat the image keeps whatever it had, since there is no portrait to
    // load.
    if (backed >= 0 && backed < std::ssize(dataController->leaders)) {
      backerImages[player]->Load(PortraitOf(dataController->leaders[backed]));
    }
    // Seats are compared with seats. If players 0, 1 and 2 backed 1, 2 and 1 and player 1 won,
    // correct becomes 0 and 2, and player 1 is shown as disabled for the wrong guess, though
    // marked as winner too.
    if (backed == winner) {
      correct.push_back(player);
    } else {
      winnerAvatars[player]->selectionAnimator->SetBool(ZephyrSchemeAvatar::kDisabledParam, true);
    }
  }
  description->SetText(L::LT(correct.empty()       ? "zephyr.blitz.scheme.backerReveal.none"
                             : correct.size() == 1 ? "zephyr.blitz.scheme.backerReveal.one"
                                                   : "zephyr.blitz.scheme.backerReveal.multiple"));
  // Every correct player gets the single bonus. A lone correct player gets the double one on top:
  // backing 1, 2 and 0 with winner 1 leaves only player 0, who then shows both.
  for (const int player : correct) {
    singleScoreBonuses[player]->SetActive(true);
  }
  if (correct.size() == 1) {
    doubleScoreBonuses[correct.front()]->SetActive(true);
  }
  // Unlocked regardless of the toggles, which are all off by now, because the next press has to
  // end the game.
  continueButton->SetInteractable(true);
}

void ZephyrShadowBackerRevealPromptBehavior::Event_GoBack() { GoBackFrom(*Prompt()); }

}  // namespace zephyr
