/*
 * Builds the widget trees of the companion's menu prompts, from the landing to its error notices,
 * and enters each builder in the prompt table under the prompt type it serves. A builder gets a
 * behaviour and a body from its frame, hangs widgets on the body, binds their clicks to the
 * behaviour's Event_ methods and stores in the behaviour's fields what it must reach later. The
 * two lists work at one remove: their rows are built once as templates, and an instantiator
 * holding the template is handed to the behaviour.
 */
#include "companions/tamarind/prompts/behaviours.h"
#include "companions/tamarind/prompts/campaign_behaviours.h"
#include "companions/tamarind/prompts/landing_behaviours.h"
#include "companions/tamarind/screens/look.h"
#include "companions/tamarind/screens/screens.h"
#include "data/subscriptions/subscription_provider.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/audio/standard_sounds.h"
#include "shell/prompts/data_labels.h"
#include "shell/screens/tooltip.h"

namespace tamarind {
namespace {

using namespace theme;
using hfi::core::data::composition::subscription::SubscriptionProvider;

// Kept equal to kSheetRows of the scoring screens, also 6: a higher number here would offer more
// players than the score sheet has rows.
constexpr int kMostPlayers = 6;

// BuildLanding lays out the common parts with this companion's look and returns its back button,
// tools and menu, so that only the entries and their handlers are added here.
SceneObject& BuildLandingScreen(SceneObject& parent) {
  using Behaviour = TMDLandingPromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Bare());
  const companions::Landing landing = companions::BuildLanding(body, kLook);
  landing.back.OnClick(prompt, &Behaviour::Event_Back);
  shell::AddTooltip(landing.tools.IconButton("info").Named("Info").OnClick(prompt, &Behaviour::Event_Info),
                    "companions.website");
  // Play is both the primary entry and the place where keys and pad start.
  body.StartAt(landing.menu.Primary("TMD.landing.play")
                   .WithIcon("auto_stories")
                   .Large()
                   .OnClick(prompt, &Behaviour::Event_Play));
  landing.menu.Secondary("TMD.landing.score").WithIcon("scoreboard").OnClick(prompt, &Behaviour::Event_Score);
  landing.menu.Secondary("TMD.landing.aces").WithIcon("grid_on").OnClick(prompt, &Behaviour::Event_Aces);
  landing.menu.Secondary("TMD.landing.roster").WithIcon("groups").OnClick(prompt, &Behaviour::Event_Roster);
  return body.Root().Object();
}

// Offers three ways on. The selection starts on the existing game, so that confirming without
// moving goes on with it rather than starting a new one.
SceneObject& BuildContinueScoring(SceneObject& parent) {
  using Behaviour = TMDContinueScoringPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.continuescoring.title"));
  body.Text("TMD.continuescoring.body");
  body.CancelButton("generic.back").OnClick(prompt, &Behaviour::Event_Back);
  body.Buttons().Secondary("TMD.continuescoring.new").OnClick(prompt, &Behaviour::Event_NewGame);
  body.StartAt(
      body.Buttons().Primary("TMD.continuescoring.existing").OnClick(prompt, &Behaviour::Event_ExistingGame));
  return body.Root().Object();
}

SceneObject& BuildNumPlayers(SceneObject& parent) {
  using Behaviour = TMDNumPlayersPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.numplayers.title"));
  body.Text("TMD.numplayers.body");
  const Box row = body.Row(kSmallGap).Centered();
  // Starts at 1, since 0 is what the back button sends.
  for (int players = 1; players <= kMostPlayers; ++players) {
    // The figure itself is the label, hence Literal where other buttons pass a text key. The name
    // follows the number, so the third button shows 3, is named Players3 and sends 3.
    row.Secondary(Literal(std::to_string(players)))
        .Named("Players" + std::to_string(players))
        .Width(64)
        .OnClick(prompt, &Behaviour::Event_Resolve, players);
  }
  // Back goes through the same handler as the numbers and is told apart only by its 0, which no
  // numbered button sends.
  body.CancelButton("generic.back").OnClick(prompt, &Behaviour::Event_Resolve, 0);
  return body.Root().Object();
}

// The template of one saved campaign. Nothing of the campaign is filled in here: the label and the
// badge are only handed to the components that render them.
SceneObject& BuildSaveRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Save");
  auto& view = row.Add<TMDListRow>();
  row.Add<SubscriptionProvider>();
  row.OnClick(view, &TMDListRow::Event_Press);
  row.Icon("bookmark");
  auto& name = row.Add<shell::NameLabel>();
  name.label = row.Strong().OneLine().Grow();
  auto& complete = row.Add<TMDCampaignCompleteDataRenderer>();
  // Hidden from the start, so that a row shows the badge only once something reveals it.
  complete.completionBadge = row.Badge("TMD.saveselect.complete", Tone::Good).Hidden();
  row.Icon("chevron_right");
  return row;
}

SceneObject& BuildSaveSelect(SceneObject& parent) {
  // Made first: the prompt's template must be the last thing built here.
  SceneObject& rowTemplate = runtime::TemplateOf(BuildSaveRow);
  using Behaviour = TMDSaveSelectPromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Page("TMD.saveselect.title"));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  body.Text("TMD.saveselect.body").Tinted(Tone::Muted);
  auto& list = body.List({.empty = "TMD.saveselect.none", .emptyIcon = "bookmark"})
                   .Named("Saves")
                   .Content()
                   .Add<ChildTemplateInstantiator>();
  // Ties the list to its row: the instantiator gets the template here, and the behaviour gets the
  // instantiator on the next line.
  list.childTemplate = rowTemplate;
  prompt.providerInstantiator = list;
  const ButtonWidget newSave =
      body.Buttons().Primary("TMD.saveselect.new").WithIcon("add").OnClick(prompt, &Behaviour::Event_NewSave);
  prompt.newSaveButton = newSave;
  // While there is no campaign yet; the behaviour puts the first campaign before it.
  body.StartAt(newSave);
  return body.Root().Object();
}

SceneObject& BuildNewSave(SceneObject& parent) {
  using Behaviour = TMDNewSavePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.newsave.title"));
  body.Text("TMD.newsave.body");
  // Submitting from the field calls the same handler as the Start button, so both ways of
  // finishing take one path.
  prompt.input = body.Field("TMD.newsave.hint").Named("Name").OnSubmit(prompt, &Behaviour::Event_Resolve);
  // Held in a variable because the field's navigation below names it as the second target, after
  // Start.
  const ButtonWidget cancel = body.CancelButton().OnClick(prompt, &Behaviour::Event_Cancel);
  const ButtonWidget start =
      body.Buttons().Primary("TMD.newsave.start").Named("Start").OnClick(prompt, &Behaviour::Event_Resolve);
  prompt.submitButton = start;
  // Down from the name leads to Start, or to Cancel while Start waits for a name, rather than always to
  // Cancel straight below it, which would throw the name away.
  prompt.input->sceneObject()
      .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>()
      .NavigateDown.TargetSelectables = {start, cancel};
  return body.Root().Object();
}

// The template of one player. Unlike a saved campaign's row it can stay chosen, so the view is
// given an animator.
SceneObject& BuildPlayerRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Player");
  auto& view = row.Add<TMDListRow>();
  row.Add<SubscriptionProvider>();
  view.animator = row.Animated();
  // The flag name Selected must match the one on the check mark below, as both follow the same
  // animator flag: the row's chosen look and its mark change together.
  row.ChosenWhen("Selected").OnClick(view, &TMDListRow::Event_Press);
  row.Icon("person");
  auto& name = row.Add<shell::NameLabel>();
  name.label = row.Strong().OneLine().Grow();
  row.Icon("check_circle").ShownWhen("Selected").Tinted(Tone::Accent);
  return row;
}

SceneObject& BuildPlayerSelect(SceneObject& parent) {
  // Made first: the prompt's template must be the last thing built here.
  SceneObject& rowTemplate = runtime::TemplateOf(BuildPlayerRow);
  using Behaviour = TMDPlayerSelectPromptBehaviour;
  // The popup has no fixed title. Its title label goes to the behaviour as headerText, which can
  // then word it for the occasion.
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  prompt.headerText = body.TitleLabel();
  const Box add = body.Row();
  // Submitting here adds the typed player, as the button beside it does. Only Choose, at the foot,
  // resolves the prompt.
  prompt.playerNameInput = add.Field("TMD.playerselect.hint")
                               .Named("NewPlayer")
                               .Grow()
                               .OnSubmit(prompt, &Behaviour::Event_AddPlayer);
  prompt.addPlayerButton = add.Secondary("TMD.playerselect.add")
                               .WithIcon("person_add")
                               .OnClick(prompt, &Behaviour::Event_AddPlayer);
  const Box list = body.Scroll(kSmallGap).Content().MinHeight(120);
  // The rows have a column of their own beside the notice below, not around it, so that filling
  // the list leaves the notice in place.
  auto& rows = list.Column(kSmallGap).Named("Players").Refillable().Add<ChildTemplateInstantiator>();
  rows.childTemplate = rowTemplate;
  prompt.providerInstantiator = rows;
  // While there is nobody to choose, the list says how to add somebody rather than standing blank.
  const Box none = list.Column(kSmallGap).Named("NoPlayers").Centered();
  none.Icon("person_add", 32).Tinted(Tone::Muted);
  none.Text("TMD.playerselect.none").Tinted(Tone::Muted).Centered();
  // The whole column is handed over, so that its icon and text show and hide as one.
  prompt.emptyNotice = none.Object();
  body.CancelButton("generic.back").OnClick(prompt, &Behaviour::Event_Back);
  prompt.submitButton = body.Buttons()
                            .Primary("TMD.playerselect.choose")
                            .Named("Choose")
                            .OnClick(prompt, &Behaviour::Event_Resolve);
  return body.Root().Object();
}

/// The notices of the companion: a name that cannot be taken, no games yet, a damaged campaign.
SceneObject& BuildError(SceneObject& parent) {
  // A general behaviour serves here, as there is nothing to do but dismiss. Title and message
  // reach the popup through the name and description labels, which are given the popup's own text
  // widgets.
  auto [prompt, body] = shell::Prompt<DismissablePromptBehaviour>(parent, Popup());
  body.ProvideData();
  auto& name = body.Root().Add<shell::NameLabel>();
  name.label = body.TitleLabel();
  // Before the title, as the app's own error notices have it, rather than on a row of its own.
  body.Header().Gap(12).Icon("error_outline", 28).Tinted(Tone::Bad).Object().SetAsFirstSibling();
  body.Root().Add<shell::DescriptionLabel>().label = body.Lead().Named("Message");
  // The back key presses OK, so both ways out end in the same Event_Dismiss.
  body.PressedByBackKey(body.Buttons().Primary("generic.ok"))
      .OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss);
  return body.Root().Object();
}

}  // namespace

// Builders are passed uncalled. The last entry needs its TMDError tag because other prompts share
// the type FlavoredDismissablePrompt, such as the certificate, and only the tag tells them apart.
void AddLandingPrompts(shell::PromptTable& table) {
  table.Add<TMDLandingPrompt>(BuildLandingScreen)
      .Add<TMDContinueScoringPrompt>(BuildContinueScoring)
      .Add<TMDNumPlayersPrompt>(BuildNumPlayers)
      .Add<TMDSaveSelectPrompt>(BuildSaveSelect)
      .Add<TMDNewSavePrompt>(BuildNewSave)
      .Add<TMDPlayerSelectPrompt>(BuildPlayerSelect)
      .Add<FlavoredDismissablePrompt>(BuildError, {"TMDError"});
}

}  // namespace tamarind
