#pragma once

#include "runtime/assets/sprite.h"

namespace runtime {

/// Packs glyphs and small art onto one shared texture, so that a screen is drawn in few batches.
/// A full page is left to those who still hold regions of it, and a fresh one is begun.
class Atlas {
 public:
  /// Larger pictures keep a texture of their own.
  static constexpr int kLargestSide = 320;

  static Atlas& Shared();

  TextureRegion Add(const TexturePtr& picture);
  /// Whether the region lies on a page that was given up; its owner should add its picture again.
  bool IsStale(const TextureRegion& region) const;
  /// Counts the pages given up so far.
  int Generation() const { return generation; }

 private:
  struct Shelf {
    int top;
    int height;
    int used;
  };

  Shelf* shelfFor(int width, int height);

  TexturePtr page;
  std::vector<Shelf> shelves;
  int generation = 0;
};

}  // namespace runtime
