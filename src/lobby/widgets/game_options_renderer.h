#pragma once

#include "shell/vocabulary.h"

namespace amber {
class AmberAudioController;
}
namespace runtime {
class Toggle;
}

namespace boardgames::menus {

/// The sound switches of a running match. Every change is saved at once.
class GameOptionsRenderer : public DialogRenderer {
 public:
  Routine Show() override;
  void Hide() override;

  Ref<runtime::Toggle> MusicMuted;
  Ref<runtime::Toggle> SoundsMuted;
  /// Unless set, it is found at the first showing.
  Ref<amber::AmberAudioController> controller;

 private:
  void OnDisable() override { saveSettings(); }
  void MusicValueChanged(bool isMuted);
  void SoundValueChanged(bool isMuted);
  void stopListening();
  void saveSettings() const;
};

}  // namespace boardgames::menus
