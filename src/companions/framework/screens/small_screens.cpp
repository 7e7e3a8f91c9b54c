/*
 * Builds free-standing screens on a canvas and wires their behaviours to the widgets. A builder
 * makes a body, adds a component to its root or to a box, and fills that component's references
 * with the widgets it creates; clicks then call the component's methods. The components work only
 * through these references, so a widget that is dropped or replaced must be reassigned here too.
 * `RegisterSmallScreens` enters the builders in the screen registry by name, and supplies sample
 * data where a builder needs more than a canvas.
 */
#include "companions/framework/screens/small_screens.h"

#include <limits>

#include "companions/framework/behaviours/layout.h"
#include "companions/framework/behaviours/navigation.h"
#include "companions/framework/scores/score_views.h"
#include "companions/framework/services/startup_checks.h"
#include "runtime/ui/layout/layout_group.h"
#include "theme/screen_registry.h"

namespace companions {
namespace {

using namespace theme;
using namespace scores;

shell::ScreenBody AddScreen(SceneObject& canvas, std::string name, const FrameStyle& style) {
  return shell::ScreenBody::Shown(canvas, std::move(name), style, shell::Orders::kPages);
}

// One line of the score list, used as a template by `BuildScoreList`. The value of "Background"
// picks the look: `kFirstRow` gives an accented outline, `kOddRow` a raised tint, and other values
// leave the plain card.
SceneObject& BuildScoreRow(SceneObject& parent) {
  const Box row = Box(parent).CardRow().Named("Score");
  auto& node = row.Add<ScoreNode>();
  row.Animated();
  row.OutlinedWhen(Equals("Background", ScoreNode::kFirstRow), Tone::Accent)
      .TintedWhen(Equals("Background", ScoreNode::kOddRow), Tone::Raised);
  node.totalScore = row.Heading().Width(80);
  node.winLose = row.Strong().Width(80);
  node.bombPoints = row.Text().OneLine().Grow();
  row.Icon("group").Tinted(Tone::Muted);
  node.players = row.Text().Width(60);
  node.date = row.Caption();
  return row;
}

// `side` is 0 for the left edge and 1 for the right. Both anchors share that x and span y from 0
// to 1, so the shape follows the frame's height and is `kGap` wide. It starts fully transparent
// and shows only once its alpha is raised.
Ref<runtime::Image> AddEdgeShadow(Box frame, float side) {
  const Widget<runtime::Image> shadow = frame.Shape(Color::Black().WithAlpha(0));
  shadow.Rectangle().SetAnchors({side, 0}, {side, 1});
  shadow.Rectangle().SetSizeDelta({kGap, 0});
  shadow->SetSoftness(kGap);
  return shadow;
}

void RegisterScoreScreens() {
  Screens::Register("companions/EnterScore", BuildScoreEntry);
  Screens::Register("companions/ScoreList", BuildScoreList, [] {
    const std::int64_t today = Game::TicksOf(Time::LocalNow());
    // This looks up the component that `BuildScoreList` adds, so it has to run after the build.
    runtime::FindComponentOfType<RenderScoreList>()->Render(
        {{2, false, today, 9, "elite"}, {4, true, today, 31, "standard"}, {3, true, today, 24, "expert"}});
    return WaitFrames(1);
  });
}

}  // namespace

void BuildScoreEntry(SceneObject& canvas) {
  const shell::ScreenBody body = AddScreen(canvas, "EnterScore", ScrollingPage("companions.scores.enter"));
  auto& entry = body.Root().Add<EnterScore>();
  const Box numbers = body.Row(kGap);
  // As high as a score can count them.
  constexpr int kMost = std::numeric_limits<short>::max();
  // The player count starts at 1, while bombs and spindles may be 0. All three stop at the largest
  // short, 32767 where a short has 16 bits.
  entry.playersField =
      numbers.Labelled("companions.scores.players").Grow().NumberField({}, 1, kMost).Named("Players");
  entry.bombsField =
      numbers.Labelled("companions.scores.bombs").Grow().NumberField({}, 0, kMost).Named("Bombs");
  entry.spindlesField =
      numbers.Labelled("companions.scores.spindles").Grow().NumberField({}, 0, kMost).Named("Spindles");

  // The button starts on the first difficulty, so the list must not be empty when the screen is
  // built.
  entry.difficultyButton =
      body.Setting("companions.scores.difficulty").Strong(Literal(entry.difficulty.front()));
  const Box levels = body.Row();
  for (int index = 0; index < std::ssize(entry.difficulty); ++index) {
    // Each button passes its own index to `PickDifficulty`, which ties the order of the buttons to
    // the order of `entry.difficulty`.
    levels.Secondary(Literal(entry.difficulty[index]))
        .Grow()
        .OnClick(entry, &EnterScore::PickDifficulty, index);
  }
  entry.scoreText = body.Display();
  entry.saveButton = body.Buttons().Primary("companions.scores.save").OnClick(entry, &EnterScore::SaveScore);
}

void BuildScoreList(SceneObject& canvas) {
  const shell::ScreenBody body = AddScreen(canvas, "ScoreList", Page("companions.scores.title"));
  auto& rows = body.List().Content().Add<ChildTemplateInstantiator>();
  rows.childTemplate = runtime::TemplateOf(BuildScoreRow);
  // The renderer sits on the root and reaches the rows through `uiList`, while the instantiator
  // sits on the list's content, where the rows belong.
  body.Root().Add<RenderScoreList>().uiList = rows;
}

void BuildMeridianScreen(SceneObject& canvas) {
  const shell::ScreenBody body = AddScreen(canvas, "Meridian", Page("companions.meridian.title"));
  auto& screen = body.Root().Add<MeridianScreenController>();
  body.Picture("art/titles/qiv/key").Rounded().Grow();
  body.Lead("companions.meridian.body");
  body.Buttons()
      .Secondary("companions.meridian.site")
      .OnClick(screen, &MeridianScreenController::gotoWebSite);
  body.Buttons()
      .Primary("companions.meridian.store")
      .OnClick(screen, &MeridianScreenController::gotoAppStore);
}

void BuildResumeNotice(SceneObject& canvas) {
  const Box holder = Box(canvas).Stack().Named("Resume");
  const shell::ScreenBody body = AddScreen(holder, "Notice", Popup());
  const Box row = body.Row(kGap);
  row.Spinner();
  row.Lead("companions.resuming");
  // The component goes on the outer holder because its `Start` may deactivate `resumeUI`. On the
  // popup's own root it would switch off the object it lives on.
  holder.Add<ResumeGameInProgress>().resumeUI = body.Root();
}

void BuildSceneChooser(SceneObject& canvas, const std::vector<SceneChoice>& choices) {
  using namespace runtime::clips;
  const Box frame = AddScreen(canvas, "SceneChooser", Page("companions.choose")).Stack().Grow();
  const Widget<ScrollArea> row = frame.ScrollRow();
  auto& chooser = row.Add<LandingScreenButtons>();
  // The group is fetched from the row's content, the object that holds the boxes, and not from the
  // scroll area itself.
  chooser.grp = row.Content().Object().GetComponent<runtime::LayoutGroup>();

  auto& faders = row.Add<ScrollFaders>();
  faders.baseAlpha = 0.6F;
  // The shadows are children of the frame and not of the row's content, so they stay at the edges
  // while the boxes scroll.
  faders.minImage = AddEdgeShadow(frame, 0);
  faders.maxImage = AddEdgeShadow(frame, 1);
  row.OnChange(faders, &ScrollFaders::OnValueChanged);

  for (const SceneChoice& choice : choices) {
    const ButtonWidget box = row.CardButton().Named(choice.scene).Centered();
    box.Picture(choice.look.Art("cover")).Size(220, 294).Rounded();
    box.Heading(choice.look.Text("title"));
    // On "selected" a box grows by 8 percent, which takes its 220 by 294 picture to about 238 by
    // 318. On "out" a box fades away.
    runtime::Animate(box)
        .OnTrigger("selected", {Scale(box, 1.08F).Over(0.4F)})
        .OnTrigger("out", {Fade(box, 0).Over(0.3F)});

    auto& button = box.Add<LandingScreenButton>();
    button.scene = choice.scene;
    chooser.buttons.emplace_back(button);
    // One handler serves all boxes, and the bound reference tells it which was pressed. The scene
    // comes from that button, so `button.scene` must be set.
    box.OnClick(chooser, &LandingScreenButtons::goToScene, Ref(button));
  }
}

void RegisterSmallScreens() {
  RegisterScoreScreens();
  Screens::Register("companions/Meridian", BuildMeridianScreen);
  Screens::Register("companions/Resume", [](Box canvas) {
    BuildResumeNotice(canvas);
    // The component is switched off straight after the build, since its `Start` would hide the
    // notice when there is no game to resume, or else load that game's scene.
    canvas.Object().GetComponentInChildren<ResumeGameInProgress>()->SetEnabled(false);
  });
  Screens::Register("companions/SceneChooser", [](Box canvas) {
    // The registry passes only a canvas, so the choices are spelled out here. In each, the inner
    // pair is the look and the last string is the scene to load, which also names the box.
    BuildSceneChooser(canvas, {{{"zephyr", kZephyr}, "Zephyr"},
                               {{"barrow", kBarrow}, "barrow"},
                               {{"barrowadrift", kBarrowAdrift}, "barrow_adrift"},
                               {{"tmd", kTamarind}, "Tamarind"}});
  });
}

}  // namespace companions
