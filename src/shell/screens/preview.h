#pragma once

#include <functional>
#include <string>

#include "shell/vocabulary.h"

namespace shell {

/// Adds the services that dialogs and prompts rely on, as far as the running app does not have them already.
/// For tests, which bring the busy sign and the notices that they need themselves.
void AddScreenServices(SceneObject& parent);
/// The same, with the app's busy sign and notices: a screen drawn alone shows and tells as in the app.
void AddPreviewServices(SceneObject& parent);

namespace detail {
void RegisterDialogScreen(const std::string& name, std::function<void(SceneObject& canvas)> build,
                          std::function<void(DialogRenderer&)> fill);
}

/// Enters a dialog, the first that `build` makes, in the screen registry. `fill` gives it its sample data
/// before it is shown.
template <std::derived_from<DialogRenderer> Behaviour>
void RegisterDialogScreen(const std::string& name, std::function<void(SceneObject& canvas)> build,
                          std::function<void(Behaviour&)> fill = {}) {
  detail::RegisterDialogScreen(name, std::move(build), [fill](DialogRenderer& dialog) {
    if (!fill) return;
    fill(dynamic_cast<Behaviour&>(dialog));
  });
}

}  // namespace shell
