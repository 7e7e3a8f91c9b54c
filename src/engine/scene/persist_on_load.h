#pragma once

#include "runtime/vocabulary.h"

/// Lets its object outlive scene changes.
class PersistOnLoad : public Component {
 private:
  void Awake() override { sceneObject().KeepAcrossScenes(); }
};
