#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/pooling/wicker_view.h"

namespace runtime {
class Button;
class Label;
class ScrollView;
class Toggle;
}  // namespace runtime

namespace qiv::src::menus {

class TableOfContentsView;

/// One page of a book. While it is enabled, it is the content of the scroll view around it.
class TOCSection : public Component {
 public:
  void Init(TableOfContentsView& view);
  void MakeCurrentSection();
  void Show() { sceneObject().SetActive(true); }
  void Hide() { sceneObject().SetActive(false); }

  /// As of `Init`.
  Vector2 SizeDelta() const { return sizeDelta; }

  /// The key of its heading.
  std::string label;

 private:
  void OnEnable() override;

  Ref<TableOfContentsView> parent;
  Vector2 sizeDelta{};
};

/// The entry of one section. Its animator's "Selected" is set while that section is open.
class TOCSectionRow : public amber::WickerView {
 public:
  void Init(TOCSection& section);
  void SetCurrentSection() { data->MakeCurrentSection(); }
  void SetHighlighted();

  Ref<runtime::Label> label;
  Ref<runtime::Button> button;
  /// May be missing.
  Ref<runtime::Toggle> highlightToggle;

 private:
  Ref<TOCSection> data;
};

/// A book of sections with a row for each. It opens again at the section that was read last.
class TableOfContentsView : public amber::WickerView {
 public:
  static constexpr const char* Selected = "Selected";

  /// Makes the rows anew.
  void Init();
  /// Throws when there are no sections.
  void Show();
  void SetSection(TOCSection& section);
  const Ref<TOCSection>& CurrentSection() const { return currentSection; }

  /// Gives a pad somewhere to start: the first row if that is in view, else the middle one of those that are.
  Routine SelectCenterSection();
  /// For a change of input module, whichever way it goes.
  void Event_SelectCenterSection(bool /*isGamepad*/) { StartRoutine(SelectCenterSection()); }

  std::vector<Ref<TOCSection>> sections;
  Ref<TOCSectionRow> rowPrefab;
  Ref<SceneObject> rowContainer;
  /// Around the pages.
  Ref<runtime::ScrollView> scrollRect;
  /// Around the rows; may be missing.
  Ref<runtime::ScrollView> sectionButtonsScrollRect;

 private:
  void markRow(const Ref<TOCSection>& section, bool selected);
  std::vector<Ref<TOCSectionRow>> rowsInView() const;
  void setRowsInteractable(bool interactable) const;

  Ref<TOCSection> currentSection;
  Transient<std::map<Ref<TOCSection>, Ref<TOCSectionRow>>> viewMap;
};

}  // namespace qiv::src::menus
