#pragma once

#include <array>
#include <string>
#include <vector>

#include "companions/zephyr/deck/morrow_card.h"

namespace runtime {
class Animator;
class Label;
}  // namespace runtime

namespace zephyr {

/// The card that picks two charters of the Concord row to be replaced, and shows which whenever it is
/// visible.
class ConcordChurn : public ReplaceMorrow {
 public:
  static constexpr int kRowLength = 5;
  /// Of the deck picture's animator, and of those of the two places picked.
  static constexpr const char* replaceAnimParam = "ReplaceCard";

  /// Places in the row, from 0; -1 until they are picked.
  int FirstRandom() const { return firstRandom; }
  int SecondRandom() const { return secondRandom; }

  /// Two different ones, the lower first.
  void Event_GeneratePicks();
  /// Keeps their order. For a place outside the row, both are picked anew.
  void SetPicks(int first, int second);
  /// For when another card is laid on this one.
  void HideDecoration();

  Ref<SceneObject> decorationContainer;
  Ref<runtime::Animator> deckAnimator;
  /// One for each place of the row.
  std::vector<Ref<runtime::Animator>> rowAnimators;
  /// May be left out.
  Ref<runtime::Label> instructionText;
  float prePlayDelay = 1;
  /// The instruction, with the names of the two places picked, the lower first.
  std::string instructionKey = "zephyr.card.concordChurn.body";
  /// The names of the places, in the order of the row.
  std::array<std::string, kRowLength> rowIndexKeys{
      "zephyr.card.concordChurn.first", "zephyr.card.concordChurn.second", "zephyr.card.concordChurn.third",
      "zephyr.card.concordChurn.fourth", "zephyr.card.concordChurn.fifth"};

 private:
  void OnEnable() override;
  void OnDisable() override { resetAnimation(); }

  void showPicks();
  void resetAnimation();
  Routine playAnimation();

  int firstRandom = -1;
  int secondRandom = -1;
  RoutineHandle playing;
};

}  // namespace zephyr
