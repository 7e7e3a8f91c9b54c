/*
 * Turns gestures into input events and runs frames until the app has taken them in. Clicks and
 * drags are built from the same private steps, press, move and release, which choose between
 * finger and mouse by one shared flag.
 */
#include "drive/user.h"

#include <boost/algorithm/string.hpp>

#include <map>
#include <ranges>

#include "runtime/core/exceptions.h"
#include "runtime/input/input_feed.h"

namespace drive {

namespace {

using namespace runtime;

constexpr std::int64_t kFinger = 1;
constexpr int kDragSteps = 12;

// Expects lower case. A single visible ASCII character is its own key code, so "a" gives 97;
// longer names come from the table. "plus" is spelled out because Press splits chords at the sign
// itself.
KeyCode KeyNamed(const std::string& name) {
  using enum KeyCode;
  // clang-format off
  static const std::map<std::string, KeyCode> kNamedKeys{
      {"enter", Return}, {"return", Return}, {"escape", Escape}, {"tab", Tab}, {"space", Space},
      {"backspace", Backspace}, {"delete", Delete}, {"insert", Insert}, {"plus", Plus},
      {"up", UpArrow}, {"down", DownArrow}, {"left", LeftArrow}, {"right", RightArrow},
      {"home", Home}, {"end", End}, {"pageup", PageUp}, {"pagedown", PageDown},
      {"shift", LeftShift}, {"ctrl", LeftControl}, {"alt", LeftAlt},
      {"f1", F1}, {"f2", F2}, {"f3", F3}, {"f4", F4}, {"f5", F5}, {"f6", F6},
      {"f7", F7}, {"f8", F8}, {"f9", F9}, {"f10", F10}, {"f11", F11}, {"f12", F12},
      {"padsouth", PadSouth}, {"padeast", PadEast}, {"padwest", PadWest}, {"padnorth", PadNorth},
      {"padup", PadUp}, {"paddown", PadDown}, {"padleft", PadLeft}, {"padright", PadRight},
      {"padback", PadBack}, {"padstart", PadStart},
      {"padleftshoulder", PadLeftShoulder}, {"padrightshoulder", PadRightShoulder},
  };
  // clang-format on
  if (name.size() == 1 && name.front() > ' ' && name.front() <= '~')
    return static_cast<KeyCode>(name.front());
  const auto found = kNamedKeys.find(name);
  if (found == kNamedKeys.end()) throw ArgumentException("There is no key named \"" + name + "\".");
  return found->second;
}

}  // namespace

void User::Hover(Vector2 point) {
  InputFeed::MouseMove(point);
  app.DeliverInput();
}

void User::Click(Vector2 point) {
  press(point);
  release(point);
}

void User::Drag(Vector2 from, Vector2 to) {
  press(from);
  // Each step gets a frame, so the app sees a movement and not a jump. Dragging from 0 to 120
  // stops at 10, 20 and so on, and step 12 lands exactly on the end.
  for (int step = 1; step <= kDragSteps; ++step) {
    moveWhilePressed(Lerp(from, to, static_cast<float>(step) / kDragSteps));
  }
  release(to);
}

void User::TurnWheel(float notches) {
  InputFeed::Wheel({0, notches});
  app.DeliverInput();
}

void User::Type(std::string_view text) {
  InputFeed::Text(std::string(text));
  app.DeliverInput();
}

void User::Press(std::string_view chord) {
  std::vector<std::string> names;
  boost::split(names, boost::to_lower_copy(std::string(chord)), boost::is_any_of("+"));
  std::vector<KeyCode> keys;
  // All names are resolved before a key goes down, so an unknown one throws without leaving others
  // held.
  std::ranges::transform(names, std::back_inserter(keys), KeyNamed);

  for (const KeyCode key : keys) {
    InputFeed::Key(key, true);
  }
  app.DeliverInput();
  // Last pressed, first released: in "Ctrl+A", Ctrl is still down when A comes up.
  for (const KeyCode key : keys | std::views::reverse) {
    InputFeed::Key(key, false);
  }
  app.DeliverInput();
}

void User::press(Vector2 point) {
  if (touching) {
    InputFeed::Finger(kFinger, TouchPhase::Began, point);
  } else {
    // A button event carries no position, so the pointer has to be there beforehand.
    Hover(point);
    InputFeed::Mouse(MouseButton::Left, true);
  }
  app.DeliverInput();
}

void User::moveWhilePressed(Vector2 point) {
  if (touching) {
    InputFeed::Finger(kFinger, TouchPhase::Moved, point);
  } else {
    InputFeed::MouseMove(point);
  }
  app.RunFrame();
}

void User::release(Vector2 point) {
  if (touching) {
    InputFeed::Finger(kFinger, TouchPhase::Ended, point);
  } else {
    // The mouse is released wherever it last moved to; `point` matters only for a finger.
    InputFeed::Mouse(MouseButton::Left, false);
  }
  app.DeliverInput();
}

}  // namespace drive
