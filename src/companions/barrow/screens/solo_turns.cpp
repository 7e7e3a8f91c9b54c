#include <optional>

#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/solo.h"
#include "engine/screen/platform_util.h"

namespace barrow {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate;
using runtime::AnimatorLayer;

constexpr float kIconSize = 120;
constexpr float kCubeSize = 26;
constexpr float kSmallIconSize = 80;
constexpr float kSmallCubeSize = 20;

/// What comes and goes over the turns takes a little longer than the rest of the app.
constexpr Pace kPace{.in = 0.25F, .out = 0.2F};

/// Comes in on "in" and goes on "out".
AnimatorLayer PanelStates(Subject panel, std::optional<Subject> covers = {}) {
  return InAndOut(panel, SoloEncounterView::kIn, SoloEncounterView::kOut, kPace, covers);
}

/// The quest comes in, leaves at the pace of the other panels, or is gone at once.
AnimatorLayer QuestViewStates(Subject panel) {
  using View = SoloEncounterView;
  const runtime::Clip gone{AcceptInput(panel, false), Hide(panel)};
  AnimatorLayer layer;
  layer.State("Start", gone)
      .State("In", ComeIn(panel, kPace.in))
      .State("Out", GoOut(panel, kPace.out))
      .State("Hidden", gone);
  for (const char* from : {"Start", "Out", "Hidden"})
    layer.Go(from, "In", {Triggered(View::kQuestViewIn)});
  for (const char* from : {"Start", "In"})
    layer.Go(from, "Out", {Triggered(View::kQuestViewOut)});
  for (const char* from : {"Start", "In", "Out"})
    layer.Go(from, "Hidden", {Triggered(View::kQuestViewHide)});
  return layer;
}

/// A row of pips, of which the one just reached swells as it lights up.
CountdownTrack& BuildCountdownTrack(Box row, float pipSize) {
  auto& track = row.Add<CountdownTrack>();
  runtime::AnimatorController& steps = Animate(row);
  for (int pip = 0; pip < CountdownTrack::kSteps; ++pip) {
    const auto shape = Box(track.sceneObject()).Shape(Tone::Line, 8).Size(pipSize, pipSize);
    track.pips.push_back(shape);
    steps.OnTrigger("Space" + std::to_string(pip + 1),
                    {Scale(shape, 1).From(1.35F).Over(0.35F, runtime::Ease::OutBack)});
  }
  track.anim = row.Animated();
  return track;
}

SceneObject& AddOutcomeIcon(SceneObject& parent, float size, float cubeSize) {
  const Box holder = Box(parent).Column(kSmallGap).Named("OutcomeIcon").Centered();
  auto& icon = holder.Add<SoloQuestBonusIcon>();
  icon.picture = holder.Picture().Size(size, size);
  const Box cubes = holder.Row(kSmallGap).Centered().Named("Cubes");
  for (int cube = 0; cube < SoloQuestBonusIcon::kMostCubes; ++cube) {
    icon.renderers.emplace_back(cubes.Shape(Tone::Text, 5).Size(cubeSize, cubeSize).Hidden());
  }
  // It lands with a little bounce, and shrinks away before it is removed.
  Animate(holder).Layer(
      AnimatorLayer()
          .State("Intro", {Scale(holder, 1).From(0.4F).Over(0.4F, runtime::Ease::OutBack),
                           Fade(holder, 1).From(0).Over(kPace.in)})
          .State("Outro", {Scale(holder, 0.4F).Over(kPace.out), Fade(holder, 0).Over(kPace.out),
                           Call(icon, &SoloQuestBonusIcon::outroComplete).AtEnd()})
          .Go("Intro", "Outro", {Triggered(SoloQuestBonusIcon::kOutro)}));
  icon.animators.emplace_back(holder.Animated());
  return holder;
}

}  // namespace

SceneObject& BuildOutcomeIcon(SceneObject& parent) { return AddOutcomeIcon(parent, kIconSize, kCubeSize); }

SceneObject& BuildSmallOutcomeIcon(SceneObject& parent) {
  return AddOutcomeIcon(parent, kSmallIconSize, kSmallCubeSize);
}

SceneObject& BuildSoloTurns(SceneObject& parent) {
  const Box column = StepColumn(parent, "SoloTurns");
  auto& step = column.Add<SoloEncounterView>();
  column.Add<SafeTime>();
  step.enemyEventTemplate = TemplateComponent<EnemyEventView>(BuildEnemyEvent);
  step.bonusIconTemplate = TemplateComponent<SoloQuestBonusIcon>(BuildOutcomeIcon);
  const Box stage = column.Stack().Grow();

  const Box questPlace = stage.Stack().Named("QuestPlace");
  const Box quest = questPlace.Column(kGap).Named("Quest").Hidden();
  // On a desktop the quest heads the screen, as a page's title does. A phone stands across the table, so
  // there it takes the middle of the room above the buttons, larger, where it can be read from a seat away.
  namespace platform = hfi::core::platformdependent;
  const bool onAPhone = platform::PlatformUtil::CurrentPlatform() == platform::QivPlatformUtil::PHONE;
  const Box words =
      quest.Column(kGap).Named("Words").Grow().Align(onAPhone ? Anchor::MiddleCenter : Anchor::UpperLeft);
  step.questTextHeading = words.Heading("solo.quest.heading");
  step.questLabel = (onAPhone ? words.Display(Markup("")) : words.Title(Markup(""))).MaxLines(4);
  const Box timer = words.Row(kSmallGap).Named("Timer");
  step.timerContainer = timer;
  step.timerElementTemplate =
      timer.Icon("hourglass_top", onAPhone ? 48 : 32).Tinted(Tone::Accent).Named("Turn").Hidden();
  step.questCountdownTrack = BuildCountdownTrack(words.Row(kSmallGap).Named("QuestCountdown").Hidden(), 40);
  step.questTextDescription = words.Lead(Markup("")).Tinted(Tone::Muted);
  step.questTextDescription->sceneObject().SetActive(false);
  const Box buttons = quest.Row(kSmallGap);
  step.rulesButton = buttons.IconButton("help").Named("Rules").OnClick(step, &SoloEncounterView::showRules);
  step.threatAchievedButton = buttons.Secondary("solo.threat.achieved")
                                  .Named("Threat")
                                  .OnClick(step, &SoloEncounterView::onThreatButtonClicked);
  buttons.Quiet("solo.end.game").Named("EndSolo").OnClick(step, &SoloEncounterView::confirmGameOver);
  buttons.Spacer();
  step.questCompletedButton = buttons.Secondary("solo.quest.complete")
                                  .Named("QuestDone")
                                  .OnClick(step, &SoloEncounterView::OnCompleteQuestClicked);
  step.nextTurnButton = buttons.Primary("solo.next.turn")
                            .Named("NextTurn")
                            .OnClick(step, &SoloEncounterView::OnNextTurnClicked);
  Animate(column).Layer(QuestViewStates(quest));
  step.anim = column.Animated();

  step.enemyEventViewContainer = stage.Stack().Named("EnemyEvents").Refillable();

  // Its animator stays awake while the panel is hidden.
  const Box outcomeHolder = stage.Stack().Named("OutcomePlace");
  const Box outcome = outcomeHolder.Card().Named("Outcome").Pad(kWideGap).Gap(kGap).Hidden();
  // The words keep together in the middle of a tall screen, as a rival's event does.
  outcome.Spacer();
  step.questBonusHeadingLabel = outcome.Title().Centered();
  step.questOutcomeQuestLabel = outcome.Lead().Centered().MaxLines(3);
  step.bonusIconContainer = outcome.Column(0).Named("OutcomeIcons").Centered();
  step.questOutcomeBonusLabel = outcome.Strong().Centered().MaxLines(3);
  outcome.Spacer();
  outcome.Row()
      .Centered()
      .Primary("solo.outcome.ok")
      .Named("OutcomeOk")
      .OnClick(step, &SoloEncounterView::OnBonusViewClicked);
  Animate(outcomeHolder).Layer(PanelStates(outcome));
  step.bonusViewAnim = outcomeHolder.Animated();

  // Its animator stays awake while the panel is hidden.
  const Box countdownHolder = stage.Stack().Named("CountdownPlace");
  const Box countdown = countdownHolder.Card().Named("Countdown").Pad(kWideGap).Gap(kGap).Hidden();
  countdown.Spacer();
  step.startCountdownHeading = countdown.Title().Centered();
  step.startCountdownDescription = countdown.Lead().Centered().MaxLines(4);
  step.startCountdownTrack =
      BuildCountdownTrack(countdown.Row(kSmallGap).Centered().Named("StartCountdown"), 48);
  countdown.Spacer();
  const Box countdownButtons = countdown.Row().Centered();
  step.startCountdownTrack->gameOverButton = countdownButtons.Secondary("countdown.game.over")
                                                 .Named("CountdownGameOver")
                                                 .OnClick(step, &SoloEncounterView::gameOverCountdownClicked);
  step.countdownConfirmButton = countdownButtons.Primary("countdown.confirm")
                                    .Named("CountdownOk")
                                    .OnClick(step, &SoloEncounterView::onCoundownConfirmButtonClicked);
  // Once no turn is left, ending is the only way on, and takes the main button's place.
  step.countdownEndButton = countdownButtons.Primary("countdown.game.over")
                                .Named("CountdownEnd")
                                .OnClick(step, &SoloEncounterView::gameOverCountdownClicked)
                                .Hidden();
  Animate(countdownHolder).Layer(PanelStates(countdown));
  step.countdownViewAnim = countdownHolder.Animated();

  // Its animator stays awake while the panel is hidden.
  const Box rulesHolder = stage.Stack().Named("RulesPanelPlace");
  const RulesCard rules = AddRulesCard(rulesHolder, "RulesPanel", "solo.rules.title");
  rules.veil.Hidden();
  rules.text.Text("solo.rules.quests");
  rules.text.Text("solo.rules.turns");
  rules.text.Text("solo.rules.threat");
  rules.card.Row()
      .Centered()
      .Primary("solo.rules.close")
      .Named("RulesClose")
      .OnClick(step, &SoloEncounterView::onRulesViewClicked);
  Animate(rulesHolder).Layer(PanelStates(rules.veil, questPlace));
  step.rulesViewAnim = rulesHolder.Animated();
  return column;
}

}  // namespace barrow
