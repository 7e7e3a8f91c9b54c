#pragma once

#include "companions/framework/screens/kit.h"

// The builders of the companion's screens, by the part of the game that they serve.
namespace tamarind {

void AddLandingPrompts(shell::PromptTable& table);
void AddCampaignPrompts(shell::PromptTable& table);
void AddBoardPrompts(shell::PromptTable& table);
void AddScoringPrompts(shell::PromptTable& table);

/// The six chapters' backdrops, behind every screen.
void BuildBackgrounds(theme::Box backdrop, class TMDBackgroundInstantiator& instantiator);

/// A town figure: a bandit, a bullet or a cow, drawn in the palette's own tones.
theme::Box AddFigure(theme::Box parent, std::string_view kind, float size);

}  // namespace tamarind
