#pragma once

#include "theme/kit/widget.h"

/// Steps that the kit's own widgets share.
namespace theme::making {

/// A new last child that fills its parent, until a layout group or a pin says otherwise.
SceneObject& Child(SceneObject& parent, std::string name);

Box AsRow(SceneObject& object, float gap);
Box AsColumn(SceneObject& object, float gap);

/// These two have no colour yet, and let the pointer through.
runtime::RichLabel& AddLabel(SceneObject& object, TextRole role, const Words& words);
runtime::Image& AddImage(SceneObject& object, float radius);
runtime::RichLabel& AddIcon(SceneObject& parent, std::string_view name, float size);
/// The one line of a control.
runtime::RichLabel& AddCaption(SceneObject& control, TextRole role, const Words& words);

struct Colors {
  Coat surface;
  Shade ink = Tone::Text;
};

/// Gives an object the background and the look of a control. The selectable is added afterwards, so that
/// its click sounds before a handler can switch it off.
ControlLook& AddLook(SceneObject& object, float radius, Coat plain, Coat chosen);
/// The same without a background.
ControlLook& AddLook(SceneObject& object);

template <std::derived_from<runtime::Selectable> Control>
Widget<Control> AddControl(ControlLook& look) {
  auto& control = look.sceneObject().AddComponent<Control>();
  control.targetGraphic = look.GetComponent<runtime::Image>();
  look.Watch(control);
  return Widget<Control>(control);
}

}  // namespace theme::making
