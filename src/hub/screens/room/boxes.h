#pragma once

namespace hub::room {

/// Registers the template of each built-in title's box, at the path that the table of box assets gives.
void RegisterBoxTemplates();
/// Begins to paint the boxes' art on other threads, so that the shelves, when they are built, need not wait
/// for it. Each box takes its art as it is built, and paints it then if nobody began to.
void PaintBoxArtAhead();

}  // namespace hub::room
