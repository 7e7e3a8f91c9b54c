/*
 * Holds the running game's choices and converts them to and from its save file. `UsesDeck` decides
 * which half is written and restored: the deck with its rivals, or the round, the reminder and the
 * schedule. Saving overwrites fields of the model that was last read or written, and resuming
 * copies the choices back before it loads the deck or the schedule. Each playable level has a
 * schedule of its own, made on first use.
 */
#include "companions/zephyr/game/zephyr_data_controller.h"

#include <algorithm>

#include "companions/zephyr/deck/concord_churn.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "engine/files/paths.h"
#include "foundation/vocabulary.h"
#include "storage/settings/lodge_prefs.h"

namespace zephyr {
namespace {

using runtime::JsonDialect;

constexpr int kFirstVariantDifficulty = 2;

/// An empty entry is written as `MorrowCard::kNoCard`.
void SavePile(const MorrowPile& pile, std::vector<int>& ids, std::vector<ConcordChurnCardModel>& churns) {
  ids.clear();
  churns.clear();
  for (const Ref<MorrowCard>& card : pile) {
    if (const Ref<ConcordChurn> churn = card ? card->GetComponent<ConcordChurn>() : nullptr) {
      // The index is taken before the id is added, so it is the card's own: in a pile of 12, 30
      // and 7 where only 30 has a churn, it is 1.
      churns.push_back({static_cast<int>(ids.size()), churn->FirstRandom(), churn->SecondRandom()});
    }
    ids.push_back(card ? card->cardId : MorrowCard::kNoCard);
  }
}

ZephyrGameMode ModeFor(int playerCount) {
  if (playerCount == 1) return ZephyrGameMode::Solo;
  return playerCount == 2 ? ZephyrGameMode::TwoPlayer : ZephyrGameMode::TRIAD;
}

}  // namespace

void ZephyrDataController::Start() {
  modelPath = Paths::AppDataPath(std::string("savedgames/") + modelFileName);
  difficulty = std::clamp(LodgePrefs().ZephyrDifficulty.Get(), 0, kDifficultyCount - 1);
  morrowDeck = Finder::FindOrThrow<MorrowDeck>();
  DataController::Start();
}

ScheduleController& ZephyrDataController::Schedule() {
  const ZephyrExpansionLevel level = PlayableLevel(ExpansionLevel);
  // Made once per level and then reused; references into the map stay valid as other levels are
  // added. An unplayable level shares the schedule of `Base`.
  return schedules.try_emplace(level, SchedulePools::Get(), level).first->second;
}

std::string ZephyrDataController::GameModePromptFlavor() const {
  switch (GameMode) {
    case ZephyrGameMode::Solo:
    case ZephyrGameMode::TwoPlayer:
      return "";
    case ZephyrGameMode::TRIAD:
      return "Scout";
    case ZephyrGameMode::Blitz:
      return "Blitz";
  }
  throw OutOfRangeException("No game mode has been chosen.");
}

bool ZephyrDataController::PlaysVariants() const {
  return Includes(ZephyrExpansionLevel::Tidefall) && difficulty >= kFirstVariantDifficulty;
}

bool ZephyrDataController::CanResume() const {
  return GameProgessExistsOnDisk() && model && model->expansionLevel == ExpansionLevel;
}

bool ZephyrDataController::HoldsOtherGame() const {
  return GameProgessExistsOnDisk() && model && model->expansionLevel != ExpansionLevel;
}

void ZephyrDataController::jsonToModel(const std::optional<std::string>& json) {
  // Emptied first and set only after Validate, so input that makes it throw leaves no model
  // behind.
  model.reset();
  if (!json) return;
  const ZephyrModel read = runtime::ReadJson<ZephyrModel>(*json, JsonDialect::Fields).value_or(ZephyrModel());
  read.Validate();
  model = read;
}

std::string ZephyrDataController::modelToJson() {
  // The last model is reused, because saveDeck may leave its piles as they are.
  ZephyrModel& saved = model ? *model : model.emplace();
  saved.expansionLevel = ExpansionLevel;
  saved.cofferEnabled = COFFEREnabled;
  saved.playerCount = playerCount;
  if (saved.UsesDeck()) {
    saveDeck(saved);
  } else {
    saved.currentRound = currentRound;
    saved.activeReminder = activeReminder;
    saved.leaders = leaders;
    Schedule().SaveSchedule(saved);
    Schedule().SaveEventCompletions(saved);
  }
  return runtime::WriteJson(saved, JsonDialect::Fields, runtime::JsonLayout::Pretty);
}

void ZephyrDataController::saveDeck(ZephyrModel& saved) const {
  const Ref<MorrowCard> extra = morrowDeck->ExtraCardToSave();
  // With 30 cards defined, 24 in the deck, 3 discarded, 2 boxed and 1 face up make 30 and are
  // saved. With one card lifted and another still landing, `extra` covers just one of them, which
  // gives 29.
  const auto held = std::ssize(morrowDeck->Deck()) + std::ssize(morrowDeck->Discard()) +
                    std::ssize(morrowDeck->Box()) + (extra ? 1 : 0);
  // While a card is between two places, the file keeps the piles as they last were.
  if (held < morrowDeck->GetDeckDefinition(playerCount).CardCount()) return;

  saved.topCardsKnown = topCardsKnown;
  saved.leaders = leaders;
  saved.rivals = rivals;
  saved.box = morrowDeck->Box();
  // A copy, so that the deck in play does not gain the extra card. Without one, the added entry is
  // empty.
  MorrowPile deck = morrowDeck->Deck();
  deck.push_back(extra);
  SavePile(deck, saved.deck, saved.deckChurn);
  SavePile(morrowDeck->Discard(), saved.discard, saved.discardChurn);
  // The face-up card returns on top of the deck, and asks for its reshuffle when it is drawn again.
  saved.needReshuffle = false;
}

// Needs a model, or `value()` throws. `ExpansionLevel` is not restored, since CanResume holds only
// when it already equals the saved one; the schedule below is chosen by it.
void ZephyrDataController::prepareResumeGameInProgress() {
  // A copy, because building a fresh deck saves.
  const ZephyrModel saved = model.value();
  COFFEREnabled = saved.cofferEnabled;
  playerCount = saved.playerCount;
  GameMode = ModeFor(playerCount);
  leaders = saved.leaders;
  if (saved.UsesDeck()) {
    resumeDeck(saved);
    return;
  }
  currentRound = saved.currentRound;
  activeReminder = saved.activeReminder;
  Schedule().LoadSchedule(saved);
  Schedule().LoadEventCompletion(saved);
}

void ZephyrDataController::resumeDeck(const ZephyrModel& saved) {
  // Set before the deck, since BuildDeck saves, and saveDeck writes the known cards, leaders and
  // rivals as they stand by then.
  needReshuffle = saved.needReshuffle;
  topCardsKnown = saved.topCardsKnown;
  rivals = saved.rivals;
  if (morrowDeck->GetDeckDefinition(playerCount).IsCoveredBy({saved.deck, saved.discard, saved.box})) {
    morrowDeck->LoadDeck(playerCount, saved.deck, saved.discard, saved.box);
  } else {
    Log::Warning("The saved deck lacks some of its cards, so a new one is built.", this);
    morrowDeck->BuildDeck(playerCount);
  }
  morrowDeck->LoadConcordChurn(saved.deckChurn, saved.discardChurn);
}

void ZephyrDataController::EndGameInProgress() {
  bool deleted = false;
  runtime::RunLogged(
      [&] {
        DeleteGameInProgressFromDisk();
        deleted = true;
      },
      this);
  if (deleted) return;
  // The file is left as the disk keeps it, and the game as it was loaded from it is forgotten instead.
  model.reset();
  deleteGameInProgressFromDisk();
}

// Touches no file itself: it resets the round, the reminder and the schedule of the current level.
// Leaders, player count and the deck's fields keep their values.
void ZephyrDataController::deleteGameInProgressFromDisk() {
  currentRound = 0;
  activeReminder.clear();
  Schedule().ClearSchedule();
}

}  // namespace zephyr
