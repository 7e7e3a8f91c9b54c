#pragma once

#include <memory>
#include <vector>

#include "data/composition/data_composition.h"
#include "data/propagation/update_manager.h"

namespace boardgames::wicker::data {

/// A data component that announces its changes instead of being polled.
class ManagedDataComponent : public DataComponent {
 public:
  /// Throws when the scene has no `UpdateManager`.
  ManagedDataComponent();

  /// Its observers redraw in the next pass.
  void MarkDirty();
};

class ManagedDataObserverBase;

/// Hands one composition to the managed observers on its object and beneath it. A clone starts without data.
class ManagedDataProvider : public Component {
 public:
  const std::shared_ptr<DataComposition>& Data() const { return *published; }
  void SetData(std::shared_ptr<DataComposition> composition);
  void Republish();

  /// Also republishes to it.
  void AddObserver(ManagedDataObserverBase& observer);
  void RemoveObserver(const ManagedDataObserverBase& observer);

 private:
  Transient<std::vector<Ref<ManagedDataObserverBase>>> observers;
  Transient<std::shared_ptr<DataComposition>> published;
};

/// The part of `ManagedDataObserver` that does not depend on the model's type.
class ManagedDataObserverBase : public amber::DirtyBehaviour {
 public:
  virtual void Republish() = 0;

  /// The nearest one, unless a builder names another.
  Ref<ManagedDataProvider> provider;

 protected:
  /// Without an `UpdateManager` the observer stays unbound.
  void OnEnable() override;
  void OnDisable() override;

  /// Moves the registration from one model to the other, either of which may be null, and asks for a redraw.
  void rebind(const Object* oldModel, const Object* newModel);

 private:
  Ref<amber::UpdateManager> um;
};

/// While enabled, shows the T of its provider's composition, and redraws when that is marked dirty.
/// Subclasses that override `OnEnable` or `OnDisable` call this class's too.
template <class T>
class ManagedDataObserver : public ManagedDataObserverBase {
 public:
  const std::shared_ptr<T>& Model() const { return *model; }
  void SetModel(std::shared_ptr<T> value) {
    if (value == *model) return;
    rebind(model->get(), value.get());
    *model = std::move(value);
  }

  /// Throws when the provider's composition holds no T.
  void Republish() override {
    SetModel(provider && provider->Data() ? provider->Data()->template GetOne<T>() : nullptr);
  }

  void DirtyUpdate() override {
    if (Model()) {
      dirtyUpdate();
    } else {
      cleanup();
    }
  }

 protected:
  void OnDisable() override {
    ManagedDataObserverBase::OnDisable();
    SetModel(nullptr);
  }

  /// Draws the model.
  virtual void dirtyUpdate() {}
  /// Clears the view when the model is gone, which includes having been disabled.
  virtual void cleanup() {}

 private:
  Transient<std::shared_ptr<T>> model;
};

}  // namespace boardgames::wicker::data
