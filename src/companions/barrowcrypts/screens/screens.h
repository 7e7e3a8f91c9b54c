#pragma once

#include "shell/screens/prompters.h"

// The companion's templates, by the part of the game that they serve.
namespace crypts {

void AddCampaignPrompts(shell::PromptTable& table);
void AddSetupPrompts(shell::PromptTable& table);
void AddBoardPrompts(shell::PromptTable& table);
void AddEndPrompts(shell::PromptTable& table);

}  // namespace crypts
