#pragma once

namespace shell {

class PromptTable;

/// The templates of the framework's own prompts: the question, the notice, the text entry and the spinners.
void AddStandardPrompts(PromptTable& table);

void RegisterStandardPromptScreens();

}  // namespace shell
