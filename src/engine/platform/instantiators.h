#pragma once

#include <vector>

#include "engine/platform/per_platform.h"
#include "engine/scene/interface_lookups.h"
#include "engine/scene/triggered_instantiator.h"

namespace hfi::core::platformdependent {

/// A template, and how its copy is placed.
class PlatformDependentTemplate {
 public:
  PlatformDependentTemplate(Ref<SceneObject> original = nullptr, bool zeroOutTransform = false,
                            int siblingIndex = -1)
      : Template(std::move(original)), ZeroOutTransform(zeroOutTransform), SiblingIndex(siblingIndex) {}
  virtual ~PlatformDependentTemplate() = default;

  /// Empty when there is no template.
  Ref<SceneObject> Instantiate(Transform& parent) const;

  Ref<SceneObject> Template;
  bool ZeroOutTransform;
  /// Where the copy goes among its siblings; last when negative.
  int SiblingIndex;

 protected:
  virtual void configure(SceneObject& /*instance*/) const {}
};

/// A template whose copy is anchored in its parent's rectangle, which by default it fills.
class PlatformDependentRectTemplate : public PlatformDependentTemplate {
 public:
  using PlatformDependentTemplate::PlatformDependentTemplate;

  Vector2 anchorMax{1, 1};
  Vector2 anchorMin{};
  Vector2 offsetMax{};
  Vector2 offsetMin{};

 private:
  void configure(SceneObject& instance) const override;
};

/// Holds, as its child, at most one copy of the template for the device class.
class PlatformDependentInstantiator : public Component, public util::instantiation::ITriggeredInstantiator {
 public:
  bool createImmediately = false;

  using ITriggeredInstantiator::Instantiate;
  /// Throws KeyNotFoundException when neither the current nor the default platform has an entry.
  Ref<SceneObject> Instantiate() override;
  void Event_Instantiate() { Instantiate(); }
  bool Instantiated() const override { return static_cast<bool>(instance); }

  void DestroyInstance() override;
  /// The same without `cleanupInstance`.
  void ClearInstance();

 protected:
  virtual const PlatformDependentTemplate* findTemplate() const = 0;
  virtual void cleanupInstance(SceneObject& /*destroyed*/) {}

 private:
  void Awake() override;
  const PlatformDependentTemplate& getTemplateForPlatform() const;

  Ref<SceneObject> instance;
};

/// For objects of the 3D world.
class PlatformDependentTransformInstantiator : public PlatformDependentInstantiator {
 public:
  PerPlatform<PlatformDependentTemplate> Templates;

 private:
  const PlatformDependentTemplate* findTemplate() const override { return Templates.FindApplicable(); }
};

/// For objects of the interface.
class PlatformDependentRectInstantiator : public PlatformDependentInstantiator {
 public:
  PerPlatform<PlatformDependentRectTemplate> Templates;

 private:
  const PlatformDependentTemplate* findTemplate() const override { return Templates.FindApplicable(); }
};

/// A template for each device class, for components that make the copies themselves.
struct OnDemandPlatformTemplate {
  struct Pair {
    platformdependent::Platform Platform = PlatformUtil::UNINITIALIZED;
    Ref<SceneObject> Template;
  };

  /// The current platform's first template, or else that of the default platform's last entry. Logs an error
  /// when that leaves none.
  Ref<SceneObject> GetTemplate() const;

  /// The T of the template itself.
  template <class T>
  Ref<T> GetTemplate() const {
    const Ref<SceneObject> found = GetTemplate();
    return found ? SceneObjectUtil::GetComponentInterface<T>(found) : nullptr;
  }

  std::vector<Pair> entries;
};

}  // namespace hfi::core::platformdependent
