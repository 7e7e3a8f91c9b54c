/*
 * Builds the scene objects for the campaign's screens: the list of campaigns, the page of one
 * campaign, the steps of a chapter and the dialogs that go with them. A builder lays out boxes,
 * adds the view component that runs them, and hands that view its labels, containers and click
 * handlers; the file itself keeps only constants. BuildCampaignGameplay ties the steps together by
 * giving CampaignGameplay their builders as templates, beside one container for the step on show.
 * Rows, icons and cards reach their views as templates in the same way. The order of calls
 * matters, since children are laid out, and in a stack drawn over one another, in the order in
 * which they are added.
 */
#include "companions/barrow/views/campaign.h"

#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/campaign_steps.h"
#include "companions/barrow/views/solo.h"
#include "companions/framework/behaviours/layout.h"
#include "runtime/animation/clips.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/ui_clips.h"

namespace barrow {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate;
using runtime::AnimatorLayer;

// The campaign list shows its art as a square of this size. The page of one campaign uses it as a
// width and takes two thirds of it as the height, so 220 by about 147.
constexpr float kSplashSize = 220;
constexpr float kAllySize = 64;
// The length of one goal's entrance on the chapter's closing card. The goals come in one after
// another, so three of them take about 1.8 seconds before the buttons can follow.
constexpr float kGoalSeconds = 0.6F;
constexpr float kAllyCardSize = 120;
constexpr float kCrawlWidth = 720;
/// Enough for the words of what can be done, beside the board.
constexpr float kBesideBoardWidth = 300;
/// A row that names a goal or a chapter, with its count or grade near enough to be read with it.
constexpr float kTallyRowWidth = 420;
/// The height of the shades into which the crawl fades at the top and the bottom.
constexpr float kCrawlFade = 120;
// Shared by the bar under the crawl and the lower end of the band above it. Both must use the same
// shade, or a seam shows where the band meets the bar.
constexpr Shade kCrawlBar{Tone::Ground, 0.85F};
// The cast picks the overload that takes an int, so that a button can pass its own result: 0 to
// confirm, 1 to cancel. The bare name would not say which overload is meant.
constexpr auto kCloseWith =
    static_cast<void (GenericSetupStep::*)(int)>(&GenericSetupStep::confirmButtonClicked);

// The name grows and the chapter does not, so the chapter keeps to the right end of the row and a
// long name is the one to give way.
SceneObject& BuildCampaignRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Campaign");
  auto& control = row.Add<SelectCampaignRow>();
  row.Icon("explore").Tinted(Tone::Accent);
  control.nameLabel = row.Strong().OneLine().Grow();
  control.chapterLabel = row.Caption().Tinted(Tone::Muted).OneLine();
  row.OnClick(control, &SelectCampaignRow::onClick);
  return row;
}

// An event has three forms, all built here: a button to do it, a quieter button for when it can't
// be done, and a note with no button. None is hidden at this point, so the choice between them is
// left to CampaignEventView.
SceneObject& BuildCampaignEvent(SceneObject& parent) {
  const Box entry = Box(parent).Column().Named("CampaignEvent");
  auto& view = entry.Add<CampaignEventView>();
  // The two buttons share a column of their own, so that the view can switch between buttons and
  // note with one handle for each.
  const Box buttons = entry.Column();
  view.buttonStyle = buttons;
  const ButtonWidget enabled =
      buttons.Secondary().Named("DoEvent").OnClick(view, &CampaignEventView::OnClick);
  view.enabledButton = enabled;
  view.buttonLabel = enabled.CaptionLabel();
  // The disabled form is a real button with its own handler, so a press on it still reaches the
  // view through OnDisabledClick.
  const ButtonWidget disabled =
      buttons.Quiet().Named("EventDisabled").OnClick(view, &CampaignEventView::OnDisabledClick);
  view.disabledButton = disabled;
  view.disabledLabel = disabled.CaptionLabel();
  const Box note = entry.CardRow().Named("EventNote");
  view.notificationStyle = note;
  note.Icon("info").Tinted(Tone::Accent);
  view.notificationLabel = note.Text().MaxLines(3).Grow();
  return entry;
}

// Unlike the larger card below, which uses the same AllyIconView, this one takes clicks and passes
// them to the view.
SceneObject& BuildAllyIcon(SceneObject& parent) {
  const ButtonWidget icon = Box(parent).CardButton().Named("Ally").Pad(kSmallGap).Centered();
  auto& view = icon.Add<AllyIconView>();
  view.picture = icon.Picture().Size(kAllySize, kAllySize);
  view.nameLabel = icon.Caption().Centered().OneLine();
  icon.OnClick(view, &AllyIconView::OnClick);
  return icon;
}

/// The ally's card, as the message of its use shows it.
SceneObject& BuildAllyCardIcon(SceneObject& parent) {
  // A plain card and not a button: it fills the same two fields as the icon on the bar, but
  // nothing here answers a click.
  const Box card = Box(parent).Card().Named("AllyCard").Pad(kSmallGap).Gap(kSmallGap).Centered();
  auto& view = card.Add<AllyIconView>();
  view.picture = card.Picture().Size(kAllyCardSize, kAllyCardSize);
  view.nameLabel = card.Strong().Centered().OneLine();
  return card;
}

SceneObject& BuildSelectAllyOption(SceneObject& parent) {
  const ButtonWidget option =
      Box(parent).CardButton().Named("AllyOption").Pad(kSmallGap, kGap).Align(Anchor::UpperCenter);
  auto& view = option.Add<SelectAllyView>();
  view.picture = option.Picture().Size(96, 96);
  view.nameLabel = option.Strong().Centered().MaxLines(2);
  // The view gets the option's animator, and the chosen look hangs on the name "Selected". The
  // name is a plain string, so the compiler does not notice if one side of it is changed alone.
  view.anim = option.Animated();
  option.ChosenWhen("Selected");
  option.OnClick(view, &SelectAllyView::OnClick);
  return option;
}

/// A band along the top or bottom edge of its parent, across its width.
Box EdgeBand(const Box& parent, bool top, float height) {
  // Both anchors lie on the same edge, at x 0 and x 1. The band therefore follows its parent's
  // width with a size delta of 0, while its height is exactly the one given. The pivot lies on
  // that edge too, so the band reaches inwards: at the top with a height of 120, it covers the
  // uppermost 120 units.
  const Box band = parent.Stack().Stretch();
  const Ref<runtime::RectTransform> rect = band;
  const float edge = top ? 1 : 0;
  rect->SetAnchors({0, edge}, {1, edge});
  rect->SetPivot({0.5F, edge});
  rect->SetSizeDelta({0, height});
  rect->SetAnchoredPosition({});
  return band;
}

SceneObject& BuildCrawl(SceneObject& parent) {
  // The crawl fills the whole step instead of standing in a StepColumn as the other steps do,
  // since its picture has to reach the edges.
  const Box root = Box(parent).Stack().Named("OpeningCrawl").Stretch();
  auto& step = root.Add<OpeningCrawlView>();

  // The chapter's picture fills the step, darkened for the text. Its shade also takes the drags.
  const Box scenery = root.Stack().Named("Scenery");
  // Clips the picture to the step, so that a backdrop larger than the step does not spill over its
  // edges.
  scenery.Add<runtime::RectMask>();
  step.backdrop = scenery.Picture().Named("Backdrop");
  scenery.Stack().Backed({Tone::Ground, 0.72F});

  // The text rises out of the shade of the bar at the bottom, and fades into the dark at the top.
  const Box layout = root.Column(0);
  const Box window = layout.Stack().Named("CrawlWindow").Grow();
  // Keeps the text inside the window. It starts below the lower edge and leaves over the upper
  // one, and would otherwise be drawn outside on both sides.
  window.Add<runtime::RectMask>();
  step.crawlWindow = window;
  const Box crawl = window.Column(kGap).Named("Crawl").Width(kCrawlWidth).Pin(Anchor::LowerCenter);
  step.crawlContent = crawl;
  // The anchor is at the window's lower edge and the pivot at the text's upper edge, so a y of 0
  // puts the whole text just below the window, out of sight. In a window 600 high, a text 900 high
  // has its first line at the top when y is 600, and is gone when y is 1500. This follows the Pin
  // above, so that the pivot set here is the one that stays.
  step.crawlContent->SetPivot({0.5F, 1});
  step.chapterLabel = crawl.Strong().Tinted(Tone::Accent).Centered();
  step.titleLabel = crawl.Display().Centered().MaxLines(3);
  const Box ornament = crawl.Row(kGap).Centered();
  ornament.Shape(Tone::Accent).Size(72, 2);
  ornament.Icon("auto_awesome", 20).Tinted(Tone::Accent);
  ornament.Shape(Tone::Accent).Size(72, 2);
  step.crawlLabel = crawl.Lead().Centered();
  // The two bands come after the crawl so that they lie over the text. The upper one goes from
  // solid to clear on the way down, the lower one from clear to the shade of the bar.
  EdgeBand(window, /*top=*/true, kCrawlFade).Backed({Tone::Ground, 1}, {Tone::Ground, 0});
  EdgeBand(window, /*top=*/false, kCrawlFade).Backed({Tone::Ground, 0}, kCrawlBar);

  const Box bar = layout.Row(kGap).Named("CrawlBar").Backed(kCrawlBar).Pad(kPageMargin, kGap);
  bar.Icon("touch_app").Tinted(Tone::Muted);
  bar.Caption("campaign.crawl.hint").Tinted(Tone::Muted).MaxLines(2).Grow();
  bar.Primary("continue").Large().Named("Continue").OnClick(step, &GameView::confirmButtonClicked);
  return root;
}

/// The cancel and OK buttons below a set-up step, which close it with 1 and 0.
void AddSetupButtons(Box column, GenericSetupStep& step) {
  // Called last by the builders that use it, which puts the buttons under a middle part that grows
  // and so holds them at the bottom of the step.
  const Box buttons = column.Row().Centered();
  const ButtonWidget cancel = buttons.Secondary().Named("SetupCancel");
  // Of cancel the step receives the button as well as its caption, so that it can act on the
  // button as a whole; of OK it receives the caption alone.
  step.cancelButton = cancel;
  step.cancelLabel = cancel.CaptionLabel();
  cancel.OnClick(step, kCloseWith, 1);
  const ButtonWidget confirm = buttons.Primary().Named("SetupOk");
  step.confirmLabel = confirm.CaptionLabel();
  confirm.OnClick(step, kCloseWith, 0);
}

/// What every set-up step shows, and the room below its description.
template <class Step>
std::pair<Step&, Box> AddSetupStep(Box column) {
  // Step has to be a GenericSetupStep or derive from it, because AddSetupButtons takes it as one
  // and the shared fields are filled here. The reference stays good after the return, as the
  // component belongs to the column's scene object.
  auto& step = column.Add<Step>();
  const Box middle = column.Column().Centered().Grow();
  step.art = middle.Picture().Size(240, 160);
  step.titleLabel = middle.Title().Centered().MaxLines(2);
  step.descriptionLabel = middle.Lead().Centered().MaxLines(8);
  // Left empty here: it keeps a place under the description for whatever the step puts in, and
  // above anything that a caller adds to the returned box.
  step.subViewContainer = middle.Column().Named("SubView").Centered();
  AddSetupButtons(column, step);
  return {step, middle};
}

SceneObject& BuildSetupStep(SceneObject& parent) {
  const Box column = StepColumn(parent, "SetupStep");
  // The returned pair is not needed, since a plain set-up step has nothing beyond the shared
  // parts.
  AddSetupStep<GenericSetupStep>(column);
  return column;
}

SceneObject& BuildPlaceArtifacts(SceneObject& parent) {
  const Box column = StepColumn(parent, "PlaceArtifacts");
  auto [step, middle] = AddSetupStep<PlaceArtifactsView>(column);
  // Added to the box that AddSetupStep returned, so the artifacts come under the description and
  // above the buttons, although the buttons were built first.
  const Box artifacts = middle.Row(kGap).Named("ChapterArtifacts").Centered();
  step.artifactContainer = artifacts;
  // A hidden pattern that stands in the row it is meant for. The step gets only the entry and no
  // handles to its picture and name, so keep one picture followed by one label when changing it.
  const Box artifact = artifacts.Column(kSmallGap).Named("Artifact").Centered().Width(140).Hidden();
  artifact.Picture().Size(112, 112);
  artifact.Strong().Centered().MaxLines(2);
  step.artifactTemplate = artifact;
  return column;
}

SceneObject& BuildEncounterComplete(SceneObject& parent) {
  const Box column = StepColumn(parent, "ChapterComplete");
  auto& step = column.Add<EncounterCompleteView>();
  // This card has no picture. It fills its fields by hand instead of through AddSetupStep, which
  // would build a picture, and adds a third button that the set-up steps lack.
  step.art = nullptr;
  const Box middle = column.Column(kGap).Centered().Grow();
  step.titleLabel = middle.Title(Markup("")).Centered().MaxLines(2);
  step.descriptionLabel = middle.Lead().Centered().MaxLines(6);
  const Box goals = middle.Column(kSmallGap).Centered().Named("Goals");
  step.goalContainer = goals;
  // The pattern for one goal stays hidden. Its icon, title and count are handed to its own
  // EncounterCompleteGoalView, so a goal can be filled in without searching its children.
  const Box goal = goals.CardRow().Named("Goal").Width(kTallyRowWidth).Hidden();
  auto& counted = goal.Add<EncounterCompleteGoalView>();
  counted.iconLabel = goal.Heading(Markup("")).Tinted(Tone::Accent);
  counted.titleLabel = goal.Strong().Grow();
  counted.countLabel = goal.Heading();
  // Each goal comes in, and the end of its entrance counts the next.
  Animate(goal).Layer(AnimatorLayer().State(
      "In", {Fade(goal, 1).From(0).Over(kGoalSeconds), Scale(goal, 1).From(0.8F).Over(kGoalSeconds),
             Call(counted, &EncounterCompleteGoalView::Continue).AtEnd()}));
  step.goalTemplate = counted;
  const Box buttons = column.Row().Centered();
  step.buttonRow = buttons;
  // Restart and menu call methods of their own. Only the next button closes the step through
  // kCloseWith, so 0 is the one result that these buttons send that way.
  step.restartButton = buttons.Quiet("campaign.restart")
                           .Named("ChapterRestart")
                           .OnClick(step, &EncounterCompleteView::OnRestartClicked);
  const ButtonWidget cancel = buttons.Secondary().Named("ChapterMenu");
  step.cancelButton = cancel;
  step.cancelLabel = cancel.CaptionLabel();
  cancel.OnClick(step, &EncounterCompleteView::OnMenuClicked);
  const ButtonWidget confirm = buttons.Primary().Named("ChapterNext");
  step.confirmLabel = confirm.CaptionLabel();
  step.nextButton = confirm;
  confirm.OnClick(step, kCloseWith, 0);
  step.anim = column.Animated();
  // The layer begins in "Goals" with the buttons hidden, so that nobody can leave while the goals
  // are still being counted. The trigger "Continue" brings the buttons in, and ButtonsShown is
  // called once their fade is over. No transition leads back. "BumpTitle" stands outside the
  // layer, so the title can jump to 1.25 and settle at 1 in either state.
  Animate(column)
      .OnTrigger("BumpTitle",
                 {Scale(step.titleLabel->sceneObject(), 1).From(1.25F).Over(0.35F, runtime::Ease::OutBack)})
      .Layer(AnimatorLayer()
                 .State("Goals", {Hide(buttons)})
                 .State("Continue", {Show(buttons), Fade(buttons, 1).From(0).Over(kShowSeconds),
                                     Call(step, &EncounterCompleteView::ButtonsShown).AtEnd()})
                 .Go("Goals", "Continue", {Triggered("Continue")}));
  return column;
}

SceneObject& BuildFinalScoreCard(SceneObject& parent) {
  const Box column = StepColumn(parent, "FinalScoreCard");
  auto& card = column.Add<FinalScoreCardView>();
  const Box middle = column.Column(kGap).Centered().Grow();
  // The row is 160 high and the piece that BuildLargePlayerPiece makes is 144, which leaves 16
  // units to spare. BuildMeepleSubView uses the same two sizes.
  const Box meeple = middle.Row().Named("Meeple").Centered().Height(160);
  card.meepleContainer = meeple;
  card.pieceTemplate = TemplateComponent<PlayerPieceView>(BuildLargePlayerPiece);
  card.playerName = middle.Title().Centered();
  const Box grades = middle.Column(kSmallGap).Named("Grades");
  card.gradeContainer = grades;
  // As with the artifacts, the view gets the hidden row and not its labels: the growing text comes
  // first and the strong one, at the right end, second.
  const Box row = grades.CardRow().Named("ChapterGrade").Width(kTallyRowWidth).Hidden();
  row.Text().Grow();
  row.Strong();
  card.gradeRowTemplate = row;
  card.finalGradeLabel = middle.Display(Markup("")).Centered();
  column.Row()
      .Centered()
      .Primary("campaign.final.done")
      .Named("Finish")
      .OnClick(card, &GameView::confirmButtonClicked);
  return column;
}

// Fills the column beside the board for two views: the event controller, which lives on this
// column, and the AllyView, which lives on the stage and has only its bar of icons here.
void BuildBoardSide(CampaignSoloEncounterView& step, AllyView& allyView, Box side) {
  auto& events = side.Add<CampaignEventViewController>();
  events.parent = step;
  events.viewTemplate = TemplateComponent<CampaignEventView>(BuildCampaignEvent);
  side.Strong("campaign.events");
  events.noEventsNotice = side.Caption("campaign.events.none").Tinted(Tone::Muted).MaxLines(2);
  // The list takes the height that is left over and scrolls within it, so a long list of events
  // does not push the allies off the lower end.
  events.container = side.Scroll(kSmallGap).Named("Events").Grow().Content();
  step.eventView = events;
  const Box allies = side.Column(kSmallGap).Named("Allies");
  allyView.bar = allies;
  // Two rows, each with a field of its own in the view, so the view decides which icons go into
  // which.
  allyView.iconContainer = allies.Row(kSmallGap);
  allyView.altIconContainer = allies.Row(kSmallGap);
  allies.Caption("ally.tutorial").Tinted(Tone::Accent).MaxLines(3).ShownWhen("Tutorial");
}

SceneObject& BuildCampaignEncounter(SceneObject& parent) {
  // It shows no home button, so its heading stands at the top.
  const Box column = StepColumn(parent, "CampaignEncounter", HomeButton::Hidden);
  auto& step = column.Add<CampaignSoloEncounterView>();
  step.enemyEventTemplate = TemplateComponent<EnemyEventView>(BuildEnemyEvent);
  // The step and the AllyView each get an animator, on the column and on the stage inside it. Both
  // have states named "In" and "Out", so a trigger has to go to the right one: the column's moves
  // the whole table, the stage's swaps the table's content for an ally's card.
  step.animator = column.Animated();
  const Box stage = column.Stack().Named("Stage").Grow();
  auto& allyView = stage.Add<AllyView>();
  // The stage's layer, set up at the end, turns off input to the content as soon as it goes "Out",
  // while hiding waits for the fade. Otherwise a press during the fade could still reach the board
  // behind the card.
  allyView.anim = stage.Animated();
  allyView.iconTemplate = TemplateComponent<AllyIconView>(BuildAllyIcon);
  allyView.cardIconTemplate = TemplateComponent<AllyIconView>(BuildAllyCardIcon);
  step.allyView = allyView;

  // Two boxes, one inside the other, because two animators show and hide them: the column's takes
  // "Table" and the stage's takes "TableContent". With a single box, both would set the same
  // visibility and fade.
  const Box table = stage.Stack().Named("Table");
  const Box content = table.Column(kGap).Named("TableContent");
  const Box top = content.Row(kGap);
  step.chapterLabel = top.Heading().OneLine().Grow();
  step.turnLabel = top.Caption().Tinted(Tone::Muted);
  top.IconButton("flag").Named("Objective").OnClick(step, &CampaignSoloEncounterView::ToggleObjective);
  top.IconButton("help").Named("CampaignHelp").OnClick(step, &CampaignSoloEncounterView::showHelp);
  top.IconButton("more_vert")
      .Named("CampaignOptions")
      .OnClick(step, &CampaignSoloEncounterView::OnOptionsMenuButtonClicked);
  const Box panes = content.Panes(kWideGap).Grow();
  // The width passed here is what the board must leave for the column beside it. In a row 544 high
  // the board wants 800, and gets it if the row is at least 1100 wide plus the gap; at 1000 it
  // gets 700 less the gap.
  BoardView& board = BuildCampaignBoard(panes, kBesideBoardWidth);
  // Board and step refer to each other, and both links are set here.
  board.parent = step;
  step.boardView = board;
  BuildBoardSide(step, allyView, panes.Column(kSmallGap).Grow(1));
  step.endTurnButton = content.Row()
                           .Centered()
                           .Primary("campaign.end.turn")
                           .Named("EndTurn")
                           .OnClick(step, &CampaignSoloEncounterView::OnTurnCompleted);

  // Each animator sits above what it shows and hides, so that it keeps running while that is gone.
  const Box objectiveHolder = table.Stack().Named("Objective");
  const Box objective = objectiveHolder.Card()
                            .Named("ObjectivePanel")
                            .Width(420)
                            .Pad(kGap)
                            .Pin(Anchor::UpperRight, {0, -(kTarget + kGap)});
  auto& info = objectiveHolder.Add<ObjectiveInfoView>();
  info.anim = objectiveHolder.Animated();
  info.infoContainer = objective.Art().Height(120);
  info.infoText = objective.Text().MaxLines(6);
  // Opening shows the panel first and then fades it in while it slides down by kGap. The slide has
  // to end at the offset given to Pin above, or the panel would come to rest somewhere else.
  // Closing hides it only after kHideSeconds, since hiding at once would cut off the fade.
  Animate(objectiveHolder)
      .Flag(ObjectiveInfoView::kOpenParam,
            {Show(objective), Fade(objective, 1).From(0).Over(kShowSeconds),
             Slide(objective, {0, -(kTarget + kGap)}).From({0, -kTarget}).Over(kShowSeconds)},
            {Fade(objective, 0).Over(kHideSeconds), Hide(objective).After(kHideSeconds)});
  step.objectiveView = info;

  // Comes after the table and before the help and the ally's card, so enemy events cover the table
  // but are covered by those two.
  step.enemyEventContainer = stage.Stack().Named("EnemyEvents").Refillable();

  const Box helpHolder = stage.Stack().Named("Help");
  const RulesCard help = AddRulesCard(helpHolder, "CampaignHelpPanel", "campaign.help.title");
  // The help view sits on the holder with the animator, while the layer below moves only the veil.
  // The close button calls the step and not this view, so the step learns that the help is done.
  auto& helpView = helpHolder.Add<CampaignHelpView>();
  helpView.anim = helpHolder.Animated();
  step.helpView = helpView;
  help.text.Text("campaign.help.board");
  help.text.Text("campaign.help.events");
  help.text.Text("campaign.help.turn");
  help.card.Row()
      .Centered()
      .Primary("campaign.help.close")
      .Named("CampaignHelpClose")
      .OnClick(step, &CampaignSoloEncounterView::onHelpViewComplete);
  Animate(helpHolder).Layer(InAndOut(help.veil, "In", "Out"));

  // The card is as tall as what it holds and stands in the middle, as the help over the table does, rather
  // than covering the table with the picture cut to a band across its top.
  const Box card = stage.Column().Centered().Card().Named("AllyCard").MaxWidth(kNarrowPopup).Centered();
  // Reads the layout element without adding one, so it relies on the calls above having given the
  // card one and has to stay after them.
  card.Object().GetComponent<runtime::LayoutElement>()->SetFlexibleHeight(0);
  card.Pad(kWideGap).Gap(kGap);
  allyView.allyImage = card.Picture().Size(160, 160);
  allyView.allyLabel = card.Lead().Centered().MaxLines(6);
  const Box cardButtons = card.Row().Centered();
  // The numbers follow the dialogs: 1 leaves the ally unused, 0 goes ahead. Both buttons share one
  // handler, which tells them apart by this number alone.
  cardButtons.Secondary("ally.keep").Named("AllyKeep").OnClick(allyView, &AllyView::onInfoViewClicked, 1);
  const ButtonWidget use = cardButtons.Primary().Named("AllyUse");
  allyView.buttonLabel = use.CaptionLabel();
  use.OnClick(allyView, &AllyView::onInfoViewClicked, 0);

  Animate(column).Layer(InAndOut(table, "In", "Out"));
  // The bar goes "Out" while an ally's card is read, and the table goes as it does for the help: a table left
  // faint behind the card would let the board's ground show through its pieces.
  Animate(stage).Layer(
      AnimatorLayer()
          .State("In",
                 {Hide(card), Show(content), AcceptInput(content, true), Fade(content, 1).Over(kShowSeconds)})
          .State("Out", {Show(card), Fade(card, 1).From(0).Over(kShowSeconds), AcceptInput(content, false),
                         Fade(content, 0).Over(kHideSeconds), Hide(content).After(kHideSeconds)})
          .Go("In", "Out", {Triggered("Out")})
          .Go("Out", "In", {Triggered("In")}));
  return column;
}

SceneObject& BuildBoardPlacement(SceneObject& parent) {
  const Box column = StepColumn(parent, "BoardPlacement");
  // Built without AddSetupStep, since it shows a row of modules instead of one picture and has no
  // place for a sub-view. It still shares the cancel and OK buttons.
  auto& step = column.Add<BoardPlacementView>();
  // The title, the description and the modules stand together in the middle, as the other steps' do.
  const Box middle = column.Column().Centered().Grow();
  step.titleLabel = middle.Title().Centered().MaxLines(2);
  step.descriptionLabel = middle.Lead().Centered().MaxLines(4);
  const Box pieces = middle.Row(kGap).Named("Modules").Centered();
  // Picture and name are appended in the same pass, so one index means the same module in both
  // lists. The picture is 210 by 140, the three to two shape of a module on the board.
  for (int index = 0; index < kBoardSlots; ++index) {
    const Box piece = pieces.Column(kSmallGap).Named("Module").Width(220).Centered();
    step.boardPieceImages.emplace_back(piece.Picture().Size(210, 140).Rounded(6));
    step.boardPieceNames.emplace_back(piece.Strong().Centered().MaxLines(2));
  }
  AddSetupButtons(column, step);
  return column;
}

}  // namespace

SceneObject& BuildCampaignSelect(SceneObject& parent) {
  auto [view, body] = companions::View<BarrowCampaignSelect>(parent, Page("campaign.select.title"));
  const Box panes = body.Panes(kWideGap).Grow();
  // The art stands at the top of its column, level with the first row of the list beside it.
  view.splash =
      panes.Column().Named("Art").Align(Anchor::UpperCenter).Picture().Size(kSplashSize, kSplashSize);
  const Box right = panes.Column(kSmallGap).Grow();
  // With no campaign, the notice stands where the first row would, level with the art.
  view.emptyNotice = right.Caption("campaign.select.none").Tinted(Tone::Muted);
  view.listContainer = right.Scroll(kSmallGap).Named("Campaigns").Grow().Content();
  view.rowTemplate = TemplateComponent<SelectCampaignRow>(BuildCampaignRow);
  view.newCampaignButton = body.Buttons()
                               .Primary("campaign.select.new")
                               .Named("NewCampaign")
                               .OnClick(view, &BarrowCampaignSelect::displayNewCampaignView);
  return body.Root();
}

SceneObject& BuildCampaignView(SceneObject& parent) {
  auto [view, body] = companions::View<SoloCampaignView>(parent, Page({}));
  const Box panes = body.Panes(kWideGap).Grow();
  const Box left = panes.Column(kSmallGap).Named("Art").Align(Anchor::UpperCenter);
  view.campaignImage = left.Picture().Size(kSplashSize, kSplashSize * 2 / 3);
  view.campaignNameLabel = left.Heading().Centered().OneLine();
  const Box right = panes.Column(kGap).Grow();
  view.nameLabel = right.Title();
  view.descriptionLabel = right.Lead().Tinted(Tone::Muted).MaxLines(6);
  view.chapterLabel = right.Strong();
  // Hidden from the start, so the note stays out of the layout until the view shows it.
  view.underWayNote = right.Text("solo.campaign.underway").Tinted(Tone::Muted).Hidden();
  // The chapter's picture takes the room that the texts leave, as large as it fits, from the top left.
  const Box ground = right.Stack().Named("ChapterArt").Grow();
  const auto chapterPicture = ground.Picture().Named("ChapterPicture");
  // Pinned by its upper left corner, so that a change of size moves only the right and lower edges
  // and the picture stays in line with the texts above it.
  chapterPicture.Rectangle().Pin({0, 1}, {kSplashSize, kSplashSize * 2 / 3});
  chapterPicture.Add<companions::AspectRatioScaler>();
  view.encounterImage = chapterPicture;
  const Box buttons = body.Buttons();
  buttons.Danger("solo.campaign.delete")
      .Named("DeleteCampaign")
      .OnClick(view, &SoloCampaignView::removeCampaign);
  // Built without words: the view writes the caption through buttonLabel.
  const ButtonWidget play = buttons.Primary().Named("ContinueCampaign");
  view.buttonLabel = play.CaptionLabel();
  play.OnClick(view, &SoloCampaignView::continueCampaign);
  body.StartAt(play);  // not on Delete, the first button
  return body.Root();
}

SceneObject& BuildCampaignGameplay(SceneObject& parent) {
  auto [view, body] = companions::View<CampaignGameplay>(parent, Bare());
  // The one place where a step is shown. The templates below are what can fill it, so a new kind
  // of step needs a builder and a line here.
  view.subViewContainer = body.Stack().Named("Step").Refillable();
  view.openingCrawlTemplate = companions::ViewTemplate<OpeningCrawlView>(BuildCrawl);
  view.setupStepTemplate = companions::ViewTemplate<GenericSetupStep>(BuildSetupStep);
  view.boardPlacementTemplate = companions::ViewTemplate<BoardPlacementView>(BuildBoardPlacement);
  // Kept as a plain object and not as a view, since it is a part to be placed inside a step and
  // not a step of its own.
  view.meepleSubView = runtime::TemplateOf(BuildMeepleSubView);
  view.placeArtifactsTemplate = companions::ViewTemplate<PlaceArtifactsView>(BuildPlaceArtifacts);
  view.encounterTemplate = companions::ViewTemplate<CampaignSoloEncounterView>(BuildCampaignEncounter);
  view.completeTemplate = companions::ViewTemplate<EncounterCompleteView>(BuildEncounterComplete);
  view.finalScoreCardTemplate = companions::ViewTemplate<FinalScoreCardView>(BuildFinalScoreCard);
  view.scoreTemplate = companions::ViewTemplate<CampaignScoreEntryView>(BuildCampaignScoreSheet);
  return body.Root();
}

SceneObject& BuildCampaignMessage(SceneObject& parent) {
  auto [dialog, body] = companions::View<CampaignMessageDialog>(parent, Popup({}));
  // There are two places for an icon: this label for a symbol, and the container after it for a
  // built object such as an ally's card.
  dialog.iconLabel = body.Display(Markup("")).Tinted(Tone::Accent).Centered();
  dialog.iconContainer = body.Column(0).Named("MessageIcon").Centered();
  dialog.titleLabel = body.TitleLabel();
  dialog.bodyLabel = body.Lead().MaxLines(8);
  // The chain ends in the caption, so that is all the dialog keeps of the button. It is the only
  // button built here, and it closes with 0.
  dialog.confirmButtonLabel = body.Buttons()
                                  .Primary("continue")
                                  .Named("MessageOk")
                                  .OnClick(dialog, &ConfirmDialog::closeModal, 0)
                                  .CaptionLabel();
  return body.Root();
}

SceneObject& BuildSelectAlly(SceneObject& parent) {
  auto [dialog, body] = companions::View<SelectAllyDialog>(parent, Popup({}, kWidePopup));
  dialog.titleLabel = body.TitleLabel();
  dialog.bodyLabel = body.Lead().Tinted(Tone::Muted);
  dialog.optionTemplate = TemplateComponent<SelectAllyView>(BuildSelectAllyOption);
  // A cell is 184 high and an option's picture 96, which leaves 88 for the padding, the gap and a
  // name of up to two lines.
  dialog.optionContainer = body.Grid({160, 184}, kSmallGap).Named("AllyOptions");
  // The dialog keeps the button itself, so that it can control when the choice may be confirmed.
  // No cancel button is built here.
  dialog.confirmButton = body.Buttons()
                             .Primary("select.ally.confirm")
                             .Named("AllyChosen")
                             .OnClick(dialog, &ConfirmDialog::closeModal, 0);
  return body.Root();
}

SceneObject& BuildCampaignOptions(SceneObject& parent) {
  auto [menu, body] = companions::View<CampaignEncounterOptionsMenu>(parent, Popup("campaign.options"));
  // The three options call methods of the menu and leave the closing to them; only the cancel
  // button closes the menu directly, with 1.
  body.Secondary("campaign.options.lost")
      .Named("ChapterLost")
      .OnClick(menu, &CampaignEncounterOptionsMenu::OnGameLostClicked);
  body.Secondary("campaign.restart")
      .Named("OptionsRestart")
      .OnClick(menu, &CampaignEncounterOptionsMenu::OnRestartClicked);
  body.Secondary("campaign.options.save")
      .Named("SaveAndQuit")
      .OnClick(menu, &CampaignEncounterOptionsMenu::OnSaveAndQuitClicked);
  // Every option ends or leaves the chapter: keys and pads start on the way back to it.
  body.StartAt(body.CancelButton().Named("OptionsCancel").OnClick(menu, &ConfirmDialog::closeModal, 1));
  return body.Root();
}

}  // namespace barrow
