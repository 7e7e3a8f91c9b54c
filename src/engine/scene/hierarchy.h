#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/place.h"

/// On an object that appears somewhere other than where it hangs, such as a camera whose view a panel shows.
class IHasVirtualParent : public virtual ISceneObject {
 public:
  /// What stands for the object's parent in the visual hierarchy.
  virtual Ref<Transform> VirtualParent() const = 0;
};

/// Lookups come in three strengths: `...OrSilence` answers with nothing, the plain form also logs an error,
/// and `...OrThrow` throws.
namespace SceneObjectUtil {

Ref<SceneObject> GetSceneObjectByPathOrSilence(Place root, std::string_view path);
Ref<SceneObject> GetSceneObjectByPath(Place root, std::string_view path);
SceneObject& GetSceneObjectByPathOrThrow(Place root, std::string_view path);
Transform& FindOrThrow(Place root, std::string_view path);

/// The object at a path from the top of the scene; the objects that are missing on the way are created.
SceneObject& FindOrCreateObject(std::string_view path);

inline bool Exists(const Ref<Object>& object) { return static_cast<bool>(object); }

/// True for the object itself too; false when either is missing.
bool HasAncestor(Place object, Place ancestor);

/// The virtual parent of an object that has one, and else its real parent.
Place VisualParent(Place object);
bool IsVisualChildOf(Place child, Place parent);
inline bool IsVisualParentOf(Place parent, Place child) { return IsVisualChildOf(child, parent); }

void SetLayerRecursively(Place root, int layer);
/// Those of the objects that are gone are passed over.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);
/// Does nothing for an object that is gone.
void SetShown(const Ref<SceneObject>& object, bool shown);

void ToIdentityTransform(Place object);
/// Resets the local position and scale, but not the rotation.
void ParentToAndZeroPosition(Place object, Place newParent);
/// With `autoMatchRectSizeDeltas`, a rectangle under a rectangle also takes on the parent's size delta.
void ParentToAndZero(Place object, Place newParent, bool autoMatchRectSizeDeltas);

using runtime::Destroy;
/// From the last child to the first. They still count as children until the end of the frame.
void DestroyAllChildren(Place parent, const std::vector<Place>& exceptions = {});

/// ".Canvas.Menu.Button"
std::string ToPath(Place object);
/// "Scene Root->Canvas->Menu"
std::string TransformHierarchy(Place object);

namespace detail {
void LogCannotFind(Place root, std::string_view path);
}

}  // namespace SceneObjectUtil
