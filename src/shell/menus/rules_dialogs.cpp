/*
 * Leads from a choice of rules to the rules book and brings up the book's contents. The buttons
 * and `SelectRules` both end in `openRules`, so an index is checked but not passed on.
 */
#include "shell/menus/rules_dialogs.h"

#include "runtime/ui/widgets/button.h"
#include "shell/menus/table_of_contents.h"

namespace qiv::src::menus {
namespace {

void openRules() { DialogRenderer::Top()->Goto<RulesDialog>(); }

}  // namespace

Routine RulesDialog::Show() {
  // The dialog's own showing runs to its end before the table picks a page and a starting row.
  co_yield DialogRenderer::Show();
  if (const auto tocView = GetComponent<TableOfContentsView>()) {
    tocView->Show();
  }
}

void RulesChoiceDialog::SelectRules(int index) {
  if (index < 0 || index >= std::ssize(rulesCollections)) {
    throw OutOfRangeException("There are no rules at index " + std::to_string(index) + ".");
  }
  openRules();
}

void RulesChoiceDialog::Start() {
  for (const RulesCollection& collection : rulesCollections) {
    collection.Button->onClick.AddListener(this, openRules);
  }
}

}  // namespace qiv::src::menus
