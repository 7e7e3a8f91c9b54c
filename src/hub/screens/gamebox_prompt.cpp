/*
 * Builds the card for the selected box, and the title parts that other screens can use too. The
 * title parts show what a subscription provider above them holds, so the card is built beneath a
 * root that has one. The cross and the back key both end at the same close button, and the
 * navigation bar's tabs are rewired to lead up to the card's action button.
 */
#include "hub/screens/gamebox_prompt.h"

#include "hub/gamebox/action_renderer.h"
#include "hub/gamebox/gamebox.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/audio/standard_sounds.h"
#include "shell/screens/back_key.h"
#include "shell/screens/tooltip.h"
#include "shell/vocabulary.h"

namespace hub {

using namespace ldg::ui::gamebox;
using namespace theme;

// The renderer sits on the label's own object and is handed that label to write to. The label is
// returned so that callers can style it further.
TextWidget AddTitleName(TextWidget label) {
  label.Add<CatalogGameboxNameRenderer>().nameText = label;
  return label.OneLine();
}

void AddTitleIcon(Box row, float size) {
  const auto icon = row.Picture().Size(size, size).Rounded(kControlRadius);
  icon.Add<CatalogGameboxIconRenderer>().icon = icon;
}

TextWidget AddTitleDescription(Box column) {
  const TextWidget description = column.Text().Named("Description");
  description.Add<CatalogGameboxDescriptionRenderer>().descriptionText = description;
  return description;
}

ButtonWidget AddTitleAction(Box row) {
  const TextWidget price = row.Heading().Named("Price").Tinted(Tone::Accent);
  price.Add<CatalogGameboxPriceRenderer>().priceText = price;
  // The fixed width keeps the button from changing size when its caption is replaced.
  const ButtonWidget button = row.Primary().Named("Action").Width(168);
  auto& action = button.Add<CatalogGameboxActionRenderer>();
  action.buttonText = button.CaptionLabel();
  return button.OnClick(action, &CatalogGameboxActionRenderer::Event_DoAction);
}

SceneObject& BuildGameboxPrompt(Box stage, SceneObject& navigation) {
  const Frame frame(stage, "GameboxPrompt", Bare());
  const Box root = frame.Root();
  root.Object().SetTag(Finder::TAG);
  auto& prompt = root.Add<CatalogGameboxPrompt>();
  prompt.catalogGameProvider = root.Add<SubscriptionProvider>();
  prompt.animator = frame.Animator();

  // Pinned to the middle of the right edge, so the negative offset moves the card inwards by two
  // page margins: a margin of 24 would give 48.
  const Box card = frame.Card().Pin(Anchor::MiddleRight, {-2 * kPageMargin, 0}).Width(480).Pad(kWideGap + 4);
  card.Rounded(16).Shadowed({.color = Color::Black().WithAlpha(0.6F), .blur = 56});
  const Box header = card.Gap(20).Row(kGap);
  AddTitleIcon(header, 64);
  AddTitleName(header.Title().Grow()).ShrinksTo(22);
  const ButtonWidget close = header.IconButton("close").Named("Close").Sound(runtime::Sounds::kBack);
  close.OnClick(prompt, &CatalogGameboxPrompt::Event_HidePrompt);
  shell::AddTooltip(close, "generic.close");
  card.Divider();
  AddTitleDescription(card).MaxLines(8);
  const ButtonWidget action = AddTitleAction(card.Row(kGap).Align(Anchor::MiddleRight));

  // The prompt never switches off, so what takes the keys is an object of its own.
  const Box keys = frame.Stack().Named("Keys").ShownWhen("Visible").Hidden();
  // Starts hidden with its object and goes by the animator's Visible state, so that Cancel presses
  // the close button only while the card is up.
  auto& back = keys.Add<shell::BackKey>();
  back.button = close;
  auto& context = keys.Add<hfi::core::input::context::CreateMultiHeirarchyInputContext>();
  // The bar is listed beside the card so that the keys can move between the two while the card
  // shows. They start on the action button.
  context.hierarchyParents = {card.Object().transform(), navigation.transform()};
  context.initialSelectionPriority = {action};
  context.inputActions.emplace_back("Cancel").Action->Bind(back, &shell::BackKey::Press);

  // Up from any tab of the bar leads to the box's button, the card's lowest control, rather than over it to
  // the cross or nowhere; Left from the card has nothing beside it, where the search slid down to the bar.
  using hfi::core::input::AdvancedSelectableNavigation;
  // Tabs that are switched off are included, but only those that exist by now, so the bar must be
  // complete before this builder runs.
  for (const Ref<runtime::Selectable>& tab :
       navigation.GetComponentsInChildren<runtime::Selectable>(Inactive::Include)) {
    auto& up = tab->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateUp;
    up.Replaced.push_back(close);
    up.Replacements.push_back(action);
    up.TargetsBeyondTheSearch.push_back(action);
  }
  // A further control on the card would need the same setting, or Left would slide from it down to
  // the bar.
  for (runtime::Button& control : {std::ref(*close), std::ref(*action)}) {
    control.sceneObject()
        .GetOrAddComponent<AdvancedSelectableNavigation>()
        .NavigateLeft.FallbackToAutomaticSearchBehaviour = false;
  }
  return root;
}

}  // namespace hub
