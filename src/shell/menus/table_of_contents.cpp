/*
 * Builds a table of contents from its sections and keeps the current section and its marked row in
 * step. `Show` calls `Init`, which spawns the rows and fills `viewMap`, and then falls back on the
 * first section if none is current; `MakeCurrentSection` leads to `SetSection` too. Rows are
 * looked up in `viewMap` with `at`, which throws for an unknown section, so `Init` has to come
 * before any change of section.
 */
#include "shell/menus/table_of_contents.h"

#include "engine/pooling/pool_manager.h"
#include "foundation/text/l.h"
#include "input/context/context_creators.h"
#include "input/module/event_system_extensions.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/toggle.h"

namespace qiv::src::menus {

using runtime::RectTransform;

void TOCSection::Init(TableOfContentsView& view) {
  parent = view;
  sizeDelta = RectTransform::Of(sceneObject())->SizeDelta();
}

void TOCSection::MakeCurrentSection() { parent->SetSection(*this); }

void TOCSection::OnEnable() {
  // The scroll view scrolls whichever section was enabled last.
  GetComponentInParent<runtime::ScrollView>()->content = RectTransform::Of(sceneObject());
}

void TOCSectionRow::Init(TOCSection& section) {
  InitProperties();
  data = section;
  label->SetText(L::LT(section.label));
}

void TOCSectionRow::SetHighlighted() {
  if (!highlightToggle) return;
  highlightToggle->SetIsOn(true);
}

void TableOfContentsView::Init() {
  InitProperties();
  // Rows of an earlier call are despawned first, so showing the book again does not double them.
  poolable().DespawnChildren();
  viewMap->clear();

  for (const Ref<TOCSection>& section : sections) {
    section->Init(*this);
    const Ref<TOCSectionRow> row = pm->Spawn(rowPrefab, poolable(), rowContainer);
    row->Init(*section);
    viewMap->insert_or_assign(section, row);
    // Needs the map entry made just above. It writes false as well as true, so a row from the pool
    // does not depend on the state it was left in.
    markRow(section, section == currentSection);
    if (section == currentSection) {
      row->SetHighlighted();
    }
  }
}

void TableOfContentsView::Show() {
  Init();
  // A section chosen earlier stays current, so the book reopens there; `Init` has already marked
  // its row.
  if (!currentSection) {
    if (sections.empty()) throw OutOfRangeException("The table of contents has no sections.");
    SetSection(*sections.front());
  }
  // The keys start on the row of the page that is shown, not on whichever row lies nearest to the button
  // that opened the book.
  const Ref<runtime::Button>& row = viewMap->at(currentSection)->button;
  hfi::core::input::StartKeysAt(row->sceneObject(), row);
}

void TableOfContentsView::SetSection(TOCSection& section) {
  // The old section is hidden before the new one is shown. In the reverse order, choosing the
  // current section again would leave it hidden.
  if (currentSection) {
    currentSection->Hide();
    markRow(currentSection, false);
  }
  currentSection = section;
  section.Show();
  markRow(currentSection, true);
  scrollRect->content->SetSizeDelta(section.SizeDelta());
  scrollRect->SetNormalizedPosition({0, 1});
}

void TableOfContentsView::markRow(const Ref<TOCSection>& section, bool selected) {
  viewMap->at(section)->SetBool(Selected, selected);
}

Routine TableOfContentsView::SelectCenterSection() {
  if (!sectionButtonsScrollRect || viewMap->empty() || !runtime::Canvas::Of(sceneObject())) co_return;
  const std::vector<Ref<TOCSectionRow>> inView = rowsInView();
  if (inView.empty()) co_return;
  const bool firstIsInView = inView.front() == viewMap->at(sections.front());
  // A list whose first row is in view starts there. Otherwise the middle is taken: of six rows in
  // view, index 3.
  const Ref<TOCSectionRow> chosen =
      inView[firstIsInView ? 0 : runtime::RoundToInt(static_cast<double>(inView.size()) / 2)];

  // Whatever else picks a first selection meanwhile finds only the chosen row.
  setRowsInteractable(false);
  // Runs on every way out, including the early return below and the destruction of the routine
  // while it is suspended, so the rows do not stay disabled.
  const ScopeExit restore([this] { setRowsInteractable(true); });
  co_yield NextFrame();
  // The row may have gone during the frame just waited.
  if (!chosen) co_return;
  chosen->button->SetInteractable(true);
  hfi::core::input::SelectIfAllowed(runtime::EventSystem::Current(), chosen->button);
  // Keeps the other rows disabled for one more frame after the selection, before `restore` runs.
  co_yield NextFrame();
}

std::vector<Ref<TOCSectionRow>> TableOfContentsView::rowsInView() const {
  std::vector<Ref<TOCSectionRow>> rows;
  for (const Ref<TOCSection>& section : sections) {
    const Ref<TOCSectionRow>& row = viewMap->at(section);
    const Vector2 middle = RectTransform::Of(row->sceneObject())->ScreenRect().Center();
    // The row's centre decides: a row 40 high with 15 cut off at the edge counts as in view, one
    // with 25 cut off does not.
    if (sectionButtonsScrollRect->ViewRect().ContainsScreenPoint(middle)) {
      rows.push_back(row);
    }
  }
  return rows;
}

void TableOfContentsView::setRowsInteractable(bool interactable) const {
  for (const auto& [section, row] : *viewMap) {
    // The map can outlast a row, so an entry may refer to one that is gone.
    if (row) {
      row->button->SetInteractable(interactable);
    }
  }
}

}  // namespace qiv::src::menus
