/*
 * Forwards play and stop requests to the scene's BackgroundAudio, which is looked up anew for each
 * request.
 */
#include "engine/audio/track_triggers.h"

#include "engine/audio/background_audio.h"

namespace hfi::core::audio {

void PlayTrack::Play() { Finder::FindOrThrow<BackgroundAudio>().PlayTrack(channel, track); }

void StopChannelOnStart::Start() { Finder::FindOrThrow<BackgroundAudio>().StopChannel(channel); }

void PlayTrackOnComponentEvent::playTracksOf(Moment moment) const {
  for (const TrackData& entry : trackDataArray) {
    // The lookup comes after these checks, so a moment without a complete entry needs no
    // BackgroundAudio and cannot throw for want of one.
    if (entry.Event == moment && !entry.Channel.empty() && !entry.Track.empty()) {
      Finder::FindOrThrow<BackgroundAudio>().PlayTrack(entry.Channel, entry.Track);
    }
  }
}

}  // namespace hfi::core::audio
