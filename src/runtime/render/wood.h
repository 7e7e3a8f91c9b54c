#pragma once

#include "runtime/assets/texture.h"
#include "runtime/maths/color.h"

namespace runtime {

struct Wood {
  enum class Grain { Upright, Across };

  Color color = Color::Hex(0x8A5A33);
  Grain grain = Grain::Upright;
  /// How many boards lie side by side, with a seam between them. 0 is one piece without seams.
  int boards = 0;
};

/// A picture of planed timber that repeats without a join, for walls, shelves and tables.
TexturePtr PaintWood(const Wood& wood);

}  // namespace runtime
