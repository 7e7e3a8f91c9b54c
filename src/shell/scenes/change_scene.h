#pragma once

#include <memory>
#include <string>

#include "engine/app/endorsement.h"
#include "foundation/vocabulary.h"
#include "shell/scenes/scene_change_model.h"

struct SceneChangeRequest : hfi::core::endorsement::Request {
  explicit SceneChangeRequest(std::string scene) : Scene(std::move(scene)) {}

  std::string Scene;
};

class SceneChangeEndorser : public hfi::core::endorsement::SubscribableEndorser<SceneChangeRequest> {};

/// The one way to another scene. Unless it is forced it first asks the `SceneChangeEndorser`, and ends
/// without an error when it is denied; while it runs, it denies the changes of others. Start it with
/// `CommandUtil::Execute`, because a routine of the old scene ends with that scene.
///
/// Making one throws when there is no `SceneChangeModel`.
class ChangeScene : public Command, public hfi::core::endorsement::IRequestHandler<SceneChangeRequest> {
 public:
  /// Remembers the scene that is left when that is a match.
  explicit ChangeScene(std::string scene, bool forced = false);
  /// Remembers `state`, which may be null.
  ChangeScene(std::string scene, std::shared_ptr<IPreviousSceneState> state, bool forced);

  Routine Handle(std::shared_ptr<SceneChangeRequest> request) override;

 private:
  Routine execute() override;
  Routine releaseOldScene();
  Routine load(std::string name);

  std::string scene;
  bool forced;
  std::shared_ptr<IPreviousSceneState> state;
  Ref<SceneChangeModel> model;
};
