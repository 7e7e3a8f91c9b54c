#include "engine/animation/targeted_effect.h"

#include "engine/animation/animation_signal.h"

namespace hfi::core::animation::commands {

using rendererManagement::Card, rendererManagement::CardMap, rendererManagement::RendererManager;

Routine TargetedEffectBase::execute() {
  const CardMap& cards = Finder::FindOrThrow<RendererManager>().GetCards();
  const Card from = GetEntity(source)->Composition();
  const Card to = GetEntity(target)->Composition();
  if (!cards.contains(from)) {
    Log::Error("Trying to fire a projectile from nowhere.");
    co_return;
  }
  if (!cards.contains(to)) {
    Log::Error("Trying to fire a projectile to nowhere.");
    co_return;
  }

  RenderAnimator& animator = GetAnimator();
  cards.at(to)->Transform = cards.at(from)->Transform;
  animator.Initialize(cards, {to});
  co_yield animator.sceneObject().GetOrAddComponent<AnimationSignal>().GetWaitForSignal("Unblock");
}

}  // namespace hfi::core::animation::commands
