/*
 * Puts the page of catalog entries on the given canvas.
 */
#pragma once

#include "runtime/vocabulary.h"

namespace hub {

void BuildCatalogDialog(SceneObject& canvas);

}  // namespace hub
