#pragma once

namespace hub::news {

/// Enters the news screens in the screen registry. They show what the tile service sends.
void RegisterNewsPreviews();

}  // namespace hub::news
