#pragma once

#include "runtime/animation/animator.h"

namespace runtime {
class Graphic;
}  // namespace runtime

/// The tracks for widgets, in addition to those of `runtime/animation/clips.h`.
namespace runtime::clips {

/// These two act on the subject and all below it, through a canvas group that is added if need be.
Track<float> Fade(Subject subject, float alpha);
/// Whether it can be used and hit.
Track<bool> AcceptInput(Subject subject, bool accepted);

/// To an anchored position. A layout group places its own children, so slide something inside those.
Track<Vector2> Slide(Subject subject, Vector2 position);

}  // namespace runtime::clips
