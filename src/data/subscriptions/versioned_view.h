#pragma once

#include <cstdint>
#include <utility>

#include "data/subscriptions/view.h"
#include "foundation/versioned_model.h"
#include "runtime/vocabulary.h"

namespace hfi::core::data {

/// Polls the model that it was given once a frame, and draws when the version has moved. Subclasses that
/// override a hook call this class's too. A clone starts without a model.
///
/// For a model that its owner holds by value, or an interface of a component, name the handle:
/// `VersionedView<IPaginatedDisplay, Ref<IPaginatedDisplay>>`.
template <class T, class Handle = ModelHandle<T>>
class VersionedView : public Component, public IView<T, Handle> {
 public:
  const Handle& Model() const override { return state->model; }

  /// Draws in the next frame, not at once.
  void SetModel(Handle model) override {
    if (model == state->model) return;
    state->model = std::move(model);
    state->cachedModelVersion = 0;
    modelChanged();
  }

 protected:
  void Start() override { state->started = true; }
  void OnEnable() override {
    if (state->started) {
      drawIfChanged();
    }
  }
  void Update() override { drawIfChanged(); }

  virtual std::uint64_t currentModelVersion() const { return Model()->Version(); }
  virtual void modelChanged() {}
  /// Draws the model; called only while there is one.
  virtual void dirtyUpdate() = 0;

 private:
  struct State {
    Handle model;
    std::uint64_t cachedModelVersion = 0;
    bool started = false;
  };

  void drawIfChanged() {
    if (!Model()) return;
    const std::uint64_t version = currentModelVersion();
    if (std::exchange(state->cachedModelVersion, version) != version) {
      dirtyUpdate();
    }
  }

  Transient<State> state;
};

}  // namespace hfi::core::data

using hfi::core::data::VersionedView;
