#pragma once

#include "online/challenges/end_of_game_view_model.h"
#include "runtime/input/key_code.h"
#include "runtime/vocabulary.h"

namespace runtime {
class RectTransform;
}

namespace boardgames {

/// A button's way to the player's challenges.
class GotoChallenges : public Component {
 public:
  void gotoChallenges() const;
};

}  // namespace boardgames

namespace amber {

/// A button's way to the lobby, through the sign-in form.
class GotoLobby : public Component {
 public:
  void OnClick() const;
};

/// A button's way to the list of campaign scenarios.
class GotoSinglePlayerCampaign : public Component {
 public:
  void GotoCampaign() const;
};

/// Keeps its object active only at the end of a match or, with `inverse`, only outside it.
class DisplayInEndOfGame : public boardgames::wicker::data::ManagedDataObserver<EndOfGameViewModel> {
 public:
  bool inverse = false;

 private:
  /// It goes on observing while it has hidden itself, or it could never come back.
  void OnDisable() override {}
  void OnDestroy() override { ManagedDataObserver::OnDisable(); }
  void dirtyUpdate() override { sceneObject().SetActive(Model()->IsEndOfGame() != inverse); }
};

}  // namespace amber

namespace boardgames::src::menus {

/// Marks a button behind which a saved game waits. It looks each time that it is enabled.
class ButtonSaveIcon : public Component {
 public:
  Ref<SceneObject> icon;

 protected:
  virtual bool hasSavedGame() const = 0;

 private:
  void OnEnable() override { icon->SetActive(hasSavedGame()); }
};

}  // namespace boardgames::src::menus

namespace boardgames::menus {

/// The settings of a key binding, for a title's own input code to read. The hub has none that does.
class FireEventOnKeyPress : public Component {
 public:
  runtime::KeyCode key = runtime::KeyCode::Escape;
  Event<> onPressed;
  Ref<runtime::RectTransform> canvasRect;
  bool requireVisible = true;
};

}  // namespace boardgames::menus
