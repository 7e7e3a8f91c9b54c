/*
 * Builds the three controls with which a match's options are edited: a switch, a dropdown and a
 * row of picks. Each private builder lays out a control, adds its renderer component and stores
 * the child widgets in it, with changes routed back to that same renderer. The public functions
 * turn a builder into a template and return the renderer found on it.
 */
#include "lobby/screens/option_controls.h"

#include "runtime/audio/standard_sounds.h"
#include "runtime/scene/templates.h"
#include "shell/screens/tooltip.h"
#include "theme/kit.h"
#include "theme/kit/making.h"

namespace lobby {

namespace {

using namespace ldg::ui::match;
using namespace theme;
using boardgames::MaxChoiceToggle;

// The number of pick tiles made in advance, and so the most options that one multiple choice can
// show.
constexpr int kPickCount = 8;
constexpr float kChoiceWidth = 210;

SceneObject& BuildToggle(SceneObject& parent) {
  const Box row = Box(parent).Row().Named("Toggle");
  auto& renderer = row.Add<MatchConfigToggleRenderer>();
  renderer.label = row.Text().Grow();
  renderer.toggle =
      row.Switch().Named("Switch").OnChange(renderer, &MatchConfigToggleRenderer::Event_ToggleValueChanged);
  return row;
}

SceneObject& BuildChoice(SceneObject& parent) {
  const Box row = Box(parent).Row().Named("Choice");
  auto& renderer = row.Add<MatchConfigStringChoiceRenderer>();
  renderer.tooltipTemplate = shell::TooltipTemplate();
  renderer.label = row.Text().Named("Label").Grow();
  renderer.dropdown = row.Dropdown()
                          .Named("Dropdown")
                          .Width(kChoiceWidth)
                          .OnChange(renderer, &MatchConfigStringChoiceRenderer::Event_DropdownValueChanged);
  return row;
}

Widget<MaxChoiceToggle> AddPick(Box row, int index) {
  const Box tile = row.Stack().Named("Pick" + std::to_string(index)).Size(kTarget, kTarget);
  // The second pair of tones belongs to the chosen state. The look has to exist before the
  // control, which is built on it, and WhileOn then ties the chosen state to the toggle being on.
  ControlLook& look =
      making::AddLook(tile, kControlRadius, {Tone::Raised, Tone::Line}, {{Tone::Bad, 0.6F}, Tone::Bad});
  const auto pick = making::AddControl<MaxChoiceToggle>(look);
  look.SetChoice(ControlLook::Choice::WhileOn);
  return pick.Sound(runtime::Sounds::kTick);
}

SceneObject& BuildMultiChoice(SceneObject& parent) {
  const Box column = Box(parent).Column(kSmallGap).Named("MultiChoice").Pad({.top = kSmallGap});
  auto& renderer = column.Add<MatchConfigMultiStringChoiceRenderer>();
  renderer.label = column.Text();
  const Box picks = column.Row(3);
  // Toggles and icons are pushed together, so the same index in both lists means the same tile,
  // from "Pick0" to "Pick7".
  for (int index = 0; index < kPickCount; ++index) {
    const auto pick = AddPick(picks, index);
    renderer.toggles.push_back(
        pick.OnChange(renderer, &MatchConfigMultiStringChoiceRenderer::Event_ToggleValueChanged));
    // The icon fills its tile apart from a margin of 6 on every side.
    renderer.iconImages.push_back(pick.Art().Stretch(runtime::RectOffset::All(6)));
  }
  renderer.summary = column.Caption().Tinted(Tone::Muted);
  return column;
}

}  // namespace

// The lookup's result is dereferenced unchecked, so the builder must add this renderer to the very
// object that it returns. The same holds for the two functions below.
MatchConfigToggleRenderer& ToggleTemplate() {
  return *runtime::TemplateOf(BuildToggle).GetComponent<MatchConfigToggleRenderer>();
}

MatchConfigStringChoiceRenderer& ChoiceTemplate() {
  return *runtime::TemplateOf(BuildChoice).GetComponent<MatchConfigStringChoiceRenderer>();
}

MatchConfigMultiStringChoiceRenderer& MultiChoiceTemplate() {
  return *runtime::TemplateOf(BuildMultiChoice).GetComponent<MatchConfigMultiStringChoiceRenderer>();
}

}  // namespace lobby
