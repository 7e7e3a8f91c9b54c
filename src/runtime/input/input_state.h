#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "runtime/input/input.h"

namespace runtime {

/// What `InputFeed` writes and `Input` reads. Private to this folder.
struct InputState {
  using Keys = std::bitset<kKeyCodeCount>;
  static constexpr Vector2 kOffScreen{-1, -1};

  static InputState& Get();

  Keys held;
  Keys down;
  Keys up;
  std::string typedText;
  std::vector<Keystroke> keystrokes;

  Vector2 mousePosition = kOffScreen;
  Vector2 mouseDelta{};
  Vector2 wheel{};

  std::vector<Touch> touches;
  std::array<float, kPadAxisCount> padAxes{};

  bool focused = true;
  bool touchScreen = false;
  bool multiTouch = true;
  bool simulateMouse = false;
  bool keyboardRequested = false;
  bool keyboardDone = false;
};

}  // namespace runtime
