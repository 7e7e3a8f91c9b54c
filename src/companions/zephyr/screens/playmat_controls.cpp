/*
 * Lays out the controls that go over the playmat, and sets up sample games for the registered
 * screens. BuildHud ties the buttons to the hud's handlers, in one bar at the top and one at the
 * bottom, and gives the hud the widgets it has to change later. ShowSampleTable fills in the
 * game's data and loads the deck before it opens the playmat, then draws twice.
 */
#include "companions/framework/screens/scene.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/playmat/piles.h"
#include "companions/zephyr/playmat/playmat_hud.h"
#include "companions/zephyr/screens/playmat.h"
#include "companions/zephyr/zephyr.h"
#include "runtime/audio/standard_sounds.h"

namespace zephyr {
namespace {

using namespace theme;
using Hud = ZephyrPlaymatHUDBehavior;
using PileType = ZephyrInspectablePile::PileType;

SceneObject& BuildHud(SceneObject& parent) {
  auto [hud, body] = companions::Prompt<Hud>(parent, Bare());
  const Box page = body.Column().Pad(kPageMargin, 12);

  const Box top = page.Row().Named("Top");
  body.PressedByBackKey(top.IconButton("arrow_back").Named("Back").Sound(runtime::Sounds::kBack))
      .OnClick(hud, &Hud::Event_ReturnToLanding);
  top.Title("zephyr.deck.title").Grow();
  hud.variantsButton =
      top.Quiet("zephyr.deck.variants").WithIcon("waves").OnClick(hud, &Hud::Event_ShowVariantRules);
  hud.verboseToggle = top.Switch("zephyr.deck.verbose").OnChange(hud, &Hud::Event_ToggleVerbose);
  top.IconButton("settings").Named("Settings").OnClick(hud, &Hud::Event_Settings);
  page.Spacer();

  const Box bottom = page.Row(12).Named("Bottom");
  // Keys and pads cannot tap a pile.
  const Box piles = bottom.Row().Grow();
  // The handler is called with the hud first, but Inspect needs just the pile.
  const auto inspect = [](Hud& /*hud*/, PileType pile) { ZephyrInspectablePile::Inspect(pile); };
  piles.Quiet("zephyr.deck.inspect").WithIcon("layers").OnClick(hud, inspect, PileType::Deck);
  piles.Quiet("zephyr.deck.inspectDiscard").WithIcon("history").OnClick(hud, inspect, PileType::Discard);
  hud.undoButton =
      bottom.Secondary("zephyr.deck.undo").WithIcon("undo").Large().OnClick(hud, &Hud::Event_Undo);
  const ButtonWidget draw = bottom.Primary().Named("Draw").Large().Width(270).OnClick(hud, &Hud::Event_Draw);
  // The button is made without words; the hud gets its label to fill in.
  hud.drawButtonText = draw.CaptionLabel();
  body.StartAt(draw);
  // Takes up spare width on the right as the piles' row does on the left, which keeps undo and
  // draw towards the middle.
  bottom.Row().Grow();
  return body.Root().Object();
}

/// A solo game with every reminder, in which this card is the second to be drawn.
Routine ShowSampleTable(int cardId) {
  auto& data = Data();
  auto& screen = Screen();
  auto& deck = Finder::FindOrThrow<MorrowDeck>();
  data.ExpansionLevel = ZephyrExpansionLevel::Tidefall;
  data.playerCount = 1;
  data.difficulty = kDifficultyCount - 1;
  // Cards are drawn from the end of the list: first 1, then cardId.
  deck.LoadDeck(1, {2, 3, 4, 5, 6, cardId, 1}, {7}, {});
  screen.GotoPlaymat();
  // Lets the controls appear before the first draw.
  co_yield WaitForSeconds(screen.delayToShowHUD + kShowSeconds);
  for (int draws = 0; draws < 2; ++draws) {
    deck.Draw();
    // Each draw has to finish before the next may start, and before the routine ends.
    co_yield WaitUntil([&screen] { return screen.readyForAction; });
  }
}

}  // namespace

void AddPlaymatPrompts(shell::PromptTable& table) { table.Add<ZephyrPlaymatHUD>(BuildHud); }

void RegisterPlaymatScreens() {
  const auto add = [](const std::string& name, const std::string& cardKey) {
    // Keeps its own copy of the key, since it runs after add has returned. The key must be in the
    // catalog and its design must have a copy, as both results are used unchecked.
    companions::RegisterAnimatedScreen("zephyr/" + name, BuildScene, [cardKey] {
      return ShowSampleTable(
          std::ranges::find(CardCatalog::Get().designs, cardKey, &CardDesign::key)->copies.front().id);
    });
  };
  add("Playmat", "concordHall");
  add("PlaymatChurn", "concordChurn");
  add("PlaymatReshuffle", "windTurns");
}

}  // namespace zephyr
