/*
 * Builds the rules book and the list from which one of several rules is chosen. The book has two
 * scrolling panes, one for the rows and one for the pages, and TableOfContentsView ties them
 * together: it is given the row template, the container for the rows and a hidden page for each
 * key. The builders lay out and connect; turning to a section is left to the view and its rows.
 */
#include "shell/screens/rules.h"

#include "input/module/module_type_views.h"
#include "runtime/scene/templates.h"
#include "shell/menus/rules_dialogs.h"
#include "shell/menus/table_of_contents.h"
#include "shell/screens/kit.h"
#include "shell/screens/preview.h"

namespace shell {
namespace {

using namespace theme;
using namespace qiv::src::menus;

SceneObject& BuildSectionRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().MinHeight(56);
  row.Animated();
  // Has to sit on the very object that is returned, because the row prefab is fetched from the
  // template with GetComponent, which does not search children.
  auto& view = row.Add<TOCSectionRow>();
  view.button =
      row.ChosenWhen(TableOfContentsView::Selected).OnClick(view, &TOCSectionRow::SetCurrentSection);
  view.label = row.Strong().Grow();
  row.Icon("chevron_right").Tinted(Tone::Accent).ShownWhen(TableOfContentsView::Selected);
  return row;
}

/// Stands beside the scroll view's own content, whose place it takes when it is shown.
TOCSection& BuildSection(Box viewport, const std::string& key) {
  // The key serves three times: "guide.lobby" names the page, is the key of its heading, and with
  // ".body" added finds its text.
  const Box page = viewport.Column().Named(key).Pad(kSmallGap).Hidden();
  page.Rectangle().Pin({0, 1}, {});
  page.Title(Key(key)).FontSize(26);
  page.Text(Key(key + ".body")).FontSize(18);

  auto& section = page.Add<TOCSection>();
  section.label = key;
  return section;
}

}  // namespace

void BuildRulesDialog(SceneObject& canvas, const std::vector<std::string>& sectionKeys) {
  auto [dialog, body] = Dialog<RulesDialog>(canvas, Page("rules.title"));
  body.BackButton().OnClick(dialog, &RulesDialog::GoBack);
  const Box panes = body.Panes();
  // The panes grow 1 to 2.4, so of 340 units of spare width the rows take 100 and the pages 240.
  const auto rows = panes.Column().Grow(1).Scroll(kSmallGap);
  const auto pages = panes.Card().Pad(kWideGap).Grow(2.4F).Scroll();

  auto& contents = dialog.sceneObject().AddComponent<TableOfContentsView>();
  contents.rowPrefab = runtime::TemplateOf(BuildSectionRow).GetComponent<TOCSectionRow>();
  contents.rowContainer = rows.Content();
  contents.sectionButtonsScrollRect = rows;
  contents.scrollRect = pages;
  for (const std::string& key : sectionKeys) {
    contents.sections.emplace_back(BuildSection(pages->viewport->sceneObject(), key));
  }

  // Listens to the gamepad's input module, so that a change in its active state has the view
  // select a section and the pad has a place to start from.
  auto& padStart =
      dialog.sceneObject().AddComponent<hfi::core::input::compositeModule::EventsForInputModuleActivation>();
  padStart.inputModuleType = hfi::core::input::kGamepadModuleType;
  padStart.onModuleActiveStateChange.Bind(contents, &TableOfContentsView::Event_SelectCenterSection);
}

void BuildLodgeGuide(SceneObject& canvas) {
  BuildRulesDialog(canvas,
                   {"guide.shelf", "guide.lobby", "guide.friends", "guide.companions", "guide.controls"});
}

void BuildRulesChoiceDialog(SceneObject& canvas, const std::vector<std::string>& titleKeys) {
  auto [dialog, body] = Dialog<RulesChoiceDialog>(canvas, SidePanel("rules.choice.title"));
  body.BackButton().OnClick(dialog, &RulesChoiceDialog::GoBack);
  const auto list = body.Scroll(kSmallGap);
  for (const std::string& key : titleKeys) {
    // Read before this title is added below: the list is empty for the first key alone. With
    // "sample.rules.game" and "sample.rules.expansion" it is false, then true, and the second row
    // gets the other icon and the caption.
    const bool isExpansion = !dialog.rulesCollections.empty();
    const ButtonWidget row = list.RowButton().MinHeight(56);
    row.Icon(isExpansion ? "extension" : "import_contacts").Tinted(Tone::Accent);
    row.Strong(Key(key)).Grow();
    if (isExpansion) {
      row.Caption("rules.choice.expansion");
    }
    dialog.rulesCollections.push_back({.IsExpansion = isExpansion, .Button = row});
  }
}

void RegisterRulesScreens() {
  RegisterDialogScreen<RulesDialog>("shell/RulesDialog", BuildLodgeGuide);
  RegisterDialogScreen<RulesChoiceDialog>("shell/RulesChoiceDialog", [](SceneObject& canvas) {
    // The choice is built before the book, because the registry shows the first dialog it finds on
    // the canvas.
    BuildRulesChoiceDialog(canvas, {"sample.rules.game", "sample.rules.expansion"});
    // Its rows open the rules book, which has to be there for them to lead anywhere.
    BuildLodgeGuide(canvas);
  });
}

}  // namespace shell
