/*
 * Keeps two mute toggles in step with the audio model. Show copies the model into the toggles and
 * then listens; each change goes to the model and is saved, until Hide stops the listening.
 */
#include "lobby/widgets/game_options_renderer.h"

#include "runtime/ui/widgets/toggle.h"
#include "shell/audio/amber_audio_controller.h"

namespace boardgames::menus {

Routine GameOptionsRenderer::Show() {
  if (!controller) {
    controller = Finder::FindOrThrow<amber::AmberAudioController>();
  }
  // Listeners go before the toggles are set, so loading the values does not trigger a save, and a
  // second Show does not register them twice.
  stopListening();
  MusicMuted->SetIsOn(controller->Model()->MusicMuted());
  SoundsMuted->SetIsOn(controller->Model()->SFXMuted());
  MusicMuted->onValueChanged.AddListener(this, &GameOptionsRenderer::MusicValueChanged);
  SoundsMuted->onValueChanged.AddListener(this, &GameOptionsRenderer::SoundValueChanged);
  co_yield DialogRenderer::Show();
}

void GameOptionsRenderer::Hide() {
  stopListening();
  DialogRenderer::Hide();
}

void GameOptionsRenderer::MusicValueChanged(bool isMuted) {
  controller->Model()->SetMusicMuted(isMuted);
  saveSettings();
}

void GameOptionsRenderer::SoundValueChanged(bool isMuted) {
  controller->Model()->SetSFXMuted(isMuted);
  saveSettings();
}

void GameOptionsRenderer::stopListening() {
  MusicMuted->onValueChanged.RemoveListeners(this);
  SoundsMuted->onValueChanged.RemoveListeners(this);
}

void GameOptionsRenderer::saveSettings() const {
  // OnDisable also saves, and may run before the first Show has found a controller.
  if (controller) {
    controller->Model()->Save();
  }
}

}  // namespace boardgames::menus
