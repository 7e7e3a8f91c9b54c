#pragma once

#include "online/challenges/challenge_dialog.h"
#include "online/leaderboards/bramble_leaderboard.h"

namespace online {

/// Gives the object that holds the dialog, so that it can serve as a template too.
SceneObject& BuildChallengeDialog(SceneObject& canvas);

void BuildLeaderboard(SceneObject& canvas);
/// The scoreboards of the product with this code, and of all.
void BuildBrambleLeaderboard(SceneObject& canvas, std::string client);

qiv::leaderboards::BramblePointsToastRenderer& BuildPointsToast(SceneObject& canvas);

}  // namespace online
