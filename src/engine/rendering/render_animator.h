#pragma once

#include "engine/rendering/renderer_manager.h"

class RenderRoot;

/// One step in moving a root's card.
class RenderRootModule : public Component {
 public:
  /// The execution orders by which modules arrange themselves.
  struct CoreExecutionLayers {
    static constexpr int RawTransform = 0;
    static constexpr int Stretch = 64;
    static constexpr int Blend = 128;
    static constexpr int ConfigureRenderer = 192;
  };

  virtual void UpdateCard(RenderRoot& root, const hfi::core::rendererManagement::Card& card,
                          hfi::core::rendererManagement::VisibilityConfiguration& config) = 0;
  /// Lower runs earlier.
  virtual int ExecutionOrder() const = 0;
};

/// An animated object that a root follows.
class RenderRootStaticPath : public Component {
 public:
  Vector3 AnimationEndPoint() const { return animationEndPoint; }

  Vector3 animationEndPoint{};
};

/// Moves one card through the modules on and below its object.
class RenderRoot : public Component {
 public:
  using VisibilityConfiguration = hfi::core::rendererManagement::VisibilityConfiguration;

  const std::shared_ptr<VisibilityConfiguration>& InitialConfig() const { return state->initialConfig; }
  /// Keeps a copy, with the rest of its composition. A root that has not woken yet also moves there.
  void SetInitialConfig(const VisibilityConfiguration& config);
  const Ref<RenderRootStaticPath>& StaticPath() const { return staticPath; }

  void UpdateCard(const hfi::core::rendererManagement::Card& card, VisibilityConfiguration& config);

  Ref<RenderRootStaticPath> staticPath;

 private:
  struct State {
    std::shared_ptr<hfi::core::data::composition::DataComposition> initialComposition;
    std::shared_ptr<VisibilityConfiguration> initialConfig;
    std::vector<Ref<RenderRootModule>> modules;
  };

  void Awake() override;

  Transient<State> state;
};

/// Lays a list of cards onto the roots on and below its object, one each, for the length of an effect.
class RenderAnimator : public hfi::core::rendererManagement::RenderRequester {
 public:
  using Card = hfi::core::rendererManagement::Card;
  using CardMap = hfi::core::rendererManagement::CardMap;

  /// Each root starts from its card's configuration in `cards`; throws ArgumentException when there is none.
  void Initialize(const CardMap& cards, std::vector<Card> entities);
  const std::vector<Card>& Compositions() const { return state->compositions; }
  void SelfDestruct() { Destroy(sceneObject()); }

  int Layer() const override { return layer; }

  int layer = 0;

 private:
  struct State {
    std::vector<Card> compositions;
    std::vector<Ref<RenderRoot>> roots;
  };

  void awake() override { register_(); }
  void updateCards(CardMap& cards) override;
  std::size_t pairCount() const { return std::min(state->roots.size(), state->compositions.size()); }

  Transient<State> state;
};
