#pragma once

namespace lobby {

/// The create dialog, the waiting room and the seat-by-seat dialogs.
void RegisterCreateScreens();

}  // namespace lobby
