/*
 * Walks the scene hierarchy for the typed lookups, calling a visitor on each component until one
 * returns true. That true is passed up through the recursion, so the whole walk stops at the first
 * match.
 */
#include "runtime/scene/component_lookup.h"

#include "runtime/scene/world.h"

namespace runtime::detail {
namespace {

struct Search {
  Inactive inactive;
  ComponentVisitor visit;
  void* result;

  bool Enters(const SceneObject& object) const {
    // The object's own flag is enough going down, since a skipped parent already hides everything
    // below it.
    return inactive == Inactive::Include || object.ActiveSelf();
  }

  bool Self(const SceneObject& object) const {
    for (int index = 0; index < object.ComponentCount(); ++index) {
      if (visit(object.ComponentAt(index), result)) return true;
    }
    return false;
  }

  bool Below(const SceneObject& object) const {
    for (int index = 0; index < object.ChildCount(); ++index) {
      const SceneObject& child = object.Child(index);
      if (Enters(child) && (Self(child) || Below(child))) return true;
    }
    return false;
  }

  bool Above(const SceneObject& object) const {
    for (const SceneObject* parent = object.Parent().Get(); parent; parent = parent->Parent().Get()) {
      // An inactive ancestor is passed over, but the climb goes on above it.
      if (Enters(*parent) && Self(*parent)) return true;
    }
    return false;
  }
};

}  // namespace

void VisitComponents(const SceneObject* start, Reach reach, Inactive inactive, ComponentVisitor visit,
                     void* result) {
  const Search search{inactive, visit, result};
  if (reach == Reach::Scenes) {
    for (const auto& root : World::Get().SceneRoots()) {
      // Only what lies below a root is searched, not the root's own components; `start` is unused
      // here and may be null.
      if (search.Below(*root)) return;
    }
  } else if (!search.Self(*start)) {
    if (reach == Reach::Children) search.Below(*start);
    if (reach == Reach::Parents) search.Above(*start);
  }
}

}  // namespace runtime::detail
