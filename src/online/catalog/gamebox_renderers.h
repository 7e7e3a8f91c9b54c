#pragma once

#include "data/subscriptions/subscriber.h"
#include "online/catalog/gamebox_data_component.h"

namespace runtime {
class Image;
class Label;
}  // namespace runtime

// Each of these shows one fact of the title that its subscription provider holds. A path that names no
// picture leaves the image without one.
namespace ldg::ui::gamebox {

using TitleRenderer = VersionedSubscriber<catalog::CatalogGameboxDataComponent>;

class CatalogGameboxNameRenderer : public TitleRenderer {
 public:
  Ref<runtime::Label> nameText;

 private:
  void dirtyUpdate() override;
};

class CatalogGameboxDescriptionRenderer : public TitleRenderer {
 public:
  Ref<runtime::Label> descriptionText;

 private:
  void dirtyUpdate() override;
};

/// The current price in dollars; nothing for a title that is owned.
class CatalogGameboxPriceRenderer : public TitleRenderer {
 public:
  Ref<runtime::Label> priceText;

 private:
  void dirtyUpdate() override;
};

class CatalogGameboxIconRenderer : public TitleRenderer {
 public:
  Ref<runtime::Image> icon;

 private:
  void dirtyUpdate() override;
};

class CatalogGameboxLogoRenderer : public TitleRenderer {
 public:
  Ref<runtime::Image> icon;

 private:
  void dirtyUpdate() override;
};

class CatalogGameboxLobbyArtRenderer : public TitleRenderer {
 public:
  Ref<runtime::Image> icon;

 private:
  void dirtyUpdate() override;
};

class CatalogLodgeBackgroundArtRenderer : public TitleRenderer {
 public:
  Ref<runtime::Image> image;

 private:
  void dirtyUpdate() override;
};

class CatalogLodgeKeyArtRenderer : public TitleRenderer {
 public:
  Ref<runtime::Image> image;

 private:
  void dirtyUpdate() override;
};

}  // namespace ldg::ui::gamebox
