/*
 * Fills a position wish in one call and describes it as text. `Init` overwrites all five fields,
 * so a reused wish keeps nothing from its last use.
 */
#include "engine/pooling/unit_position.h"

#include "runtime/core/format.h"

namespace amber {

void UnitPosition::Init(Ref<Object> requester, const LocalTransform& position, Ref<Transform> parent,
                        int moveLayer, bool show) {
  Requester = std::move(requester);
  Position = position;
  Parent = std::move(parent);
  MoveLayer = moveLayer;
  Show = show;
}

std::string UnitPosition::GetInfo() const {
  const Vector3& point = Position.position;
  // A missing requester or parent is printed as empty text.
  return runtime::Format(
      "requester: {0}\nPosition ({1:F2}, {2:F2}, {3:F2})\nParent:{4}\nMoveLayer: {5} , Show:{6}\n\n",
      Requester ? TypeOf(*Requester).ShortName() : "", point.x, point.y, point.z,
      Parent ? Parent->sceneObject().Name() : "", MoveLayer, Show);
}

}  // namespace amber
