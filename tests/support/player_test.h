#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/ui_test.h"

/// An interface test that finds things as a player does. A target is a visible text or an object path with a
/// "/" in it, as for `lodge-drive`. One that does not turn up ends the test, and shows what was on the
/// screen.
class PlayerTest : public UiTest {
 protected:
  static std::vector<std::string> Texts();
  static bool Shows(std::string_view target);

  void WaitFor(std::string_view target);
  void WaitUntilGone(std::string_view target);
  /// Waits until the target can be pressed and is at rest, and clicks it.
  void ClickOn(std::string_view target);
};
