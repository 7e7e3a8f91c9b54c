/*
 * Numbers every change of the picture, so that a drawer can ask what changed since the revision it
 * last drew. A change lands either in a short list of rectangles or in one mark for changes of
 * unknown extent, and that mark overrides the list for every revision before it. A separate
 * counter covers changes to hits alone. The frame phases' events are kept here too, one for each
 * phase.
 */
#include "runtime/core/frame.h"

#include <array>

#include "runtime/core/statics.h"

namespace runtime {
namespace {

struct FrameEvents {
  // The size follows from Shutdown, which must therefore stay the last phase: FrameEvent indexes
  // without a check.
  std::array<Event<>, static_cast<std::size_t>(FramePhase::Shutdown) + 1> byPhase;
};

std::uint64_t pictureRevision = 1;
/// The last change that may lie anywhere.
std::uint64_t anywhereRevision = 1;
std::uint64_t hitChanges = 0;

struct AreaChange {
  std::uint64_t revision;
  Rect pixels;
};

/// More than a caret or two blinking between two pictures is not worth keeping apart.
constexpr std::size_t kMostAreas = 8;

struct ChangedAreas {
  std::array<AreaChange, kMostAreas> changes;
  std::size_t count = 0;
};

Rect Union(const Rect& one, const Rect& other) {
  return Rect::FromMinMax(glm::min(one.Min(), other.Min()), glm::max(one.Max(), other.Max()));
}

}  // namespace

Event<>& FrameEvent(FramePhase phase) {
  return Static<FrameEvents>().byPhase[static_cast<std::size_t>(phase)];
}

void InvalidatePicture() { anywhereRevision = ++pictureRevision; }

void InvalidatePictureWithin(const Rect& pixels) {
  ChangedAreas& areas = Static<ChangedAreas>();
  ++pictureRevision;
  // A ninth area, or an empty one, counts as a change anywhere. The list can then be cleared,
  // because the mark is newer than all its entries.
  if (areas.count == kMostAreas || pixels.IsEmpty()) {
    anywhereRevision = pictureRevision;
    areas.count = 0;
    return;
  }
  areas.changes[areas.count++] = {pictureRevision, pixels};
}

std::uint64_t PictureRevision() { return pictureRevision; }

bool ChangedAnywhereSince(std::uint64_t revision) { return anywhereRevision > revision; }

void InvalidateHits() { ++hitChanges; }

// Both only grow, so their sum changes with either.
std::uint64_t HitsRevision() { return pictureRevision + hitChanges; }

std::optional<Rect> ChangedAreaSince(std::uint64_t revision) {
  ChangedAreas& areas = Static<ChangedAreas>();
  std::optional<Rect> changed;
  std::size_t kept = 0;
  for (std::size_t index = 0; index < areas.count; ++index) {
    const AreaChange& change = areas.changes[index];
    // Entries the caller has already drawn are dropped by compacting the list in place, so a later
    // call with an older revision would no longer find them.
    if (change.revision <= revision) continue;
    areas.changes[kept++] = change;
    changed = changed ? Union(*changed, change.pixels) : change.pixels;
  }
  areas.count = kept;
  if (anywhereRevision > revision || revision == pictureRevision) return std::nullopt;
  return changed;
}

}  // namespace runtime
