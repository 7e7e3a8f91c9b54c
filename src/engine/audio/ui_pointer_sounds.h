#pragma once

#include <string>

#include "runtime/audio/audio_object.h"
#include "runtime/ui/widgets/selectable.h"
#include "runtime/vocabulary.h"

namespace amber {

/// Gives the control on its object sounds for pointer and navigation events. An empty name is silent.
class UIPointerSounds : public Component,
                        public runtime::IPointerDownHandler,
                        public runtime::IPointerUpHandler,
                        public runtime::IPointerEnterHandler,
                        public runtime::IPointerExitHandler,
                        public runtime::ISelectHandler,
                        public runtime::ISubmitHandler,
                        public runtime::ICancelHandler {
 public:
  /// If it loops, it lasts until the pointer leaves.
  std::string withinSound;
  std::string exitSound;
  std::string downSound;
  std::string upSound;
  /// Defaults to `withinSound`, and then to the standard one.
  std::string selectSound;
  /// Defaults to `downSound`, and then to the standard one.
  std::string submitSound;
  std::string cancelSound;
  bool leftClickOnly = true;

  void OnPointerDown(runtime::PointerEventData& event) override;
  void OnPointerUp(runtime::PointerEventData& event) override;
  void OnPointerEnter(runtime::PointerEventData& event) override;
  void OnPointerExit(runtime::PointerEventData&) override { stopWithin(); }
  void OnSelect(runtime::BaseEventData& event) override;
  void OnSubmit(runtime::BaseEventData&) override { playIfInteractable(submitSound); }
  void OnCancel(runtime::BaseEventData&) override { playIfInteractable(cancelSound); }

 private:
  void Awake() override;
  void OnDisable() override { stopWithin(); }

  bool counts(const runtime::PointerEventData& event) const { return !leftClickOnly || event.IsLeftButton(); }
  void playIfInteractable(const std::string& sound) const;
  void startWithin(const std::string& sound);
  void stopLoop();
  void stopWithin();

  Ref<runtime::Selectable> selectable;
  Transient<bool> isWithin;
  runtime::AudioObject withinLoop;
};

}  // namespace amber
