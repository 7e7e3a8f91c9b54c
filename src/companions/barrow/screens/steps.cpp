#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/solo.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kArtifactSize = 132;
constexpr float kMonsterSize = 260;

/// A step that only tells the players what to do at the table.
template <class Step>
Step& BuildInstructions(SceneObject& parent, const char* name, const char* icon, const char* title,
                        const char* text) {
  const Box column = StepColumn(parent, name);
  auto& step = column.Add<Step>();
  const Box middle = column.Column().Centered().Grow();
  middle.Icon(icon, 72).Tinted(Tone::Accent);
  middle.Title(title);
  middle.Lead(text).MaxLines(6);
  column.Row()
      .Centered()
      .Primary("barrow.step.continue")
      .Named("Continue")
      .OnClick(step, &GameView::confirmButtonClicked);
  return step;
}

}  // namespace

SceneObject& BuildDiscardArtifacts(SceneObject& parent) {
  const Box column = StepColumn(parent, "DiscardArtifacts");
  auto& step = column.Add<DiscardArtifactsView>();
  step.heading = column.Title().Centered().MaxLines(3);
  const Box artifacts = column.Row(kWideGap).Centered().Grow();
  step.artifactContainer = artifacts;
  const Box artifact = artifacts.Column(kSmallGap).Named("Artifact").Width(180).Hidden();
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
  const Box column = StepColumn(parent, "FirstPlayer");
  auto& step = column.Add<ChooseFirstPlayerView>();
  const Box middle = column.Column().Centered().Grow();
  step.figure = middle.Picture().Size(160, 160);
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

SceneObject& BuildPlayerEvent(SceneObject& parent) {
  const ButtonWidget card = Box(parent).CardButton().Named("Event").Grow().Pad(kGap);
  auto& view = card.Add<PlayerEventView>();
  view.button = card;
  const Box row = card.Row(kGap).Grow();
  view.icon = row.Icon("bolt", 40).Tinted(Tone::Accent);
  view.eventName = row.Strong().MaxLines(2).Grow();
  view.threatLabel = row.Caption().Tinted(Tone::Muted).OneLine();
  card.OnClick(view, &PlayerEventView::onEventClicked);
  return card;
}

}  // namespace

SceneObject& BuildEncounter(SceneObject& parent) {
  const Box column = StepColumn(parent, "Encounter");
  auto& step = column.Add<EncounterView>();
  step.eventTemplate = TemplateComponent<PlayerEventView>(BuildPlayerEvent);
  const Box panes = column.Panes(kWideGap).Grow();

  const Box monster = panes.Column(kSmallGap).Grow().Centered();
  auto& monsterView = monster.Add<MonsterView>();
  monsterView.picture = monster.Picture().Size(kMonsterSize, kMonsterSize * 0.75F);
  monsterView.moodLabel = monster.Heading().Centered();
  step.monsterView = monsterView;

  const Box right = panes.Stack().Grow(1.4F);
  const Box events = right.Column(kGap).Named("Events");
  step.eventPanel = events;
  events.Lead("encounter.events.heading").MaxLines(2);
  step.eventContainer = events.Column(kSmallGap).Grow();
  const Box tools = events.Row();
  tools.Secondary("encounter.help")
      .WithIcon("help")
      .Named("Help")
      .OnClick(step, &EncounterView::OnHelpButtonClicked);
  tools.Spacer();
  tools.Danger("encounter.end").Named("EndGame").OnClick(step, &EncounterView::confirmGameOver);

  const Box attack = right.Card().Named("Attack").Pad(kWideGap).Gap(kGap);
  step.attackPanel = attack;
  step.attackInfoLabel = attack.Scroll().Grow().Content().Text(Markup("")).Centered();
  attack.Row()
      .Centered()
      .Primary("encounter.attack.done")
      .Named("AttackDone")
      .OnClick(step, &EncounterView::onAttackInfoButtonClicked);

  const Box help = right.Card().Named("HelpPanel").Pad(kWideGap).Gap(kSmallGap);
  step.helpPanel = help;
  help.Heading("encounter.help.title");
  const Box helpText = help.Scroll().Grow().Content();
  helpText.Text("encounter.help.events");
  helpText.Text("encounter.help.monster");
  helpText.Text("encounter.help.end");
  help.Row()
      .Centered()
      .Primary("encounter.help.close")
      .Named("HelpClose")
      .OnClick(step, &EncounterView::OnHelpViewClicked);
  return column;
}

SceneObject& BuildGameOver(SceneObject& parent) {
  const Box column = StepColumn(parent, "GameOver");
  auto& step = column.Add<GameOverView>();
  step.headingLabel = column.Display().Centered();
  const Box rows = column.Scroll(kSmallGap).Grow().Content();
  step.playerViewsContainer = rows;
  const Box row = rows.CardRow().Named("Result").Hidden();
  row.Picture().Size(48, 48);
  row.Strong().OneLine().Grow();
  row.Text();
  row.Badge();
  step.playerRowTemplate = row;
  column.Row()
      .Centered()
      .Primary("game.over.done")
      .Named("Finish")
      .OnClick(step, &GameView::confirmButtonClicked);
  return column;
}

SceneObject& BuildPlaceSecrets(SceneObject& parent) {
  return BuildInstructions<GameView>(parent, "PlaceSecrets", "visibility_off", "solo.setup.secrets.title",
                                     "solo.setup.secrets.body")
      .sceneObject();
}

SceneObject& BuildPlaceDragon(SceneObject& parent) {
  return BuildInstructions<GameView>(parent, "PlaceDragon", "local_fire_department",
                                     "solo.setup.dragon.title", "solo.setup.dragon.body")
      .sceneObject();
}

SceneObject& BuildThreatSetup(SceneObject& parent) {
  auto& step = BuildInstructions<ThreatSetupView>(parent, "ThreatSetup", "change_history",
                                                  "solo.setup.threat.heading", "solo.setup.threat.body");
  step.setupLabel = Box(step.sceneObject()).Lead().Centered().MaxLines(3);
  step.setupLabel->sceneObject().SetSiblingIndex(3);
  return step.sceneObject();
}

SceneObject& BuildEnemyEvent(SceneObject& parent) {
  const Box card = Box(parent).Card().Named("EnemyEvent").Stretch().Pad(kWideGap).Gap(kGap);
  auto& view = card.Add<EnemyEventDiscardView>();
  view.titleLabel = card.Title().Centered().MaxLines(3);
  view.discardLabel = card.Lead().Centered().MaxLines(3);
  const Box row = card.Row(kSmallGap).Centered().Named("Cards");
  for (int position = 1; position <= kCardPositions; ++position) {
    const Box slot = row.Card().Size(72, 96).Centered();
    view.cards.push_back(slot.Heading(Markup(std::to_string(position))).Centered());
  }
  const Box penalty = card.Column(kSmallGap).Named("Penalty").Centered();
  view.penaltyPanel = penalty;
  view.conditionLabel = penalty.Text().Tinted(Tone::Muted).Centered().MaxLines(2);
  view.penaltyIcon = penalty.Heading(Markup("")).Tinted(Tone::Bad);
  view.eventPenaltyLabel = penalty.Strong().Centered().MaxLines(3);
  card.Spacer();
  card.Row()
      .Centered()
      .Primary("enemy.event.ok")
      .Named("EventDone")
      .OnClick(view, &EnemyEventDiscardView::onOKClicked);
  return card;
}

SceneObject& BuildMultiplayerGameplay(SceneObject& parent) {
  auto [view, body] = companions::View<MultiplayerGameplay>(parent, Bare());
  view.subViewContainer = body.Stack().Named("Step");
  view.discardArtifactsTemplate = companions::ViewTemplate<DiscardArtifactsView>(BuildDiscardArtifacts);
  view.chooseFirstPlayerTemplate = companions::ViewTemplate<ChooseFirstPlayerView>(BuildChooseFirstPlayer);
  view.encounterTemplate = companions::ViewTemplate<EncounterView>(BuildEncounter);
  view.scoreTemplate = companions::ViewTemplate<ScoreEntryView>(BuildScoreSheet);
  view.victoryTemplate = companions::ViewTemplate<GameOverView>(BuildGameOver);
  return body.Root();
}

SceneObject& BuildSoloGameplay(SceneObject& parent) {
  auto [view, body] = companions::View<SoloGameplay>(parent, Bare());
  view.subViewContainer = body.Stack().Named("Step");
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
