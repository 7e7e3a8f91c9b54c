#pragma once

#include "theme/kit.h"

namespace hub {

/// The card that describes the selected box. Returns the object of its animator.
SceneObject& BuildGameboxPrompt(theme::Box stage, SceneObject& navigation);

/// These add what they name for the title of the subscription provider above.
theme::TextWidget AddTitleName(theme::TextWidget label);
void AddTitleIcon(theme::Box row, float size);
theme::TextWidget AddTitleDescription(theme::Box column);
/// The price, and the one button.
theme::ButtonWidget AddTitleAction(theme::Box row);

}  // namespace hub
