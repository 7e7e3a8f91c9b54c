#pragma once

#include <string>
#include <vector>

#include "runtime/assets/material.h"
#include "runtime/assets/sprite.h"
#include "runtime/assets/texture.h"

namespace ldg::catalog {
struct CatalogGameboxData;
}

// The pictures on the game boxes: each cover's art in a frame with the title lettered over it, and the spine
// in the cover's sky with the title running down it.
namespace hub::room {

/// Where a built-in title's art lies in the resources.
std::string FolderOf(const ldg::catalog::CatalogGameboxData& title);
runtime::SpritePtr CoverArtOf(const std::string& folder);

/// The cover's art in its frame, at `scale` of its full size. It needs no fonts, so any thread may paint it.
runtime::TexturePtr PaintCoverArt(const runtime::SpritePtr& coverArt, float scale);
/// Letters `name` over a cover that was painted at `scale`.
void LetterCover(runtime::Texture& cover, const std::string& name, float scale);

/// The box's cover, spine and other faces, at the size at which the shelf shows them.
std::vector<runtime::MaterialPtr> PaintBox(const std::string& folder, const std::string& name);

/// Begins to paint the boxes' art on other threads, so that the shelves, when they are built, need not wait
/// for it. Each box takes its art as it is built, and paints it then if nobody began to.
void PaintBoxArtAhead();

}  // namespace hub::room
