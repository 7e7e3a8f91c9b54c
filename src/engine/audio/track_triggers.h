#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

// These speak to the scene's BackgroundAudio, and throw when there is none.
namespace hfi::core::audio {

/// Plays a track when asked.
class PlayTrack : public Component {
 public:
  std::string channel;
  std::string track;

  void Play();
};

class PlayTrackOnStart : public PlayTrack {
 private:
  void Start() override { Play(); }
};

class StopChannelOnStart : public Component {
 public:
  std::string channel;

 private:
  void Start() override;
};

/// Plays tracks at moments of its own life. An entry that lacks either name is ignored.
class PlayTrackOnComponentEvent : public Component {
 public:
  enum class Moment { Awake, Start, Enable, Disable, Destroy };

  struct TrackData {
    Moment Event = Moment::Awake;
    std::string Channel;
    std::string Track;
  };

  std::vector<TrackData> trackDataArray;

 private:
  void Awake() override { playTracksOf(Moment::Awake); }
  void Start() override { playTracksOf(Moment::Start); }
  void OnEnable() override { playTracksOf(Moment::Enable); }
  void OnDisable() override { playTracksOf(Moment::Disable); }
  void OnDestroy() override { playTracksOf(Moment::Destroy); }

  void playTracksOf(Moment moment) const;
};

}  // namespace hfi::core::audio
