#pragma once

#include <vector>

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/slider.h"
#include "runtime/ui/widgets/toggle.h"
#include "theme/kit/element.h"
#include "theme/parts/graphics.h"
#include "theme/parts/number_stepper.h"
#include "theme/parts/scroll_area.h"
#include "theme/tokens.h"

namespace theme {

template <class T>
class Widget;

using Box = Widget<Transform>;
using TextWidget = Widget<runtime::RichLabel>;
using ButtonWidget = Widget<runtime::Button>;
using ToggleWidget = Widget<runtime::Toggle>;

/// The child of a control that holds its text.
inline constexpr std::string_view kCaptionName = "Caption";

/// What a list says in place of rows.
struct ListNotices {
  Words empty = "kit.list.empty";
  std::string_view emptyIcon = "inbox";
  Words loading = "kit.list.loading";
  Words failed = "kit.list.failed";
};

/// Everything that can be put into a widget. Each call adds a last child and returns it.
class Container : public Element {
 public:
  // Arranging

  /// Its children take the full width.
  Box Column(float gap = kGap) const;
  /// Its children keep their own width and are centred in height.
  Box Row(float gap = kSmallGap) const;
  /// A row of panes that all take the full height, and the room that is left in a column.
  Box Panes(float gap = kWideGap) const;
  /// As many columns as fit, widened to fill the row.
  Box Grid(Vector2 smallestCell, float gap = kGap) const;
  /// Its children lie over each other and fill it, unless they are pinned. Give it a size.
  Box Stack() const;
  /// A column on a panel.
  Box Card() const;
  /// A row on a panel, as in a list.
  Box CardRow() const;
  /// A row that begins with a name; the control for it goes in next. `noteObject`, when given, is set to the
  /// note, for hiding it where there is nothing to choose.
  Box Setting(const Words& name, const Words& note = {}, Ref<SceneObject>* noteObject = nullptr) const;
  /// A column that begins with a small caption; a field goes in next.
  Box Labelled(const Words& name) const;
  /// Takes up the room that is left.
  Box Spacer() const;
  Box Space(float length) const;
  Box Divider() const;

  /// A column that scrolls when it has too little room.
  Widget<ScrollArea> Scroll(float gap = kGap) const;
  /// A row that does.
  Widget<ScrollArea> ScrollRow(float gap = kGap) const;
  Widget<ListView> List(const ListNotices& notices = {}) const;

  // Showing

  TextWidget Display(const Words& words = {}) const;
  TextWidget Title(const Words& words = {}) const;
  TextWidget Heading(const Words& words = {}) const;
  TextWidget Lead(const Words& words = {}) const;
  TextWidget Text(const Words& words = {}) const;
  TextWidget Strong(const Words& words = {}) const;
  TextWidget Caption(const Words& words = {}) const;
  /// For code that writes text which must never be read as markup, such as a player's name.
  Widget<runtime::PlainLabel> PlainText(TextRole role = TextRole::Body) const;

  /// A Material icon, such as "arrow_back".
  TextWidget Icon(std::string_view name, float size = 24) const;
  /// A resource, cropped to cover its box. Without a path, code sets the sprite later.
  Widget<PictureView> Picture(std::string_view path = {}) const;
  /// The same, but whole: an emblem, a token, a diagram.
  Widget<PictureView> Art(std::string_view path = {}) const;
  Widget<runtime::Image> Shape(Shade shade, float radius = 0) const;
  /// A count or a short word on a pill.
  Box Badge(const Words& words = {}, Tone tone = Tone::Accent) const;
  /// The dot that says "something new", at the top right corner.
  Widget<runtime::Image> Pip() const;
  /// Its fill amount is the progress.
  Widget<runtime::Image> Progress(float amount = 0) const;
  Widget<SpinnerView> Spinner(float size = 32) const;

  // Pressing

  /// One to a screen.
  ButtonWidget Primary(const Words& words = {}) const;
  ButtonWidget Secondary(const Words& words = {}) const;
  ButtonWidget Quiet(const Words& words = {}) const;
  ButtonWidget Danger(const Words& words = {}) const;
  ButtonWidget IconButton(std::string_view icon) const;
  /// A `Card` that can be pressed.
  ButtonWidget CardButton() const;
  /// A `CardRow` that can be pressed.
  ButtonWidget RowButton() const;
  /// For a choice that code keeps track of: see `ChosenWhen` and `ChosenWhileDisabled`.
  ButtonWidget PillButton(const Words& words = {}) const;

  // Choosing

  /// Given no words of their own, these two stand beside the words of the row that they are put in, such as a
  /// `Setting`: the pointer anywhere on that row works them, but for its other controls.
  ToggleWidget Checkbox(const Words& words = {}) const;
  ToggleWidget Switch(const Words& words = {}) const;
  /// These five join the nearest box around them that is `Exclusive`.
  ToggleWidget Radio(const Words& words = {}) const;
  ToggleWidget Pill(const Words& words = {}) const;
  ToggleWidget Tab(const Words& words = {}) const;
  ToggleWidget CardToggle() const;
  ToggleWidget RowToggle() const;

  Widget<NumberStepper> Stepper(int min, int max) const;
  Widget<runtime::Slider> Slider(float min = 0, float max = 1) const;
  Widget<runtime::Dropdown> Dropdown(std::vector<std::string> optionKeys = {}) const;

  // Typing

  /// `Kind` is for behaviour that needs a field of its own class.
  template <std::derived_from<runtime::InputField> Kind = runtime::PlainInputField>
  Widget<Kind> Field(const Words& hint = {}) const {
    Kind& field = beginField(hint).AddComponent<Kind>();
    finishField(field, hint);
    return Widget<Kind>(field);
  }
  /// A field for a whole number, which a pad can step within the range. It takes any typing: give it
  /// validators for what may be typed.
  Widget<runtime::PlainInputField> NumberField(const Words& hint, int min, int max) const;
  Widget<runtime::PlainInputField> PasswordField(const Words& hint = {}) const;
  Widget<runtime::PlainInputField> TextArea(const Words& hint = {}, int lines = 4) const;

 protected:
  using Element::Element;

 private:
  SceneObject& beginField(const Words& hint) const;
  static void finishField(runtime::InputField& field, const Words& hint);
};

}  // namespace theme
