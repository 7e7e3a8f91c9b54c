#pragma once

namespace hub::room {

/// Registers the template of each built-in title's box, at the path that the table of box assets gives.
void RegisterBoxTemplates();

}  // namespace hub::room
