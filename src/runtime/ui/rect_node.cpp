/*
 * Keeps an object's UI components sorted by kind, so that callers can reach, say, its layout
 * element without searching for it. `Refresh` casts and sorts again only when the components have
 * changed.
 */
#include "runtime/ui/rect_node.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/layout_group.h"

namespace runtime {
namespace {

template <class T>
void takeIfFirst(T*& slot, UIComponent* component) {
  // The first component of a kind keeps the slot; later ones are passed over.
  if (!slot) slot = dynamic_cast<T*>(component);
}

}  // namespace

void RectNode::Refresh(const SceneObject& object) {
  // Components are only ever appended, so any change shows in their number or in the last one.
  const int count = object.ComponentCount();
  // Needs at least one component on the object. Comparing the id catches a removal followed by an
  // addition, which leaves the count the same.
  const ObjectId last = object.ComponentAt(count - 1).Id();
  if (count == listedCount && last == lastListed) return;
  listedCount = count;
  lastListed = last;

  // All slots must be emptied first, since `takeIfFirst` would leave an old pointer in place.
  components.clear();
  graphics.clear();
  canvas = nullptr;
  group = nullptr;
  mask = nullptr;
  layoutElement = nullptr;
  layoutGroup = nullptr;
  for (int index = 0; index < count; ++index) {
    auto* component = dynamic_cast<UIComponent*>(&object.ComponentAt(index));
    if (!component) continue;
    components.push_back(component);
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      graphics.push_back(graphic);
    }
    takeIfFirst(canvas, component);
    takeIfFirst(group, component);
    takeIfFirst(mask, component);
    takeIfFirst(layoutElement, component);
    takeIfFirst(layoutGroup, component);
  }
}

}  // namespace runtime
