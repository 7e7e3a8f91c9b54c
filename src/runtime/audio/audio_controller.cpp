/*
 * Plays items by name on a fixed array of voices and keeps the time of their sounds itself,
 * without asking the device. Play and PlayMusic both go through start, which finds the item, has
 * its clip resolved, takes a voice and passes the clip to the output. At the end of a frame,
 * advance moves the fades, sends new volumes and frees the voices whose sounds are over. A freed
 * voice has serial 0, so the handles that held its old serial no longer find it.
 */
#include "runtime/audio/audio_controller.h"

#include <cmath>

#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"
#include "runtime/scene/transform.h"

namespace runtime {
namespace {

using enum AudioVoice::State;

// The serial is kept outside the controller so that it counts on when another is installed; old
// handles then cannot match a new sound.
struct AppAudio {
  std::unique_ptr<AudioController> controller;
  std::uint64_t lastSerial = 0;
};

void LoadFromResources(AudioSubItem& subItem) { subItem.clip = AudioClip::Load(subItem.clipReference); }

/// Music follows the mixer's music volume, also when it plays beside the one piece of `PlayMusic`.
bool IsMusic(const AudioCategory& category) {
  for (const AudioCategory* above = &category; above != nullptr; above = above->Parent()) {
    if (above->Name() == "Music") return true;
  }
  return false;
}

// Decibels to a factor: -20 gives 0.1, -80 or less gives exactly 0, and values above 0 are held at
// 1.
float GainOf(float decibels) {
  constexpr float kSilence = -80;
  return decibels <= kSilence ? 0 : std::pow(10.0F, std::min(decibels, 0.0F) / 20);
}

}  // namespace

AudioController& AudioController::Install(std::unique_ptr<AudioOutput> output) {
  auto& controller = Static<AppAudio>().controller;
  controller = std::make_unique<AudioController>(std::move(output));
  return *controller;
}

AudioController* AudioController::Current() {
  const AppAudio* audio = StaticIfMade<AppAudio>();
  return audio != nullptr ? audio->controller.get() : nullptr;
}

AudioController::AudioController(std::unique_ptr<AudioOutput> output)
    : output(std::move(output)),
      resolver(LoadFromResources),
      advancing(FrameEvent(FramePhase::End).Subscribe([this] { advance(); })) {
  int index = 0;
  for (AudioVoice& voice : voices) {
    // The index is the voice's number at the output, so whatever resets a voice must carry it
    // over.
    voice.index = index++;
  }
}

AudioCategory& AudioController::AddCategory(const std::string& name, const std::string& parent) {
  const AudioCategory* above = parent.empty() ? nullptr : &Category(parent);
  // The parent of an existing category stays as it was. Map entries do not move, so voices and
  // child categories can hold plain pointers to them.
  return categories.try_emplace(name, name, above).first->second;
}

void AudioController::AddItem(const AudioItem& item) {
  items[item.name] = item;
  // The new item may have another reference, so the resolver must be asked again.
  resolved.erase(item.name);
}

void AudioController::SetClipResolver(ClipResolver value) {
  resolver = value ? std::move(value) : LoadFromResources;
  // Items that got no clip have another chance with the new resolver; clips already found stay.
  resolved.clear();
}

void AudioController::UnloadAllClips() {
  resolved.clear();
  for (auto& [name, item] : items) {
    // A clip given outright has no reference to bring it back, so it is kept.
    if (!item.subItem.clipReference.empty()) {
      item.subItem.clip.reset();
    }
  }
}

AudioObject AudioController::Play(std::string_view name, const Ref<Transform>& parent) {
  return Play(name, parent ? parent->Position() : Vector3(), parent);
}

AudioObject AudioController::Play(std::string_view name, Vector3 worldPosition,
                                  const Ref<Transform>& parent) {
  AudioVoice* voice = start(name, /*fadeSeconds=*/0);
  if (voice == nullptr) return {};
  // A reference that tests false is stored as null, or advance would take a new loop for an orphan
  // and stop it.
  voice->parent = parent ? parent : nullptr;
  // Kept in the parent's space, so that the offset follows when the parent moves or turns.
  voice->localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
  return AudioObject(*voice);
}

AudioObject AudioController::PlayMusic(std::string_view name, float fadeSeconds) {
  // A piece that is fading to its stop does not count as playing, and is started afresh beside the
  // old one.
  if (music && music.ItemName() == name && music.voice()->state != FadingToStop) {
    music.Unpause(fadeSeconds);
    return music;
  }
  StopMusic(fadeSeconds);
  if (AudioVoice* voice = start(name, fadeSeconds)) {
    // The item may belong to another category than the music. As start has already sent a volume
    // without the music gain, the advance by 0 seconds sends it again.
    voice->isMusic = true;
    music = AudioObject(*voice);
    advance(*voice, 0);
  }
  return music;
}

void AudioController::StopMusic(float fadeSeconds) { std::exchange(music, {}).Stop(fadeSeconds); }

void AudioController::SetListenerVolume(float value) { listenerVolume = Clamp01(value); }

bool AudioController::SetMixerParameter(std::string_view name, float decibels) {
  if (name == "MasterVolume") {
    masterGain = GainOf(decibels);
  } else if (name == "MusicVolume") {
    musicGain = GainOf(decibels);
  } else {
    return false;
  }
  return true;
}

AudioItem* AudioController::findPlayable(std::string_view name) {
  const auto found = items.find(name);
  if (found == items.end()) {
    Log::Warning("There is no audio item named \"" + std::string(name) + "\".");
    return nullptr;
  }
  AudioItem& item = found->second;
  // Only once, so that a missing file is not reported at every play.
  if (!item.subItem.clip && resolved.insert(item.name).second) {
    resolver(item.subItem);
  }
  // An item whose clip was not found stays silent without asking again, until it is replaced, the
  // clips are unloaded or the resolver changes.
  return item.subItem.clip ? &item : nullptr;
}

/// A free voice, or else that of the oldest sound that would have ended by itself.
AudioVoice* AudioController::takeVoice() {
  AudioVoice* oldest = nullptr;
  for (AudioVoice& voice : voices) {
    // Free voices have serial 0 and so win over sounds: of 7, 0 and 5, the 0 is taken. If loops
    // and music hold all the voices, the result is null.
    if (!voice.loops && !voice.isMusic && (oldest == nullptr || voice.serial < oldest->serial)) {
      oldest = &voice;
    }
  }
  return oldest;
}

AudioVoice* AudioController::start(std::string_view name, float fadeSeconds) {
  const AudioItem* item = findPlayable(name);
  AudioVoice* voice = item != nullptr ? takeVoice() : nullptr;
  if (voice == nullptr) return nullptr;

  *voice = {.index = voice->index,
            .serial = ++Static<AppAudio>().lastSerial,
            .itemName = item->name,
            .category = &Category(item->category),
            .itemVolume = item->volume,
            .loops = item->loops,
            .isMusic = IsMusic(Category(item->category)),
            .secondsLeft = item->subItem.clip->Length()};
  // A new fader stands at 1, so it first drops to 0 at once; the next call then rises over the
  // given time, or jumps back to 1 when that is 0.
  voice->fade.FadeTo(0, 0);
  voice->fade.FadeTo(1, fadeSeconds);
  // Sent before the start, so that the sound does not begin at the volume of the voice's previous
  // one.
  output->SetVolume(voice->index, volumeOf(*voice));
  output->Start(voice->index, item->subItem.clip,
                item->loops ? AudioOutput::Repeat::ForEver : AudioOutput::Repeat::Once);
  return voice;
}

void AudioController::advance() {
  const float seconds = Time::UnscaledDeltaTime();
  // Ducking moves first because the volumes of the voices below depend on it.
  for (auto& [name, category] : categories) {
    category.ducking.Advance(seconds);
  }
  for (AudioVoice& voice : voices) {
    // A free voice has no category, which volumeOf would need.
    if (voice.serial != 0) {
      advance(voice, seconds);
    }
  }
}

// With 0 seconds this applies a change of state at once, without using up any of the sound's time.
void AudioController::advance(AudioVoice& voice, float seconds) {
  // A loop would otherwise outlive the only object that could have stopped it.
  const bool isOrphanedLoop = voice.loops && voice.parent.Id() && !voice.parent;
  voice.fade.Advance(seconds);
  if (isOrphanedLoop || (voice.state == FadingToStop && voice.fade.IsSilent())) {
    output->Stop(voice.index);
    voice = {.index = voice.index};
    return;
  }
  // Paused sounds keep their remaining time. This comes after the check above, so that they can
  // still be stopped.
  if (voice.state == Paused) return;

  output->SetVolume(voice.index, volumeOf(voice));
  voice.secondsLeft -= seconds;
  if (!voice.loops && voice.secondsLeft <= 0) {
    // The device lags a little behind, and is left to play the rest.
    voice = {.index = voice.index};
  } else if (voice.state == FadingToPause && voice.fade.IsSilent()) {
    voice.state = Paused;
    output->Pause(voice.index);
  }
}

float AudioController::volumeOf(const AudioVoice& voice) const {
  const float mixer = listenerVolume * masterGain * (voice.isMusic ? musicGain : 1);
  // Listener 0.5, category 0.8 and item 0.5, with the rest at 1, give 0.2. The clamp matters
  // because an item's own volume is not limited.
  return Clamp01(mixer * voice.category->EffectiveVolume() * voice.itemVolume * voice.fade.Level());
}

}  // namespace runtime
