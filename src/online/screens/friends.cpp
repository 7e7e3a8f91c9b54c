/*
 * Builds the friend list with its rows and badge, and the dialogs for adding, choosing, inviting,
 * challenging and removing friends. Lists are not filled here: a menu gets a row template and the
 * container for the copies. A row carries its own item component and animator, whose bools decide
 * which texts and buttons show, so one layout serves friends and invitations alike. The dialogs
 * only bind their widgets to methods of their components.
 */
#include "online/screens/friends.h"

#include "online/friends/create_friend_game.h"
#include "shell/menus/menu_widgets.h"
#include "shell/screens/tooltip.h"

namespace online {
namespace {

using namespace friendList;
using namespace theme;

constexpr float kListWidth = 540;
constexpr float kLampSize = 12;
constexpr float kRowHeight = 60;
// The field takes an email address or a screen name, so the limit is that of the longer one: 254
// for an address on the account screens, against 32 for a name. If the limit there changes, this
// one has to follow.
constexpr int kLongestInvitee = 254;

Ref<qiv::src::menus::OnlineStatusIndicator> AddLamp(Box row) {
  const auto lamp = row.Shape({Tone::Muted, 0.35F}, kRound).Named("Lamp").Size(kLampSize, kLampSize);
  auto& indicator = lamp.Add<qiv::src::menus::OnlineStatusIndicator>();
  // The lamp has an animator of its own with the bool "IsOnline". The texts beside it follow
  // "Online" on the row's animator, so a row's state has to be set in both places.
  indicator.animator = lamp.Animated();
  lamp.TintedWhen("IsOnline", Tone::Good);
  return indicator;
}

/// For what only a friend's row shows, and no invitation's.
Box AddFriendsOnly(Box parent) {
  // Two nested rows with one condition each make a "neither, nor": the inside shows only while
  // both bools are off.
  return parent.Row().HiddenWhen("Invitation").Row().HiddenWhen("SentInvitation");
}

void AddNameAndStatus(Box row, FriendListMenuItem& item) {
  item.animator = row.Animated();
  item.statusIndicator = AddLamp(row);
  const Box texts = row.Column(0).Grow();
  item.nameLabel = texts.Strong().Named("Name").OneLine();
  const Box status = AddFriendsOnly(texts);
  // The two captions hang on the same bool in opposite ways, so a friend's row shows exactly one
  // of them.
  status.Caption("friends.online").Tinted(Tone::Good).ShownWhen("Online");
  status.Caption("friends.offline").HiddenWhen("Online");
}

SceneObject& BuildPickRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Pick").Gap(12).MinHeight(kRowHeight);
  auto& item = row.Add<FriendListMenuItem>();
  AddNameAndStatus(row, item);
  // "Highlighted" marks the choice twice, on the row itself and with the tick, so that it does not
  // rest on colour alone.
  row.ChosenWhen("Highlighted").OnClick(item, &FriendListMenuItem::Event_Select);
  row.Icon("check").Tinted(Tone::Accent).ShownWhen("Highlighted");
  return row;
}

void AddOwnName(FriendListMenu& menu, Box body) {
  // Its button ends in line with those of the rows.
  const Box card = body.Row().Pad({.left = kGap, .right = kSmallGap, .top = kSmallGap, .bottom = kSmallGap});
  card.Backed(Tone::Ground).Rounded();
  const Box texts = card.Column(0).Grow();
  texts.Caption("friends.yourName");
  menu.fullUsername = texts.Strong().Named("OwnName").Tinted(Tone::Accent).OneLine();
  // The menu gets the label inside the button, not the button, and so can change its words, for
  // example once the name is copied.
  menu.copyCaption = card.Quiet("friends.copy")
                         .WithIcon("content_copy")
                         .OnClick(menu, &FriendListMenu::CopyUsernameToClipboard)
                         .CaptionLabel();
}

void AddSlot(CreateFriendGame& dialog, Box parent, int number) {
  const Box row = parent.Row(kGap).Named("Slot" + std::to_string(number));
  auto& slot = row.Add<CreateFriendGameSlot>();
  // The number is all that ties a seat to the dialog: the slot and both click handlers below must
  // carry the same one. It counts from 0, as the loop in BuildCreateFriendGame does.
  slot.slotNumber = number;
  slot.emptyNameText = "friends.match.emptySlot";
  slot.screenNameColor = kLodge.text;
  slot.emptyColor = kLodge.muted;

  const ButtonWidget pick = row.RowButton().Named("Pick").Grow().MinHeight(52);
  pick.OnClick(dialog, &CreateFriendGame::Event_SelectFriend, number).Icon("person").Tinted(Tone::Muted);
  slot.nameLabel = pick.Strong().OneLine().Grow();
  // The cross keeps its place while the seat is empty, so that every seat ends in one line.
  const Box cross = row.Stack().Named("Cross").Size(kTarget, kTarget);
  slot.removeButton = cross.IconButton("close").Named("Remove").OnClick(
      dialog, &CreateFriendGame::Event_RemoveFriend, number);
  // A button that is only an icon has no words, so the tooltip supplies them.
  shell::AddTooltip(*slot.removeButton, "friends.match.clearSeat");
}

}  // namespace

// Fits one row for every kind of entry. A friend who has the game gets play and remove, one who
// lacks it invite and remove. A received invitation gets accept and decline, and one that was sent
// only remove, which then takes it back.
void FillFriendRow(Box row, FriendListMenuItem& item) {
  using Item = FriendListMenuItem;
  // The ring of the keys on the last button keeps as far inside the row's edge as it reaches out of it.
  row.Named("Friend").Gap(12).MinHeight(kRowHeight);
  // The 6 above and below leave 48 of the row's 60. Higher content would make the row outgrow
  // kRowHeight, and the list would no longer come to rest on whole rows.
  row.Pad({.left = kGap, .right = kSmallGap, .top = 6, .bottom = 6});
  AddNameAndStatus(row, item);

  // As far apart as a header's tools, so that the ring of the keys on one stands clear of the other.
  const Box buttons = row.Row(kGap);
  const Box play = AddFriendsOnly(buttons);
  play.Secondary("friends.play").HiddenWhen("DoesntOwnGame").OnClick(item, &Item::CreateGameWithFriend);
  play.Secondary("friends.invite").ShownWhen("DoesntOwnGame").OnClick(item, &Item::InviteToGame);
  buttons.Secondary("friends.accept").ShownWhen("Invitation").OnClick(item, &Item::AcceptInvite);
  const auto decline = buttons.IconButton("close").Named("Decline").ShownWhen("Invitation");
  shell::AddTooltip(decline.OnClick(item, &Item::DeclineInvite), "friends.decline");
  const auto remove = buttons.IconButton("delete").Named("Remove").HiddenWhen("Invitation");
  // The same text key captions the button in the confirmation dialog, so a change of wording shows
  // in both places.
  shell::AddTooltip(remove.OnClick(item, &Item::RemoveFriend), "friends.remove.confirm");
}

// The caller brings the row template and the words for an empty list, so that different lists can
// share the rest.
void AddFriendRows(FriendListRenderer& renderer, Box parent, SceneObject& rowTemplate, const Words& empty) {
  renderer.friendTemplate = rowTemplate;
  const auto list = parent
                        .List({.empty = empty,
                               .emptyIcon = "group",
                               .loading = "friends.loading",
                               .failed = "friends.failed"})
                        .Grow();
  renderer.listView = list;
  renderer.friendsList = list.Content();
  // A drag lets go of the list on a whole row: the rows are as high as their least, and the list's gap apart.
  auto& snap = list.Object().AddComponent<qiv::src::menus::ScrollRectElementSnap>();
  // From the top of one row to the top of the next: 60 plus the gap. A change to the list's gap or
  // the row height has to be made here too.
  snap.stepSize = kRowHeight + kSmallGap;
  snap.content = runtime::RectTransform::Of(*renderer.friendsList);
}

// Hangs a count on the corner of any control. The badge starts without text, and the component on
// it gets its label to write the number into.
void AddInvitationsBadge(Box control) {
  const Box badge = control.Badge({}, Tone::Bad).Named("Invitations").Pin(Anchor::UpperRight, {2, 0});
  badge.Add<InvitationsCount>().count = badge.CaptionLabel();
}

FriendListMenu& BuildFriendList(SceneObject& canvas, std::string client) {
  auto [menu, body] = shell::Dialog<FriendListMenu>(canvas, SidePanel("friends.title", kListWidth));
  menu.client = std::move(client);
  menu.returnToLoginForm = false;
  // The keys start at the button for adding, which is there even when the list has no rows.
  body.StartAt(
      body.Header().Primary("friends.add").WithIcon("person_add").OnClick(menu, &FriendListMenu::AddFriend));
  body.BackButton().OnClick(menu, &FriendListMenu::GoBack);
  AddOwnName(menu, body);
  AddFriendRows(menu, body);
  return menu;
}

void BuildAddFriend(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<AddFriendDialog>(canvas, Popup("friends.add.title"));
  body.Text("friends.add.body").Tinted(Tone::Muted);
  const auto field = body.Field("friends.add.hint").Named("Invitee");
  field->characterLimit = kLongestInvitee;
  body.CancelButton().OnClick(dialog, &AddFriendDialog::Back);
  const ButtonWidget send = body.Buttons().Primary("friends.add.send");
  dialog.addFriend = send.OnClick(dialog, &AddFriendDialog::AddFriend);
  // Enter presses the button, so both ways of sending end in the same call.
  dialog.emailOrScreenname = field.OnSubmit(*send, &runtime::Button::Press);
  body.StartAt(field);
}

void BuildFriendSelect(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<FriendSelectMenu>(canvas, SidePanel("friends.select.title"));
  body.BackButton().OnClick(menu, &FriendSelectMenu::GoBack);
  // The menu copies this row for each friend into the container below. Each copy has its own item,
  // which takes the click.
  menu.friendTemplate = runtime::TemplateOf(BuildPickRow);
  menu.friendsList = body.List({.empty = "friends.select.none", .emptyIcon = "group"}).Grow().Content();
}

void BuildCreateFriendGame(SceneObject& canvas, std::string client) {
  auto [dialog, body] = shell::Dialog<CreateFriendGame>(canvas, Popup("friends.match.title"));
  dialog.Client = std::move(client);
  dialog.sceneObject().AddComponent<boardgames::wicker::data::ManagedDataProvider>();
  body.Text("friends.match.body").Tinted(Tone::Muted);
  const Box slots = body.Column(kSmallGap);
  // The number of seats comes from the data's own length, so dialog and data cannot drift apart.
  for (int number = 0; number < CreateFriendGameData::Length; ++number) {
    AddSlot(dialog, slots, number);
  }
  body.CancelButton().OnClick(dialog, &CreateFriendGame::Back);
  dialog.createGameButton =
      body.Buttons().Primary("friends.match.start").OnClick(dialog, &CreateFriendGame::SendChallenge);
}

void BuildInviteToGame(SceneObject& canvas, std::string client) {
  auto [dialog, body] = shell::Dialog<InviteToGameConfirmation>(canvas, Popup("friends.invite.title"));
  dialog.client = std::move(client);
  body.Text("friends.invite.body");
  body.CancelButton().OnClick(dialog, &InviteToGameConfirmation::GoBack);
  body.Buttons().Primary("friends.invite.send").OnClick(dialog, &InviteToGameConfirmation::InviteToGame);
}

// Apart from BuildRemoveFriend and outside the unnamed namespace, so that another layout of this
// dialog can have the same two buttons. The harmless choice is the cancel button, and so also the
// way out.
void AddRemoveFriendButtons(RemoveFriendConfirmation& dialog, const shell::ScreenBody& body) {
  body.CancelButton("friends.remove.keep").OnClick(dialog, &RemoveFriendConfirmation::GoBack);
  body.Buttons().Danger("friends.remove.confirm").OnClick(dialog, &RemoveFriendConfirmation::RemoveFriend);
}

void BuildRemoveFriend(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<RemoveFriendConfirmation>(canvas, Popup("friends.remove.title"));
  body.Text("friends.remove.body");
  AddRemoveFriendButtons(dialog, body);
}

SceneObject& BuildFriendInvitationRow(SceneObject& parent) {
  const Box row = Box(parent).CardRow().Gap(12);
  auto& item = row.Add<FriendInvitationMenuItem>();
  item.animator = row.Animated();
  // A plain shape that follows the row's own "Online", without the indicator component and the
  // second animator that AddLamp makes. Here one bool on the row is enough.
  row.Shape({Tone::Muted, 0.35F}, kRound).Size(kLampSize, kLampSize).TintedWhen("Online", Tone::Good);
  item.nameLabel = row.PlainText(TextRole::Strong).OneLine().Grow();
  return row;
}

}  // namespace online
