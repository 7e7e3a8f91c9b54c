#pragma once

#include "online/catalog/gamebox_renderers.h"

namespace ldg::ui::gamebox {

/// The one button of a title: it opens a companion, starts a match of an owned game, or leads to the store.
class CatalogGameboxActionRenderer : public TitleRenderer {
 public:
  void Event_DoAction();

  Ref<runtime::Label> buttonText;
  std::string internalActionKey = "generic.open";
  std::string ownedActionKey = "generic.launch";
  std::string unownedActionKey = "generic.purchase";

 private:
  void dirtyUpdate() override;
};

}  // namespace ldg::ui::gamebox
