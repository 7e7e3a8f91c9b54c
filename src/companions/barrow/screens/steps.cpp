#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/solo.h"
#include "companions/barrow/views/view_helpers.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/layout_element.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kArtifactSize = 132;
/// The least height of the monster, and its share of the lair's height beyond that.
constexpr float kMonsterHeight = 195;
constexpr float kMonsterShare = 1.5F;
/// The most height of an event's card: on a taller screen the cards keep it and stand in the middle.
constexpr float kMostEventHeight = 180;

/// A step that only tells the players what to do at the table, and the row for the button that goes on.
template <class Step>
std::pair<Step&, Box> AddInstructions(SceneObject& parent, const char* name, const char* icon,
                                      const char* title, const char* text) {
  const Box column = StepColumn(parent, name);
  auto& step = column.Add<Step>();
  const Box middle = column.Column().Centered().Grow();
  middle.Icon(icon, 72).Tinted(Tone::Accent);
  middle.Title(title);
  middle.Lead(text).MaxLines(6);
  return {step, column.Row().Centered()};
}

SceneObject& BuildInstructions(SceneObject& parent, const char* name, const char* icon, const char* title,
                               const char* text) {
  auto [step, buttons] = AddInstructions<GameView>(parent, name, icon, title, text);
  buttons.Primary("barrow.step.continue").Named("Continue").OnClick(step, &GameView::confirmButtonClicked);
  return step.sceneObject();
}

}  // namespace

SceneObject& BuildDiscardArtifacts(SceneObject& parent) {
  const Box column = StepColumn(parent, "DiscardArtifacts");
  auto& step = column.Add<DiscardArtifactsView>();
  // The heading and the artifacts stand together in the middle, as the other steps' do.
  const Box middle = column.Column(kWideGap).Centered().Grow();
  // Its text sets the sizes of its two lines: a step's title, and a smaller one under it.
  step.heading = middle.Heading().Centered().MaxLines(3);
  const Box artifacts = middle.Row(kWideGap).Centered();
  step.artifactContainer = artifacts;
  // Centred, so that the picture keeps its square.
  const Box artifact = artifacts.Column(kSmallGap).Named("Artifact").Centered().Width(180).Hidden();
  artifact.Picture().Size(kArtifactSize, kArtifactSize);
  artifact.Strong().Centered().MaxLines(2);
  step.artifactTemplate = artifact;
  column.Row()
      .Centered()
      .Primary("barrow.step.done")
      .Named("Done")
      .OnClick(step, &GameView::confirmButtonClicked);
  return column;
}

SceneObject& BuildChooseFirstPlayer(SceneObject& parent) {
  using namespace runtime::clips;
  const Box column = StepColumn(parent, "FirstPlayer");
  auto& step = column.Add<ChooseFirstPlayerView>();
  const Box middle = column.Column().Centered().Grow();
  const Box stage = middle.Stack().Named("Figure").Size(160, 160);
  step.figure = stage.Picture();
  // The drawn figure pops up, as if just picked out of the bag.
  Animate(stage).OnTrigger("Present", {Scale(step.figure, 1).From(0.3F).Over(0.45F, runtime::Ease::OutBack)});
  step.figureAnimator = stage.Animated();
  step.heading = middle.Title().Centered().MaxLines(2);
  middle.Lead("first.player.body").Tinted(Tone::Muted);
  column.Row()
      .Centered()
      .Primary("barrow.step.begin")
      .Named("Begin")
      .OnClick(step, &GameView::confirmButtonClicked);
  return column;
}

namespace {

using namespace runtime::clips;
using runtime::AnimatorLayer, runtime::clips::Triggered;

constexpr float kPanelSeconds = 0.3F;

SceneObject& BuildPlayerEvent(SceneObject& parent) {
  const ButtonWidget card = Box(parent).CardButton().Named("Event").Grow().Pad(kGap);
  auto& view = card.Add<PlayerEventView>();
  view.button = card;
  const Box row = card.Row(kGap).Grow();
  card.Add<OffsetTransformButtonFX>().target = row.Rectangle();
  // Read from across the table.
  view.icon = row.Icon("bolt", 48).Tinted(Tone::Accent);
  view.eventName = row.Heading().MaxLines(2).Grow();
  view.threatLabel = row.Text().Tinted(Tone::Muted).OneLine();
  card.OnClick(view, &PlayerEventView::onEventClicked);
  view.anim = card.Animated();
  Animate(card)
      .OnTrigger("Pressed", {Scale(card, 1).From(0.96F).Over(0.15F)})
      .OnTrigger("select", {Scale(view.icon, 1).From(1.35F).Over(0.3F, runtime::Ease::OutBack)})
      .OnTrigger("deselect", {Scale(view.icon, 1).From(0.8F).Over(0.2F)});
  return card;
}

/// The monster in one mood: it swells into view, and fades when another mood takes over.
MonsterStateView& AddMonsterState(Box stage, MonsterSeverity mood) {
  const Box holder = stage.Stack().Named("Mood" + ToString(mood));
  auto& state = holder.Add<MonsterStateView>();
  state.severity = mood;
  const Box figure = holder.Stack().Named("Figure").Hidden();
  // Whole and in proportion, however the stage is shaped.
  state.picture = figure.Art();
  state.anim = holder.Animated();
  Animate(holder)
      .Flag("Shown",
            {Show(figure), Fade(figure, 1).Over(kPanelSeconds),
             Scale(figure, 1).From(0.85F).Over(kPanelSeconds),
             Call(state, &MonsterStateView::AnimationComplete).AtEnd()},
            {Fade(figure, 0).Over(kHideSeconds), Hide(figure).After(kHideSeconds)})
      .OnTrigger(MonsterView::kAttack, {Scale(figure, 1).From(1.2F).Over(0.45F, runtime::Ease::OutBack)});
  return state;
}

/// The monster grows with its lair, as the box's picture behind it does, which covers the lair's height.
SceneObject& BuildMonster(SceneObject& parent) {
  const Box monster = Box(parent).Column(kSmallGap).Named("Monster").Grow();
  auto& view = monster.Add<MonsterView>();
  monster.Spacer();
  const Box stage = monster.Stack().Named("Moods").MinHeight(kMonsterHeight).Grow(kMonsterShare);
  for (const MonsterSeverity mood :
       {MonsterSeverity::Calm, MonsterSeverity::Angry, MonsterSeverity::Furious}) {
    view.states.emplace_back(AddMonsterState(stage, mood));
  }
  // On a dark pill of its own, so that the art behind it does not show through the words.
  const Box mood = monster.Row().Named("Mood").Centered().Row().Pad(kGap, kSmallGap);
  mood.Backed({Tone::Ground, 0.8F}).Rounded(kRound);
  view.moodLabel = mood.Heading().Centered().MaxLines(2);
  monster.Spacer();
  view.anim = monster.Animated();
  Animate(monster)
      .OnTrigger(MonsterView::kAttack,
                 {Turn(stage, {0, 0, 0}).From({0, 0, 6}).Over(0.4F, runtime::Ease::OutBack)})
      .OnTrigger(MonsterView::kFizzle, {Scale(stage, 1).From(0.92F).Over(0.35F)})
      .OnTrigger(MonsterView::kOut, {Fade(monster, 0).Over(kPanelSeconds),
                                     Call(view, &MonsterView::TransitionOutComplete).AtEnd()});
  return monster;
}

/// The events' panel leaves for the help or an attack, and for the end of the game; the other two panels lie
/// over the same place.
void AnimateEncounter(EncounterView& step, Box root, Box events, Box attack, Box help) {
  using View = EncounterView;
  const auto appear = [](Box panel) {
    return runtime::Clip{Show(panel), Fade(panel, 1).From(0).Over(kPanelSeconds)};
  };
  runtime::Clip eventsIn = appear(events);
  eventsIn.Add(Call(step, &View::transitionOutEventView));
  const runtime::Clip eventsOut{Fade(events, 0).Over(kHideSeconds), Hide(events).After(kHideSeconds),
                                Call(step, &View::EventViewOut).AtEnd()};
  const runtime::Clip eventsHidden{Hide(events), Call(step, &View::EventViewOut).AtEnd()};
  Animate(root)
      .Layer(AnimatorLayer()
                 .State("In", eventsIn)
                 .State("Out", eventsOut)
                 .State("Hidden", eventsHidden)
                 .GoFromAny("Out", {Triggered(View::kOut)})
                 .GoFromAny("Out", {Triggered(View::kEnd)})
                 .GoFromAny("Out", {Triggered(View::kHelpIn)})
                 .GoFromAny("Hidden", {Triggered(View::kHide)})
                 .GoFromAny("In", {Triggered(View::kIn)})
                 .GoFromAny("In", {Triggered(View::kHelpOut)}))
      .Layer(AnimatorLayer()
                 .State("None", {Hide(attack), Hide(help)})
                 .State("Help", appear(help))
                 .State("Attack", appear(attack))
                 .GoFromAny("Help", {Triggered(View::kHelpIn)})
                 .GoFromAny("None", {Triggered(View::kHelpOut)})
                 .GoFromAny("Attack", {Triggered(View::kAttackIn)})
                 .GoFromAny("None", {Triggered(View::kAttackOut)})
                 .GoFromAny("None", {Triggered(View::kEnd)}));
}

}  // namespace

SceneObject& BuildEncounter(SceneObject& parent) {
  const Box column = StepColumn(parent, "Encounter");
  auto& step = column.Add<EncounterView>();
  step.eventTemplate = TemplateComponent<PlayerEventView>(BuildPlayerEvent);
  step.monsterTemplate = TemplateComponent<MonsterView>(BuildMonster);
  const Box panes = column.Panes(kWideGap).Grow();
  const Box lair = panes.Stack().Named("Lair").Grow();
  // Faint, so that the monster stands out against the box's own picture.
  const Box background = lair.Stack().Named("Background");
  background.Add<EncounterBackground>();
  background.Add<runtime::CanvasGroup>().SetAlpha(0.35F);
  step.monsterContainer = lair.Column(0).Named("MonsterPlace").Pad(kGap);

  const Box right = panes.Stack().Grow(1.4F);
  const Box events = right.Column(kGap).Named("Events");
  // The cards share the height up to their most; on a taller screen, such as a tablet's, they and their
  // heading stand in the middle of the room above the buttons rather than stretching.
  const Box list = events.Column(kGap).Named("List").Align(Anchor::MiddleLeft).Grow();
  list.Lead("encounter.events.heading").MaxLines(2);
  const Box slots = list.Column(kSmallGap).Named("Slots");
  for (int slot = 1; slot <= kNumOfEvents; ++slot) {
    const Box holder = slots.Column(0).Named("Slot" + std::to_string(slot)).Refillable();
    holder.Object().GetOrAddComponent<runtime::LayoutElement>().SetHeight(
        {runtime::LayoutSize::kUnset, kMostEventHeight, 0});
    step.eventViewContainers.emplace_back(holder);
  }
  const Box tools = events.Row();
  step.tools.emplace_back(tools.Secondary("encounter.help")
                              .WithIcon("help")
                              .Named("Help")
                              .OnClick(step, &EncounterView::OnHelpButtonClicked));
  tools.Spacer();
  step.endGameButton =
      tools.Danger("encounter.end").Named("EndGame").OnClick(step, &EncounterView::confirmGameOver);
  step.tools.emplace_back(step.endGameButton);

  const Box attack = right.Card().Named("Attack").Pad(kWideGap).Gap(kGap).Hidden();
  // A short attack stands in the middle of the panel; a long one scrolls.
  const Box attackText = attack.Scroll().Grow().Content();
  attackText.Spacer();
  step.attackInfoLabel = attackText.Heading(Markup("")).Centered();
  attackText.Spacer();
  step.attackDoneButton = attack.Row()
                              .Centered()
                              .Primary("encounter.attack.done")
                              .Named("AttackDone")
                              .OnClick(step, &EncounterView::onAttackInfoButtonClicked);

  const Box help = right.Card().Named("HelpPanel").Pad(kWideGap).Gap(kGap).Hidden();
  // Like an attack, the rules stand in the middle of the panel.
  const Box helpText = help.Scroll().Grow().Content();
  helpText.Spacer();
  helpText.Title("encounter.help.title");
  helpText.Lead("encounter.help.events");
  helpText.Lead("encounter.help.monster");
  helpText.Lead("encounter.help.end");
  const Box mouse = helpText.Lead(Markup("")).Tinted(Tone::Muted);
  mouse.Add<LocText>().key = "encounter.help.desktop";
  mouse.Add<ShowOnPlatform>();
  helpText.Spacer();
  help.Row()
      .Centered()
      .Primary("encounter.help.close")
      .Named("HelpClose")
      .OnClick(step, &EncounterView::OnHelpViewClicked);

  step.anim = column.Animated();
  AnimateEncounter(step, column, events, attack, help);
  return column;
}

SceneObject& BuildEncounterSelect(SceneObject& parent) {
  auto [step, buttons] = AddInstructions<EncounterSelectView>(
      parent, "EncounterSelect", "explore", "encounter.select.title", "encounter.select.body");
  buttons.Primary("encounter.select.start")
      .Named("StartEncounter")
      .OnClick(step, &EncounterSelectView::StartEncounter);
  return step.sceneObject();
}

SceneObject& BuildGameOver(SceneObject& parent) {
  const Box column = StepColumn(parent, "GameOver");
  auto& step = column.Add<GameOverView>();
  step.headingLabel = column.Display().Centered();
  // Each player's score stands near enough to their name to be read with it, as the score sheet's columns do.
  const Box rows = column.Scroll(kSmallGap).Grow().Content().Centered();
  step.playerViewsContainer = rows;
  const auto addRow = [&rows](bool winner) -> GameOverPlayerView& {
    const Box row = rows.CardRow().Named("Result").Width(kNarrowPopup).Hidden();
    auto& view = row.Add<GameOverPlayerView>();
    view.meepleContainer = row.Picture().Size(48, 48);
    view.playerNameLabel = row.Strong().OneLine().Grow();
    view.scoreLabel = row.Text();
    if (winner) row.Badge("game.over.winner");
    return view;
  };
  step.playerRowTemplate = addRow(false);
  step.winnerRowTemplate = addRow(true);
  column.Row()
      .Centered()
      .Primary("game.over.done")
      .Named("Finish")
      .OnClick(step, &GameView::confirmButtonClicked);
  return column;
}

SceneObject& BuildPlaceSecrets(SceneObject& parent) {
  return BuildInstructions(parent, "PlaceSecrets", "visibility_off", "solo.setup.secrets.title",
                           "solo.setup.secrets.body");
}

SceneObject& BuildPlaceDragon(SceneObject& parent) {
  return BuildInstructions(parent, "PlaceDragon", "local_fire_department", "solo.setup.dragon.title",
                           "solo.setup.dragon.body");
}

namespace {

/// A figure that is hidden until its animator is told to present it.
Widget<PictureView> AddPresentedFigure(Box stage, const char* name, runtime::Animator*& animator) {
  const Box holder = stage.Stack().Named(name).Hidden();
  const auto figure = holder.Picture();
  animator = &holder.Animated();
  Animate(holder).OnTrigger("Present", {Fade(holder, 1).From(0).Over(kPanelSeconds),
                                        Scale(figure, 1).From(0.6F).Over(0.4F, runtime::Ease::OutBack)});
  return figure;
}

}  // namespace

SceneObject& BuildThreatSetup(SceneObject& parent) {
  const Box column = StepColumn(parent, "ThreatSetup");
  auto& step = column.Add<ThreatSetupView>();
  const Box middle = column.Column().Centered().Grow();
  middle.Title("solo.setup.threat.heading");
  const Box scene = middle.Row(kWideGap).Centered();
  const Box stage = scene.Stack().Named("Figures").Size(140, 140);
  runtime::Animator* red = nullptr;
  runtime::Animator* blue = nullptr;
  step.redFigure = AddPresentedFigure(stage, "RedFigure", red);
  step.blueFigure = AddPresentedFigure(stage, "BlueFigure", blue);
  step.blueFigureAnimator = *blue;
  auto& figures = column.Add<SubAnimatorTrigger>();
  figures.controllers.push_back({"meeple", *red});
  step.figures = figures;
  const Box cubes = scene.Row(kSmallGap).Named("Cubes");
  for (int cube = 0; cube < 5; ++cube) {
    step.threatCubes.emplace_back(cubes.Shape(Tone::Text, 6).Size(36, 36));
  }
  step.setupLabel = middle.Lead().Centered().MaxLines(3);
  middle.Lead("solo.setup.threat.body").MaxLines(6);
  column.Row()
      .Centered()
      .Primary("barrow.step.continue")
      .Named("Continue")
      .OnClick(step, &GameView::confirmButtonClicked);
  return column;
}

namespace {

constexpr float kCardWidth = 66;
constexpr float kCardHeight = 88;
constexpr float kTableWidth = kCardPositions * kCardWidth + (kCardPositions - 1) * kSmallGap;
/// The penalty's picture with its cubes, and the words beside it.
constexpr float kPenaltyIconWidth = 80;
constexpr float kPenaltyHeight = 108;
constexpr float kTableHeight = kCardHeight + kSmallGap + kPenaltyHeight;

/// Covers a card that is to go with a red cross.
SceneObject& BuildCrossMark(SceneObject& parent) {
  const Box cross = Box(parent).Stack().Named("Cross").Stretch();
  cross.Backed(Tone::Raised).Outlined(Tone::Bad, 2).Rounded();
  cross.Icon("close", 56).Tinted(Tone::Bad);
  return cross;
}

}  // namespace

SceneObject& BuildEnemyEvent(SceneObject& parent) {
  const Box card = Box(parent).Card().Named("EnemyEvent").Stretch().Pad(kWideGap, kGap).Gap(kGap);
  auto& view = card.Add<EnemyEventDiscardView>();
  view.crossMarkTemplate = runtime::TemplateOf(BuildCrossMark);
  view.penaltyIconTemplate = TemplateComponent<SoloQuestBonusIcon>(BuildSmallOutcomeIcon);
  // The words and the cards keep together in the middle of a tall screen.
  card.Spacer();
  view.titleLabel = card.Title().Centered().MaxLines(3);
  view.discardLabel = card.Lead().Centered().MaxLines(3);
  // The cards stand above the penalty, or in the middle when there is none.
  const Box table =
      card.Column(0).Named("TablePlace").Centered().Stack().Named("Table").Size(kTableWidth, kTableHeight);
  const Box row = table.Row(kSmallGap).Named("Cards").Pin(Anchor::UpperCenter);
  view.cardContainer = row;
  view.noPenaltyCardOffset = -(kTableHeight - kCardHeight) / 2;
  for (int position = 1; position <= kCardPositions; ++position) {
    const Box slot = row.Stack().Named("Card" + std::to_string(position)).Size(kCardWidth, kCardHeight);
    slot.Backed(Tone::Raised).Outlined(Tone::Line).Rounded();
    slot.Heading(Markup(std::to_string(position))).Centered();
    auto& discard = slot.Add<DiscardCard>();
    discard.index = position;
    view.cards.emplace_back(discard);
  }
  const Box penalty = table.Row(kGap).Named("Penalty").Pin(Anchor::LowerLeft);
  view.iconContainer = penalty.Column(0).Named("PenaltyIcon").Width(kPenaltyIconWidth);
  const Box words = penalty.Column(kSmallGap).Width(kTableWidth - kPenaltyIconWidth - kGap);
  view.conditionLabel = words.Text().Tinted(Tone::Muted).MaxLines(2);
  view.eventPenaltyLabel = words.Strong().MaxLines(3);
  card.Spacer();
  card.Row()
      .Centered()
      .Primary("enemy.event.ok")
      .Named("EventDone")
      .OnClick(view, &EnemyEventDiscardView::onOKClicked);
  view.anim = card.Animated();
  Animate(card).OnTrigger(
      "out", {Fade(card, 0).Over(kHideSeconds), Call(view, &EnemyEventDiscardView::outComplete).AtEnd()});
  return card;
}

SceneObject& BuildMultiplayerGameplay(SceneObject& parent) {
  auto [view, body] = companions::View<MultiplayerGameplay>(parent, Bare());
  view.subViewContainer = body.Stack().Named("Step").Refillable();
  view.discardArtifactsTemplate = companions::ViewTemplate<DiscardArtifactsView>(BuildDiscardArtifacts);
  view.chooseFirstPlayerTemplate = companions::ViewTemplate<ChooseFirstPlayerView>(BuildChooseFirstPlayer);
  view.encounterTemplate = companions::ViewTemplate<EncounterView>(BuildEncounter);
  view.encounterSelectTemplate = companions::ViewTemplate<EncounterSelectView>(BuildEncounterSelect);
  view.scoreTemplate = companions::ViewTemplate<ScoreEntryView>(BuildScoreSheet);
  view.victoryTemplate = companions::ViewTemplate<GameOverView>(BuildGameOver);
  return body.Root();
}

SceneObject& BuildSoloGameplay(SceneObject& parent) {
  auto [view, body] = companions::View<SoloGameplay>(parent, Bare());
  view.subViewContainer = body.Stack().Named("Step").Refillable();
  view.discardArtifactsTemplate = companions::ViewTemplate<DiscardArtifactsView>(BuildDiscardArtifacts);
  view.placeSecretsTemplate = companions::ViewTemplate<GameView>(BuildPlaceSecrets);
  view.placeDragonTemplate = companions::ViewTemplate<GameView>(BuildPlaceDragon);
  view.threatSetupTemplate = companions::ViewTemplate<ThreatSetupView>(BuildThreatSetup);
  view.soloEncounterTemplate = companions::ViewTemplate<SoloEncounterView>(BuildSoloTurns);
  view.scoreTemplate = companions::ViewTemplate<ScoreEntryView>(BuildScoreSheet);
  view.victoryTemplate = companions::ViewTemplate<GameOverView>(BuildGameOver);
  return body.Root();
}

}  // namespace barrow
