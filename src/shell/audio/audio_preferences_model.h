#pragma once

#include <optional>

#include "data/versioned/versioned_value.h"

namespace amber {

/// The player's sound settings, with the edits that are not saved yet. Reading gives the edit, if there is
/// one, so that an options screen can preview a change. Volumes are clamped to 0..1.
class AudioPreferencesModel : public Tessel::utils::VersionedModel {
 public:
  float MusicVolume() const;
  void SetMusicVolume(float value);
  bool MusicMuted() const;
  void SetMusicMuted(bool value);
  float SFXVolume() const;
  void SetSFXVolume(float value);
  bool SFXMuted() const;
  void SetSFXMuted(bool value);

  /// Stays true when a setting is edited back to its stored value.
  bool UnsavedChanges() const;
  void Save();
  void Revert();

  /// Also moves when a stored setting is changed elsewhere.
  std::uint64_t Version() const override;

 private:
  VersionedProperty<std::optional<float>> musicVolume{[this] { markDirty(); }};
  VersionedProperty<std::optional<bool>> musicMuted{[this] { markDirty(); }};
  VersionedProperty<std::optional<float>> sfxVolume{[this] { markDirty(); }};
  VersionedProperty<std::optional<bool>> sfxMuted{[this] { markDirty(); }};
};

}  // namespace amber
