#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/subscriptions/data_provider.h"

/// A place that the player can be taken back to.
class IPreviousSceneState {
 public:
  virtual ~IPreviousSceneState() = default;

  /// Whether remembering it forgets all earlier ones.
  virtual bool ResetStack() const = 0;
  virtual Routine RestoreState() = 0;
};

/// Goes back by a scene change, which may be denied.
class PreviousSceneState : public IPreviousSceneState {
 public:
  explicit PreviousSceneState(std::string previousScene, bool resetStack = false)
      : previousScene(std::move(previousScene)), resetStack(resetStack) {}

  bool ResetStack() const override { return resetStack; }
  void SetResetStack(bool value) { resetStack = value; }
  Routine RestoreState() override;

 private:
  std::string previousScene;
  bool resetStack;
};

/// Where the app is, where it is going, and the match scenes that it can return to. An empty name means none.
class SceneChangeModel : public DataProvider {
 public:
  bool IsInMatch() const;

  void AddPreviousSceneState(std::shared_ptr<IPreviousSceneState> state);
  /// Returns to the newest one, if there is any.
  void RestorePreviousState();
  void ClearStateHistory() { previousStates.clear(); }
  int PreviousStateCount() const { return static_cast<int>(previousStates.size()); }

  /// What was current when the latest change began.
  std::string previousScene;
  /// Set from the start of a change until its first load begins.
  std::string LoadingScene;
  /// Set when its load begins.
  std::string CurrentScene;

 private:
  std::vector<std::shared_ptr<IPreviousSceneState>> previousStates;
};
