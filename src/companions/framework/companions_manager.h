#pragma once

#include <string>

#include "shell/vocabulary.h"

namespace companions {

class DataController;
class ScreenController;
class TwitterPlugin;

/// Names a companion. It sits on the object of its screen controller.
class CompanionsSection : public Component {
 public:
  const Ref<DataController>& Data() const { return data; }
  const Ref<ScreenController>& Screen() const { return screen; }

  virtual std::string SceneName() const = 0;
  /// What chooses the companion's own look for the prompts that all companions share.
  virtual Flavors SectionFlavors() const = 0;
  /// The screen controller starts it once the first screen is on its way.
  virtual Routine Init();

  Ref<DataController> data;
  Ref<ScreenController> screen;
};

/// The companions' model. It holds nothing: what a companion keeps lives in its data controllers.
class CompanionsModel : public Component {};

/// One to a companion's scene.
class CompanionsManager : public Component {
 public:
  /// The first manager to wake, for as long as it lives.
  static Ref<CompanionsManager>& Instance();

  void ChangeSection(const Ref<CompanionsSection>& section) const;

  Ref<CompanionsSection> ActiveSection;
  Ref<TwitterPlugin> twit;

 private:
  void Awake() override;
};

}  // namespace companions
