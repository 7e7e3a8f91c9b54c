#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

/// Shows debugging messages over everything else, each for a few seconds.
class ScreenLogger : public Component {
 public:
  /// Makes the logger when the scene has none yet.
  static void Log(std::string message);

  void writeMsg(std::string message) { StartRoutine(show(std::move(message))); }

  float delay = 5;
  /// In pixels: the left margin, the step from one line to the next, and the box of a line.
  float x = 30;
  float y = 30;
  float width = 1000;
  float height = 200;

 private:
  Routine show(std::string message);
  void redraw();

  std::vector<std::string> msgs;
  Ref<SceneObject> sheet;
};
