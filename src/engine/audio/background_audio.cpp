/*
 * Plays named tracks on named channels. A request goes from BackgroundAudio to a Channel and on to
 * a Track, which hands a PlayAudioSequence command to the executor; that command plays the items
 * in turn. Errors travel back up as text, and BackgroundAudio logs them. Stopping takes the same
 * path down to the sound that is playing.
 */
#include "engine/audio/background_audio.h"

#include <algorithm>

#include "engine/audio/play_sound.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace hfi::core::audio {
namespace {

using runtime::Format;

template <class Named>
auto FindByName(std::vector<Named>& all, const std::string& name) {
  return std::ranges::find_if(all, [&](const Named& candidate) {
    return runtime::unicode::EqualsIgnoreCase(candidate.Name(), name);
  });
}

}  // namespace

std::string Track::Play() {
  // Asking for a track that is still playing leaves it alone and counts as success.
  if (activeSequence && !activeSequence->Completed()) return "";

  const auto emptyItems = std::ranges::count(sequence, "");
  // Starts only if some item can be played: with 3 empty items of 3, or no items at all, nothing
  // starts. With 1 of 3 empty the other two play, and the error text is returned all the same.
  if (emptyItems < Count()) {
    const auto playing = Make<PlayAudioSequence>(*this);
    activeSequence = playing.get();
    CommandUtil::Execute(playing);
  }
  return emptyItems > 0 ? Format("Track {0} contains empty elements!", name) : "";
}

void Track::Stop() {
  if (const auto playing = std::exchange(activeSequence, nullptr)) {
    playing->Stop();
  }
}

void PlayAudioSequence::Stop() {
  if (Completed()) return;
  // Stopping the sound ends only the wait for the current item; this flag keeps execute from going
  // on to the next.
  stopped = true;
  activeSound.Stop();
}

Routine PlayAudioSequence::execute() {
  // The command has its own copy of the track, so it does not depend on the channel's track
  // staying in place.
  for (int index = 0; index < track.Count() && !stopped; ++index) {
    if (track[index].empty()) {
      Log::Warning(Format("Track {0} contains empty item at index {1}", track.Name(), index));
      continue;
    }
    activeSound = amber::AudioUtil::Play(track[index]);
    while (activeSound.IsPlaying()) {
      co_yield NextFrame();
    }
  }
}

std::optional<std::string> Channel::ActiveTrack() const {
  if (!activeTrack) return std::nullopt;
  return tracks[*activeTrack].Name();
}

std::string Channel::PlayTrack(const std::string& track) {
  const auto found = FindByName(tracks, track);
  if (found == tracks.end()) return Format("Channel {0} does not contain track {1}", name, track);

  const std::size_t index = found - tracks.begin();
  // Another track has to fall silent first, while the same one is left to Track::Play. Before the
  // first play the optional is empty and differs from any index, and Stop then does nothing.
  if (activeTrack != index) {
    Stop();
  }
  // Set even if the track reports an error, so Stop can reach a track that plays in spite of empty
  // items.
  activeTrack = index;
  return found->Play();
}

void Channel::Stop() {
  if (activeTrack) {
    tracks[*activeTrack].Stop();
  }
}

void BackgroundAudio::PlayTrack(const std::string& channel, const std::string& track) {
  // An empty channel name is left to findChannel, so when both are empty just the channel's error
  // is logged.
  if (!channel.empty() && track.empty()) {
    Log::Error("Track must be specified.", this);
    return;
  }
  Channel* found = findChannel(channel);
  if (!found) return;

  if (const std::string error = found->PlayTrack(track); !error.empty()) {
    Log::Error(error, this);
  }
}

void BackgroundAudio::StopChannel(const std::string& channelName) {
  if (Channel* found = findChannel(channelName)) {
    found->Stop();
  }
}

Channel* BackgroundAudio::findChannel(const std::string& name) {
  if (name.empty()) {
    Log::Error("Channel must be specified.", this);
    return nullptr;
  }
  const auto found = FindByName(channels, name);
  if (found == channels.end()) {
    Log::Error(Format("Channel {0} could not be found.", name), this);
    return nullptr;
  }
  // Points into the public `channels` vector, so it must not be kept across a change to that
  // vector.
  return &*found;
}

}  // namespace hfi::core::audio
