/*
 * Builds the page of a client's active games and the popups for the queue, a lost session and
 * notifications. Each builder lays out widgets in a dialog and stores them in the fields of its
 * menu object, which works with them from then on. Rows for games and player names are templates,
 * to be copied once for each entry. Both notification builders go through BuildPopup and differ in
 * what dismissing the popup does.
 */
#include "online/screens/games.h"

#include "online/notifications/qiv_notifications.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace online {
namespace {

using namespace theme;
using namespace qiv::src::menus;
using boardgames::menus::NotificationPopupDialog;
using qiv::src::notifications::QivNotifications;

// The view sits on the text widget's own object and points to it, so a copy of the template brings
// its label along.
SceneObject& BuildPlayerName(SceneObject& parent) {
  const TextWidget name = Box(parent).Text().Named("Player").OneLine();
  name.Add<amber::PlayerListRendererView>().label = name;
  return name;
}

// One layout serves running and finished games. "GameStatus" decides which parts are visible, so a
// change of status needs no new row.
SceneObject& BuildContinueRow(SceneObject& parent) {
  using namespace runtime::clips;
  using Item = ContinueGameMenuItem;
  const When myTurn = Equals("GameStatus", Item::MyTurn);
  const When over = Equals("GameStatus", Item::Over);

  const Box row = Box(parent).CardRow().Named("Game").Gap(kGap);
  auto& item = row.Add<Item>();
  item.animator = row.Animated();
  row.OutlinedWhen(myTurn, Tone::Accent);
  // Dismissing destroys the whole row object, not just the item component on it.
  item.OnDismiss.Bind(item, [](Item& dismissed) { Destroy(dismissed.sceneObject()); });
  runtime::Animate(row).OnTrigger("GameClose", {Fade(row, 1).From(0.4F).Over(0.6F)});

  const Box about = row.Column(4).Grow();
  item.title = about.Strong().Named("Title").OneLine();
  item.playerListRenderer = AddPlayerList(about.Row(kGap));
  AddTurnTimer(row.Column(6).Width(320).HiddenWhen(over), item);
  row.Caption("continuegames.over").ShownWhen(over);
  row.Secondary("continuegames.open").HiddenWhen(over).OnClick(item, &Item::StartGame);
  // Resign and remove both call DismissGame. Their conditions are opposites, so one of the two
  // shows at a time, with the label that fits the status.
  row.Quiet("continuegames.resign").HiddenWhen(over).OnClick(item, &Item::DismissGame);
  row.Quiet("continuegames.remove").ShownWhen(over).OnClick(item, &Item::DismissGame);
  return row;
}

// The notice starts hidden. The caller keeps the returned box in a menu field, through which it
// can be shown later.
Box AddNotice(Box parent, std::string_view icon, const Words& text) {
  const Box notice = parent.Column(kSmallGap).Centered().Pad(kPageMargin).Hidden();
  notice.Icon(icon, 40).Tinted(Tone::Muted);
  notice.Text(text).Tinted(Tone::Muted);
  return notice;
}

// `dismiss` may be a member function or a callable that takes the popup. It is bound to the back
// key and to all three buttons, so each way out ends in the same step.
template <class Dismiss>
NotificationPopupDialog& BuildPopup(SceneObject& canvas, Dismiss dismiss) {
  auto [popup, body] = shell::Dialog<NotificationPopupDialog>(canvas, Popup());
  // The icon is moved to the front of the header, ahead of anything already in it.
  body.Header().Gap(12).Icon("notifications", 28).Tinted(Tone::Accent).Object().SetAsFirstSibling();
  popup.title = body.TitleLabel();
  popup.body = body.Text().Named("Message");
  body.OnBackKey(popup, dismiss);

  const Box choice = body.Buttons().Row().Named("Choice");
  choice.Secondary("notification.later").OnClick(popup, dismiss);
  const ButtonWidget go = choice.Primary("notification.gotogame");
  // GoToGame is bound ahead of `dismiss`, so it can still use the notification that dismissing may
  // clear.
  go.OnClick(popup, &NotificationPopupDialog::GoToGame).OnClick(popup, dismiss);
  // The popup keeps two sets of buttons to choose from: later and go for a notification that leads
  // to a game, and a single OK for the others.
  popup.actionableButtons = choice;
  popup.nonActionableButtons = body.Buttons().Primary("generic.ok").OnClick(popup, dismiss);
  body.StartAt(go);
  return popup;
}

}  // namespace

void AddTurnTimer(Box column, ContinueGameMenuItem& item) {
  const Box above = column.Row(kSmallGap);
  item.timerLabel = above.Caption().Named("Turn").OneLine().Grow();
  item.timeLeft = above.Caption().Named("TimeLeft").Tinted(Tone::Muted).OneLine();
  const auto bar = column.Progress();
  // The image follows the animator's "Progress" value, so the item moves the bar by setting that
  // value and needs no reference to the image.
  runtime::Animate(bar).Follow("Progress", *bar, &runtime::Image::SetFillAmount);
  item.timerProgress = bar.Animated();
}

// The box is both the owner of the list component and the container for its entries, so it should
// hold nothing else.
amber::PlayerListRenderer& AddPlayerList(Box box) {
  auto& list = box.Add<amber::PlayerListRenderer>();
  list.container = box;
  list.listItemTemplate = runtime::TemplateOf(BuildPlayerName).GetComponent<amber::PlayerListRendererView>();
  return list;
}

ContinueGameMenu& BuildContinueGameMenu(SceneObject& canvas, std::string client) {
  auto [menu, body] = shell::Dialog<ContinueGameMenu>(canvas, Page("continuegames.title"));
  menu.client = std::move(client);
  body.BackButton().OnClick(menu, &ContinueGameMenu::GoBack);
  body.Header()
      .Quiet("continuegames.refresh")
      .WithIcon("refresh")
      .OnClick(menu, &ContinueGameMenu::Event_Refresh);
  body.Header().Primary("continuegames.find").OnClick(menu, &ContinueGameMenu::GoToOnlineGameSelect);

  // Both notices are placed ahead of the scroll area in the same column, and neither shows until
  // the menu turns it on.
  menu.noActiveGames = AddNotice(body, "casino", "continuegames.none");
  menu.failureNotice = AddNotice(body, "cloud_off", "continuegames.failed");
  const auto games = body.Scroll(kSmallGap).Grow();
  menu.scrollRect = games;
  menu.gameEntryList = games.Content();
  // The menu wants the item component and not the bare object, so that a copy can be configured
  // straight away.
  menu.itemTemplate = runtime::TemplateOf(BuildContinueRow).GetComponent<ContinueGameMenuItem>();
  return menu;
}

QueuePopup& BuildQueuePopup(SceneObject& canvas) {
  auto [popup, body] = shell::Dialog<QueuePopup>(canvas, Popup("playonline.queue.title"));
  popup.title = body.Text().Named("Message");
  // PressedByBackKey hands the button on, so this one handler answers both the click and the back
  // key.
  body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(popup, &QueuePopup::Hide);
  return popup;
}

DisconnectedAlert& BuildDisconnectedAlert(SceneObject& canvas) {
  auto [alert, body] = shell::Dialog<DisconnectedAlert>(canvas, Popup("disconnect.title"));
  alert.reason = body.Text().Named("Reason");
  body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(alert, &DisconnectedAlert::Ok);
  return alert;
}

NotificationPopupDialog& BuildNotificationPopup(SceneObject& canvas) {
  return BuildPopup(canvas, &NotificationPopupDialog::Hide);
}

void BuildNotifications(SceneObject& canvas, std::string client) {
  // The lambda looks for QivNotifications on the popup's own object. The component is added there
  // only after BuildPopup returns, which is early enough because the lookup happens on dismissal.
  const auto acknowledge = [](NotificationPopupDialog& popup) {
    popup.GetComponent<QivNotifications>()->AcknowledgeNotification();
  };
  BuildPopup(canvas, acknowledge).sceneObject().AddComponent<QivNotifications>().client = std::move(client);
}

}  // namespace online
