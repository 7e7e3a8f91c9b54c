#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/rendering/render_animator.h"
#include "foundation/ids/ids.h"
#include "foundation/vocabulary.h"

namespace hfi::core::animation::commands {

/// Sends the target's card off from where the source's is drawn, and ends when the animator signals
/// "Unblock". When either is not drawn, it logs an error and ends.
class TargetedEffectBase : public Command {
 protected:
  using EntityID = Tessel::utils::ids::EntityID;

  TargetedEffectBase(EntityID source, EntityID target) : source(source), target(target) {}

  virtual RenderAnimator& GetAnimator() = 0;
  /// The component that stands for the entity in its card.
  virtual std::shared_ptr<data::composition::DataComponent> GetEntity(const EntityID& entity) = 0;

  EntityID source;
  EntityID target;

 private:
  Routine execute() final;
};

/// An effect that chooses its animator by a context, such as a set of flavours.
template <class T>
class TargetedEffect : public TargetedEffectBase {
 protected:
  TargetedEffect(EntityID source, EntityID target, T context)
      : TargetedEffectBase(source, target), given(std::move(context)) {}

  /// Adds what the kind of effect needs to the caller's context. It is asked once, on first use.
  virtual T ApplyContext(T context) = 0;

  const T& Context() {
    if (!applied) {
      applied = ApplyContext(std::move(given));
    }
    return *applied;
  }

 private:
  T given;
  std::optional<T> applied;
};

}  // namespace hfi::core::animation::commands
