#pragma once

#include "content/obb/obb_behaviour.h"

/// Where the hub's expansion file comes from, and the record of which version's is installed.
class LodgeObbConfiguration : public boardgames::obb::ObbConfiguration {
 public:
  std::string ObbAssetUrl() const override;
  std::string ClientVersion() const override;
  std::string AndroidStartupScene() const override;
  std::string NonAndroidStartupScene() const override { return AndroidStartupScene(); }

  bool ObbDownloaded() const override;
  void SetObbDownloaded(bool downloaded) override;
};
