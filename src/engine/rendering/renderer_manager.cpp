/*
 * Works out which cards are shown and where by asking the registered requesters layer by layer.
 * Requesters join in Start and leave in OnDestroy. GetCards passes one map through them, and
 * setVisibility writes into the card's single entry there, so a later requester overwrites an
 * earlier one.
 */
#include "engine/rendering/renderer_manager.h"

#include <algorithm>

#include "foundation/lookup/finder.h"

namespace hfi::core::rendererManagement {

RendererManager& RendererManager::Get() { return Finder::FindOrThrow<RendererManager>(); }

void RendererManager::Awake() {
  state->factory = GetComponent<IConfigurationFactory>();
  state->provider = GetComponent<IRenderProvider>();
}

void RendererManager::Register(const Ref<IRenderRequester>& requester) {
  if (!requester) throw ArgumentNullException("requester");
  auto& requesters = state->requesterMap[requester->Layer()];
  if (std::ranges::count(requesters, requester) != 0) return Log::Warning("Area registered twice!", this);
  requesters.push_back(requester);
}

void RendererManager::Unregister(const Ref<IRenderRequester>& requester) {
  if (!requester) throw ArgumentNullException("requester");
  // Layer() must still give the value it gave at registration, or the entry is sought in the wrong
  // list and stays registered.
  const auto layer = state->requesterMap.find(requester->Layer());
  if (layer == state->requesterMap.end()) return;
  std::erase(layer->second, requester);
  if (layer->second.empty()) {
    state->requesterMap.erase(layer);
  }
}

const CardMap& RendererManager::GetCards(int maxLayer) {
  // Tested before the ScopeExit exists, so a refused nested call leaves the outer collection's
  // flag set. The outer call clears it even when a requester throws.
  if (state->gettingCards) throw InvalidOperationException("GetCards may not be called during a getCards!");
  state->gettingCards = true;
  const ScopeExit done([this] { state->gettingCards = false; });

  state->dataToConfig.clear();
  ConfigFactory()->PrimeConfigurations();
  state->asked.clear();
  for (const auto& [layer, requesters] : state->requesterMap) {
    // Keys ascend, so nothing further can qualify: with layers 0, 5 and 10 and a maxLayer of 5,
    // the requesters of 0 and then 5 are asked.
    if (layer > maxLayer) break;
    state->asked.insert(state->asked.end(), requesters.begin(), requesters.end());
  }
  for (const Ref<IRenderRequester>& requester : state->asked) {
    // An earlier requester's update may have destroyed this one since the copy was made; its Ref
    // then reads as empty.
    if (requester) {
      requester->UpdateCards(state->dataToConfig);
    }
  }
  return state->dataToConfig;
}

void RenderRequester::UpdateCards(CardMap& cards) {
  if (IsActiveAndEnabled()) {
    updateCards(cards);
  }
}

void RenderRequester::register_() {
  if (manager().Id()) return;
  *registeredWith = RendererManager::Get();
  manager()->Register(this);
}

VisibilityConfiguration& RenderRequester::getConfig(CardMap& cards, const Card& card) {
  if (!cards.contains(card)) {
    cards.try_emplace(card, manager()->ConfigFactory()->GetConfiguration());
  }
  return *cards.at(card);
}

void RenderRequester::setVisibility(CardMap& cards, const Card& card, const GlobalTransform& placement,
                                    bool visible) {
  VisibilityConfiguration& config = getConfig(cards, card);
  config.Show = visible;
  config.Transform = placement;
}

void RenderRequester::Start() {
  register_();
  start();
}

void RenderRequester::OnDestroy() {
  if (manager()) {
    manager()->Unregister(this);
  }
  onDestroy();
}

}  // namespace hfi::core::rendererManagement
