/*
 * Converts between move vectors and directions, and keeps a pointer's press history.
 */
#include "runtime/ui/events/event_data.h"

#include <fmt/format.h>

namespace runtime {

MoveDirection DirectionOf(Vector2 move, float deadZone) {
  // Compares squares to avoid a root: (0.3, 0.4) with a dead zone of 0.6 gives 0.25 < 0.36, hence
  // none.
  if (Approximately(move, Vector2{}) || SquaredLength(move) < deadZone * deadZone) return MoveDirection::None;
  // A tie such as (1, 1) counts as vertical.
  if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

Vector2 VectorOf(MoveDirection direction) {
  // Indexed by enumerator value, so it must follow the order of `MoveDirection`.
  constexpr std::array<Vector2, 5> kVectors{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {0, 0}}};
  return kVectors.at(static_cast<std::size_t>(direction));
}

void PointerEventData::SetPointerPress(const Ref<SceneObject>& object) {
  // Without this, setting the same object again would overwrite `lastPress` with it.
  if (pointerPress == object) return;
  lastPress = std::exchange(pointerPress, object);
}

std::string PointerEventData::ToString() const {
  const auto nameOf = [](const Ref<SceneObject>& object) { return object ? object->Name() : "nothing"; };
  return fmt::format("at ({}, {}), over {}, pressing {}, dragging {}", position.x, position.y,
                     nameOf(pointerEnter), nameOf(pointerPress), nameOf(dragging ? pointerDrag : nullptr));
}

}  // namespace runtime
