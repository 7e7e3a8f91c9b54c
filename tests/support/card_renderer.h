#pragma once

#include "engine/rendering/renderer_manager.h"

/// What a `RendererManager` needs beside it. Every card measures 100 by 200, and is only noted in `drawn`.
class CardRenderer : public Component,
                     public hfi::core::rendererManagement::IRenderProvider,
                     public hfi::core::rendererManagement::IConfigurationFactory {
 public:
  using Card = hfi::core::rendererManagement::Card;
  using CardMap = hfi::core::rendererManagement::CardMap;
  using VisibilityConfiguration = hfi::core::rendererManagement::VisibilityConfiguration;

  void PrimeConfigurations() override {}
  std::shared_ptr<VisibilityConfiguration> GetConfiguration() override {
    return std::make_shared<VisibilityConfiguration>();
  }
  Bounds GetBoundsForData(const Card& /*data*/, const VisibilityConfiguration& /*config*/) override {
    return {{}, {100, 200, 0}};
  }
  void ApplyDataToRenderers(const CardMap& dataMap) override { drawn = dataMap; }

  CardMap drawn;
};
