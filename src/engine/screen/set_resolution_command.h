#pragma once

#include "foundation/vocabulary.h"

/// For active components that take part in a change of resolution.
class IScreenResizeHandler {
 public:
  virtual ~IScreenResizeHandler() = default;

  /// The change waits until this has ended. An empty routine means that there is nothing to prepare.
  virtual Routine PreScreenResize() = 0;
  virtual void PostScreenResize() = 0;
};

/// Lets every resize handler prepare, side by side; switches; and tells them a frame later. A size that the
/// device does not grant is only logged.
class SetResolutionCommand : public Command {
 public:
  SetResolutionCommand(int width, int height, bool fullScreen)
      : width(width), height(height), fullScreen(fullScreen) {}

  /// Whether the screen is already as requested.
  bool IsInEffect() const;

 private:
  Routine execute() override;

  int width;
  int height;
  bool fullScreen;
};
