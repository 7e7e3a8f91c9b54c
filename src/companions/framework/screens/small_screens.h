#pragma once

#include <string>
#include <vector>

#include "companions/framework/screens/kit.h"

// Screens that stand by themselves. Each is shown as soon as it is built on a canvas.
namespace companions {

void BuildScoreEntry(SceneObject& canvas);
void BuildScoreList(SceneObject& canvas);
void BuildMeridianScreen(SceneObject& canvas);
/// With its `ResumeGameInProgress`, which hides it when there is no game to return to.
void BuildResumeNotice(SceneObject& canvas);

struct SceneChoice {
  Look look;
  std::string scene;
};

/// A row of boxes, each of which leads to its scene.
void BuildSceneChooser(SceneObject& canvas, const std::vector<SceneChoice>& choices);

void RegisterSmallScreens();

}  // namespace companions
