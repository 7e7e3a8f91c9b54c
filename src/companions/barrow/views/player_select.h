#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/game_data.h"
#include "companions/framework/views/ui_view.h"
#include "runtime/ui/events/handlers.h"
#include "runtime/ui/widgets/selectable.h"

namespace runtime {
class Button;
class InputField;
class Label;
class Image;
}  // namespace runtime

namespace Tessel::utils::localization {
class RichTextLocalizer;
}  // namespace Tessel::utils::localization

namespace theme {
class PictureView;
}

namespace barrow {

class BarrowPlayerSelect;
class SelectPlayerView;

/// One seat: a tap switches it on or off, and a double tap or a long press picks who sits there.
class PlayerSelectControl : public Component,
                            public runtime::IPointerDownHandler,
                            public runtime::IPointerUpHandler {
 public:
  static constexpr float kDoubleClickSeconds = 0.3F;

  void Init(int seat, BarrowPlayerSelect& screen);
  void togglePlayer();
  void deselect();
  void refresh();
  void showSelectPlayerView();
  void onPlayerSelected(SelectPlayerView& popup);
  /// The button's click, which follows the pointer's release.
  void onClick();

  PlayerInitData& data() const;

  Ref<runtime::Label> playerNameLabel;
  Ref<theme::PictureView> figure;
  Ref<runtime::Button> button;
  /// The button's colours while the seat is taken, and while it is free.
  runtime::ColorBlock activeColorBlock;
  runtime::ColorBlock inactiveColorBlock;
  Ref<BarrowPlayerSelect> screen;
  int seat = 0;
  bool showSelectView = true;
  int clickCount = 0;
  float downTime = -1;
  float downThreshold = 0.5F;

 private:
  void OnPointerDown(runtime::PointerEventData& event) override;
  void OnPointerUp(runtime::PointerEventData& event) override;
  void save() const;
  Routine holdRoutine();
  Routine doubleClickWait();

  RoutineHandle downRoutine;
  RoutineHandle clickRoutine;
  bool pressedByPointer = false;
  bool holdOpenedPicker = false;
};

/// Seats the players of a game, or the one player of a solo game.
class BarrowPlayerSelect : public companions::UIView {
 public:
  void onPlayerChanged(PlayerSelectControl& seat);
  void onStartButtonClick();
  void refresh();
  void goBack() override;

  Ref<runtime::Button> startButton;
  Ref<runtime::Label> startButtonLabel;
  /// The start of a game together, which bears the name of the edition's box.
  std::string multiplayerStartKey = "barrow";
  Ref<runtime::Label> headingLabel;
  Ref<runtime::Label> subHeadingLabel;
  Ref<PlayerSelectControl> seatTemplate;
  Ref<SceneObject> seatContainer;
  std::vector<PlayerInitData> playerData;
  std::vector<Ref<PlayerSelectControl>> seats;
  /// The active seat in the solo modes, or -1.
  int currentSoloPlayer = -1;

 private:
  void Start() override;
};

class ChoosePlayerControl : public Component {
 public:
  void Init(SelectPlayerView& popup, PlayerPtr player);
  void SetSelected(bool value);
  void onClick();

  Ref<runtime::Label> nameLabel;
  /// May be left out.
  Ref<runtime::Label> gamesLabel;
  Ref<runtime::Button> background;
  runtime::ColorBlock selectedColorBlock;
  runtime::ColorBlock deselectedColorBlock;
  bool selected = false;
  PlayerPtr player;
  Ref<SelectPlayerView> popup;
};

/// Picks a player from the roster, or adds one.
class SelectPlayerView : public companions::UIView {
 public:
  static constexpr int kMaxNameLength = 20;
  using Callback = std::function<void(SelectPlayerView& popup)>;

  void Init(const PlayerPtr& current, const std::string& colorName, runtime::Color bannerColor,
            std::vector<ItemID> seatedElsewhere);
  void OnControlClicked(ChoosePlayerControl& row);
  void ChoosePlayer();
  void OnValueChanged(const std::string& text);
  /// Enter in the name field: as the press of Take the seat, while it can be pressed.
  void OnNameSubmitted();
  void notifyListeners();
  void goBack() override { ClosePopup(); }

  Callback onPlayerSelected;
  Ref<runtime::InputField> nameField;
  Ref<runtime::Image> banner;
  Ref<ChoosePlayerControl> rowTemplate;
  Ref<runtime::Label> heading;
  Ref<SceneObject> listContainer;
  /// What the list says while it has no rows.
  Ref<Tessel::utils::localization::RichTextLocalizer> emptyNotice;
  Ref<ChoosePlayerControl> currentSelection;
  PlayerPtr selectedPlayer;
  Ref<runtime::Button> chooseButton;
  PlayerPtr currentPlayer;
  std::vector<ItemID> playerIDs;
  int numPlayersAvailable = 0;

 private:
  void refreshChooseButton();
  void createPlayer(const std::string& name);
};

/// Adds a player to the roster by name alone.
class CreateNewPlayerView : public ConfirmDialog {
 public:
  /// Closes the dialog with 0 once the player is on the roster.
  void createPlayer();

  Ref<runtime::InputField> nameField;
  PlayerPtr player;
};

}  // namespace barrow
