#include "companions/zephyr/deck/morrow_card.h"

#include <algorithm>
#include <span>

#include "foundation/text/l.h"
#include "foundation/util/list_util.h"
#include "runtime/core/random.h"

namespace zephyr {
namespace {

using runtime::Random;
using Cards = std::span<Ref<MorrowCard>>;

/// A new game's replace cards all lie among this many at the bottom.
constexpr std::size_t kLateCards = 20;
constexpr int kSortKeys = 100;
/// Only a pile from a damaged file can be so crowded with replace cards that this many tries fail.
constexpr int kMostTries = 10'000;

bool IsReplace(const Ref<MorrowCard>& card) { return card->IsReplaceCard(); }

void ShuffleByRandomKeys(Cards cards) {
  std::vector<std::pair<int, Ref<MorrowCard>>> keyed;
  for (const Ref<MorrowCard>& card : cards) {
    keyed.emplace_back(Random::Range(0, kSortKeys), card);
  }
  std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
  std::ranges::transform(keyed, cards.begin(), [](const auto& entry) { return entry.second; });
}

void SeparateReplaceCards(Cards cards) {
  const auto areBothReplace = [](const auto& lower, const auto& upper) {
    return IsReplace(lower) && IsReplace(upper);
  };
  for (int tries = 0; tries < kMostTries && std::ranges::adjacent_find(cards, areBothReplace) != cards.end();
       ++tries) {
    ShuffleByRandomKeys(cards);
  }
}

/// A plain card is preferred, so that no replace card is lifted out of its place.
void BuryReshuffleCard(MorrowPile& pile) {
  if (pile.empty() || !pile.back()->IsReshuffleCard()) return;
  std::vector<Ref<MorrowCard>*> plain;
  std::vector<Ref<MorrowCard>*> replace;
  for (Ref<MorrowCard>& card : pile) {
    if (!card->IsReshuffleCard()) {
      (IsReplace(card) ? replace : plain).push_back(&card);
    }
  }
  const auto& candidates = plain.empty() ? replace : plain;
  if (candidates.empty()) return;
  std::swap(pile.back(), *Utils::ListUtil::AtRandom(candidates));
}

}  // namespace

const std::string& MorrowCard::CardName() {
  if (cardName.empty()) {
    cardName = L::LT(cardKey);
  }
  return cardName;
}

bool MorrowCard::IsReplaceCard() const { return static_cast<bool>(GetComponent<ReplaceMorrow>()); }

bool MorrowCard::IsReshuffleCard() const { return static_cast<bool>(GetComponent<ReshuffleMorrow>()); }

void ShuffleCards(MorrowPile& pile, ShuffleKind kind) {
  Cards cards = pile;
  ShuffleByRandomKeys(cards);
  if (kind == ShuffleKind::InitialBuild) {
    std::ranges::stable_partition(cards, IsReplace);
    cards = cards.first(std::min(cards.size(), kLateCards));
    ShuffleByRandomKeys(cards);
  }
  SeparateReplaceCards(cards);
  BuryReshuffleCard(pile);
}

}  // namespace zephyr
