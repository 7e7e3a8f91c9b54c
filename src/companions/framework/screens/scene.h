#pragma once

#include <functional>
#include <string>

#include "companions/framework/screens/kit.h"
#include "runtime/scene/scenes.h"

namespace companions {

class Managers;

/// The sorting order of a scene's backdrop. A playmat goes between it and the prompts, at `Orders::kPages`.
inline constexpr int kBackdropOrder = -10;

template <std::derived_from<ScreenController> Screen>
struct CompanionScene {
  Screen& screen;
  /// The object of the screen controller, which `Finder` searches: the place for the data controllers.
  SceneObject& controllers;
  /// The dimmed key art. What is added to it fills the screen, over the art and behind every screen.
  theme::Box backdrop;

  /// `data` may be left out by a companion that has several data controllers.
  template <std::derived_from<CompanionsSection> Section>
  Section& AddSection(const Ref<DataController>& data = nullptr) const {
    auto& section = controllers.AddComponent<Section>();
    section.screen = screen;
    section.data = data;
    return section;
  }
};

namespace detail {
theme::Box Furnish(SceneObject& scene, ScreenController& screen, const Look& look, shell::PromptTable prompts,
                   shell::Unscoped unscoped);
}

/// All that companions' scenes have in common: camera, backdrop, the `CompanionsManager`, and the screen
/// controller with its four scopes. The shared prompts are there, behind those of the table.
template <std::derived_from<ScreenController> Screen>
CompanionScene<Screen> BuildCompanionScene(SceneObject& scene, const Look& look, shell::PromptTable prompts,
                                           shell::Unscoped unscoped = shell::Unscoped::WithMenus) {
  SceneObject& controllers = scene.CreateChild("Companion");
  auto& screen = controllers.AddComponent<Screen>();
  return {screen, controllers, detail::Furnish(scene, screen, look, std::move(prompts), unscoped)};
}

/// For a companion that is built on views: their containers, the home button, the standard dialogs, and
/// `Managers` with everything but its data manager.
Managers& BuildViewStack(SceneObject& scene, ScreenController& screen, const Look& look);

/// Enters a screen in the registry. The companion's real scene is built and started, except that its screen
/// controller never starts and so shows nothing; `open` then brings the screen up with sample data.
void RegisterScreen(const std::string& name, runtime::SceneBuilder buildScene, std::function<void()> open);
/// For a screen that takes several frames to bring up.
void RegisterAnimatedScreen(const std::string& name, runtime::SceneBuilder buildScene,
                            std::function<Routine()> open);
/// The same for a prompt, which is shown without a scope.
void RegisterPromptScreen(const std::string& name, runtime::SceneBuilder buildScene,
                          std::function<PromptPtr()> makePrompt);

}  // namespace companions
