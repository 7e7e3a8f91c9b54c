#include "online/catalog/gamebox_renderers.h"

#include "foundation/text/l.h"
#include "runtime/assets/resources.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"

namespace ldg::ui::gamebox {

using runtime::Resources::FindSprite;

void CatalogGameboxNameRenderer::dirtyUpdate() { nameText->SetText(L::LT(Model()->Name())); }

void CatalogGameboxDescriptionRenderer::dirtyUpdate() {
  const std::string& description = Model()->Description();
  // A title newer than this build names a text that the build does not have: it goes without a description.
  const bool isMissing = L::LooksLikeKey(description) && !L::Has(description);
  descriptionText->SetText(isMissing ? "" : L::LT(description));
}

void CatalogGameboxPriceRenderer::dirtyUpdate() {
  priceText->SetText(Model()->IsOwnedAndInstalled() ? "" : Model()->GetCurrentPrice("USD").value_or(""));
}

void CatalogGameboxIconRenderer::dirtyUpdate() { icon->SetSprite(FindSprite(Model()->Icon())); }

void CatalogGameboxLogoRenderer::dirtyUpdate() { icon->SetSprite(FindSprite(Model()->LogoArt())); }

void CatalogGameboxLobbyArtRenderer::dirtyUpdate() { icon->SetSprite(FindSprite(Model()->LobbyArt())); }

void CatalogLodgeBackgroundArtRenderer::dirtyUpdate() {
  image->SetSprite(FindSprite(Model()->BackgroundArt()));
}

void CatalogLodgeKeyArtRenderer::dirtyUpdate() { image->SetSprite(FindSprite(Model()->KeyArt())); }

}  // namespace ldg::ui::gamebox
