#pragma once

namespace online {

/// Enters the screens about games, challenges and rankings in the screen registry, with sample data.
void RegisterGameScreens();

}  // namespace online
