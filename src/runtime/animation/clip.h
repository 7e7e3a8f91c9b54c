#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

#include "runtime/animation/ease.h"
#include "runtime/maths/vector.h"

namespace runtime {

/// A call that a clip makes, once per run. It comes at the clip's start unless it is told otherwise.
struct ClipEvent {
  ClipEvent At(float seconds) &&;
  ClipEvent AtEnd() &&;

  std::function<void()> call;
  /// None for the end of the clip.
  std::optional<float> time = 0;
};

/// A `Track` with its type of value erased.
struct ClipTrack {
  /// Shows the value at an eased progress.
  using Mover = std::function<void(float progress)>;

  float start = 0;
  float seconds = 0;
  Ease ease = Ease::OutCubic;
  /// Shows the stated first value; empty when the track goes on from whatever it finds.
  std::function<void()> rewind;
  std::function<Mover()> begin;
};

/// Takes one property to a value: at once, or `Over` some time. Unless it is given a `From`, it starts at
/// the value that it finds, so a clip that interrupts another never jumps.
template <class Value>
class Track {
 public:
  /// Both must reach their target through a `Ref`. `read` gives none when the target is gone.
  Track(std::function<std::optional<Value>()> read, std::function<void(const Value&)> write, Value to)
      : read(std::move(read)), write(std::move(write)), to(std::move(to)) {}

  /// The value is shown from the start of the clip, also while the track is still waiting.
  Track From(Value value) && {
    from = std::move(value);
    return std::move(*this);
  }
  /// A value that cannot be blended, such as a flag or a sprite, changes when the time is up.
  Track Over(float seconds, Ease ease = Ease::OutCubic) && {
    timing.seconds = seconds;
    timing.ease = ease;
    return std::move(*this);
  }
  Track After(float seconds) && {
    timing.start = seconds;
    return std::move(*this);
  }

  ClipTrack Erased() const {
    ClipTrack track = timing;
    if (from) {
      track.rewind = [write = write, value = *from] { write(value); };
    }
    track.begin = [read = read, write = write, from = from, to = to]() -> ClipTrack::Mover {
      return [write, first = from ? *from : read().value_or(to), to](float progress) {
        write(progress == 1 ? to : blend(first, to, progress));
      };
    };
    return track;
  }

 private:
  static Value blend(const Value& first, const Value& last, float progress) {
    if constexpr (std::is_same_v<Value, Quaternion>) {
      return SlerpUnclamped(first, last, progress);
    } else if constexpr (std::is_same_v<Value, int>) {
      return RoundToInt(LerpUnclamped<double>(first, last, progress));
    } else if constexpr (!std::is_integral_v<Value> && requires { first + (last - first) * progress; }) {
      return LerpUnclamped(first, last, progress);
    } else {
      return first;
    }
  }

  std::function<std::optional<Value>()> read;
  std::function<void(const Value&)> write;
  std::optional<Value> from;
  Value to;
  ClipTrack timing;
};

/// Tracks and events on one time line, written as a braced list of the things in `clips.h`. It lasts until
/// the last of them. What is due together happens in the order written, tracks before events.
class Clip {
 public:
  /// A track, an event, or all of another clip.
  struct Entry {
    template <class Value>
    Entry(const Track<Value>& track) : tracks{track.Erased()} {}
    Entry(ClipEvent event) : events{std::move(event)} {}
    Entry(Clip clip) : tracks(std::move(clip.tracks)), events(std::move(clip.events)) {}

    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
  };

  Clip() = default;
  Clip(std::initializer_list<Entry> entries);

  Clip& Add(Entry entry);
  /// How the clip ends, as a clip without length or events.
  Clip FinalPose() const;

  float Length() const { return length; }
  /// In the order of their starts.
  const std::vector<ClipTrack>& Tracks() const { return tracks; }
  /// In the order of their times.
  const std::vector<ClipEvent>& Events() const { return events; }

 private:
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;
  float length = 0;
};

/// One run through a clip, which it is handed at every step.
class ClipPlayback {
 public:
  using Calls = std::vector<std::function<void()>>;

  /// Moves the tracks on, and adds the events that have come due to `calls`.
  void Advance(const Clip& clip, float seconds, Calls& calls);

  bool HasEnded() const { return ended; }
  float Time() const { return time; }

 private:
  float time = 0;
  /// One for each track that has begun; emptied when the track has ended.
  std::vector<ClipTrack::Mover> movers;
  std::size_t eventsDone = 0;
  bool begun = false;
  bool ended = false;
};

}  // namespace runtime
