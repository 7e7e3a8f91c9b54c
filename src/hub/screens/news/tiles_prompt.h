#pragma once

#include "shell/screens/prompters.h"

namespace hub::news {

/// Adds the template of `QuillBytesTilesPrompt`, for a scene that has a `QuillBytesProvider`.
void AddTilesPrompt(shell::PromptTable& table);

}  // namespace hub::news
