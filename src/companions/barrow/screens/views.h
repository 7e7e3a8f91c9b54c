#pragma once

#include "runtime/vocabulary.h"
#include "theme/kit/container.h"

// The builders of the Barrow views. Each is the template of one view, made the first time it is shown.
namespace barrow {

template <bool kAdrift>
SceneObject& BuildLanding(SceneObject& parent);
SceneObject& BuildModeSelect(SceneObject& parent);
template <bool kAdrift>
SceneObject& BuildPlayerSelect(SceneObject& parent);
SceneObject& BuildSelectPlayer(SceneObject& parent);
SceneObject& BuildCreateNewPlayer(SceneObject& parent);
template <bool kAdrift>
SceneObject& BuildRoster(SceneObject& parent);
SceneObject& BuildBoardGenerator(SceneObject& parent);
SceneObject& BuildMultiplayerGameplay(SceneObject& parent);
SceneObject& BuildSoloGameplay(SceneObject& parent);
SceneObject& BuildCampaignSelect(SceneObject& parent);
SceneObject& BuildCampaignView(SceneObject& parent);
SceneObject& BuildCampaignGameplay(SceneObject& parent);
SceneObject& BuildCampaignMessage(SceneObject& parent);
SceneObject& BuildSelectAlly(SceneObject& parent);
SceneObject& BuildCampaignOptions(SceneObject& parent);

SceneObject& BuildDiscardArtifacts(SceneObject& parent);
SceneObject& BuildChooseFirstPlayer(SceneObject& parent);
SceneObject& BuildEncounter(SceneObject& parent);
SceneObject& BuildEncounterSelect(SceneObject& parent);
SceneObject& BuildGameOver(SceneObject& parent);
SceneObject& BuildPlaceSecrets(SceneObject& parent);
SceneObject& BuildPlaceDragon(SceneObject& parent);
SceneObject& BuildThreatSetup(SceneObject& parent);
SceneObject& BuildSoloTurns(SceneObject& parent);
SceneObject& BuildEnemyEvent(SceneObject& parent);
/// The picture of a bonus or a penalty, with its cubes.
SceneObject& BuildOutcomeIcon(SceneObject& parent);
/// The same, to go beside a text.
SceneObject& BuildSmallOutcomeIcon(SceneObject& parent);

SceneObject& BuildScoreSheet(SceneObject& parent);
SceneObject& BuildCampaignScoreSheet(SceneObject& parent);
SceneObject& BuildStatusDialog(SceneObject& parent);
SceneObject& BuildArtifactDialog(SceneObject& parent);
SceneObject& BuildKeypadDialog(SceneObject& parent);

SceneObject& BuildEndGame(SceneObject& parent);
class NumericStepper;
/// A wheel of the numbers 0 to 9, with arrows for the keys.
NumericStepper& BuildNumberWheel(theme::Box parent);

}  // namespace barrow
