#pragma once

#include "online/catalog/gamebox_data_component.h"
#include "runtime/vocabulary.h"

namespace hub::room {

/// The height of a shelf's upper face.
float HeightOf(ldg::ui::shelf::Shelf shelf);

/// Builds the lit room with its bookcase, still without boxes, and returns the object in whose space it
/// stands. That is turned about, because rows of boxes grow towards the world's negative X.
SceneObject& BuildRoom(SceneObject& scene);

/// Begins to paint the pictures of the room on a worker, for its first build.
void PaintRoomAhead();

/// The main camera, which follows the room's virtual cameras and lets the pointer reach the boxes.
void BuildCamera(SceneObject& scene);

}  // namespace hub::room
