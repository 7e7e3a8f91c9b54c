/*
 * Merges tracks and events into one sorted time line and plays it step by step. Adding keeps both
 * lists ordered by time, and playback relies on that order to stop at the first item that is not
 * yet due. The clip itself is not changed by a run; progress lives in the playback object.
 */
#include "runtime/animation/clip.h"

#include <algorithm>
#include <limits>

namespace runtime {
namespace {

float EndOf(const ClipTrack& track) { return track.start + track.seconds; }

// An event for the end sorts behind the timed ones.
float PlaceInOrder(const ClipEvent& event) { return event.time.value_or(std::numeric_limits<float>::max()); }

template <class T, class Key>
void InsertAfterEquals(std::vector<T>& sorted, T item, Key key) {
  const auto place = std::ranges::upper_bound(sorted, std::invoke(key, item), {}, key);
  sorted.insert(place, std::move(item));
}

}  // namespace

ClipEvent ClipEvent::At(float seconds) && { return {std::move(call), seconds}; }

ClipEvent ClipEvent::AtEnd() && { return {std::move(call), std::nullopt}; }

Clip::Clip(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) {
    Add(entry);
  }
}

Clip& Clip::Add(Entry entry) {
  for (ClipTrack& track : entry.tracks) {
    length = std::max(length, EndOf(track));
    InsertAfterEquals(tracks, std::move(track), &ClipTrack::start);
  }
  for (ClipEvent& event : entry.events) {
    // An end event adds no length. Its time is looked up during playback, so it moves back when
    // the clip grows.
    length = std::max(length, event.time.value_or(0));
    InsertAfterEquals(events, std::move(event), PlaceInOrder);
  }
  return *this;
}

Clip Clip::FinalPose() const {
  Clip pose;
  for (const ClipTrack& track : tracks) {
    // Without start, duration or rewind, the track writes its final value in the first step. The
    // order is kept, so the track that started last still has the last word.
    pose.tracks.push_back({.begin = track.begin});
  }
  return pose;
}

void ClipPlayback::Advance(const Clip& clip, float seconds, Calls& calls) {
  if (ended) return;
  const std::vector<ClipTrack>& tracks = clip.Tracks();
  if (!std::exchange(begun, true)) {
    // Backwards, so that of two tracks on one property the earlier is what shows.
    std::for_each(tracks.rbegin(), tracks.rend(), [](const ClipTrack& track) {
      if (track.rewind) {
        track.rewind();
      }
    });
  }
  time += seconds;
  ended = time >= clip.Length();

  for (std::size_t index = 0; index < tracks.size() && tracks[index].start <= time; ++index) {
    const ClipTrack& track = tracks[index];
    // Tracks begin in list order, so the movers match them by index. Beginning only now lets a
    // track without a `From` pick up what earlier tracks have just written.
    if (index == movers.size()) {
      movers.push_back(track.begin());
    }
    if (!movers[index]) continue;
    // Also catches tracks without duration, which keeps the division below from meeting zero. The
    // exact 1 makes the track write its target rather than a blend.
    if (time >= EndOf(track)) {
      std::exchange(movers[index], nullptr)(1);
    } else {
      movers[index](Eased(track.ease, (time - track.start) / track.seconds));
    }
  }

  const std::vector<ClipEvent>& events = clip.Events();
  while (eventsDone < events.size() && events[eventsDone].time.value_or(clip.Length()) <= time) {
    // Only collected here; the caller runs them.
    calls.push_back(events[eventsDone++].call);
  }
}

}  // namespace runtime
