/*
 * Starts the item at the component's transform and keeps the handle, so that disabling can stop
 * it.
 */
#include "runtime/audio/audio_source.h"

#include "runtime/audio/audio_controller.h"
#include "runtime/scene/transform.h"

namespace runtime {

void AudioSource::OnEnable() {
  AudioController* audio = AudioController::Current();
  if (audio == nullptr || item.empty()) return;
  sound = audio->Play(item, transform());
}

}  // namespace runtime
