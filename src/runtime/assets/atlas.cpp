/*
 * Packs pictures in rows, called shelves, that are filled from left to right and stacked from the
 * top of the page. `Add` finds or opens a shelf, copies the picture with its gutter and returns
 * the region inside the gutter. Regions share ownership of their page, so one that is given up
 * lives on while they do.
 */
#include "runtime/assets/atlas.h"

#include "runtime/core/statics.h"

namespace runtime {
namespace {

constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
/// Each picture's edge is repeated this far out, so that filtering never reads a neighbour.
constexpr int kGutter = 1;
constexpr int kShelfStep = 8;

}  // namespace

Atlas& Atlas::Shared() { return Static<Atlas>(); }

TextureRegion Atlas::Add(const TexturePtr& picture) {
  if (picture->Width() > kLargestSide || picture->Height() > kLargestSide) {
    return TextureRegion::Whole(picture);
  }

  const int width = picture->Width() + 2 * kGutter;
  const int height = picture->Height() + 2 * kGutter;
  Shelf* shelf = shelfFor(width, height);
  // No room is left. On an empty page the second search succeeds, as even the largest picture
  // takes only 322 by 328.
  if (shelf == nullptr) {
    page.reset();
    shelves.clear();
    ++generation;
    shelf = shelfFor(width, height);
  }
  if (!page) {
    page = std::make_shared<Texture>(kPageWidth, kPageHeight);
  }

  for (int y = 0; y < height; ++y) {
    const auto row = page->EditRow(shelf->top + y).subspan(shelf->used, width);
    for (int x = 0; x < width; ++x) {
      // Asks for one pixel beyond each side, from -1 to `Width()`, to fill the gutter.
      row[x] = picture->At(x - kGutter, y - kGutter);
    }
  }
  TextureRegion region{page, shelf->used + kGutter, shelf->top + kGutter, picture->Width(),
                       picture->Height()};
  shelf->used += width;
  return region;
}

bool Atlas::IsStale(const TextureRegion& region) const {
  // A region as wide as its texture is a picture of its own; packed ones are far narrower than a
  // page.
  return region.texture != page && region.width != region.texture->Width();
}

Atlas::Shelf* Atlas::shelfFor(int width, int height) {
  // Rounded up to the step, so that similar heights share a shelf: 21 becomes 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= kPageWidth) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + shelfHeight > kPageHeight) return nullptr;
  return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

}  // namespace runtime
