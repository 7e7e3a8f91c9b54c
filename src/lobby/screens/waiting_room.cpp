#include "lobby/screens/waiting_room.h"

#include "online/catalog/catalog.h"
#include "shell/screens/kit.h"

namespace lobby {

namespace {

using namespace theme;
using Room = boardgames::menus::WaitingForPlayersDialog;

constexpr int kSlotCount = 6;
constexpr float kSeatHeight = 52;
/// The picture's height on a desktop. A taller screen, as a tablet's, keeps that shape, as the create dialog
/// does, rather than showing a tall strip cut out of the title's art.
constexpr float kTallestArt = 612;

/// Loads a picture when it first shows, so that nine backgrounds cost no more than the one in use.
class LoadWhenShown : public Component {
 public:
  explicit LoadWhenShown(std::string path) : path(std::move(path)) {}

 private:
  void OnEnable() override { GetComponent<PictureView>()->Load(path); }

  std::string path;
};

void AddBackgrounds(Box stack, Room& room) {
  const Box plain = stack.Column().Centered().Backed(Tone::Raised, Tone::Panel).Rounded();
  plain.Icon("casino", 96).Tinted(Tone::Line);
  room.defaultBackground = plain;

  const auto assets = ldg::catalog::BuiltInAssets();
  for (const auto& title : ldg::catalog::BuiltInTitles()) {
    if (title.IsApp()) continue;
    const Box background = stack.Stack().Named(title.Alias).Hidden();
    background.Picture().Rounded().Add<LoadWhenShown>(assets->GetLobbyArt(title.Alias));
    const Box plate = background.Row().Pin(Anchor::LowerLeft, {kGap, kGap}).Pad(kGap, kSmallGap);
    plate.Backed({Tone::Ground, 0.85F}).Rounded().Heading(Literal(title.Name));
    room.gameBackgrounds.push_back({title.Alias, background});
  }
}

Room::PlayerUIElement AddSlot(Box seats, int index) {
  const Box slot = seats.Column().Named("Seat" + std::to_string(index));
  runtime::Animator& animator = slot.Animated();
  const Box row = slot.CardRow().MinHeight(kSeatHeight).ShownWhen("Visible");
  row.Spinner(24).HiddenWhen("HasPlayer");
  const Box face = row.Stack().Size(24, 24).ShownWhen("HasPlayer");
  face.Icon("person").Tinted(Tone::Good).HiddenWhen("HasAI");
  face.Icon("memory").Tinted(Tone::Accent).ShownWhen("HasAI");
  const TextWidget name =
      row.Strong().OneLine().Grow().Tinted(Tone::Muted).TintedWhen("HasPlayer", Tone::Text);
  return {slot, name, animator};
}

}  // namespace

Room& BuildWaitingRoom(SceneObject& canvas) {
  auto [room, body] = shell::Dialog<Room>(canvas, Page());
  room.client = "ldg";
  room.showAIDifferent = true;
  room.GameTitle = body.TitleLabel();

  const Box header = body.Header();
  header.Quiet("waitingroom.chat")
      .WithIcon("chat")
      .Named("Chat")
      .OnClick(room, &Room::Event_ShowChatFriends, true);
  // Start now comes in ahead of the ways out, which keep their places when it appears as a player sits down:
  // a press meant for leaving never lands on it.
  room.StartGameEarly =
      header.Primary("gameoptions.startgame").Named("Start").Hidden().OnClick(room, &Room::StartGame);
  room.Leave = header.Secondary("waitingroom.leave").Named("Leave").OnClick(room, &Room::LeaveButton);
  room.Back =
      body.PressedByBackKey(header.Secondary("button.back").Named("Back")).OnClick(room, &Room::GoBack);

  const Box panes = body.Panes();
  AddBackgrounds(panes.Column().Grow().Stack().Named("Backgrounds").MaxHeight(kTallestArt), room);
  const Box side = panes.Column().Grow();
  room.Description = side.Text().Tinted(Tone::Muted);
  const Box seats = side.Scroll(kSmallGap).Grow().Content();
  for (int index = 0; index < kSlotCount; ++index) {
    room.uiSlots.push_back(AddSlot(seats, index));
  }
  return room;
}

}  // namespace lobby
