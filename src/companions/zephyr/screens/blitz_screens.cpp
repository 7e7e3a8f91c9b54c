/*
 * Builds the prompts of the blitz mode and registers sample screens for them. A Build function
 * lays out the widgets, ties their clicks and changes to the events of a prompt behaviour, and
 * stores in that behaviour whatever it has to reach later. What shows at a given moment is mostly
 * left to named parameters, so the builders lay out all stages at once and take no player count or
 * game state. AddBlitzPrompts pairs the prompt types with their builders, and RegisterBlitzScreens
 * supplies a sample game with choices already made.
 */
#include <algorithm>

#include "companions/framework/screens/scene.h"
#include "companions/zephyr/blitz/blitz.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/zephyr.h"

namespace zephyr {
namespace {

using namespace theme;

constexpr float kAvatarPortrait = 80;
// Each step needs a title and a body text under its own number, so a higher count needs new texts
// as well.
constexpr int kBlitzSteps = 4;
/// The width of a player's place on the reveal of the backers, and the height of the band of places, which
/// holds a place with both bonuses.
constexpr float kRevealPlace = 168;
constexpr float kRevealBand = 230;
// Enlarges the row of three places. It also enters the size of the room kept for them, so that the
// larger row still fits.
constexpr float kThreePlacesScale = 1.15F;

/// A player's place on a button or toggle.
ZephyrSchemeAvatar& AddAvatar(Box tile) {
  // The component sits on the tile itself, beside the animator that it is given, so button and
  // avatar are one object.
  auto& avatar = tile.Add<ZephyrSchemeAvatar>();
  avatar.selectionAnimator = tile.Animated();
  avatar.avatarImage = AddPortrait(tile, kAvatarPortrait);
  avatar.avatarName = tile.Strong().OneLine().ShrinksTo(12);
  // The parameter is named by the scheme prompt, but the backer prompts build their places here
  // too, so the mark answers to the same name there.
  tile.Icon("task_alt").Tinted(Tone::Good).ShownWhen(ZephyrSchemeChoicePromptBehavior::factionsSetParam);
  return avatar;
}

// Works for any behaviour that has Event_ChooseLeader and a leaderButtons list. The position in
// that list is the player's index.
template <class Behaviour>
void AddPlayerButtons(Box parent, Behaviour& prompt) {
  // The places of the players who have chosen grow by their mark, and all of them start level.
  const Box row = parent.Row(kSmallGap).Align(Anchor::UpperLeft);
  // Makes places for the largest game, since the number of players is not known here.
  for (int player = 0; player < kMostPlayers; ++player) {
    const ButtonWidget tile = row.CardButton().Pad(10).Gap(4).MaxWidth(170).Centered().Named("Player");
    // Binds the player's index to the click, so that one handler serves all the buttons.
    tile.OnClick(prompt, &Behaviour::Event_ChooseLeader, player);
    prompt.leaderButtons.emplace_back(AddAvatar(tile));
  }
}

/// What a choice shows once its player is known: the page, and the row that begins with that player.
struct SecondStage {
  // The caller adds the choices of the second stage here, below the row of the player.
  Box page;
  // Already holds the portrait, so whatever the caller adds comes after it.
  Box who;
};

/// A choice that begins with the player who makes it: the back button, the lead that shows until a player is
/// being picked, and the players' buttons, which give way to the second stage while `chosenParam` is set.
template <class Behaviour>
SecondStage AddLeaderFirst(const shell::ScreenBody& body, Behaviour& prompt, std::string_view lead,
                           std::string_view chosenParam) {
  prompt.anim = body.Animator();
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_GoBack);
  const Box step = UnderTitle(body);
  // Hidden by the same parameter that shows the column below, so the lead and the picking never
  // stand together.
  step.Lead(lead).HiddenWhen(Behaviour::leaderSelectParam);

  const Box choosing = step.Column(kGap).ShownWhen(Behaviour::leaderSelectParam);
  const Box players = choosing.Column(kGap).HiddenWhen(chosenParam);
  // Only the request goes away once all have chosen. The buttons are not tied to that parameter
  // and stay.
  players.Text("zephyr.blitz.scheme.pickPlayer").Tinted(Tone::Muted).HiddenWhen(Behaviour::allChosenParam);
  AddPlayerButtons(players, prompt);

  // The opposite test to that of the players' column, so exactly one of the two stages shows while
  // picking.
  const Box page = choosing.Column(kGap).ShownWhen(chosenParam);
  const Box who = page.Row(kGap);
  prompt.leaderReminderImage = AddPortrait(who, kAvatarPortrait);
  return {page, who};
}

// Builds the pages of all steps at once, and stepParam selects the one that shows. Next and Back
// therefore only report to the behaviour and rebuild nothing.
SceneObject& BuildBlitzSetup(SceneObject& parent) {
  using Behaviour = ZephyrBlitzSetupPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.setup.title", kWidePopup));
  prompt.anim = body.Animator();
  // Gives the behaviour the same count that the loop below uses, so that it cannot step past the
  // last page.
  prompt.maxStep = kBlitzSteps;
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  body.Header().IconButton("help").Named("Help").OnClick(prompt, &Behaviour::Event_Help);
  const Box steps = UnderTitle(body);
  // Steps count from 1, in the parameter as in the text keys.
  for (int step = 1; step <= kBlitzSteps; ++step) {
    const Box page = steps.Column(kGap).ShownWhen(Equals(Behaviour::stepParam, step));
    page.Caption(Markup(L::LT("zephyr.blitz.setup.stepOf", step, kBlitzSteps))).Tinted(Tone::Muted);
    // The cast keeps this from being a division of integers: step 2 of 4 gives 0.5, where 2 / 4
    // would give 0 for every step but the last.
    page.Progress(static_cast<float>(step) / kBlitzSteps);
    page.Heading(Key(fmt::format("zephyr.blitz.setup.step{}.title", step)));
    page.Lead(Key(fmt::format("zephyr.blitz.setup.step{}.body", step)));
  }
  body.StartAt(
      body.Buttons().Primary("zephyr.next").Named("Next").OnClick(prompt, &Behaviour::Event_Continue));
  return body.Root().Object();
}

// Adds the guild toggles as the second stage of the shared layout: a player is picked first, and
// factionSelectParam then swaps the players' buttons for the guilds.
SceneObject& BuildSchemeChoice(SceneObject& parent) {
  using Behaviour = ZephyrSchemeChoicePromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.scheme.title", kWidePopup));
  const auto [factions, who] =
      AddLeaderFirst(body, prompt, "zephyr.blitz.scheme.body", Behaviour::factionSelectParam);
  // Created without a text and handed to the prompt, unlike the fixed line in the backer choice.
  prompt.factionSelectReminderText = who.Lead().Grow();
  const Box guilds = factions.Row(kSmallGap);
  // The toggles are added in the order of kGuilds, so a position in factionToggles stands for the
  // guild at the same position there.
  for (const Symbol guild : kGuilds) {
    const ToggleWidget toggle = guilds.CardToggle().Pad(8).Gap(4).Width(150).Centered().Named("Guild");
    toggle.Art(ArtOf(guild)).Size(56, 56);
    toggle.Strong(Key(NameKeyOf(guild))).OneLine().ShrinksTo(12);
    prompt.factionToggles.emplace_back(toggle.OnChange(prompt, &Behaviour::Event_ToggleFaction));
  }
  prompt.continueButton = AddContinue(body, prompt);
  // Comes after both stages are built, because it needs the filled lists: the screen opens on
  // Continue or on a choice, and either the players or the guilds may be the ones showing.
  StartAtButtonOrFirstChoice(body, prompt.continueButton,
                             {SelectablesOf(prompt.leaderButtons), SelectablesOf(prompt.factionToggles)});
  return body.Root().Object();
}

// Fills several lists in the same loop, so that one index means the same player in all of them. An
// element added for some players but not for others would shift the rest.
SceneObject& BuildSchemeReveal(SceneObject& parent) {
  using Behaviour = ZephyrSchemeRevealPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.reveal.title", kWidePopup));
  body.Lead("zephyr.blitz.reveal.body");
  const Box row = body.Row(kGap);
  for (int player = 0; player < kMostPlayers; ++player) {
    const Box container = row.Card().Width(170).Named("Player");
    const Box top = container.Column(4).Centered();
    prompt.playerImages.emplace_back(AddPortrait(top, kAvatarPortrait));
    prompt.playerNames.emplace_back(top.Strong().OneLine().ShrinksTo(12));
    const Box schemes = container.Row(kSmallGap).Centered();
    const Box twice = schemes.Column(2).Centered();
    // Drawn larger than the single scheme, 48 against 40, and left without a picture, which the
    // prompt supplies.
    prompt.doubleSchemePlayerChoices.emplace_back(twice.Art().Size(48, 48));
    twice.Caption("zephyr.blitz.reveal.double");
    const Box once = schemes.Column(2).Centered();
    prompt.singleSchemePlayerChoices.emplace_back(once.Art().Size(40, 40));
    once.Caption("zephyr.blitz.reveal.single");
    // The whole card, so that the prompt can deal with a player's place as one object.
    prompt.playerContainers.emplace_back(container);
  }
  // Both lists hold the same pictures in the order of kGuilds. The difference in size comes from
  // the images above and not from the sprites.
  for (const Symbol guild : kGuilds) {
    prompt.factionSpritesDouble.push_back(ArtOf(guild));
    prompt.factionSpritesSingle.push_back(ArtOf(guild));
  }
  body.StartAt(AddContinue(body, prompt));
  return body.Root().Object();
}

// Has the same two stages as the scheme choice, but the second one offers players instead of
// guilds.
SceneObject& BuildBackerChoice(SceneObject& parent) {
  using Behaviour = ZephyrShadowBackerChoicePromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.backer.title", kWidePopup));
  const auto [opponents, who] =
      AddLeaderFirst(body, prompt, "zephyr.blitz.backer.body", Behaviour::opponentSelectParam);
  who.Lead("zephyr.blitz.backer.pick").Grow();
  const Box row = opponents.Row(kSmallGap);
  // Includes a toggle for the player who is choosing, because that player is known only once the
  // prompt runs. The position in opponentToggles is again the player's index.
  for (int player = 0; player < kMostPlayers; ++player) {
    const ToggleWidget toggle = row.CardToggle().Pad(10).Gap(4).MaxWidth(170).Centered().Named("Opponent");
    AddAvatar(toggle);
    prompt.opponentToggles.emplace_back(toggle.OnChange(prompt, &Behaviour::Event_ToggleOpponent));
  }
  prompt.continueButton = AddContinue(body, prompt);
  StartAtButtonOrFirstChoice(body, prompt.continueButton,
                             {SelectablesOf(prompt.leaderButtons), SelectablesOf(prompt.opponentToggles)});
  return body.Root().Object();
}

// Lays out one row of places that serves both stages: first the winner is marked on the toggles,
// then revealParam brings out the backers in the same places. The prompt receives the sizes for
// three and for four places, and the row to apply them to.
SceneObject& BuildBackerReveal(SceneObject& parent) {
  using Behaviour = ZephyrShadowBackerRevealPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.backerReveal.title", kWidePopup));
  prompt.anim = body.Animator();
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_GoBack);
  const Box step = UnderTitle(body);
  prompt.description = step.Lead().Named("Description");
  // The places of the correct backers grow by their bonuses, and all of them start level, in a band as tall
  // as the tallest of them, so that nothing moves when the backers are revealed. Three places are drawn
  // larger, from the top of the room that the band keeps for them.
  const auto bandOf = [](int places) {
    // The gaps lie between the places, so there is one fewer of them: three places take 3 * 168 =
    // 504 and two gaps.
    return Vector2(places * kRevealPlace + (places - 1) * kSmallGap, kRevealBand);
  };
  prompt.threePlayerWH = bandOf(3);
  prompt.fourPlayerWH = bandOf(kMostPlayers);
  prompt.threePlayerScale = Vector3(kThreePlacesScale, kThreePlacesScale, 1);
  // Wide enough for whichever row is wider, four places at normal size or three enlarged ones, and
  // 230 * 1.15 = 264.5 high. The room keeps this size whichever row is drawn.
  const Box room =
      step.Row().Size(std::max(prompt.fourPlayerWH.x, prompt.threePlayerWH.x * kThreePlacesScale),
                      kRevealBand * kThreePlacesScale);
  const Box row = room.Row(kSmallGap).Align(Anchor::UpperLeft).Pin(Anchor::UpperLeft);
  // Starts at the size for the full number of places, matching the toggles that are added below.
  row.Size(prompt.fourPlayerWH.x, prompt.fourPlayerWH.y);
  prompt.playerLayout = row;
  for (int player = 0; player < kMostPlayers; ++player) {
    // The reveal switches the toggles off, and they hold what it shows.
    const ToggleWidget toggle =
        row.CardToggle().Pad(10).Gap(4).Width(kRevealPlace).Centered().Named("Winner").ClearWhileDisabled();
    prompt.winnerAvatars.emplace_back(AddAvatar(toggle));
    // Ties the chosen look to the avatar's winner parameter.
    toggle.ChosenWhen(ZephyrSchemeAvatar::kWinnerParam);
    // Holds the portrait of the backed player and the mark, so neither can show before the reveal.
    const Box backed = toggle.Row(4).Centered().ShownWhen(Behaviour::revealParam);
    backed.Caption("zephyr.blitz.backerReveal.backed");
    prompt.backerImages.emplace_back(AddPortrait(backed, 40));
    // Whether that was the winner, in a mark and in words.
    constexpr const char* wrong = ZephyrSchemeAvatar::kDisabledParam;
    // The two marks test the same parameter in opposite ways, so one of them shows whenever the
    // row does.
    backed.Icon("check_circle").Named("Right").Tinted(Tone::Good).HiddenWhen(wrong);
    backed.Icon("cancel").Named("Wrong").Tinted(Tone::Bad).ShownWhen(wrong);
    // Stands on the toggle and not in the row of the backer, so it depends on this parameter alone
    // and not on revealParam.
    toggle.Badge("zephyr.blitz.backerReveal.wrong", Tone::Bad).ShownWhen(wrong);
    // The two bonuses get no condition here. The prompt holds them and decides which of them a
    // place shows.
    prompt.singleScoreBonuses.emplace_back(toggle.Badge("zephyr.blitz.backerReveal.single", Tone::Good));
    prompt.doubleScoreBonuses.emplace_back(toggle.Badge("zephyr.blitz.backerReveal.double", Tone::Accent));
    prompt.winnerToggles.emplace_back(toggle.OnChange(prompt, &Behaviour::Event_ToggleWinner));
    // The table names the winner first, and Continue waits for it.
    body.StartAt(toggle);
  }
  const ButtonWidget next =
      body.Buttons().Primary().Named("Continue").OnClick(prompt, &Behaviour::Event_Continue);
  prompt.continueButton = next;
  // The button is made without a caption, so the prompt gets the label to write it.
  prompt.continueLabel = next.CaptionLabel();
  body.StartAt(next);
  // Has to follow the loop and the creation of the button, as it links the finished list of
  // toggles to Continue.
  LeadDownTo(SelectablesOf(prompt.winnerToggles), {next});
  return body.Root().Object();
}

// Offers two ways on, revealing the factions or ending the game, and opens on the second. Only the
// reveal button is handed to the prompt, which can then change it.
SceneObject& BuildProgression(SceneObject& parent) {
  using Behaviour = ZephyrBlitzProgressionPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.blitz.progress.title", kWidePopup));
  body.Header().IconButton("help").Named("Help").OnClick(prompt, &Behaviour::Event_Help);
  const Box row = body.Row(kWideGap);
  row.Art("art/zephyr/cards/galeGap").Size(140, 140).Rounded(kControlRadius);
  row.Lead("zephyr.blitz.progress.body").Grow();
  const Box buttons = body.Buttons();
  prompt.revealFactionsButton = buttons.Secondary("zephyr.blitz.progress.reveal")
                                    .Named("Reveal")
                                    .OnClick(prompt, &Behaviour::Event_RevealFactions);
  body.StartAt(buttons.Primary("zephyr.missions.button.gameover")
                   .Named("GameOver")
                   .OnClick(prompt, &Behaviour::Event_GameOver));
  return body.Root().Object();
}

}  // namespace

// Pairs each prompt type with the function that builds its scene. A new blitz prompt needs an
// entry here as well as a builder.
void AddBlitzPrompts(shell::PromptTable& table) {
  table.Add<ZephyrBlitzSetupPrompt>(BuildBlitzSetup)
      .Add<ZephyrSchemeChoicePrompt>(BuildSchemeChoice)
      .Add<ZephyrSchemeRevealPrompt>(BuildSchemeReveal)
      .Add<ZephyrShadowBackerChoicePrompt>(BuildBackerChoice)
      .Add<ZephyrShadowBackerRevealPrompt>(BuildBackerReveal)
      .Add<ZephyrBlitzProgressionPrompt>(BuildProgression);
}

// Registers the screens under "zephyr/" with a sample blitz game behind them, so that a prompt has
// choices to show without a game having been played.
void RegisterBlitzScreens() {
  const auto add = [](const std::string& name, auto make, int players = kMostPlayers) {
    // Captures copies, so the callback does not depend on the variables of this function.
    companions::RegisterPromptScreen("zephyr/" + name, BuildScene, [make, players] {
      SetUpSampleGame(ZephyrGameMode::Blitz, players);
      auto& blitz = Data().blitz;
      // Must come before the setters: they use at(), which throws until the lists have an entry
      // for each player.
      blitz.ResetChoices(players);
      for (int player = 0; player < players; ++player) {
        blitz.SetFirstSchemeChoice(player, player);
        // Wraps round at the last player. With four players, player 3 gets 3, 0 and 1; with three,
        // player 2 gets 2, 0 and 1. In both cases the backer value differs from the player's own
        // index.
        blitz.SetSecondSchemeChoice(player, (player + 1) % players);
        blitz.SetShadowBackerChoice(player, (player + 2) % players);
      }
      // The makers return pointers to different prompt types, and this brings them to the one type
      // that the callback returns.
      return PromptPtr(make());
    });
  };
  add("BlitzSetup", [] { return std::make_shared<ZephyrBlitzSetupPrompt>(4, false, Expansion()); });
  add("SchemeChoice", [] { return std::make_shared<ZephyrSchemeChoicePrompt>(4, false, Expansion()); });
  add("SchemeReveal", [] { return std::make_shared<ZephyrSchemeRevealPrompt>(Expansion()); });
  add("ShadowBackerChoice", [] { return std::make_shared<ZephyrShadowBackerChoicePrompt>(Expansion()); });
  add("ShadowBackerReveal", [] { return std::make_shared<ZephyrShadowBackerRevealPrompt>(Expansion()); });
  // The same prompt with three players, so that the enlarged row has a screen besides the one for
  // the largest game.
  add(
      "ShadowBackerRevealThree", [] { return std::make_shared<ZephyrShadowBackerRevealPrompt>(Expansion()); },
      3);
  add("BlitzProgression", [] { return std::make_shared<ZephyrBlitzProgressionPrompt>(false, Expansion()); });
}

}  // namespace zephyr
