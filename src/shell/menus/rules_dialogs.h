#pragma once

#include <vector>

#include "runtime/assets/sprite.h"
#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Button;
}

namespace qiv::src::menus {

/// The rules book: shows the `TableOfContentsView` on its object, if there is one.
class RulesDialog : public DialogRenderer, public IInterstitial {
 public:
  Routine Show() override;
};

/// Offers the rules of a game and of its expansions. Each of them leads to the one `RulesDialog`.
class RulesChoiceDialog : public DialogRenderer {
 public:
  struct RulesCollection {
    std::vector<runtime::SpritePtr> Pages{};
    bool IsExpansion = false;
    Ref<runtime::Button> Button;
  };

  /// Throws for an index that names no collection.
  void SelectRules(int index);

  std::vector<RulesCollection> rulesCollections;

 private:
  void Start() override;
};

}  // namespace qiv::src::menus
