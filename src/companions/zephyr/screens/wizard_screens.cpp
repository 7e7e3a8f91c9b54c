/*
 * Builds the steps of the setup wizard, from the choice of captains and rivals through the first
 * player and the difficulty to the last instructions. Each builder makes a behaviour and its page,
 * fills the behaviour's fields with the widgets it has to change, and sends presses to its
 * handlers. The leader tiles are shared by the captain and rival pages and report through a
 * selection component of their own. Several builders take a count or a kind, and AddWizardPrompts
 * binds those arguments to player-count flavors. RegisterWizardScreens sets up a sample game and
 * then makes the prompt for each screen.
 */
#include <algorithm>
#include <vector>

#include "companions/framework/screens/scene.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/screens/slot_reel.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "companions/zephyr/setup/avatars.h"
#include "companions/zephyr/setup/flow.h"
#include "companions/zephyr/setup/frontend.h"
#include "companions/zephyr/setup/wizard.h"
#include "companions/zephyr/zephyr.h"
#include "runtime/ui/canvas_group.h"

namespace zephyr {
namespace {

using namespace theme;
using enum ZephyrExpansionLevel;

constexpr Vector2 kLeaderTile{128, 150};
constexpr float kTilePortrait = 84;
constexpr float kSlotPortrait = 112;
// An odd number gives the reel a true middle: 7 / 2 is 3, with three cells on either side.
constexpr int kReelSlots = 7;
constexpr float kReelPortrait = 128;
// Eight units more than a portrait, so that neighbours in the reel do not touch.
constexpr float kReelPitch = 136;
/// The last leaders of the first two pages of the leader screen, in the base game's order.
constexpr int kPageEnds[] = {8, 14, kLeaderCount};

/// Which of the three groups of leaders a page shows.
enum class PageOrder { BaseFirst, TidefallFirst };

// The cast is not checked. Callers count from 1 to kLeaderCount, so the enum must number the
// leaders in that range without gaps, and a new leader has to raise the count.
ZephyrLeaders LeaderAt(int number) { return static_cast<ZephyrLeaders>(number); }

/// The header's button that lets chance choose in the player's place.
ButtonWidget AddPickRandom(const shell::ScreenBody& body) {
  return body.Header().Quiet("zephyr.setup.pickRandom").WithIcon("casino").Named("Random");
}

/// A leader's tile, whose selection the screen hears of.
template <class Behaviour>
Ref<runtime::Toggle> AddLeaderToggle(Box grid, Behaviour& screen, ZephyrLeaders leader) {
  const ToggleWidget tile = grid.CardToggle().Pad(6).Gap(4).Size(kLeaderTile.x, kLeaderTile.y).Centered();
  // The object is named after the leader's text key without its prefix, so "zephyr.leader.NAME"
  // becomes "NAME". A key shorter than the prefix would make substr throw.
  tile.Named(NameKeyOf(leader).substr(std::string_view("zephyr.leader.").size()));
  AddPortrait(tile, kTilePortrait, PortraitOf(leader));
  tile.Strong(Key(NameKeyOf(leader))).OneLine().ShrinksTo(12);
  // The tile's change goes to this component first, which knows the leader and passes it on as
  // selected or unselected. The screen therefore needs no lookup from toggle to leader. Both
  // screens that use this template must have Event_SelectLeader and Event_Unselectleader, spelled
  // exactly so.
  auto& selection = tile.Add<ZephyrLeaderSelection>();
  selection.leader = leader;
  tile.OnChange(selection, &ZephyrLeaderSelection::Event_Select);
  selection.onSelected.Bind(screen, &Behaviour::Event_SelectLeader);
  selection.onUnselected.Bind(screen, &Behaviour::Event_Unselectleader);
  return tile;
}

// Spreads the leaders over three pages in one of two orders. `pickCount` chooses the body text and
// tells the random button how many to draw; it does not limit the tiles here, so the behaviour has
// to keep to the count.
SceneObject& BuildChooseLeader(SceneObject& parent, int pickCount, PageOrder order) {
  using Behaviour = ZephyrChooseLeaderPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.leaders.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  AddPickRandom(body).OnClick(prompt, &Behaviour::Event_PickRandom, pickCount);
  const Box step = UnderTitle(body);
  step.Text(Key(fmt::format("zephyr.setup.leaders.body.{}", pickCount))).Tinted(Tone::Muted);

  const Box options = step.Row(kGap);
  prompt.allLeadersToggle = options.Switch("zephyr.setup.allLeaders")
                                .Named("AllLeaders")
                                .OnChange(prompt, &Behaviour::Event_ToggleAllLeaders);
  prompt.cofferToggle = options.Switch("zephyr.setup.cofferLeader")
                            .Named("Coffer")
                            .OnChange(prompt, &Behaviour::Event_ToggleCOFFER);

  // The arrows sit above the pages, each in a place of its own that stays while it is hidden, so that every
  // page has the whole width and the captains keep their places and sizes from page to page.
  options.Spacer();
  // The last argument is the step that the handler gets: -1 for this arrow and 1 for the other.
  // The handler also has to keep the page in range, since the arrows do not check it.
  prompt.pageLeftButton = options.Stack()
                              .Size(kTarget, kTarget)
                              .IconButton("chevron_left")
                              .Named("PageLeft")
                              .OnClick(prompt, &Behaviour::Event_ChangePage, -1);
  prompt.pageRightButton = options.Stack()
                               .Size(kTarget, kTarget)
                               .IconButton("chevron_right")
                               .Named("PageRight")
                               .OnClick(prompt, &Behaviour::Event_ChangePage, 1);
  const Box pages = step.Column(0);
  // The animator sits on the column of pages, and its PageParam decides which of the grids below
  // shows.
  prompt.promptAnimator = pages.Animated();
  std::vector<Box> grids;
  for (int group = 0; group < std::ssize(kPageEnds); ++group) {
    // BaseFirst shows groups 0, 1, 2 on pages 0, 1, 2, and TidefallFirst shows them on pages 2, 1,
    // 0. The grids themselves stay in group order, so `grids` is indexed by group and not by page.
    // The 2 holds for exactly three groups and must change with kPageEnds.
    const int page = order == PageOrder::BaseFirst ? group : 2 - group;
    grids.push_back(pages.Grid(kLeaderTile, kSmallGap).ShownWhen(Equals(Behaviour::PageParam, page)));
  }
  // COFFER's auditor comes with no box, so he waits on the first page, which every choice of boxes shows.
  const size_t firstPage = order == PageOrder::BaseFirst ? 0 : grids.size() - 1;
  for (int leader = 1; leader <= kLeaderCount; ++leader) {
    // lower_bound finds the first page end that is not below the leader's number: 8 gives group 0,
    // 9 and 14 give group 1, and 15 gives group 2. The last end is kLeaderCount, so the result
    // stays inside `grids`. The ends have to be kept in rising order for the search to work.
    const size_t group = LeaderAt(leader) == ZephyrLeaders::Penhallow
                             ? firstPage
                             : std::ranges::lower_bound(kPageEnds, leader) - std::begin(kPageEnds);
    // The toggles are collected by leader number, whatever page they are on, so leaderToggles[0]
    // is leader 1 in both page orders.
    prompt.leaderToggles.push_back(AddLeaderToggle(grids[group], prompt, LeaderAt(leader)));
  }
  const ButtonWidget next = AddContinue(body, prompt);
  prompt.continueButton = next;
  // The tiles are passed as first choices, so this has to come after the loop that makes them.
  StartAtButtonOrFirstChoice(body, next, {SelectablesOf(prompt.leaderToggles)});
  return body.Root().Object();
}

/// `rivals` is how many the House flies: two against one captain, one against a pair.
SceneObject& BuildChooseRivals(SceneObject& parent, int rivals) {
  using Behaviour = ZephyrChooseRivalsPromptBehavior;
  // The count becomes part of the title and body keys, so a text must exist for each number in
  // use. AddWizardPrompts uses 1 and 2.
  auto [prompt, body] = companions::Prompt<Behaviour>(
      parent, ScrollingPage(Key(fmt::format("zephyr.setup.rivals.title.{}", rivals)), kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  AddPickRandom(body).OnClick(prompt, &Behaviour::Event_PickRandom, rivals);
  const Box step = UnderTitle(body);
  step.Text(Key(fmt::format("zephyr.setup.rivals.body.{}", rivals))).Tinted(Tone::Muted);
  prompt.promptAnimator = body.Animator();
  const Box names = step.Row(kGap);
  // One badge is made for each rival to be chosen, and they fill from the left. With two places
  // and one rival chosen, the first asks whether 1 is below 1 and looks filled, while the second
  // asks whether 1 is below 2 and looks empty.
  for (int rival = 0; rival < rivals; ++rival) {
    // A place that no rival fills yet looks empty.
    const When empty = Below(Behaviour::ChosenCountParam, rival + 1);
    const Box badge =
        names.Badge({}, Tone::Accent).TintedWhen(empty, Tone::Raised).OutlinedWhen(empty, Tone::Line);
    // The badge makes its label itself, so it is looked up here to be tinted and handed over. The
    // result is used without a check and relies on a badge containing a RichLabel.
    auto& name = *badge.Object().GetComponentInChildren<runtime::RichLabel>();
    TextWidget(name).TintedWhen(empty, Tone::Muted);
    prompt.rivalNameFields.emplace_back(name);
  }
  const Box grid = step.Grid(kLeaderTile, kSmallGap);
  // All leaders share one grid without pages, and the toggles again follow the leader numbers.
  for (int leader = 1; leader <= kLeaderCount; ++leader) {
    prompt.leaderToggles.push_back(AddLeaderToggle(grid, prompt, LeaderAt(leader)));
  }
  const ButtonWidget next = AddContinue(body, prompt);
  prompt.continueButton = next;
  StartAtButtonOrFirstChoice(body, next, {SelectablesOf(prompt.leaderToggles)});
  return body.Root().Object();
}

// Shows the draw of the first player as a reel. The draw is not made by the reel: the behaviour
// puts portraits into the cells, the chosen captain in the resting one, and the reel only moves
// them until that cell is back in the middle.
SceneObject& BuildRandomFirstPlayer(SceneObject& parent) {
  using Behaviour = ZephyrRandomFirstPlayerPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.randomFirst.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  const Box step = UnderTitle(body);
  step.Lead("zephyr.setup.randomFirst.body");

  // Two cells either side of the middle show; the others go round out of sight. The drawn captain's name
  // stands under the middle one.
  constexpr float kReelWidth = kReelPitch * 4 + kReelPortrait;
  // The width is 136 * 4 + 128 = 672, which is five portraits at full size with the gaps between
  // them.
  const Box drawing = step.Column(kGap).Width(kReelWidth);
  const Box window = drawing.Stack()
                         .Size(kReelWidth, kReelPortrait + 2 * kGap)
                         .Backed(Tone::Raised)
                         .Rounded(kReelPortrait / 2 + kGap)
                         .Named("Reel");
  // The mask cuts off what passes the window's ends. At rest the outermost cells are centred 408
  // from the middle, so even at full size their inner edge, at 344, lies beyond the window's half
  // width of 336. This also hides the jump when a cell wraps to the other side.
  window.Add<runtime::RectMask>();
  auto& reel = window.Add<ZephyrSlotReel>();
  reel.pitch = kReelPitch;
  reel.restingCell = kReelSlots / 2;
  for (int slot = 0; slot < kReelSlots; ++slot) {
    const auto image = AddPortrait(window, kReelPortrait);
    // AddPortrait returns the picture, whose parent is the portrait as a whole. The reel has to
    // move that parent, or the picture would slide out of its frame. It is pinned to the centre
    // because the reel sets positions as distances from the middle of the window.
    const Box cell(image->transform().ParentTransform()->sceneObject());
    reel.cells.emplace_back(cell.Pin(Anchor::MiddleCenter).Named("Slot"));
    // The middle picture is kept twice, as selectedImage and as its entry in slotImages. Code that
    // fills all the slots must therefore leave the chosen captain in this one.
    if (slot == reel.restingCell) {
      prompt.selectedImage = image;
    }
    prompt.slotImages.emplace_back(image);
  }
  // The outline is not among the reel's cells, so it stands still while they pass. It is 140
  // across with a radius of 70, which makes it a circle.
  window.Stack()
      .Size(kReelPortrait + 12, kReelPortrait + 12)
      .Pin(Anchor::MiddleCenter)
      .Rounded(kReelPortrait / 2 + 6)
      .Outlined(Tone::Accent, 4)
      .Named("Payline");

  const TextWidget chosen = drawing.Title().Named("Chosen").Centered();
  prompt.chosenLeaderName = chosen;
  // The name hides and appears with the reel: Start() makes this group invisible, and it fades in
  // when the reel stops. Without it the name would give the draw away during the spin.
  reel.reveal = chosen.Add<runtime::CanvasGroup>();
  step.Text("zephyr.setup.randomFirst.after").Tinted(Tone::Muted);
  // A press while the reel still turns stops it on the drawn captain; the next one goes on.
  body.StartAt(
      body.Buttons().Primary("zephyr.continue").Named("Continue").OnClick(prompt, [](Behaviour& screen) {
        // Settle() returns true only if it had to stop a turning reel, and then the press is used
        // up. If the reel has stopped, or none is found, the press goes on to Event_Continue.
        if (const auto spinning = screen.GetComponentInChildren<ZephyrSlotReel>();
            spinning && spinning->Settle()) {
          return;
        }
        screen.Event_Continue();
      }));
  return body.Root().Object();
}

/// `kind` is "solo", "pair" or "table".
SceneObject& BuildFirstPlayer(SceneObject& parent, std::string_view kind) {
  using Behaviour = ZephyrFirstPlayerPromptBehavior;
  // `kind` picks the lead text and the set of buttons. Anything other than "solo" or "pair" gets
  // the table's buttons, but the lead text still needs a key with that exact name.
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.firstPlayer.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  body.Header().IconButton("help").Named("Help").OnClick(prompt, &Behaviour::Event_Help);
  const Box step = UnderTitle(body);
  step.Lead(Key(fmt::format("zephyr.setup.firstPlayer.{}", kind)));
  const Box buttons = body.Buttons();
  // A lone player has no one to draw against, so there is one button and it begins the game. Only
  // this kind sets expertOnlyInstructions, so the behaviour must not count on the field in the
  // other two.
  if (kind == "solo") {
    const Box expert = step.Card().Named("Expert");
    expert.Text("zephyr.setup.firstPlayer.expert");
    prompt.expertOnlyInstructions = expert;
    body.StartAt(
        buttons.Primary("zephyr.setup.begin").Named("Begin").OnClick(prompt, &Behaviour::Event_BeginGame));
  } else if (kind == "pair") {
    // A pair answers one question, and both answers go to the behaviour as yes or no to a random
    // draw.
    buttons.Secondary("zephyr.setup.firstPlayer.random")
        .Named("Random")
        .OnClick(prompt, &Behaviour::Event_YesRandom);
    body.StartAt(buttons.Primary("zephyr.setup.firstPlayer.decided")
                     .Named("Decided")
                     .OnClick(prompt, &Behaviour::Event_NoRandom));
  } else {
    // A larger table gets three answers: a random draw, or yes or no to the coffer. The main
    // button is the no, so there is no separate one for a first player already decided.
    step.Text("zephyr.setup.coffer.body").Tinted(Tone::Muted);
    buttons.Secondary("zephyr.setup.firstPlayer.random")
        .Named("Random")
        .OnClick(prompt, &Behaviour::Event_YesRandom);
    buttons.Secondary("zephyr.setup.coffer.yes").Named("Coffer").OnClick(prompt, &Behaviour::Event_YesCOFFER);
    body.StartAt(buttons.Primary("zephyr.setup.coffer.no")
                     .Named("NoCoffer")
                     .OnClick(prompt, &Behaviour::Event_NoCOFFER));
  }
  return body.Root().Object();
}

SceneObject& BuildMorrowSetup(SceneObject& parent) {
  using Behaviour = ZephyrMorrowSetupPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.morrow.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  const Box steps = UnderTitle(body);
  steps.Lead("zephyr.setup.morrow.body");
  // The number shown and the number in the text key are the same, so the loop needs texts from
  // step1 to step3.
  for (int step = 1; step <= 3; ++step) {
    companions::AddNumberedStep(steps, step, Key(fmt::format("zephyr.setup.morrow.step{}", step)));
  }
  body.StartAt(body.Buttons()
                   .Primary("zephyr.setup.begin")
                   .Named("Begin")
                   .OnClick(prompt, &Behaviour::Event_BeginGame));
  return body.Root().Object();
}

SceneObject& BuildRivalSetup(SceneObject& parent, bool streamlined) {
  using Behaviour = ZephyrRivalSetupPromptBehaviour;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.rivalSetup.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  const Box row = UnderTitle(body).Row(kWideGap);
  const Box portraits = row.Stack().Size(kSlotPortrait + 24, kSlotPortrait + 48);
  // The portraits of all leaders are piled in one place and start hidden, so the behaviour should
  // show one at a time. Each is stored with its leader, which means that it can be found without
  // relying on the order.
  for (int number = 1; number <= kLeaderCount; ++number) {
    const ZephyrLeaders leader = LeaderAt(number);
    const Box holder = portraits.Column(4).Centered().Hidden();
    AddPortrait(holder, kSlotPortrait, PortraitOf(leader, true));
    holder.Strong(Key(NameKeyOf(leader))).OneLine().ShrinksTo(12);
    prompt.leaderPortraits.push_back({leader, holder});
  }
  const Box texts = row.Column(kSmallGap).Grow();
  texts.Lead("zephyr.setup.rivalSetup.body");
  // The streamlined form only adds this card; the rest of the page is the same.
  if (streamlined) {
    texts.Card().Text("zephyr.setup.rivalSetup.streamlined");
  }
  body.StartAt(AddContinue(body, prompt));
  return body.Root().Object();
}

// The page holds fixed texts only, so the behaviour gets no widgets to fill and is used for the
// two clicks alone.
SceneObject& BuildVariants(SceneObject& parent) {
  using Behaviour = ZephyrVariantsPromptBehaviour;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.variants.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  const Box step = UnderTitle(body);
  step.Lead("zephyr.setup.variants.body");
  step.Card().Text("zephyr.deck.variantReminder");
  step.Card().Text("zephyr.deck.smartPolitics");
  body.StartAt(body.Buttons()
                   .Primary("zephyr.setup.begin")
                   .Named("Begin")
                   .OnClick(prompt, &Behaviour::Event_BeginGame));
  return body.Root().Object();
}

/// What one leader's place shows at each difficulty. Every leader shares the plain lines; the automaton and
/// the first player's bonus have their own.
Ref<ZephyrDifficultyLeaderResources> AddLeaderResources(Box slot) {
  auto& resources = slot.Add<ZephyrDifficultyLeaderResources>();
  // Each line starts hidden, and the order of the calls below is the order in which the lines
  // stand in the slot.
  const auto line = [&slot](const char* key) { return Ref<SceneObject>(slot.Caption(Key(key)).Hidden()); };
  const Ref<SceneObject> novice = line("zephyr.setup.resources.novice");
  const Ref<SceneObject> veteran = line("zephyr.setup.resources.veteran");
  const Ref<SceneObject> automatonNovice = line("zephyr.setup.resources.automaton.novice");
  const Ref<SceneObject> automatonVeteran = line("zephyr.setup.resources.automaton.veteran");
  const Ref<SceneObject> bonus = line("zephyr.setup.resources.firstPlayerBonus");
  // The entries differ only in their leader: all of them point to the same five lines of this
  // slot. Showing or hiding a line for one leader does so for whichever leader the slot holds, so
  // old lines must be hidden when the leader changes. The values are matched by position, and the
  // bonus comes before the automaton's lines although it stands last on the page.
  for (int number = 1; number <= kLeaderCount; ++number) {
    resources.resourcesByLeader.push_back(
        {LeaderAt(number), novice, veteran, bonus, automatonNovice, automatonVeteran});
  }
  return resources;
}

SceneObject& BuildDifficulty(SceneObject& parent) {
  using Behaviour = ZephyrDifficultyPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.difficulty.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  AddPickRandom(body).OnClick(prompt, &Behaviour::Event_PickRandom);

  const Box step = UnderTitle(body);
  const Box leaders = step.Row(kWideGap);
  // Leader 16 has a portrait of its own for the rival's role, made with the same second argument
  // as the portraits in BuildRivalSetup.
  prompt.leader16RivalSprite = PortraitOf(ZephyrLeaders::Mirren, true);
  // Slot 0 is the player and slots 1 and 2 are the rivals. leaderSlotImages and leaderResources
  // grow in step, so one index finds both parts of a place.
  for (int slot = 0; slot < 3; ++slot) {
    const Box place = leaders.Column(4).Width(200);
    // The rivals' smaller portraits sit in holders as tall as yours, so that every caption lines up.
    const Box holder = place.Row().Stack().Size(kSlotPortrait, kSlotPortrait);
    // A rival's portrait is 112 * 0.8 = 89.6 across in a holder of 112. The next line centres it
    // there by moving the portrait's parent, because the returned object is only the picture
    // inside.
    const auto portrait = AddPortrait(holder, slot == 0 ? kSlotPortrait : kSlotPortrait * 0.8F);
    Box(portrait->transform().ParentTransform()->sceneObject()).Pin(Anchor::MiddleCenter);
    prompt.leaderSlotImages.emplace_back(portrait);
    place.Caption(slot == 0 ? "zephyr.setup.difficulty.you" : "zephyr.setup.difficulty.rival")
        .Tinted(Tone::Muted);
    prompt.leaderResources.push_back(AddLeaderResources(place));
  }

  // Exclusive makes the pills a group in which choosing one level releases the one before.
  const Box levels = step.Row(kSmallGap).Exclusive();
  for (int level = 0; level < kDifficultyCount; ++level) {
    prompt.difficultyOptions.emplace_back(levels.Pill(Key(fmt::format("zephyr.difficulty.{}", level)))
                                              .Named(fmt::format("Level{}", level))
                                              .OnChange(prompt, &Behaviour::SetDifficulty));
  }
  // Each card is stored twice: in difficultyDependents, which allows hiding them all, and in
  // difficultyObjects under its level, which tells which one to show. The cast needs
  // ZephyrDifficulties to count from 0 in the same order as the text keys.
  for (int level = 0; level < kDifficultyCount; ++level) {
    const Box card = step.Card().Hidden();
    card.Text(Key(fmt::format("zephyr.difficulty.{}.body", level)));
    prompt.difficultyDependents.emplace_back(card);
    prompt.difficultyObjects.push_back({static_cast<Behaviour::ZephyrDifficulties>(level), {card}});
  }
  prompt.showForEvergreen.emplace_back(
      step.Caption("zephyr.setup.difficulty.evergreen").Tinted(Tone::Muted).Hidden());
  const ButtonWidget next = AddContinue(body, prompt);
  body.StartAt(next);
  // The level cards between the pills and Continue take no presses, so the way down is set by
  // hand.
  LeadDownTo(SelectablesOf(prompt.difficultyOptions), {next});
  return body.Root().Object();
}

SceneObject& BuildBladewardens(SceneObject& parent) {
  using Behaviour = ZephyrBladewardensPromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.bladewardens.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_GoBack);
  const Box step = UnderTitle(body);
  const Box levels = step.Row(kSmallGap);
  // These are badges and not pills as in BuildDifficulty, because the level is only shown here and
  // cannot be changed. They start hidden, and their position in the list is the level.
  for (int level = 0; level < kDifficultyCount; ++level) {
    prompt.difficultyOptions.emplace_back(
        levels.Badge(Key(fmt::format("zephyr.difficulty.{}", level))).Hidden());
  }
  prompt.instructions = step.Lead().Named("Instructions");
  prompt.readyToBeginHeader = step.Heading("zephyr.setup.readyToBegin").Hidden();
  // The button is made without a caption, and its label goes to the behaviour, which has to set
  // the words before the page can be read properly.
  const ButtonWidget next =
      body.Buttons().Primary().Named("Next").OnClick(prompt, &Behaviour::Event_Continue);
  prompt.nextButtonText = next.CaptionLabel();
  body.StartAt(next);
  return body.Root().Object();
}

}  // namespace

void AddWizardPrompts(shell::PromptTable& table) {
  const struct {
    const char* flavor;
    int picks;
  } counts[] = {{"1Player", 1}, {"2Player", 2}, {"3Player", 3}, {"4Player", 4}};
  // Each player count gets two entries, one for each page order, which makes eight in all. `picks`
  // is captured by value because `counts` is gone by the time a builder runs.
  for (const auto& [flavor, picks] : counts) {
    table.Add<ZephyrChooseLeaderPrompt>(
        [picks](SceneObject& parent) -> SceneObject& {
          return BuildChooseLeader(parent, picks, PageOrder::BaseFirst);
        },
        {flavor});
    // This entry has the same player count and two flavors more, so it is the narrower one and
    // serves the Tidefall order, while the entry above covers the rest.
    table.Add<ZephyrChooseLeaderPrompt>(
        [picks](SceneObject& parent) -> SceneObject& {
          return BuildChooseLeader(parent, picks, PageOrder::TidefallFirst);
        },
        {flavor, "Tidefall", "!Base"});
  }
  // The entries without flavors take the cases that the others do not name. For the first player
  // that is the table of three or four; for the rivals it is the solo game with two of them, while
  // 2Player gets one. Streamlined works the same way for the rival setup.
  table
      .Add<ZephyrFirstPlayerPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildFirstPlayer(parent, "solo"); }, {"1Player"})
      .Add<ZephyrFirstPlayerPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildFirstPlayer(parent, "pair"); }, {"2Player"})
      .Add<ZephyrFirstPlayerPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildFirstPlayer(parent, "table"); })
      .Add<ZephyrChooseRivalsPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildChooseRivals(parent, 1); }, {"2Player"})
      .Add<ZephyrChooseRivalsPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildChooseRivals(parent, 2); })
      .Add<ZephyrRandomFirstPlayerPrompt>(BuildRandomFirstPlayer)
      .Add<ZephyrMorrowSetupPrompt>(BuildMorrowSetup)
      .Add<ZephyrRivalSetupPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildRivalSetup(parent, true); }, {"Streamlined"})
      .Add<ZephyrRivalSetupPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildRivalSetup(parent, false); })
      .Add<ZephyrVariantsPrompt>(BuildVariants)
      .Add<ZephyrDifficultyPrompt>(BuildDifficulty)
      .Add<ZephyrBladewardensPrompt>(BuildBladewardens);
}

void RegisterWizardScreens() {
  using enum ZephyrGameMode;
  // The mode, the player count and `make` are captured by value, because the factory runs long
  // after this call. It sets up the sample game before it makes the prompt, so flavors worked out
  // inside `make` describe that game.
  const auto add = [](const std::string& name, ZephyrGameMode mode, int players, auto make) {
    companions::RegisterPromptScreen("zephyr/" + name, BuildScene, [mode, players, make] {
      SetUpSampleGame(mode, players);
      return PromptPtr(make());
    });
  };
  add("ChooseLeader", Solo, 1,
      [] { return std::make_shared<ZephyrChooseLeaderPrompt>(1, false, Expansion()); });
  add("ChooseLeaders", TRIAD, 3,
      [] { return std::make_shared<ZephyrChooseLeaderPrompt>(3, false, ModeAndExpansion()); });
  add("ChooseRivals", Solo, 1, [] { return std::make_shared<ZephyrChooseRivalsPrompt>(1, Expansion()); });
  // The level is set inside the factory for two reasons: it must come after the sample game is set
  // up, and before Expansion() turns the level into the prompt's flavors.
  add("ChooseRival", TwoPlayer, 2, [] {
    // A pair chooses a rival only in the rising sea.
    Data().ExpansionLevel = ZephyrExpansionLevel::Tidefall;
    return std::make_shared<ZephyrChooseRivalsPrompt>(2, Expansion());
  });
  add("RandomFirstPlayer", TwoPlayer, 2,
      [] { return std::make_shared<ZephyrRandomFirstPlayerPrompt>(2, Expansion()); });
  add("FirstPlayerSolo", Solo, 1, [] { return std::make_shared<ZephyrFirstPlayerPrompt>(1, Expansion()); });
  add("FirstPlayerPair", TwoPlayer, 2,
      [] { return std::make_shared<ZephyrFirstPlayerPrompt>(2, Expansion()); });
  // The two three-player screens take their flavors from ModeAndExpansion(), where most others use
  // Expansion() alone.
  add("FirstPlayerTable", TRIAD, 3,
      [] { return std::make_shared<ZephyrFirstPlayerPrompt>(3, ModeAndExpansion()); });
  add("MorrowSetup", TwoPlayer, 2,
      [] { return std::make_shared<ZephyrMorrowSetupPrompt>(2, true, Expansion()); });
  // The flavors come from RivalSetupFlavors() here, since they decide between the streamlined and
  // the full form of the page.
  add("RivalSetup", TwoPlayer, 2,
      [] { return std::make_shared<ZephyrRivalSetupPrompt>(2, RivalSetupFlavors()); });
  add("Variants", Solo, 1, [] { return std::make_shared<ZephyrVariantsPrompt>(1, Expansion()); });
  add("Difficulty", Solo, 1, [] { return std::make_shared<ZephyrDifficultyPrompt>(1, Expansion()); });
  add("Bladewardens", Solo, 1, [] { return std::make_shared<ZephyrBladewardensPrompt>(1, Expansion()); });
}

}  // namespace zephyr
