/*
 * Lays unsaved edits over the stored sound settings. Each property holds an optional: a value is
 * an edit, and an empty one lets the getter fall through to the preference. Setters go through
 * `Edit`, `Save` copies the edits into the preferences and clears them, and `Revert` clears them
 * without storing.
 */
#include "shell/audio/audio_preferences_model.h"

#include <algorithm>

#include "storage/settings/prefs.h"

namespace amber {
namespace {

template <class T>
using Pending = VersionedProperty<std::optional<T>>;

template <class T, class Setting>
void Edit(Pending<T>& pending, const Setting& stored, T value) {
  // A value equal to the stored one is ignored only while nothing is pending. With 0.5 stored and
  // 0.8 pending, setting 0.5 must still replace the 0.8.
  if (pending.Value() || value != stored.Get()) {
    pending.SetValue(value);
  }
}

template <class T, class Setting>
void Store(const Pending<T>& pending, Setting& stored) {
  // A setting without an edit is not written, so a change made to it elsewhere survives a save.
  if (pending.Value()) {
    stored.Set(*pending.Value());
  }
}

}  // namespace

float AudioPreferencesModel::MusicVolume() const {
  return musicVolume.Value().value_or(Prefs().MusicVolume.Get());
}

void AudioPreferencesModel::SetMusicVolume(float value) {
  Edit(musicVolume, Prefs().MusicVolume, std::clamp(value, 0.0F, 1.0F));
}

bool AudioPreferencesModel::MusicMuted() const {
  return musicMuted.Value().value_or(Prefs().MusicMuted.Get());
}

void AudioPreferencesModel::SetMusicMuted(bool value) { Edit(musicMuted, Prefs().MusicMuted, value); }

float AudioPreferencesModel::SFXVolume() const { return sfxVolume.Value().value_or(Prefs().SFXVolume.Get()); }

void AudioPreferencesModel::SetSFXVolume(float value) {
  Edit(sfxVolume, Prefs().SFXVolume, std::clamp(value, 0.0F, 1.0F));
}

bool AudioPreferencesModel::SFXMuted() const { return sfxMuted.Value().value_or(Prefs().SFXMuted.Get()); }

void AudioPreferencesModel::SetSFXMuted(bool value) { Edit(sfxMuted, Prefs().SFXMuted, value); }

bool AudioPreferencesModel::UnsavedChanges() const {
  // Tests whether an edit exists, not what it holds, so a pending `false` or 0 counts too.
  return musicVolume.Value() || musicMuted.Value() || sfxVolume.Value() || sfxMuted.Value();
}

void AudioPreferencesModel::Save() {
  Store(musicVolume, Prefs().MusicVolume);
  Store(musicMuted, Prefs().MusicMuted);
  Store(sfxVolume, Prefs().SFXVolume);
  Store(sfxMuted, Prefs().SFXMuted);
  // Must come last: once the edits are cleared, `Store` finds nothing to write.
  Revert();
}

void AudioPreferencesModel::Revert() {
  musicVolume.SetValue(std::nullopt);
  musicMuted.SetValue(std::nullopt);
  sfxVolume.SetValue(std::nullopt);
  sfxMuted.SetValue(std::nullopt);
}

std::uint64_t AudioPreferencesModel::Version() const {
  // One sum stands for all five counters. That works as long as none of them runs backwards, since
  // a fall in one could cancel a rise in another.
  return VersionedModel::Version() + Prefs().MusicVolume.Version() + Prefs().MusicMuted.Version() +
         Prefs().SFXVolume.Version() + Prefs().SFXMuted.Version();
}

}  // namespace amber
