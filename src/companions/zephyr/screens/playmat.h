#pragma once

#include "companions/framework/screens/kit.h"

namespace zephyr {

/// The table of a game of one or two, with its `MorrowDeck`. The result is the animator that shows it.
runtime::Animator& BuildPlaymat(SceneObject& scene);
/// The controls that go over it.
void AddPlaymatPrompts(shell::PromptTable& table);
void RegisterPlaymatScreens();

}  // namespace zephyr
