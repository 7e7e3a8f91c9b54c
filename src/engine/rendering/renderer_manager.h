#pragma once

#include <limits>
#include <map>
#include <vector>

#include "data/composition/data_composition.h"
#include "engine/maths/transform_snapshots.h"

namespace hfi::core::rendererManagement {

namespace configData {

/// Whether and where a card is shown.
class VisibilityConfiguration : public data::composition::DataComponent {
 public:
  std::shared_ptr<DataComponent> Clone() const override {
    return std::make_shared<VisibilityConfiguration>(*this);
  }

  bool Show = false;
  GlobalTransform Transform;
};

}  // namespace configData

using configData::VisibilityConfiguration;
using Card = std::shared_ptr<data::composition::DataComposition>;
using CardMap = OrderedMap<Card, std::shared_ptr<VisibilityConfiguration>>;

/// Supplies the configurations of one collection.
class IConfigurationFactory {
 public:
  virtual ~IConfigurationFactory() = default;
  /// A collection begins: those handed out for the last one may be used again.
  virtual void PrimeConfigurations() = 0;
  virtual std::shared_ptr<VisibilityConfiguration> GetConfiguration() = 0;
};

/// Turns cards into something that is drawn.
class IRenderProvider {
 public:
  virtual ~IRenderProvider() = default;
  virtual Bounds GetBoundsForData(const Card& data, const VisibilityConfiguration& config) = 0;
  /// The map holds all the cards of this frame.
  virtual void ApplyDataToRenderers(const CardMap& dataMap) = 0;
};

/// Claims cards. For a card that several claim, the highest layer has the last word.
class IRenderRequester {
 public:
  virtual ~IRenderRequester() = default;
  virtual void UpdateCards(CardMap& cards) = 0;
  virtual int Layer() const = 0;
};

/// Collects what the requesters want shown, after each frame's updates, and hands it to the provider. The
/// provider and the configuration factory are components on its object.
class RendererManager : public Component {
 public:
  static RendererManager& Get();

  const Ref<IRenderProvider>& TemplateProvider() const { return state->provider; }
  const Ref<IConfigurationFactory>& ConfigFactory() const { return state->factory; }
  bool Initialized() const { return IsAwake(); }

  void Register(const Ref<IRenderRequester>& requester);
  void Unregister(const Ref<IRenderRequester>& requester);

  /// Runs one collection over the layers up to `maxLayer`. The result is valid until the next.
  const CardMap& GetCards(int maxLayer = std::numeric_limits<int>::max());

 private:
  struct State {
    Ref<IRenderProvider> provider;
    Ref<IConfigurationFactory> factory;
    CardMap dataToConfig;
    std::map<int, std::vector<Ref<IRenderRequester>>> requesterMap;
    /// A collection walks this copy, so that requesters may come and go meanwhile.
    std::vector<Ref<IRenderRequester>> asked;
    bool gettingCards = false;
  };

  void Awake() override;
  void LateUpdate() override { TemplateProvider()->ApplyDataToRenderers(GetCards()); }

  Transient<State> state;
};

/// A requester that registers itself when it starts, and asks for nothing while it is switched off.
class RenderRequester : public Component, public IRenderRequester {
 public:
  void UpdateCards(CardMap& cards) override;

 protected:
  virtual void awake() {}
  virtual void start() {}
  virtual void onDestroy() {}
  virtual void updateCards(CardMap& cards) = 0;

  /// Does nothing the second time. Throws when the scene has no manager.
  void register_();
  const Ref<RendererManager>& manager() const { return *registeredWith; }

  /// The card's configuration in this collection, which is added when it has none yet.
  VisibilityConfiguration& getConfig(CardMap& cards, const Card& card);
  void setVisibility(CardMap& cards, const Card& card, const GlobalTransform& placement, bool visible);

 private:
  void Awake() final { awake(); }
  void Start() final;
  void OnDestroy() final;

  Transient<Ref<RendererManager>> registeredWith;
};

}  // namespace hfi::core::rendererManagement

namespace hfi::core {

/// Marks an object whose renderer's sorting layer is chosen by hand.
class SortingLayerExposed : public Component {};

}  // namespace hfi::core
