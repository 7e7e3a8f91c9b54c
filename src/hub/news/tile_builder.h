#pragma once

#include "hub/news/tile_data.h"
#include "hub/news/tile_messages.h"

// Turns the service's tiles into compositions.

namespace hfi::core::quillBytes {

inline constexpr const char* layoutHorizontal = "Horizontal";
inline constexpr const char* layoutVertical = "Vertical";
inline constexpr const char* layoutRectangle = "Rectangle";
inline constexpr const char* layoutFeatured = "Featured";

/// The tile's type name in lower case; empty when it has none.
std::string KindOf(const messages::QuillByteTile& tile);

/// The JSON name of something that the tile must have and does not; none for a sound tile. The builders
/// below take only sound ones.
std::optional<std::string> FindMissingMember(const messages::QuillByteTile& tile, bool isNews);

/// The base record alone.
TilePtr BuildBareTile(const messages::QuillByteTile& tile);
TilePtr BuildAlertTile(const messages::QuillByteTile& tile);
TilePtr BuildNewsTile(const messages::QuillByteTile& tile);

}  // namespace hfi::core::quillBytes
