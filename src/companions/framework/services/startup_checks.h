#pragma once

#include <string>

#include "runtime/vocabulary.h"

namespace companions {

/// Asks once in each run of the app whether there is a newer release, and offers it in a dialog of the
/// scene's `Managers`. Its object outlives scenes until then, and goes without a word when there is nothing
/// to offer.
class AutoUpdateCheck : public Component {
 public:
  AutoUpdateCheck();

  /// With {0} for the platform, and {1} for a number that defeats caches.
  std::string baseURL;

 private:
  void Start() override;
  Routine check();
  void offer(const std::string& question, const std::string& upgradeURL);
};

/// Returns to the scene that the preference "gameInProgress" names, after a short notice.
class ResumeGameInProgress : public Component {
 public:
  Ref<SceneObject> resumeUI;

 private:
  void Start() override;
  Routine resume(std::string scene);
};

}  // namespace companions
