#pragma once

#include <optional>
#include <string>

#include "companions/zephyr/prompts/table_prompts.h"

namespace runtime {
class Button;
class Label;
class Toggle;
}  // namespace runtime

namespace zephyr {

class MorrowDeck;
class ZephyrDataController;
class ZephyrScreenController;

class ZephyrPlaymatHUDBehavior : public PromptBehaviour<ZephyrPlaymatHUD> {
 public:
  void Event_Draw();
  void Event_Undo();
  /// While a card moves, the switch springs back.
  void Event_ToggleVerbose();
  /// The saved game stays, to be resumed.
  void Event_ReturnToLanding();
  void Event_Settings();
  void Event_ShowVariantRules();

  Ref<runtime::Toggle> verboseToggle;
  Ref<runtime::Label> drawButtonText;
  Ref<runtime::Button> undoButton;
  Ref<SceneObject> variantsButton;
  /// The draw button's label, and its label while a reshuffle is due.
  std::string drawKey = "zephyr.deck.draw";
  std::string reshuffleAndDrawKey = "zephyr.deck.reshuffleAndDraw";

 private:
  void initialize() override;
  void Update() override;

  Ref<ZephyrDataController> dataController;
  Ref<ZephyrScreenController> screenController;
  Ref<MorrowDeck> morrowDeck;
  std::optional<bool> showsReshuffle;
};

}  // namespace zephyr
