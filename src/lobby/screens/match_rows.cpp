/*
 * Builds the row templates for open and continued matches, and the list that shows them. Each row
 * builder lays out boxes and stores handles to them in the menu item component on the row, through
 * which the row is later filled. AddOpenMatches does the same for the client, storing the list,
 * the empty marker, the row template and the spinner. The small Add helpers are shared, so a
 * change to one reaches several rows.
 */
#include "lobby/screens/match_rows.h"

#include "lobby/client/ranked_game_select.h"
#include "lobby/rows/lodge_online_game_menu_item.h"
#include "storage/localization/text_localizers.h"

namespace lobby {
namespace {

using boardgames::src::menus::OnlineGameMenuItem;
using ldg::ui::menus::LodgeOnlineGameMenuItem;
using namespace theme;

constexpr float kIconSize = 48;
constexpr float kFactIconSize = 16;

/// An icon with a word, in a row's second line.
Box AddFact(Box facts, std::string_view icon, const Words& words) {
  const Box fact = facts.Row(4);
  fact.Icon(icon, kFactIconSize).Tinted(Tone::Muted);
  fact.Caption(words);
  return fact.Hidden();
}

void AddTypeAndPassword(OnlineGameMenuItem& item, Box facts) {
  item.liveIcon = AddFact(facts, "flash_on", "lobby.live");
  item.casualIcon = AddFact(facts, "hourglass_empty", "lobby.casual");
  item.hasPassword = AddFact(facts, "lock", "lobby.password");
}

// Written out instead of using AddFact because the item needs two handles: the caption, which
// takes the count, and the whole fact, icon included. Unlike AddFact, it leaves the fact visible.
void AddComputerPlayers(LodgeOnlineGameMenuItem& item, Box facts) {
  const Box fact = facts.Row(4);
  fact.Icon("memory", kFactIconSize).Tinted(Tone::Muted);
  item.AIPlayerCount = fact.Caption().OneLine();
  item.aiIcon = fact;
}

void AddSeatsAndJoin(OnlineGameMenuItem& item, Box row) {
  item.playersText = row.Text().Named("Seats").Width(40).Centered().Tinted(Tone::Muted);
  const ButtonWidget join =
      row.Secondary("lobby.join").Named("Join").Width(96).OnClick(item, &OnlineGameMenuItem::JoinGame);
  item.joinButton = join;
  // Keeps the localizer on the caption's own object, not just the label, so the button's wording
  // can be changed by key.
  item.joinCaption =
      join.CaptionLabel().Object().GetComponent<Tessel::utils::localization::RichTextLocalizer>();
}

}  // namespace

SceneObject& BuildMatchRow(SceneObject& parent) {
  const Box row = Box(parent).CardRow().Named("Match");
  auto& item = row.Add<OnlineGameMenuItem>();
  // The growing column takes the spare width, which leaves the badge, seats and button their own
  // size beside it.
  const Box texts = row.Column(2).Grow();
  item.gameName = texts.Strong().OneLine();
  AddTypeAndPassword(item, texts.Row(12));
  item.alreadyJoinedLabel = row.Badge("lobby.joined", Tone::Good).Hidden();
  AddSeatsAndJoin(item, row);
  return row;
}

SceneObject& BuildHubMatchRow(SceneObject& parent) {
  const Box row = Box(parent).CardRow().Named("Match").Pad(10, 8).Gap(12);
  auto& item = row.Add<LodgeOnlineGameMenuItem>();
  item.gameIcon = row.Picture().Size(kIconSize, kIconSize).Rounded(kControlRadius);

  const Box texts = row.Column(2).Grow();
  const Box name = texts.Row();
  item.gameName = name.Strong().OneLine();
  item.alreadyJoinedLabel = name.Badge("lobby.joined", Tone::Good).Hidden();
  const Box facts = texts.Row(12);
  item.titleName = facts.Caption().OneLine();
  AddTypeAndPassword(item, facts);
  AddComputerPlayers(item, facts);

  item.matchOptionsIcons = row.Text().Named("Options").FontSize(20).OneLine();
  item.seatDots = row.Text().FontSize(15).Tinted(Tone::Muted);
  AddSeatsAndJoin(item, row);
  return row;
}

// The whole row is the button here: joinButton refers to the row itself, and a press opens the
// continue sub-item instead of joining. AddTypeAndPassword and AddSeatsAndJoin are not called, so
// the handles they set, such as liveIcon and joinCaption, are not assigned for this row.
SceneObject& BuildHubContinueRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Game").Pad(10, 8).Gap(12);
  auto& item = row.Add<LodgeOnlineGameMenuItem>();
  item.joinButton = row.OnClick(item, &OnlineGameMenuItem::Event_ShowContinueSubItem);
  item.gameIcon = row.Picture().Size(kIconSize, kIconSize).Rounded(kControlRadius);

  const Box texts = row.Column(0).Grow();
  const Box names = texts.Row();
  item.titleName = names.Strong().OneLine();
  item.gameName = names.Caption().OneLine().Grow();
  item.matchOptionsIcons = names.Text().OneLine();
  const Box state = texts.Row();
  item.turnText = state.Caption().OneLine().Grow();
  item.playersText = state.Caption();
  // A line of its own, since the turn beside it matters more and the card is narrow.
  AddComputerPlayers(item, texts);
  return row;
}

// Both the client and the template must outlive the list's use, as the client keeps a reference to
// the template's component. The template has to carry an OnlineGameMenuItem, as the match rows
// built above do.
NoMatchesNotice AddOpenMatches(qiv::src::menus::RankedGameSelect& client, Box column,
                               SceneObject& rowTemplate) {
  const auto list = column.Scroll(kSmallGap).Named("OpenMatches").Grow();
  const Box none = list.Column(kSmallGap).Named("NoMatches").Grow().Centered().Hidden();
  none.Icon("event_seat", 40).Tinted({Tone::Muted, 0.6F});
  const Ref<SceneObject> text = none.Text("lobby.nomatches").Tinted(Tone::Muted);

  client.scrollRect = list;
  client.gameEntryList = list.Content();
  client.noAvailableGames = none;
  client.gameEntryTemplate = rowTemplate.GetComponent<OnlineGameMenuItem>();
  // The sign hangs on the list itself and not on its Content, which receives the rows, so filling
  // or emptying the rows leaves it alone.
  client.activeGamesSpinnerAnimator = AddLoadingSign(list.Object());
  return {none, text};
}

runtime::Animator& AddLoadingSign(Box box) {
  // The animator sits on the stretched sign while only the spinner beneath it follows "Visible".
  const Box sign = box.Stack().Named("Loading").Stretch();
  runtime::Animator& animator = sign.Animated();
  sign.Spinner().Pin(Anchor::MiddleCenter).ShownWhen("Visible");
  return animator;
}

}  // namespace lobby
