#pragma once

#include <vector>

#include "shell/prompts/scoped_prompter.h"

namespace hfi::core::animation {
class TriggeredBlockingAnimation;
}

namespace hfi::core::prefabLookup {
class PrefabByFlavorMetadata;
}

namespace hfi::core::ui::prompt {

/// Shows prompts as its children, the newest in front. A prompt waits until the one on top has closed or
/// yields to it; those that wait keep no order. Its template is chosen by the short name of its class and its
/// flavours, from `preloadedPrompts` or else by the `PrefabByFlavorLoader` on this object.
///
/// When the prompter is destroyed or a display is stopped, the prompt is taken down, and dismissed if it can
/// be.
class GenericPrompter : public ScopedPrompter {
 public:
  prompts::PromptPtr CurrentPrompt() const override;
  Routine Prompt(prompts::PromptPtr prompt, ScopedPromptDisplayData displayData) override;

  /// A child that is kept just behind the newest prompt.
  Ref<SceneObject> modalBackground;
  /// How long a template without an animation takes to open, and how long one fades when others remain.
  float fallbackFadeTimeSecs = 0.2F;
  /// Played when the last prompt has closed and none is waiting.
  Ref<animation::TriggeredBlockingAnimation> blockingCloseAnim;
  /// A prompt begins while none is shown.
  Event<> onNewPromptingStarted;
  Event<bool> onShowModalBG;
  bool suppressErrorOnSceneChange = false;
  std::vector<Ref<prefabLookup::PrefabByFlavorMetadata>> preloadedPrompts;

 private:
  struct Shown {
    prompts::PromptPtr prompt;
    ScopedPromptDisplayData displayData;
  };

  Routine waitForTurn(prompts::PromptPtr prompt);
  bool canBeginPrompting(const prompts::IPrompt& prompt) const;
  void begin(const Shown& shown);
  Ref<SceneObject> getPromptInstance(const prompts::IPrompt& prompt) const;
  void connect(SceneObject& instance, const Shown& shown) const;
  Routine open(Ref<SceneObject> instance, prompts::PromptPtr prompt);
  Routine waitUntilResolved(Shown shown);
  Routine close(Ref<SceneObject> instance, prompts::PromptPtr prompt);
  void takeDown(const Ref<SceneObject>& instance, const prompts::PromptPtr& prompt);

  void removeCurrent(const prompts::PromptPtr& prompt);
  void restoreModalBackground();
  void placeModalBackground() const;

  /// Oldest first.
  Transient<std::vector<Shown>> currentPrompts;
  /// Waiting for their turn, in no order that counts.
  Transient<std::vector<prompts::PromptPtr>> pendingPrompts;
};

}  // namespace hfi::core::ui::prompt
