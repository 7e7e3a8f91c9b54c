#pragma once

#include "engine/screen/screen_resolution.h"
#include "engine/screen/set_resolution_command.h"
#include "foundation/vocabulary.h"

/// For active components that want to know when a screen size has been accepted.
class IScreenChangeSettingListener {
 public:
  virtual ~IScreenChangeSettingListener() = default;
  virtual void Handle() = 0;
};

/// Keeps `Prefs().Screen` equal to the screen as it is, whoever changed it.
class WatchForScreenSettingsChange : public Component, public IScreenResizeHandler {
 public:
  /// The largest full-screen size that is no larger either way; without one, `desired` itself.
  static ScreenResolution getClosestSupportedResolution(const ScreenResolution& desired);

  /// Every change is accepted at once, so this only records the wish.
  void AutoConfirmNextScreenChange() { autoConfirm = true; }

  Routine PreScreenResize() override { co_return; }
  void PostScreenResize() override;

 private:
  void Start() override { confirm(); }
  void Update() override;

  void startConfirmation();
  bool isConfirming() const;
  void confirm();

  ScreenResolution lastAcceptedResolution;
  Transient<std::shared_ptr<Command>> confirmOrRevertCommand;
  bool autoConfirm = false;
};

/// Lets a handheld screen turn only between the two landscape, or the two portrait, orientations.
class GameScreenOrientation : public Component {
 public:
  enum class Mode { Landscape = 1, Portrait = 2 };

  Mode aspectMode = Mode::Landscape;

 private:
  void Start() override { StartRoutine(orient()); }
  Routine orient();
};
