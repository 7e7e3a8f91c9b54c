#pragma once

#include <optional>
#include <vector>

#include "runtime/core/object.h"
#include "runtime/maths/vector.h"
#include "runtime/ui/layout/layout_size.h"

namespace runtime {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SceneObject;
class UIComponent;

/// What layout, drawing and hit testing remember about one rectangle, so that walking a tree neither
/// searches components nor measures twice.
struct RectNode {
  /// Lists the object's components again if any came or went. Disabled ones are listed too.
  void Refresh(const SceneObject& object);

  std::vector<UIComponent*> components;
  std::vector<Graphic*> graphics;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  LayoutElement* layoutElement = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  int listedCount = 0;
  ObjectId lastListed;

  /// Set on a rectangle that changed and on all its ancestors.
  bool needsLayout = true;
  bool queuedForLayout = false;
  std::optional<Vector2> settledSize;
  std::optional<LayoutSize> width;
  std::optional<LayoutSize> height;
  float heightMeasuredAtWidth = 0;
};

}  // namespace runtime
