#pragma once

#include <optional>

#include "data/subscriptions/versioned_view.h"
#include "input/module/event_system_extensions.h"

namespace hfi::core::input::compositeModule {

/// The type of the current input module, as a model to watch. It sits on the event system's object.
class CurrentInputModuleType : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  const std::string& CurrentType() const { return cachedInputModuleType; }
  bool IsGamepad() const { return cachedInputModuleType == kGamepadModuleType; }
  std::uint64_t Version() const override { return version; }

 private:
  void Update() override;

  std::uint64_t version = 0;
  std::string cachedInputModuleType;
};

/// Shows whether the current input module is of one type.
class InputModuleTypeView : public VersionedView<CurrentInputModuleType> {
 public:
  std::string inputModuleType;

 protected:
  virtual void apply(bool match) = 0;

 private:
  void Start() override;
  void modelChanged() override;
  void dirtyUpdate() override { apply(Model()->CurrentType() == inputModuleType); }
};

class ActivateOnInputModuleType : public InputModuleTypeView {
 public:
  std::vector<Ref<SceneObject>> objectsToActivate;

 private:
  void apply(bool match) override;
};

/// For the image on its own object.
class ImageEnabledOnInputModuleType : public InputModuleTypeView {
 private:
  void apply(bool match) override;
};

/// For the selectable on its own object.
class SetInteractableOnInputModuleType : public InputModuleTypeView {
 private:
  void apply(bool match) override { GetComponent<Selectable>()->SetInteractable(match); }
};

class EventsForInputModuleActivation : public InputModuleTypeView {
 public:
  /// Raised at the start, and then on changes.
  EngineEventBool onModuleActiveStateChange;

 private:
  void apply(bool match) override;

  Transient<std::optional<bool>> cachedActiveValue;
};

}  // namespace hfi::core::input::compositeModule
