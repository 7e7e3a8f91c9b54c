#pragma once

namespace runtime {

/// How a movement speeds up ("In") and slows down ("Out").
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutSine,
  /// Overshoots a little before it settles.
  OutBack,
};

/// How far the movement has come after `fraction` of its time. Exactly 0 up to the start, and 1 from the end.
float Eased(Ease ease, float fraction);

}  // namespace runtime
