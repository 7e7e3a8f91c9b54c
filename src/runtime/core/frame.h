#pragma once

#include <cstdint>
#include <optional>

#include "runtime/core/event.h"
#include "runtime/maths/geometry.h"

namespace runtime {

/// The points of a frame at which the runtime's systems do their work, in order. Components' `Start` and
/// `Update` and then the routines run between Input and Animation.
enum class FramePhase {
  /// Adapters poll the window and their sockets.
  Poll,
  /// The input state is latched.
  Sample,
  /// The event system turns input into events.
  Input,
  Animation,
  /// After `LateUpdate`.
  LateAnimation,
  Layout,
  Draw,
  /// After the end-of-frame routines, before the deferred destruction.
  End,
  /// Once, when the runtime ends: the scenes are gone, the statics still there. Workers are joined here.
  Shutdown,
};

Event<>& FrameEvent(FramePhase phase);

/// Says that something visible changed. A frame in which nothing did is not redrawn.
void InvalidatePicture();
/// Says that something visible changed within these pixels of the screen alone, as a caret does when it
/// blinks: a picture whose only changes lie within such areas may be drawn anew within them.
void InvalidatePictureWithin(const Rect& pixels);
std::uint64_t PictureRevision();
/// The pixels of the screen that hold every change since `revision`, or none where a change may lie anywhere
/// (or nothing changed). For the one drawer of the window: what lies before `revision` is forgotten.
std::optional<Rect> ChangedAreaSince(std::uint64_t revision);
/// Whether anything changed since `revision` but within such areas.
bool ChangedAnywhereSince(std::uint64_t revision);

/// Says that what the pointer would hit may have changed, although nothing visible did.
void InvalidateHits();
/// Changes whenever the picture or what the pointer would hit may have changed: while it stays the same, a
/// point of the screen hits what it hit before.
std::uint64_t HitsRevision();

/// Assigns to a visible property; returns whether that changed it.
template <class T, class U>
bool SetVisibleProperty(T& property, U&& value) {
  if (property == value) return false;
  property = std::forward<U>(value);
  InvalidatePicture();
  return true;
}

/// Assigns to a property that only decides what the pointer hits; returns whether that changed it.
template <class T, class U>
bool SetHitProperty(T& property, U&& value) {
  if (property == value) return false;
  property = std::forward<U>(value);
  InvalidateHits();
  return true;
}

}  // namespace runtime
