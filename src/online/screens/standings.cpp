/*
 * Builds the challenge dialog, two leaderboard pages and the points toast as trees of scene
 * objects. Each builder creates widgets, stores them in the fields of a renderer component and
 * binds buttons to that renderer's methods, so the renderer can later fill in what was laid out
 * here. Motion is declared along with the layout: an animator follows properties of a renderer or
 * waits for its triggers. The two leaderboards share the helpers for list panes and for the row
 * template.
 */
#include "online/screens/standings.h"

#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace online {
namespace {

using namespace theme;
using namespace runtime::clips;
using namespace qiv::challenges;
using namespace qiv::leaderboards;
using runtime::Animate, runtime::AnimatorLayer;

constexpr int kChallengeRows = 3;
constexpr float kSwapSeconds = 0.3F;
constexpr float kToastSeconds = 3;

// The bar drives its widgets through properties: the fill copies `ProgressProperty`, the title
// takes the accent colour while `ProgressingProperty` holds, and a level-up fades the whole column
// in from 0. The title's words come from `Event_UpdateLevelTitle`, bound to the bar's own
// `OnLevelChanged`.
LevelUpBarRenderer& AddLevelBar(Box parent) {
  using Bar = LevelUpBarRenderer;
  const Box column = parent.Column(kSmallGap).Named("Level");
  auto& bar = column.Add<Bar>();
  const TextWidget title = column.Strong();
  const auto fill = column.Progress();
  bar.text = title;
  bar.XpBar = column.Animated();
  bar.OnLevelChanged.Bind(bar, &Bar::Event_UpdateLevelTitle);
  title.TintedWhen(Bar::ProgressingProperty, Tone::Accent);
  Animate(column)
      .Follow(Bar::ProgressProperty, *fill, &runtime::Image::SetFillAmount)
      .OnTrigger(Bar::LeveledUpProperty, {Fade(column, 1).From(0).Over(kSwapSeconds)});
  return bar;
}

// The renderer swaps a challenge by firing triggers: `OutroTrigger` fades the row out and
// `IntroTrigger` fades it back in. A change of progress makes only the count jump to 1.3 times its
// size and shrink back to 1 in 0.3 seconds.
ChallengeRenderer& AddChallengeRow(Box parent) {
  using Row = ChallengeRenderer;
  const Box row = parent.CardRow().Named("Challenge").Gap(kGap).Backed(Tone::Raised);
  row.Animated();
  auto& view = row.Add<Row>();
  view.iconRenderer = row.Art().Size(44, 44).Rounded(kControlRadius);
  view.nameRenderer = row.Text().MaxLines(2).Grow();
  const TextWidget count = row.Heading().Tinted(Tone::Accent);
  view.progressRenderer = count;

  // Both fades end with this call, which hands `Row::Unblock` to the renderer. A new state that
  // the renderer has to wait for needs it too, or no signal marks its end.
  const auto unblock = Call(view, &Row::AnimationSignal, std::string(Row::Unblock)).AtEnd();
  Animate(row)
      .Layer(AnimatorLayer()
                 .State("Resting", {Fade(row, 1)})
                 .State("Leaving", {Fade(row, 0).Over(kSwapSeconds), unblock})
                 .State("Arriving", {Fade(row, 1).Over(kSwapSeconds), unblock})
                 .GoFromAny("Leaving", {Triggered(Row::OutroTrigger)})
                 .GoFromAny("Arriving", {Triggered(Row::IntroTrigger)}))
      .OnTrigger(Row::ChallengeProgressProperty, {Scale(count, 1).From(1.3F).Over(kSwapSeconds)});
  return view;
}

// Its signature is what `TemplateOf` takes in `LeaderboardRow`, so it must return the row that
// carries the `LeaderboardEntry`. The name grows to fill the space between the 56 wide rank and
// the rating.
SceneObject& BuildLeaderboardRow(SceneObject& parent) {
  const Box row = Box(parent).CardRow().Named("Standing").Gap(kGap);
  auto& entry = row.Add<LeaderboardEntry>();
  entry.highlightColor = kLodge.accent;
  entry.Rank = row.Strong().Tinted(Tone::Muted).Width(56).OneLine();
  entry.Name = row.Text().OneLine().Grow();
  entry.Elo = row.Strong();
  return row;
}

Ref<LeaderboardEntry> LeaderboardRow() {
  return runtime::TemplateOf(BuildLeaderboardRow).GetComponent<LeaderboardEntry>();
}

struct Lists {
  Box panes;
  Widget<ListView> rankings;
  Widget<ListView> friends;
};

// Braced initialisers run from left to right, so the pane for everyone is created before the one
// for friends, and that is their order in `panes`.
Lists AddLists(Box parent) {
  const Box panes = parent.Panes();
  const auto addList = [&panes](const Words& title) {
    const Box pane = panes.Column(kSmallGap).Grow();
    pane.Heading(title);
    return pane.List({.empty = "leaderboard.none", .emptyIcon = "equalizer"});
  };
  return {panes, addList("leaderboard.everyone"), addList("leaderboard.friends")};
}

}  // namespace

SceneObject& BuildChallengeDialog(SceneObject& canvas) {
  using Dialog = GameChallengeDialogRenderer;
  auto [dialog, body] = shell::Dialog<Dialog>(canvas, Popup("gameselect.challenges", 600));
  dialog.sceneObject().AddComponent<boardgames::wicker::data::ManagedDataProvider>();
  dialog.levelUpBar = AddLevelBar(body);

  const Box rows = body.Column(kSmallGap);
  // The rows enter `ChallengeRenderers` in the order in which they are laid out, so index 0 is the
  // first row created and index 2 the last.
  for (int row = 0; row < kChallengeRows; ++row) {
    dialog.ChallengeRenderers.emplace_back(AddChallengeRow(rows));
  }
  // The congratulations lie in the same column as the rows, after them, and the dialog gets the
  // box itself so that it can address icon and text as one.
  const Box congratulations = rows.Column(kSmallGap).Centered().Pad(kGap);
  congratulations.Icon("stars", 48).Tinted(Tone::Accent);
  congratulations.Text("challenges.alldone");
  dialog.congratulations = congratulations;

  const Box buttons = body.Buttons().Row().MinHeight(kTarget);
  dialog.doneButtons =
      body.PressedByBackKey(buttons.Primary("challenges.done")).OnClick(dialog, &Dialog::GoBack);
  return dialog.sceneObject();
}

void BuildLeaderboard(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<LeaderboardDialogRenderer>(canvas, Page("leaderboard.ranked"));
  body.BackButton().OnClick(dialog, &LeaderboardDialogRenderer::GoBack);
  const Lists lists = AddLists(body);
  dialog.rowTemplate = LeaderboardRow();
  // The renderer needs two objects of the rankings: the list widget for scrolling and its content
  // as the parent of the rows. For the friends it gets the content alone.
  dialog.rankingsScrollRect = lists.rankings;
  dialog.rankingsList = lists.rankings.Content();
  dialog.friendsList = lists.friends.Content();
}

void BuildBrambleLeaderboard(SceneObject& canvas, std::string client) {
  using Dialog = BrambleLeaderboardDialogRenderer;
  auto [dialog, body] = shell::Dialog<Dialog>(canvas, Page("gameselect.leaderboards"));
  body.BackButton().OnClick(dialog, &Dialog::GoBack);
  dialog.client = std::move(client);
  dialog.rowTemplate = LeaderboardRow();

  // Two pairs of lists share the body and one row template: the first pair is for the product, the
  // second for the overall standings.
  const Lists product = AddLists(body);
  dialog.rankingsList = product.rankings.Content();
  dialog.friendsList = product.friends.Content();
  const Lists overall = AddLists(body);
  dialog.overallrankingsList = overall.rankings.Content();
  dialog.overallfriendsList = overall.friends.Content();

  // The pills are exclusive and each one switches the panes of its own pair. The starting state
  // has to agree with them: the first pill is on and its panes are left visible, while the second
  // pair is hidden.
  const Box tabs = body.Header().Row().Exclusive();
  tabs.Pill("leaderboard.thisgame").On().OnChange(product.panes.Object(), &SceneObject::SetActive);
  tabs.Pill("leaderboard.allgames").OnChange(overall.panes.Hidden().Object(), &SceneObject::SetActive);
}

BramblePointsToastRenderer& BuildPointsToast(SceneObject& canvas) {
  const Box holder =
      Box(canvas).Column().Named("PointsToast").Stretch().Pad(kPageMargin).Align(Anchor::UpperCenter);
  auto& toast = holder.Add<BramblePointsToastRenderer>();
  // The animator sits on the holder because the card is what the states hide and show; the holder
  // itself stays in place.
  toast.animator = holder.Animated();

  const Box card = holder.CardRow().Gap(12).Shadowed().Hidden();
  card.Icon("stars", 32).Tinted(Tone::Accent);
  toast.points = card.Heading().Tinted(Tone::Accent);
  card.Text("toast.points").Tinted(Tone::Muted);
  toast.message = card.Strong().ShownWhen("Description");
  // The toast rests in "Hidden". "Achievement" leads to "Shown" from any state, so points that
  // arrive during the 0.3 second fade bring the card back, starting again from 0. Without a new
  // trigger, "Shown" passes to "Fading" and that to "Hidden".
  Animate(holder).Layer(
      AnimatorLayer()
          .State("Hidden", {Hide(card)})
          .State("Shown", {Show(card), Fade(card, 1).From(0).Over(kShowSeconds), Hold(kToastSeconds)})
          .State("Fading", {Fade(card, 0).Over(kSwapSeconds)})
          .GoFromAny("Shown", {Triggered("Achievement")})
          .Then("Shown", "Fading")
          .Then("Fading", "Hidden"));
  return toast;
}

}  // namespace online
