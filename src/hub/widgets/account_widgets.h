#pragma once

#include <string>

#include "runtime/ui/label.h"
#include "runtime/vocabulary.h"

namespace ldg::ui {

/// "Rook+1234"; empty for an empty name.
std::string FullScreenName(const std::string& name, const std::string& id);

/// Keeps a label showing the remembered screen name, whole.
class SetLoginUsername : public Component {
 public:
  Ref<runtime::Label> usernameField;

 private:
  void Awake() override { redraw(); }
  void Update() override;
  void redraw();

  std::string cachedScreenName;
  std::string cachedScreenNameID;
};

/// Inside the terms dialog: shows its row of buttons only while the terms are to be accepted.
class EulaRequirementsRenderer : public Component {
 public:
  Ref<SceneObject> eulaButtons;

 private:
  void OnEnable() override;
};

}  // namespace ldg::ui
