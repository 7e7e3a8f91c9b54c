#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"
#include "runtime/audio/audio_object.h"

namespace hfi::core::audio {

class PlayAudioSequence;

/// Audio items that play one after the other, once. Playing needs the command executor.
class Track {
 public:
  Track(std::string name, std::vector<std::string> sequence)
      : name(std::move(name)), sequence(std::move(sequence)) {}

  const std::string& Name() const { return name; }
  int Count() const { return static_cast<int>(sequence.size()); }
  const std::string& operator[](int index) const { return sequence.at(index); }
  auto begin() const { return sequence.begin(); }
  auto end() const { return sequence.end(); }

  /// Starts from the first item, unless it is playing. The result is an error text, or empty.
  [[nodiscard]] std::string Play();
  void Stop();

 private:
  std::string name;
  std::vector<std::string> sequence;
  Ref<PlayAudioSequence> activeSequence;
};

/// One playing of a track.
class PlayAudioSequence : public Command {
 public:
  explicit PlayAudioSequence(const Track& track) : track(track) {}

  void Stop();

 private:
  Routine execute() override;

  Track track;
  bool stopped = false;
  runtime::AudioObject activeSound;
};

/// Plays at most one of its tracks at a time.
class Channel {
 public:
  Channel(std::string name, std::vector<Track> tracks) : name(std::move(name)), tracks(std::move(tracks)) {}

  const std::string& Name() const { return name; }
  /// The name of the track that was played last, even if it has ended or was stopped.
  std::optional<std::string> ActiveTrack() const;

  /// The result is an error text, or empty.
  [[nodiscard]] std::string PlayTrack(const std::string& track);
  void Stop();

 private:
  std::string name;
  std::vector<Track> tracks;
  std::optional<std::size_t> activeTrack;
};

/// A scene's music and ambience. Names are matched in any case, and one that matches nothing is logged.
class BackgroundAudio : public Component {
 public:
  std::vector<Channel> channels;

  void PlayTrack(const std::string& channel, const std::string& track);
  void StopChannel(const std::string& channelName);
  const std::vector<Channel>& GetChannels() const { return channels; }

 private:
  Channel* findChannel(const std::string& name);
};

}  // namespace hfi::core::audio
