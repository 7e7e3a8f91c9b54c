#include <fmt/format.h>

#include "companions/framework/behaviours/layout.h"
#include "companions/tamarind/board/gameplay.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/prompts/round_behaviours.h"
#include "companions/tamarind/screens/screens.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clips.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/ui_clips.h"
#include "runtime/ui/ui_component.h"

namespace tamarind {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate;

constexpr int kTownSlots = 7;
constexpr int kCheckboxes = 4;
constexpr int kChoiceButtons = 4;
constexpr int kMostWrangled = 8;
/// The count that a wrangle offers before it is touched.
constexpr int kCowsAtFirst = 3;
constexpr float kSlotSize = 70;
/// The picture of every popup of the year, an event's as a wrangle's or a tussle's: as large as a phone
/// leaves.
constexpr float kEventPictureHeight = 170;
/// The shape of the town's picture, in the units of its art.
constexpr Vector2 kTownPictureSize{960, 440};
/// A town drawn smaller than this, a stamp beside the rows, is left out.
constexpr float kSmallestTown = 0.2F;

/// The town's ground asks for the height at which the picture fills the panel's width, and for no more: on a
/// screen taller than the design, as a tablet's in portrait, the panel ends below the town rather than
/// leaving a band between the rows and the picture. Where the room is short it gives way to the rows.
class TownGround : public runtime::UIComponent, public runtime::ILayoutElement {
  runtime::LayoutSize MeasureWidth() override { return {}; }
  runtime::LayoutSize MeasureHeight(float width) override {
    return {.min = 0, .preferred = width * kTownPictureSize.y / kTownPictureSize.x, .flexible = 0};
  }
  int LayoutPriority() const override { return 1; }
};

/// A place in town: empty, or held by a figure that pops in.
Box AddSlot(Box row, std::string name, std::string_view figure, const char* flag) {
  const Box slot = row.Stack().Named(std::move(name)).Size(kSlotSize, kSlotSize);
  slot.Animated();
  slot.Shape({Tone::Line, 0.5F}, kRound).Size(14, 14).Pin(Anchor::MiddleCenter).HiddenWhen(flag);
  const Box shown = AddFigure(slot, figure, kSlotSize).ShownWhen(flag);
  Animate(slot).Flag(flag, {Scale(shown, 1).From(0.4F).Over(0.25F)}, {});
  return slot;
}

SceneObject& BuildEventButton(SceneObject& parent, bool tally) {
  const ButtonWidget button = Box(parent).RowButton().Named(tally ? "TallyButton" : "EventButton");
  auto& view = button.Add<TMDEventButton>();
  button.OnClick(view, &TMDEventButton::Event_OnClick);
  button.Icon(tally ? "checklist" : "bolt").Tinted(Tone::Accent);
  view.buttonLabel = button.Strong().MaxLines(2).Grow();
  const Box boxes = button.Row(4).Named("Checkboxes");
  for (int index = 0; index < kCheckboxes; ++index) {
    const Box box = boxes.Stack().Named(fmt::format("Check{}", index)).Size(26, 26).Hidden();
    view.checkBoxAnimators.push_back(&box.Animated());
    box.Shape(Tone::Line, 6).Outlined(Tone::Muted, 2);
    const Box tick = box.Icon("close", 24).Tinted(Tone::Bad).ShownWhen("Checked");
    Animate(box).OnTrigger("Shoot", {Scale(tick, 1).From(1.8F).Over(0.3F)});
    view.checkBoxes.emplace_back(box.Object());
  }
  return button;
}

SceneObject& BuildPlainEventButton(SceneObject& parent) { return BuildEventButton(parent, false); }
SceneObject& BuildTallyButton(SceneObject& parent) { return BuildEventButton(parent, true); }

SceneObject& BuildBoard(SceneObject& parent, bool wrangling, bool tiles) {
  using Behaviour = TMDGameplayPromptBehaviour;
  // Made first: the prompt's template must be the last thing built here.
  SceneObject& eventButton = runtime::TemplateOf(BuildPlainEventButton);
  SceneObject& tallyButton = runtime::TemplateOf(BuildTallyButton);
  auto [board, body] = companions::Prompt<Behaviour>(parent, Bare());
  board.eventButtonTemplate = eventButton;
  board.tallyButtonTemplate = tallyButton;
  const Box page = body.Column(12).Pad(kPageMargin, 12);
  board.boardGroup = page.Add<runtime::CanvasGroup>();

  const Box top = page.Row(kGap).Named("Top");
  top.IconButton("menu").Named("Menu").OnClick(board, &Behaviour::Event_Menu);
  // Not the menu button's press: that button takes none while the tutorial covers it.
  body.OnBackKey(board, &Behaviour::Event_Menu);
  board.yearText = top.Title().OneLine();
  board.chapterReminderText = top.Text().MaxLines(2).Grow().Tinted(Tone::Muted);

  const Box panes = page.Panes(kGap).Grow();
  // The panel hangs from the top of its pane, as tall as the town needs.
  const Box town = panes.Column(0)
                       .Named("TownPane")
                       .Grow(3)
                       .Column(kSmallGap)
                       .Backed({Tone::Panel, 0.9F})
                       .Rounded()
                       .Pad(kGap);
  const Box townHead = town.Row();
  townHead.Art(ArtPath("millbrook_sign")).Size(36, 36);
  townHead.Heading("TMD.board.millbrook");
  town.Caption("TMD.board.bandits").Tinted(Tone::Muted);
  const Box bandits = town.Row(4).Named("Bandits");
  for (int slot = 0; slot < kTownSlots; ++slot) {
    const Box place = AddSlot(bandits, fmt::format("Bandit{}", slot), "bandit", "Bandit");
    const Box bullet = AddFigure(place.Content(), "bullet", 24).Pin(Anchor::LowerRight).ShownWhen("Bullet");
    bullet.Add<TMDMillbrookEntity>().entityType = MillbrookEntityType::Bullet;
    place.Add<TMDMillbrookEntity>().entityType = MillbrookEntityType::Bandit;
    board.banditAnimators.push_back(&place.Animated());
  }
  town.Caption("TMD.board.cows").Tinted(Tone::Muted);
  const Box cows = town.Row(4).Named("Cows");
  for (int slot = 0; slot < kTownSlots; ++slot) {
    const Box place = AddSlot(cows, fmt::format("Cow{}", slot), "cow", "Cow");
    place.Add<TMDMillbrookEntity>().entityType = MillbrookEntityType::Cow;
    board.cowAnimators.push_back(&place.Animated());
  }
  if (wrangling) {
    // Its panel comes and goes with the scores, so that a chapter before the competition shows no empty bar.
    const Box scoreboard = town.Row(kGap).Named("WrangleScoreboard");
    board.wrangleScoreboardAnimator = &scoreboard.Animated();
    const Box holder =
        scoreboard.Row(kGap).ShownWhen("Show").Backed(Tone::Raised).Rounded().Pad(kSmallGap).Grow();
    holder.Icon("emoji_events").Tinted(Tone::Accent);
    holder.Caption("TMD.board.wrangle.you");
    board.playerWrangleScore = holder.Title();
    holder.Caption("TMD.board.wrangle.town");
    board.millbrookWrangleScore = holder.Title();
  }
  if (tiles) {
    const Box reminder = town.Row(kSmallGap).Named("TileReminder");
    board.tileReminderAnimator = &reminder.Animated();
    const Box shown = reminder.Row(kSmallGap).ShownWhen("Show").Backed(Tone::Raised).Rounded().Pad(kSmallGap);
    shown.Icon("grid_view").Tinted(Tone::Accent);
    shown.Text("TMD.board.tilereminder").MaxLines(3).Grow();
  }
  // The town itself, as large as what the rows leave of the panel allows, stands on the panel's bottom rather
  // than in the middle of a tall one. Where a reminder leaves it only a sliver, as on a phone, it gives way.
  const Box ground = town.Stack().Named("TownGround");
  ground.Add<TownGround>();
  const auto picture = ground.Art(ArtPath("millbrook")).Named("TownPicture");
  picture.Rectangle().Pin({0.5F, 0}, kTownPictureSize);
  picture.Add<companions::AspectRatioScaler>().minimumScale = kSmallestTown;

  const Box events = panes.Column(kSmallGap).Grow(2);
  board.eventsHeading = events.Heading("TMD.board.events").Object();
  board.eventReminderText = events.Text().MaxLines(3).Tinted(Tone::Accent);
  board.eventContainer = events.Scroll(kSmallGap).Named("Events").Content().Object();

  const Box bottom = page.Row(kGap).Named("Bottom");
  bottom.Spacer();
  const ButtonWidget cactus =
      bottom.Primary().Named("Cactus").WithIcon("wb_sunny").Large().OnClick(board, &Behaviour::Event_EndTurn);
  board.cactusButton = cactus.Object();
  board.cactusButtonLabel = cactus.CaptionLabel();
  const ButtonWidget tussle = bottom.Primary("TMD.board.tussle")
                                  .Named("Tussle")
                                  .WithIcon("sports_kabaddi")
                                  .Large()
                                  .OnClick(board, &Behaviour::Event_EndTurn);
  board.tussleButton = tussle.Object();
  // The end of the round, whichever of the two the round shows.
  body.StartAt(cactus);
  body.StartAt(tussle);

  const Box tutorial = body.Stack().Named("Tutorial").Stretch().Backed({Tone::Ground, 0.86F}).Hidden();
  board.tutorialContainer = tutorial.Object();
  const Box card = tutorial.Card().Pin(Anchor::MiddleCenter).Width(560);
  card.Title("TMD.tutorial.title");
  card.Text("TMD.tutorial.body1");
  card.Text("TMD.tutorial.body2");
  card.Primary("TMD.tutorial.dismiss").Named("GotIt").OnClick(board, &Behaviour::Event_DismissTutorial);
  return body.Root().Object();
}

void BuildEventText(TMDEventPromptBehaviour& prompt, const shell::ScreenBody& body) {
  prompt.titleText = body.TitleLabel();
  prompt.illustration = body.Art().Named("Picture").Height(kEventPictureHeight);
  prompt.bodyText = body.Text();
  const Box game = body.Card().Named("GameText").Backed(Tone::Raised);
  prompt.gameTextArea = game.Object();
  prompt.gameText = game.Text();
}

SceneObject& BuildEvent(SceneObject& parent) {
  auto [prompt, body] = shell::Prompt<TMDEventPromptBehaviour>(parent, Popup({}, kWidePopup));
  BuildEventText(prompt, body);
  body.PressedByBackKey(body.Buttons().Primary("TMD.event.continue").Named("Continue"))
      .OnClick(prompt, &TMDEventPromptBehaviour::Event_Continue);
  return body.Root().Object();
}

SceneObject& BuildChoiceEvent(SceneObject& parent) {
  using Behaviour = TMDEventChoicePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  BuildEventText(prompt, body);
  const Box options = body.Column(kSmallGap).Named("Choices");
  for (int choice = 0; choice < kChoiceButtons; ++choice) {
    const ButtonWidget button = options.Secondary()
                                    .Named(fmt::format("Choice{}", choice))
                                    .OnClick(prompt, &Behaviour::Event_ChoiceClicked, choice);
    prompt.choiceButtons.push_back({button.Object(), button.CaptionLabel()});
  }
  return body.Root().Object();
}

SceneObject& BuildWrangleEvent(SceneObject& parent) {
  using Behaviour = TMDEventWranglePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.wrangle.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  body.Art(ArtPath("wrangle")).Named("Picture").Height(kEventPictureHeight);
  body.Text("TMD.wrangle.body");
  const Box counts = body.Row(kSmallGap).Centered().Exclusive();
  hfi::core::input::Selectables pills;
  for (int cows = 0; cows <= kMostWrangled; ++cows) {
    ToggleWidget pill = counts.Pill(Literal(std::to_string(cows))).Named(fmt::format("Cows{}", cows));
    if (cows == kCowsAtFirst) pill.On();
    pill.OnChange(prompt, &Behaviour::Event_ToggleSelected, cows);
    pills.emplace_back(pill);
  }
  const ButtonWidget confirm = body.Buttons()
                                   .Primary("TMD.wrangle.confirm")
                                   .Named("Confirm")
                                   .OnClick(prompt, &Behaviour::Event_Resolve);
  // On the count that stands chosen, rather than on the arrow back.
  body.StartAt(pills[kCowsAtFirst]);
  hfi::core::input::LeadDownTo(pills, {confirm});
  return body.Root().Object();
}

SceneObject& BuildToken(SceneObject& parent) {
  const Box token = Box(parent).Stack().Named("Token").Size(48, 48);
  token.Animated();
  for (const auto& [flag, figure] :
       {std::pair{"Bandit", "bandit"}, std::pair{"Bullet", "bullet"}, std::pair{"Cow", "cow"}}) {
    const Box shown = AddFigure(token, figure, 48).ShownWhen(flag);
    Animate(token).Flag(flag, {Scale(shown, 1).From(0.2F).Over(0.3F)}, {});
  }
  return token;
}

SceneObject& BuildCactus(SceneObject& parent) {
  // Made first: the prompt's template must be the last thing built here.
  SceneObject& tokenTemplate = runtime::TemplateOf(BuildToken);
  using Behaviour = TMDCactusPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  prompt.headerText = body.TitleLabel();
  prompt.tokenTemplate = tokenTemplate;
  // Only what arrives takes room: a quiet night shows its line alone, not the empty rows of the figures.
  const Box arrivals = body.Column(kSmallGap).Named("Arrivals");
  prompt.arrivals = arrivals.Object();
  arrivals.Caption("TMD.cactus.prompt.arrivals").Tinted(Tone::Muted);
  prompt.banditContainer = arrivals.Row(4).Named("BanditTokens").MinHeight(48).Object();
  prompt.cowContainer = arrivals.Row(4).Named("CowTokens").MinHeight(48).Object();
  prompt.nothingAddedText = body.Text("TMD.cactus.prompt.nothing").Object();
  prompt.leavingText = body.Text();
  const Box wrangle = body.Row(kSmallGap).Named("WrangleText");
  wrangle.Icon("refresh").Tinted(Tone::Accent);
  prompt.wrangleText = wrangle.Text().Grow();
  prompt.wrangleTextContainer = wrangle.Object();
  prompt.wrangleButtons.emplace_back(body.Buttons()
                                         .Secondary("TMD.cactus.prompt.keep")
                                         .Named("Keep")
                                         .OnClick(prompt, &Behaviour::Event_NoWrangle)
                                         .Object());
  prompt.wrangleButtons.emplace_back(body.Buttons()
                                         .Primary("TMD.cactus.prompt.dowrangle")
                                         .Named("Wrangle")
                                         .OnClick(prompt, &Behaviour::Event_Wrangle)
                                         .Object());
  prompt.dismissButton = body.Buttons()
                             .Primary("TMD.cactus.prompt.dismiss")
                             .Named("NextRound")
                             .OnClick(prompt, &Behaviour::Event_NoWrangle)
                             .Object();
  return body.Root().Object();
}

SceneObject& BuildTussle(SceneObject& parent) {
  using Behaviour = TMDTusslePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  prompt.headerText = body.TitleLabel();
  body.Art(ArtPath("tussle")).Named("Picture").Height(kEventPictureHeight);
  body.Text("TMD.tussle.prompt.body");
  body.Buttons().Secondary("TMD.tussle.prompt.lost").Named("Lost").OnClick(prompt, &Behaviour::Event_Lost);
  body.Buttons().Secondary("TMD.tussle.prompt.tied").Named("Tied").OnClick(prompt, &Behaviour::Event_Tied);
  // On the win, the answer that goes on with the year, rather than on the loss that comes first.
  body.StartAt(
      body.Buttons().Primary("TMD.tussle.prompt.won").Named("Won").OnClick(prompt, &Behaviour::Event_Won));
  return body.Root().Object();
}

SceneObject& BuildTussleResults(SceneObject& parent) {
  using Behaviour = TMDTussleResultsPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  prompt.headerText = body.TitleLabel();
  prompt.scoreText = body.Lead();
  // The icon sits in a slot as wide as the figure, so that both texts begin at the same place.
  constexpr float kMarkSize = 40;
  const Box bandit = body.Row(kGap).Named("BanditAdded");
  AddFigure(bandit, "bandit", kMarkSize);
  bandit.Text("TMD.tussleresults.prompt.banditadded").Grow();
  prompt.banditAdded = bandit.Object();
  const Box income = body.Row(kGap).Named("Income");
  income.Icon("payments").Tinted(Tone::Accent).Width(kMarkSize);
  prompt.incomeText = income.Text().Grow();
  prompt.incomeContainer = income.Object();
  const ButtonWidget dismiss = body.PressedByBackKey(body.Buttons().Primary().Named("Dismiss"));
  prompt.dismissButtonText = dismiss.OnClick(prompt, &Behaviour::Event_Dismiss).CaptionLabel();
  return body.Root().Object();
}

}  // namespace

void AddBoardPrompts(shell::PromptTable& table) {
  table
      .Add<TMDGameplayPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildBoard(parent, false, false); })
      .Add<TMDGameplayPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildBoard(parent, true, false); },
          {"TMDWranglingCompetition"})
      .Add<TMDGameplayPrompt>(
          [](SceneObject& parent) -> SceneObject& { return BuildBoard(parent, false, true); },
          {"TMDTileReminder"})
      .Add<TMDEventPrompt>(BuildEvent)
      .Add<TMDEventPrompt>(BuildChoiceEvent, {"Choice"})
      .Add<TMDEventPrompt>(BuildWrangleEvent, {"Wrangle"})
      .Add<TMDCactusPrompt>(BuildCactus)
      .Add<TMDTusslePrompt>(BuildTussle)
      .Add<TMDTussleResultsPrompt>(BuildTussleResults);
}

Box AddFigure(Box parent, std::string_view kind, float size) {
  return parent.Art(ArtPath(fmt::format("figure_{}", kind))).Named(std::string(kind)).Size(size, size);
}

}  // namespace tamarind
