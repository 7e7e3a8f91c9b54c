/*
 * Builds the page that lists catalog entries: a dialog with a back button and a list, and a row
 * template kept apart from them. The dialog receives both the template and the list's content, so
 * it can fill the one with copies of the other, and a click on a row goes to that row's own entry.
 */
#include "hub/screens/catalog_dialog.h"

#include "hub/menu/catalog_dialog.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"

namespace hub {

namespace {

using namespace theme;
using qiv::src::menus::CatalogDialog, qiv::src::menus::CatalogEntryRenderer;

SceneObject& BuildEntry(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Entry");
  auto& entry = row.Add<CatalogEntryRenderer>();
  const Box picture = row.Stack().Size(128, 72).Backed(Tone::Raised).Rounded(kControlRadius);
  picture.Icon("casino", 32).Tinted(Tone::Muted).Pin(Anchor::MiddleCenter);
  entry.image = picture.Picture().Rounded(kControlRadius);
  entry.displayText = row.Text().MaxLines(3).Grow();
  entry.isNew = row.Badge("moreapps.new");
  entry.isUpdated = row.Badge("moreapps.updated", Tone::Good);
  row.Icon("open_in_new").Tinted(Tone::Muted);
  return row.OnClick(entry, &CatalogEntryRenderer::OpenLink);
}

}  // namespace

void BuildCatalogDialog(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<CatalogDialog>(canvas, Page("moreapps.title"));
  body.BackButton().OnClick(dialog, &CatalogDialog::GoBack);
  // The template is held by its entry component, not as an object, so BuildEntry must keep that
  // component on the row's root.
  dialog.catalogEntryTemplate = runtime::TemplateOf(BuildEntry).GetComponent<CatalogEntryRenderer>();
  dialog.catalogAnchor = body.List({.empty = "moreapps.empty", .emptyIcon = "apps"}).Content();
}

}  // namespace hub
