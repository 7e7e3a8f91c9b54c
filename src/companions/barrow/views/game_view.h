#pragma once

#include <functional>

#include "companions/framework/views/ui_view.h"
#include "runtime/ui/widgets/selectable.h"

namespace barrow {

class GameOverView;
class ScoreEntryView;

/// One step of a game, shown inside a `GameplayView`. A step starts the keys and the pad on its main choice
/// (`hfi::core::input::StartKeysAt`), rather than on the control nearest to a closing panel's button, which
/// may end the game.
class GameView : public companions::UIView {
 public:
  using Completion = std::function<void(GameView& step)>;

  /// Completes the step unless a subclass has more to do.
  virtual void confirmButtonClicked();
  /// True while a click shortly before is still being handled; the caller then ignores this one.
  bool runClickGuard();
  /// While a panel comes in over the step or leaves it, the way home may be all that the keys and the pad can
  /// rest on, and a press there asks to leave the game: once `control` takes input, they move on to it.
  Routine keysOffTheWayHomeTo(Ref<runtime::Selectable> control);

  Completion onGameViewComplete;
  bool clickGuard = false;

 private:
  Routine clearClickGuard();
};

/// The container of one game: it shows the current step, and the next one when that completes.
class GameplayView : public companions::UIView {
 public:
  template <std::derived_from<GameView> Step>
  Step& displaySubView(const Ref<Step>& stepTemplate, GameView::Completion onComplete) {
    Step& step = Instantiate(*stepTemplate, subViewContainer);
    displaySubView(step, std::move(onComplete));
    return step;
  }
  GameView& displaySubView(GameView& newView, GameView::Completion onComplete);
  /// Ends the game without filing it; the completion of every game's last step.
  void returnToLanding(GameView& view);

  void goBack() override;
  bool needsConfirmationToGoBack() const override { return true; }
  /// The step that is shown answers them.
  void onBackKey() override;
  bool handlesBackKeyFirst() override;

  Ref<SceneObject> subViewContainer;
  Ref<GameView> subView;
  /// Where backing out of the game leads.
  Ref<companions::UIView> backTemplate;

 protected:
  void Awake() override;
};

/// A game that ends on the score sheet and then the result, and that backs out to the choice of players.
class ScoredGameplayView : public GameplayView {
 public:
  void displayScoreView(GameView* view);
  /// Files the game before it shows the result.
  void displayVictoryView(GameView* view);

  Ref<ScoreEntryView> scoreTemplate;
  Ref<GameOverView> victoryTemplate;

 private:
  void Start() override;
};

}  // namespace barrow
