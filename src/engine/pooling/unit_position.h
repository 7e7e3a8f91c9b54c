#pragma once

#include <string>

#include "engine/maths/transform_snapshots.h"

namespace amber {

/// One party's wish for where a unit view should be. Take it from the `PoolManager`, and give it back.
struct UnitPosition {
  void Init(Ref<Object> requester, const LocalTransform& position, Ref<Transform> parent, int moveLayer,
            bool show);

  std::string GetInfo() const;
  std::string ToString() const { return "[UnitPosition " + GetInfo() + "]"; }

  Ref<Object> Requester;
  /// In the space of `Parent`.
  LocalTransform Position;
  Ref<Transform> Parent;
  bool Show = true;
  /// The priority among the wishes for one view.
  int MoveLayer = 0;
};

}  // namespace amber
