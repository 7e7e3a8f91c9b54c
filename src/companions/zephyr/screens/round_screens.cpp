/*
 * Builds the pages that players see in the course of a round and hands each one to a behaviour
 * that runs it. A builder creates the behaviour and the page together, lays out the widgets and
 * stores references to the changeable ones in the behaviour's fields, while clicks go back to its
 * Event_ methods. A builder receives only the parent object, so it cannot know what the round has
 * drawn: it makes widgets for the whole schedule pool or the largest table, and the behaviour
 * picks among them by index or by animator parameters. AddRoundPrompts ties the builders to prompt
 * types, and RegisterRoundScreens opens the same prompts on sample games.
 */
#include "companions/framework/screens/scene.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/rounds/announcements.h"
#include "companions/zephyr/rounds/auction.h"
#include "companions/zephyr/rounds/events.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/zephyr.h"

namespace zephyr {
namespace {

using namespace theme;

constexpr float kSmallPortrait = 72;
constexpr float kSymbolSize = 40;

// The builders below keep the addresses of definitions inside these pools, so the pools must
// outlive the screens and their elements must not move while a screen exists.
const SchedulePools& Pools() { return SchedulePools::Get(); }

// Lays out both forms of the page at once, with the parts of the last round hidden. The two
// Continue buttons share Event_Continue and the two game-over buttons share Event_GameOver, so the
// forms differ in the look and place of the buttons and not in what a press does.
SceneObject& BuildScout(SceneObject& parent) {
  using Behaviour = ZephyrScoutPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.scout.title", kWidePopup));
  body.Header().IconButton("help").Named("Help").OnClick(prompt, &Behaviour::Event_Help);
  prompt.roundText = body.Display().Named("Round");
  // Only the last round, which has no scout left, has instructions in its place.
  prompt.instructionsText = body.Lead().Named("Instructions").Hidden();
  const Box scout = body.Card().Named("Scout");
  const Box row = scout.Row(kWideGap);
  row.Art("art/zephyr/cards/lanternSpire").Size(96, 96).Rounded(kControlRadius);
  row.Text("zephyr.scout.body").Grow();
  prompt.scout = scout;
  const Box buttons = body.Buttons();
  prompt.gameOver = buttons.Danger("zephyr.missions.button.gameover")
                        .Named("GameOver")
                        .OnClick(prompt, &Behaviour::Event_GameOver);
  prompt.subcommitteesButton = buttons.Secondary("zephyr.scout.subcommittees")
                                   .Named("Subcommittees")
                                   .OnClick(prompt, &Behaviour::Event_ShowSubcommittees);
  const ButtonWidget lastRoundContinue = buttons.Secondary("zephyr.continue")
                                             .Named("LastRoundContinue")
                                             .OnClick(prompt, &Behaviour::Event_Continue)
                                             .Hidden();
  prompt.lastRoundContinue = lastRoundContinue.Object();
  const ButtonWidget next =
      buttons.Primary("zephyr.scout.begin").Named("Continue").OnClick(prompt, &Behaviour::Event_Continue);
  prompt.continueButton = next.Object();
  const ButtonWidget lastRoundGameOver = buttons.Primary("zephyr.missions.button.gameover")
                                             .Named("LastRoundGameOver")
                                             .OnClick(prompt, &Behaviour::Event_GameOver)
                                             .Hidden();
  prompt.lastRoundGameOver = lastRoundGameOver.Object();
  // On the main button, whichever of the two the round shows.
  body.StartAt(lastRoundGameOver);
  body.StartAt(next);
  return body.Root().Object();
}

// `isSelection` changes only the title and the body text. The grid, the reminder and the buttons
// are the same in both forms, so the behaviour has to know for itself whether a press on a
// subcommittee counts as a choice.
SceneObject& BuildSubcommittees(SceneObject& parent, bool isSelection) {
  using Behaviour = ZephyrSubcommitteeAnnouncementPromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(
      parent, ScrollingPage(isSelection ? "zephyr.subcommittees.selectTitle" : "zephyr.subcommittees.title",
                            kWidePopup));
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_Back);
  body.Header().IconButton("help").Named("Help").OnClick(prompt, &Behaviour::Event_Help);
  const Box step = UnderTitle(body);
  step.Text(isSelection ? "zephyr.subcommittees.selectBody" : "zephyr.subcommittees.body")
      .Tinted(Tone::Muted);

  const Box reminder = step.Card().Named("Reminder").Outlined(Tone::Accent, 2);
  const Box reminderRow = reminder.Row(kGap);
  prompt.reminderImage = reminderRow.Art(ArtOf(Symbol::Coin)).Size(kSymbolSize, kSymbolSize);
  prompt.reminderText = reminderRow.Column(0).Grow().Text().Named("ReminderText");
  prompt.reminderObject = reminder;

  const Box grid = step.Grid({300, 120}, kSmallGap);
  const auto& pool = Pools().subcommittees;
  // The number bound to each click is the position in the pool, and the markers are appended in
  // the same order. With three subcommittees the buttons report 0, 1 and 2, and
  // availableSubcommittees[1] belongs to pool[1]. Skipping an entry here would break that match.
  for (size_t index = 0; index < pool.size(); ++index) {
    const SubcommitteeDefinition& definition = pool[index];
    const ButtonWidget button = grid.CardButton().Pad(12).Gap(4).Named("Subcommittee").Hidden();
    button.OnClick(prompt, &Behaviour::Event_SelectSubcommitee, static_cast<int>(index));
    auto& marker = button.Add<SubcommitteeBehavior>();
    // This is the address of the pool's own element, because `definition` is a reference. A copy
    // made in the loop would be gone by the time the marker is read.
    marker.definition = &definition;
    const Box top = button.Row(kSmallGap);
    top.Art(ArtOf(definition.symbol)).Size(32, 32);
    top.Heading(Key(definition.name)).OneLine().ShrinksTo(14).Grow();
    button.Caption(Key(definition.summary)).MaxLines(2);
    prompt.availableSubcommittees.emplace_back(marker);
  }
  const Box buttons = body.Buttons();
  const ButtonWidget gameOver = buttons.Primary("zephyr.missions.button.gameover")
                                    .Named("GameOver")
                                    .OnClick(prompt, &Behaviour::Event_GameOver);
  prompt.gameOverButton = gameOver.Object();
  const ButtonWidget next =
      buttons.Primary("zephyr.continue").Named("Continue").OnClick(prompt, &Behaviour::Event_Continue);
  prompt.continueButton = next.Object();
  // On to the next round, or the end of the game after the last, whichever of the two shows.
  body.StartAt(next);
  body.StartAt(gameOver);
  // SelectablesOf reads the list as it stands now, so this has to follow the loop that fills it.
  // Both buttons are given as targets because only one of them shows at a time.
  LeadDownTo(SelectablesOf(prompt.availableSubcommittees), {next, gameOver});
  return body.Root().Object();
}

// Makes a panel for each mission in the pool, since the drawn one is not known here. The behaviour
// reaches them through availableMissions and writes the name into the title above them.
SceneObject& BuildMission(SceneObject& parent) {
  using Behaviour = ZephyrMissionAnnouncementPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.mission.heading", kWidePopup));
  body.BackButton().Named("Back").OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  prompt.title = step.Title().Named("Name");
  prompt.availableMissions = AddBeatPanels(step.Column(0), BeatsOf(Pools().missions));
  body.StartAt(AddContinue(body, prompt));
  return body.Root().Object();
}

// Has the same structure as BuildMission, with the sales pool in place of the missions. Only the
// helpers are shared, so a change of layout has to be made in both to keep the two pages alike.
SceneObject& BuildSale(SceneObject& parent) {
  using Behaviour = ZephyrSaleAnnouncementPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.sale.heading", kWidePopup));
  body.BackButton().Named("Back").OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  prompt.title = step.Title().Named("Name");
  prompt.availableSales = AddBeatPanels(step.Column(0), BeatsOf(Pools().sales));
  body.StartAt(AddContinue(body, prompt));
  return body.Root().Object();
}

/// Every event and what replaces it when the players come back to it.
std::vector<const ScheduleBeatDefinition*> EventBeats() {
  std::vector<const ScheduleBeatDefinition*> beats;
  // A replacement comes straight after its event: events A and B, where only A has a replacement
  // A2, give A, A2, B. The loop must go by reference, as the list keeps addresses. The list owns
  // nothing; the pools keep both the events and their replacements.
  for (const EventDefinition& event : Pools().events) {
    beats.push_back(&event);
    if (event.returnReplacement) beats.push_back(event.returnReplacement.get());
  }
  return beats;
}

// One page serves three steps, chosen by two parameters. With neither set the event's panel shows;
// with missionSelectParam set the secret options take its place; with factionSelectParam set as
// well the guilds replace the options. The panels look only at missionSelectParam, so it has to
// stay set during the guild step or they would come back above the guilds.
SceneObject& BuildEvent(SceneObject& parent) {
  using Behaviour = ZephyrEventAnnouncementPromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage({}, kWidePopup));
  prompt.anim = body.Animator();
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  const Box heading = step.Row(kGap);
  prompt.choosingPlayerImage =
      AddPortrait(heading.Column(0).ShownWhen(Behaviour::missionSelectParam), kSmallPortrait);
  const Box titles = heading.Column(4).Grow();
  // This is the page's own title label, not a line added below it as in BuildMission. The
  // behaviour sets it together with the subtitle.
  prompt.title = body.TitleLabel();
  prompt.subtitle = titles.Heading().Named("Subtitle");

  prompt.availableEvents =
      AddBeatPanels(step.Column(0).HiddenWhen(Behaviour::missionSelectParam), EventBeats());
  Selectables missionButtons;
  Selectables factionButtons;

  // There are two columns, one inside the other, because each carries one condition. The options
  // show only when both agree: missionSelectParam is set and factionSelectParam is not.
  const Box missions = step.Column(0)
                           .HiddenWhen(Behaviour::factionSelectParam)
                           .Column(kSmallGap)
                           .ShownWhen(Behaviour::missionSelectParam);
  missions.Caption("zephyr.event.secretNotice").Tinted(Tone::Muted);
  // `choice` is the choice's ID, the same numbering that ChoiceSymbol compares with choiceID.
  // Rows, texts and check marks are appended in step, so index 2 in missionOptions and in
  // missionChosens means the choice with ID 2. The rows start hidden, which leaves it to the
  // behaviour to show those the event offers.
  for (int choice = 0; choice < EventChoice::kIdCount; ++choice) {
    const ButtonWidget option = missions.RowButton().Named(fmt::format("Option{}", choice)).Hidden();
    missionButtons.emplace_back(option);
    option.OnClick(prompt, &Behaviour::Event_SelectMission, choice);
    const Box inside = option.Row(kSmallGap);
    prompt.missionOptions.emplace_back(inside.Text().Grow());
    prompt.missionChosens.emplace_back(inside.Icon("check_circle").Tinted(Tone::Accent).Hidden());
  }

  const Box factions = step.Column(kSmallGap).ShownWhen(Behaviour::factionSelectParam);
  prompt.factionReminder = factions.Text().Tinted(Tone::Muted);
  // Event_SelectFaction gets a position in kGuilds, not a Symbol, and factionOptions and
  // factionChosens follow the same order. Unlike the options above, these rows are not hidden one
  // by one: the column's condition shows them together.
  for (int guild = 0; guild < std::ssize(kGuilds); ++guild) {
    const ButtonWidget option = factions.RowButton().Named(fmt::format("Guild{}", guild));
    factionButtons.emplace_back(option);
    option.OnClick(prompt, &Behaviour::Event_SelectFaction, guild);
    const Box inside = option.Row(kSmallGap);
    inside.Art(ArtOf(kGuilds[guild])).Size(32, 32);
    prompt.factionOptions.emplace_back(inside.Text().Grow());
    prompt.factionChosens.emplace_back(inside.Icon("check_circle").Tinted(Tone::Accent).Hidden());
  }
  prompt.continueButton = AddContinue(body, prompt);
  // Both lists are passed because the page shows either the options or the guilds. They must be
  // full by now, so the call stays after the two loops.
  StartAtButtonOrFirstChoice(body, prompt.continueButton, {missionButtons, factionButtons});
  return body.Root().Object();
}

/// The symbol of each option, which means the same in every event.
Symbol ChoiceSymbol(int choiceID) {
  // The search runs through the events in pool order and stops at the first choice with this ID.
  // Later events are not compared, which is enough as long as an ID keeps one symbol throughout
  // the pools.
  for (const EventDefinition& event : Pools().events) {
    for (const EventChoice& choice : event.secretChoices) {
      if (choice.choiceID == choiceID) return choice.symbol;
    }
  }
  // An ID that no event uses still needs some picture, because BuildEventCompletion asks for a
  // symbol for each number below kIdCount.
  return Symbol::Renown;
}

// Shows how an event ended: the reward, the guild and the players it concerns. The reward and the
// guild are prepared in different ways, the first as a pile of hidden pictures and the second as
// one picture with a list of sprites.
SceneObject& BuildEventCompletion(SceneObject& parent) {
  using Behaviour = ZephyrEventCompletionPromptBehavior;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage({}, kWidePopup));
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  const Box heading = step.Row(kGap);
  const Box rewards = heading.Stack().Size(64, 64);
  // The pictures lie on top of each other in one 64 by 64 place, all hidden, so the behaviour
  // should show a single one. Their position in rewardContainers is the choice ID, so none may be
  // left out.
  for (int choice = 0; choice < EventChoice::kIdCount; ++choice) {
    const Box reward = rewards.Stack().Hidden();
    reward.Art(ArtOf(ChoiceSymbol(choice)));
    prompt.rewardContainers.emplace_back(reward);
  }
  const Box titles = heading.Column(4).Grow();
  prompt.title = body.TitleLabel();
  prompt.subtitle = titles.Heading().Tinted(Tone::Muted).Named("Subtitle");
  const Box faction = heading.Stack().Size(56, 56);
  // One picture serves all the guilds. Its sprites follow the order of kGuilds, so a guild's
  // position there also finds its sprite.
  ZephyrEventCompletionFaction guildPicture{.image = faction.Picture().Stretch()};
  for (const Symbol guild : kGuilds)
    guildPicture.possibleSprites.push_back(ArtOf(guild));
  // The entry is moved into the list once its sprites are complete; `guildPicture` must not be
  // used after this.
  prompt.factionImages.push_back(std::move(guildPicture));

  prompt.description = step.Lead().Named("Description");
  const Box players = step.Row(kWideGap);
  // There are enough places for the largest table. The three lists grow in step, so one index
  // finds a place's portrait, name and container. Nothing is hidden here, which means that the
  // behaviour has to hide the places a result does not use.
  for (int slot = 0; slot < kMostPlayers; ++slot) {
    const Box container = players.Column(4).MaxWidth(160);
    prompt.leaderImages.emplace_back(AddPortrait(container.Row(), kSmallPortrait + 24));
    prompt.leaderNames.emplace_back(container.Strong().OneLine().ShrinksTo(12));
    prompt.leaderContainers.emplace_back(container);
  }
  prompt.turnOrderInstructions = step.Caption("zephyr.event.turnOrder").Tinted(Tone::Muted);
  prompt.tieNotice = step.Caption("zephyr.event.tieNotice").Tinted(Tone::Muted);
  body.StartAt(AddContinue(body, prompt));
  return body.Root().Object();
}

// Builds one player's slot and returns the component that sits on it. The slot owns the component
// and the caller only keeps a reference. `player` goes into the click, so BuildAuction must add
// the slots in player order for bidButtons[player] to be the slot that reports that number.
Ref<ZephyrAuctionAvatar> AddBidder(Box row, ZephyrAuctionAnnouncementPromptBehavior& prompt, int player) {
  // The results close the slots, and must still read across the table.
  const ButtonWidget slot =
      row.CardButton().Pad(10).Gap(4).MaxWidth(190).Centered().Named("Bidder").ClearWhileDisabled();
  slot.OnClick(prompt, &ZephyrAuctionAnnouncementPromptBehavior::Event_SetBid, player);
  auto& avatar = slot.Add<ZephyrAuctionAvatar>();
  avatar.button = slot;
  // A slot has an animator of its own, so that the lock below can show for one bidder who is ready
  // while the others still have to bid.
  avatar.bidAnimator = slot.Animated();
  avatar.avatarImage = AddPortrait(slot, kSmallPortrait);
  avatar.avatarName = slot.Strong().OneLine().ShrinksTo(12);
  const Box bid = slot.Row(4);
  avatar.bidMarker = bid.Art().Size(24, 24);
  avatar.bidCount = bid.Heading();
  bid.Icon("lock").Tinted(Tone::Accent).ShownWhen(ZephyrAuctionAnnouncementPromptBehavior::bidItemReadyParam);
  // The reward stays out of sight during the bidding. The row holds two pictures and a count, and
  // the behaviour reaches its parts separately and the whole through rewardContainer.
  const Box reward = slot.Row(4).Named("Reward").Hidden();
  avatar.rewardImage = reward.Art().Size(32, 32);
  avatar.extraReward = reward.Art().Size(32, 32);
  avatar.troopsCount = reward.Strong();
  avatar.rewardContainer = reward;
  return avatar;
}

// Takes the auction from the announcement to the results on one page. With no parameter set the
// auction's panel shows; leaderSelectParam replaces it with the bidders; bidSetParam on top of
// that swaps the bidders for the card where one player sets a bid. Clearing bidSetParam alone
// leads back to the bidders, and resultsParam and noWinnerParam change only lines among them.
SceneObject& BuildAuction(SceneObject& parent) {
  using Behaviour = ZephyrAuctionAnnouncementPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.auction.heading", kWidePopup));
  prompt.auctionAnimator = body.Animator();
  AddDynamicBack(body).OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  prompt.title = step.Title().Named("Name");
  prompt.availableAuctions =
      AddBeatPanels(step.Column(0).HiddenWhen(Behaviour::leaderSelectParam), BeatsOf(Pools().auctions));
  prompt.troopsReminderKey = step.Caption("zephyr.auction.troopsReminder").Tinted(Tone::Muted);

  // The outer and the inner column carry one condition each, so the bidders need leaderSelectParam
  // set and bidSetParam not set. The two lines of text inside are bound by these conditions too,
  // besides their own.
  const Box bidders = step.Column(kGap)
                          .ShownWhen(Behaviour::leaderSelectParam)
                          .Column(kGap)
                          .HiddenWhen(Behaviour::bidSetParam);
  bidders.Text("zephyr.auction.passAround").Tinted(Tone::Muted).HiddenWhen(Behaviour::resultsParam);
  // The slots of the winners grow by their rewards, and all of them start level.
  const Box row = bidders.Row(kSmallGap).Align(Anchor::UpperLeft);
  for (int player = 0; player < kMostPlayers; ++player) {
    prompt.bidButtons.push_back(AddBidder(row, prompt, player));
  }
  bidders.Text("zephyr.auction.noWinner").ShownWhen(Behaviour::noWinnerParam);

  // The card is shared by all players: its portrait, name and bid are single widgets that have to
  // be filled anew for each bidder. It depends on bidSetParam alone, so setting that without
  // leaderSelectParam would show it together with the auction's panel.
  const Box bidding = step.Card().Gap(kGap).ShownWhen(Behaviour::bidSetParam);
  const Box bidder = bidding.Row(kGap);
  prompt.bidderReminderImage = AddPortrait(bidder, kSmallPortrait);
  const Box words = bidder.Column(4).Grow();
  prompt.bidderName = words.Heading().Named("BidderName");
  prompt.activeBidReminderText = words.Text();
  const Box stepper = bidding.Row(kGap).Centered();
  prompt.activeBidMinusButton =
      stepper.IconButton("remove").Named("Lower").OnClick(prompt, &Behaviour::Event_DecrementBid);
  prompt.activeBidCost = stepper.Art().Size(kSymbolSize, kSymbolSize);
  prompt.activeBidText = stepper.Display().Named("Bid");
  prompt.activeBidPlusButton =
      stepper.IconButton("add").Named("Raise").OnClick(prompt, &Behaviour::Event_IncrementBid);
  bidding.Caption("zephyr.auction.lockHint").Tinted(Tone::Muted).Centered();

  prompt.continueButton = AddContinue(body, prompt);
  StartAtButtonOrFirstChoice(body, prompt.continueButton, {SelectablesOf(prompt.bidButtons)});
  // The fields are read at the time of the call, so this comes after AddContinue has given
  // continueButton its value. It gives the stepper's two buttons a way down to Continue.
  LeadDownTo({prompt.activeBidMinusButton, prompt.activeBidPlusButton}, {prompt.continueButton});
  return body.Root().Object();
}

// Registers a screen as "zephyr/" plus `name`. The factory is only handed on here; the sample game
// inside it is set up when the framework calls it, so registering leaves the shared game data
// alone.
void Open(std::function<PromptPtr()> make, std::string name) {
  companions::RegisterPromptScreen("zephyr/" + name, BuildScene, std::move(make));
}

}  // namespace

void AddRoundPrompts(shell::PromptTable& table) {
  // The subcommittee prompt has two entries, one with the SubcommitteeSelection flavor for the
  // form that lets players choose and one without flavors for the plain form. The lambdas spell
  // out their return type because a deduced one would drop the reference and try to return a
  // SceneObject by value.
  table.Add<ZephyrScoutPrompt>(BuildScout)
      .Add<ZephyrSubcommitteeAnnouncementPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildSubcommittees(parent, true); },
          {"SubcommitteeSelection"})
      .Add<ZephyrSubcommitteeAnnouncementPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildSubcommittees(parent, false); })
      .Add<ZephyrMissionAnnouncementPrompt>(BuildMission)
      .Add<ZephyrSaleAnnouncementPrompt>(BuildSale)
      .Add<ZephyrEventAnnouncementPrompt>(BuildEvent)
      .Add<ZephyrEventCompletionPrompt>(BuildEventCompletion)
      .Add<ZephyrAuctionAnnouncementPrompt>(BuildAuction);
}

// Each factory sets up its sample game first and makes the prompt second. The order matters
// because the flavors from Expansion() are worked out while the prompt is being made and should
// describe the sample game.
void RegisterRoundScreens() {
  using enum ZephyrGameMode;
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 3);
        return std::make_shared<ZephyrScoutPrompt>(Expansion());
      },
      "Round");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 1);
        return std::make_shared<ZephyrSubcommitteeAnnouncementPrompt>(3, false, false, Expansion());
      },
      "Subcommittees");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 4);
        // The reminder is written after the sample game is set up and before the prompt is made,
        // so that the page has a reminder to show.
        Data().activeReminder = "zephyr.event.reminder.marketopening";
        return std::make_shared<ZephyrSubcommitteeAnnouncementPrompt>(3, true, false, Expansion());
      },
      "SubcommitteeSelection");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 2);
        return std::make_shared<ZephyrMissionAnnouncementPrompt>(0, Expansion());
      },
      "Mission");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 8);
        return std::make_shared<ZephyrSaleAnnouncementPrompt>(Expansion());
      },
      "Sale");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 4);
        return std::make_shared<ZephyrEventAnnouncementPrompt>(0, Expansion());
      },
      "Event");
  Open(
      [] {
        // The 6 is repeated as `.round` in the completion below, and the two should be changed
        // together.
        SetUpSampleGame(TRIAD, 3, 6);
        auto prompt = std::make_shared<ZephyrEventCompletionPrompt>(0, Expansion());
        // front() needs a pool with at least one event, and the first event needs at least one
        // secret choice.
        const EventDefinition& event = SchedulePools::Get().events.front();
        const EventChoice& choice = event.secretChoices.front();
        // Player 0 and the additional player 2 give a result that concerns two players, which puts
        // more than one portrait place to use. missionId takes the choice's ID, the number by
        // which BuildEventCompletion lays out the reward pictures.
        prompt->Completion = EventCompletion{.name = event.name,
                                             .subtitle = choice.completionTitle,
                                             .description = L::LT(choice.completionDescription),
                                             .round = 6,
                                             .player = 0,
                                             .additionalPlayers = {2},
                                             .missionId = choice.choiceID};
        return prompt;
      },
      "EventResult");
  Open(
      [] {
        SetUpSampleGame(TRIAD, 3, 5);
        return std::make_shared<ZephyrAuctionAnnouncementPrompt>(0, Expansion());
      },
      "Auction");
}

}  // namespace zephyr
