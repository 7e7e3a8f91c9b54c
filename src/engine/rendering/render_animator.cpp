/*
 * Pairs cards with render roots by index and runs each card's configuration through its root's
 * modules. `Initialize` sets up both lists and gives the roots their starting configurations;
 * until then `updateCards` has no pairs to work on. Each root collects its modules when it wakes.
 */
#include "engine/rendering/render_animator.h"

#include <algorithm>

#include "data/composition/lookups.h"

using hfi::core::data::composition::NameLookup;

void RenderRoot::Awake() {
  state->modules = GetComponentsInChildren<RenderRootModule>();
  // Stable, so modules with equal execution orders stay in the order in which they were found.
  std::ranges::stable_sort(state->modules, {}, [](const auto& module) { return module->ExecutionOrder(); });
}

void RenderRoot::SetInitialConfig(const VisibilityConfiguration& config) {
  const auto composition = config.Composition();
  state->initialComposition = composition ? composition->Clone() : nullptr;
  // Taken from the cloned composition, so that the kept configuration belongs to the kept copy and
  // not to the caller's.
  state->initialConfig = composition ? state->initialComposition->GetOne<VisibilityConfiguration>()
                                     : std::make_shared<VisibilityConfiguration>(config);
  if (!IsAwake()) {
    config.Transform.ApplyToTransform(transform());
  }
}

void RenderRoot::UpdateCard(const hfi::core::rendererManagement::Card& card,
                            VisibilityConfiguration& config) {
  // Applied before the modules, which can then build on the path's pose or replace it.
  if (staticPath) {
    GlobalTransform(staticPath->transform()).ApplyToTransform(transform());
  }
  for (const Ref<RenderRootModule>& module : state->modules) {
    module->UpdateCard(*this, card, config);
  }
}

void RenderAnimator::Initialize(const CardMap& cards, std::vector<Card> entities) {
  state->compositions = std::move(entities);
  state->roots = GetComponentsInChildren<RenderRoot>();
  // Three cards and two roots make two pairs; the third card is neither checked nor shown.
  for (std::size_t index = 0; index < pairCount(); ++index) {
    const Card& card = state->compositions[index];
    if (!cards.contains(card)) {
      const auto name = card->TryGetOne<NameLookup>();
      throw ArgumentException("No initital config found for entity: " + (name ? name->Name() : ""));
    }
    state->roots[index]->SetInitialConfig(*cards.at(card));
  }
}

void RenderAnimator::updateCards(CardMap& cards) {
  for (std::size_t index = 0; index < pairCount(); ++index) {
    const Card& card = state->compositions[index];
    state->roots[index]->UpdateCard(card, getConfig(cards, card));
  }
}
