/*
 * Looks targets up with the drive's screen queries and repeats the lookup between frames through
 * `RunUntil`. When its time runs out, the wait throws with the visible texts, which ends the test.
 */
#include "support/player_test.h"

#include <fmt/ranges.h>

#include "screen_query/screen_query.h"

namespace {

[[noreturn]] void GiveUp(std::string_view target, std::string_view reason) {
  throw std::runtime_error(
      fmt::format("\"{}\" {}. On the screen: {}", target, reason, drive::VisibleTexts()));
}

// A usable match that offers no point is scrolled to, so a call in a later frame may find one.
std::optional<Vector2> PointToPress(std::string_view target) {
  for (const Ref<SceneObject>& object : drive::FindClickTargets(target)) {
    if (!drive::IsUsable(*object)) continue;
    if (const std::optional<Vector2> point = drive::PointOn(*object)) return point;
    drive::ScrollTo(*object);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> PlayerTest::Texts() { return drive::VisibleTexts(); }

bool PlayerTest::Shows(std::string_view target) { return !drive::FindTargets(target).empty(); }

void PlayerTest::WaitFor(std::string_view target) {
  if (!RunUntil([&] { return Shows(target); })) GiveUp(target, "did not appear");
}

void PlayerTest::WaitUntilGone(std::string_view target) {
  if (!RunUntil([&] { return !Shows(target); })) GiveUp(target, "did not go away");
}

void PlayerTest::ClickOn(std::string_view target) {
  std::optional<Vector2> point;
  // The exchange stores this frame's point and yields the one before, so a click needs two equal
  // points in a row. A target that moves or vanishes starts over.
  const auto isAtRest = [&] {
    const std::optional<Vector2> before = std::exchange(point, PointToPress(target));
    return point && point == before;
  };
  if (!RunUntil(isAtRest)) GiveUp(target, "could not be pressed");
  Click(point.value());
}
