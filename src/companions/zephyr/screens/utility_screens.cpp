/*
 * Builds the pages that stand beside the game itself: help, settings, the look into a pile, the
 * question whether to resume, and the plain confirmations. Builders create a behaviour with its
 * page and connect the buttons to it, and for settings and confirmations they leave the common
 * contents to the shared Fill functions. AddUtilityPrompts enters the builders in the prompt table
 * under flavors, and RegisterUtilityScreens opens the prompts on sample games, where those flavors
 * decide which builder is used.
 */
#include "companions/framework/screens/scene.h"
#include "companions/framework/screens/shared_screens.h"
#include "companions/zephyr/deck/card_definitions.h"
#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/prompts/utility_behaviours.h"
#include "companions/zephyr/screens/look.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/zephyr.h"

namespace zephyr {
namespace {

using namespace theme;

constexpr float kQuestionWidth = 560;

/// `topic` names the page's texts: "zephyr.help.TOPIC.title" and its ".body".
SceneObject& BuildHelp(SceneObject& parent, std::string_view topic) {
  using Behaviour = ZephyrHelpPromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(
      parent, Popup(Key(fmt::format("zephyr.help.{}.title", topic)), kWidePopup));
  body.Text(Key(fmt::format("zephyr.help.{}.body", topic)));
  // No back button is added to this popup, so the back key is tied to Close and both end in
  // Event_Back.
  body.PressedByBackKey(body.Buttons().Primary("companions.close").Named("Close"))
      .OnClick(prompt, &Behaviour::Event_Back);
  return body.Root().Object();
}

SceneObject& BuildSettings(SceneObject& parent) {
  using Behaviour = ZephyrSettingsPromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Popup("companions.settings"));
  const Box churn = body.Column(4);
  prompt.concordChurnToggle = churn.Switch("zephyr.settings.churn")
                                  .Named("Churn")
                                  .OnChange(prompt, &Behaviour::Event_IncludeConcordChurn);
  churn.Caption("zephyr.settings.churn.note").Tinted(Tone::Muted);
  // The whole column goes into the list, so the switch and its note appear and disappear together.
  prompt.landingOnlyOptions.emplace_back(churn);
  // The shared settings are added after the churn switch and so come below it.
  companions::FillSettings(prompt, body);
  return body.Root().Object();
}

SceneObject& BuildInspectPile(SceneObject& parent) {
  using Behaviour = ZephyrInspectPilePromptBehavior;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, ScrollingPage("zephyr.inspect.title", 1100));
  // The keys start at the arrow rather than at Reshuffle, which would end the look at the pile; Down and Up
  // from it scroll through the cards.
  body.StartAt(body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack));
  prompt.reshuffleButton = body.Header()
                               .Secondary("zephyr.deck.reshuffle")
                               .WithIcon("shuffle")
                               .Named("Reshuffle")
                               .OnClick(prompt, &Behaviour::Event_Reshuffle);
  const Box column = UnderTitle(body);
  prompt.orderNote = column.Text().Tinted(Tone::Muted);
  prompt.emptyNotice = column.Lead("zephyr.inspect.empty").Tinted(Tone::Muted);
  const Box grid = column.Grid(MorrowCard::kTileSize, kSmallGap);
  // There is a slot for each card of the largest deck, so a pile up to that size fits without new
  // slots. They start hidden and hold nothing yet; the behaviour gets their transforms as places
  // for the cards.
  for (int slot = 0; slot < CardCatalog::kLargestDeck; ++slot) {
    const Box spot =
        grid.Stack().Size(MorrowCard::kTileSize.x, MorrowCard::kTileSize.y).Named("Slot").Hidden();
    prompt.cardSlots.emplace_back(spot.Object().transform());
  }
  return body.Root().Object();
}

SceneObject& BuildResume(SceneObject& parent) {
  using Behaviour = ZephyrResumeGamePromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Popup("zephyr.resume.title", kQuestionWidth));
  body.Lead("zephyr.resume.body");
  const Box buttons = body.Buttons();
  buttons.Secondary("zephyr.resume.clear").Named("Clear").OnClick(prompt, &Behaviour::Event_ClearGame);
  buttons.Primary("zephyr.resume.resume").Named("Resume").OnClick(prompt, &Behaviour::Event_ResumeGame);
  return body.Root().Object();
}

// Only the behaviour type and the width are settled here, and FillConfirm adds the contents.
// BuildConfirmOrCancel does the same with its own pair.
SceneObject& BuildConfirm(SceneObject& parent) {
  auto [prompt, body] = companions::Prompt<ZephyrConfirmPromptBehavior>(parent, Popup({}, kQuestionWidth));
  companions::FillConfirm(prompt, body);
  return body.Root().Object();
}

SceneObject& BuildConfirmOrCancel(SceneObject& parent) {
  auto [prompt, body] =
      companions::Prompt<ZephyrConfirmOrCancelPromptBehavior>(parent, Popup({}, kQuestionWidth));
  companions::FillConfirmOrCancel(prompt, body);
  return body.Root().Object();
}

}  // namespace

void AddUtilityPrompts(shell::PromptTable& table) {
  // The same word serves as the flavor and as the topic in the text keys, so a new topic needs its
  // texts under that exact name. The lambda keeps a bare pointer, which stays valid after the loop
  // because it points to a string literal.
  for (const char* topic : {"Scout", "Blitz", "Variants"}) {
    table.Add<ZephyrHelpPrompt>(
        [topic](SceneObject& parent) -> SceneObject& { return BuildHelp(parent, topic); }, {topic});
  }
  // General help is the entry without flavors. The settings and confirmation prompts are types
  // shared with other companions, so the Zephyr flavor marks these builders as the ones for this
  // game.
  table
      .Add<ZephyrHelpPrompt>([](SceneObject& parent) -> SceneObject& { return BuildHelp(parent, "General"); })
      .Add<SettingsPrompt>(BuildSettings, {"Zephyr"})
      .Add<ZephyrInspectPilePrompt>(BuildInspectPile)
      .Add<ZephyrResumeGamePrompt>(BuildResume)
      .Add<ConfirmPrompt>(BuildConfirm, {"Zephyr"})
      .Add<ConfirmOrCancelPrompt>(BuildConfirmOrCancel, {"Zephyr"});
}

void RegisterUtilityScreens() {
  // `make` is captured by value because the factory runs after this function has returned. Its
  // result may be any prompt type and is converted to PromptPtr here.
  const auto add = [](const std::string& name, auto make) {
    companions::RegisterPromptScreen("zephyr/" + name, BuildScene, [make] {
      SetUpSampleGame(ZephyrGameMode::TRIAD, 3, 3);
      return PromptPtr(make());
    });
  };
  for (const char* topic : {"General", "Scout", "Blitz", "Variants"}) {
    add(std::string("Help") + topic, [topic] { return std::make_shared<ZephyrHelpPrompt>(Flavors{topic}); });
  }
  add("Settings", [] { return std::make_shared<SettingsPrompt>(true, Flavors{"Zephyr"}); });
  add("ResumeGame", [] { return std::make_shared<ZephyrResumeGamePrompt>(Expansion()); });
  // The names differ from the types: Confirm opens the prompt with two answers, and Notice below
  // opens ConfirmPrompt with its single button.
  add("Confirm", [] {
    return std::make_shared<ConfirmOrCancelPrompt>("zephyr.leaveGame.title", "zephyr.leaveGame.body.noSave",
                                                   "zephyr.yes", "zephyr.no", Flavors{"Zephyr"});
  });
  add("Notice", [] {
    return std::make_shared<ConfirmPrompt>("zephyr.resume.title", "zephyr.resume.body", "companions.close",
                                           Flavors{"Zephyr"});
  });
  // This one opens the pile through Screen() as the game does, instead of making the prompt
  // directly. It needs a MorrowDeck in the scene, as FindOrThrow throws without one, and it lets a
  // frame pass between building the deck and showing it. The lambda captures nothing, so nothing
  // of its own can be lost while the routine waits.
  companions::RegisterAnimatedScreen("zephyr/InspectPile", BuildScene, []() -> Routine {
    SetUpSampleGame(ZephyrGameMode::Solo, 1);
    auto& deck = Finder::FindOrThrow<MorrowDeck>();
    deck.BuildDeck(1);
    co_yield NextFrame();
    Screen().InspectPile(deck.Deck(), false, true);
  });
}

}  // namespace zephyr
