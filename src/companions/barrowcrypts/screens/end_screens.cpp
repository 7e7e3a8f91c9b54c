/*
 * Builds the prompts that close a chapter or the campaign: entering the score, a bad result, a
 * completed chapter and the completed campaign. The builders lay out and wire the widgets, and the
 * behaviours receive those whose text, picture or visibility depends on the result. Score entry is
 * the most involved, since its fields vary by chapter and a pad must still find its way between
 * them. Meeples come from the helpers shared with the campaign screens, and AddEndPrompts puts all
 * four into the table.
 */
#include <fmt/format.h>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/barrowcrypts/prompts/score_prompts.h"
#include "companions/barrowcrypts/screens/look.h"
#include "companions/barrowcrypts/screens/screens.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/json/members.h"
#include "runtime/ui/widgets/input_field.h"

namespace crypts {
namespace {

using namespace theme;

/// Room for any count of the chapter, and nothing but digits.
constexpr int kCountDigits = 6;
// The largest number that fits in kCountDigits digits; the two must change together.
constexpr int kMostCount = 999'999;

/// A pad steps it from 0 to the most that its digits hold.
Widget<runtime::PlainInputField> CountField(Box parent) {
  // The range given here bounds the stepping, while the character limit and the validator below
  // restrict what is typed.
  const auto field = parent.NumberField("CRPT.score.number", 0, kMostCount);
  field->characterLimit = kCountDigits;
  // Returns the character to keep it, or U'\0' for one that is refused: '7' stays, while '-', '.'
  // and a space do not. With no sign accepted, typed text cannot become a negative count.
  field->validators.emplace_back([](const std::string& /*text*/, int /*position*/, char32_t character) {
    return character >= U'0' && character <= U'9' ? character : U'\0';
  });
  return field;
}

SceneObject& BuildScoreEntry(SceneObject& parent) {
  using Behaviour = ScoreEntryPromptBehaviour;
  auto [entry, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("CRPT.score.title"));
  const Box who = body.Row(12).Named("Player");
  const Box meeples = who.Stack().Size(64, 64);
  // The meeples share one stack and follow the colour order, so the position in playerMeeples is
  // the colour index.
  for (int index = 0; index < PieceColorCount(); ++index) {
    entry.playerMeeples.emplace_back(AddMeeple(meeples, index, 64).Object());
  }
  const Box names = who.Column(2).Grow();
  entry.playerNameLabel = names.Heading().OneLine();
  entry.playerStatusLabel = names.Strong().Tinted(Tone::Accent);

  const Box artifacts = body.Card().Named("Artifacts");
  const Box row = artifacts.Row(8);
  row.Strong("CRPT.score.artifacts").Grow();
  const ButtonWidget choose = row.Secondary("CRPT.score.choose")
                                  .WithIcon("diamond")
                                  .Named("ChooseArtifacts")
                                  .OnClick(entry, &Behaviour::Event_ArtifactsClicked);
  const Box icons = artifacts.Row(6).Named("Chosen");
  // Each artifact in the campaign's content gets a hidden icon stored with its ID, so the chosen
  // ones can be found by ID and not by position.
  for (const ArtifactDefinition& artifact : CampaignContent().artifacts) {
    entry.artifactIcons.push_back(
        {artifact.artifactID, icons.Art(ArtPath(artifact.imageName)).Size(44, 44).Hidden().Object()});
  }
  // Two captions for the same place, one for when artifacts are required and one for when they are
  // optional. Both are handed over so that the behaviour can pick.
  entry.artifactScoreReminder = artifacts.Caption("CRPT.score.artifacts.required").Tinted(Tone::Bad).Object();
  entry.artifactScoreReminderOptional =
      artifacts.Caption("CRPT.score.artifacts.optional").Tinted(Tone::Muted).Object();

  const Box fields = body.Grid({220, 80}, 12).Named("Objectives");
  // Naming std::pair in the first entry fixes the element type, which lets the other entries be
  // plain braces.
  for (const auto& [objective, key] : {std::pair(BonusObjective::SecretTomes, "CRPT.score.tomes"),
                                       {BonusObjective::Gems, "CRPT.score.gems"},
                                       {BonusObjective::HealthRemaining, "CRPT.score.health"}}) {
    const Box labelled = fields.Labelled(key).Named(fmt::format("Objective{}", static_cast<int>(objective)));
    const auto field = CountField(labelled).Named(runtime::JsonForm<BonusObjective>::ToKey(objective));
    // The labelled box is stored beside its field, so a chapter that does not use an objective can
    // hide the label along with the input.
    entry.bonusObjectiveFields.push_back({objective, labelled.Object(), field});
  }
  entry.totalScore = CountField(body.Labelled("CRPT.score.total")).Named("Total");
  // The counts stand at the left under the artifacts' button at the right, where the searches between that
  // button and the total passed them by. Of those that the chapter shows, Down takes the first and Up the
  // last.
  using hfi::core::input::AdvancedSelectableNavigation;
  hfi::core::input::Selectables counts;
  for (const Behaviour::BonusObjectiveField& field : entry.bonusObjectiveFields) {
    counts.emplace_back(field.inputField);
  }
  // With tomes, gems and health in that order, Down from the artifacts' button tries tomes, gems,
  // health, then the total; Up from the total tries health, gems, tomes, then the button. The last
  // entry of each list matters when the chapter shows no counts: button and total then lead
  // straight to each other.
  hfi::core::input::Selectables down = counts;
  down.emplace_back(entry.totalScore);
  hfi::core::input::Selectables up(counts.rbegin(), counts.rend());
  up.emplace_back(choose);
  choose.Add<AdvancedSelectableNavigation>().NavigateDown.TargetSelectables = down;
  entry.totalScore->sceneObject()
      .GetOrAddComponent<AdvancedSelectableNavigation>()
      .NavigateUp.TargetSelectables = up;
  hfi::core::input::LeadUpTo(counts, {choose});
  entry.continueButton =
      body.Buttons().Primary("CRPT.continue").Large().OnClick(entry, &Behaviour::Event_Continue);
  return body.Root().Object();
}

// Picture and lead text are left blank because they depend on how the chapter was lost. Restart is
// the main button and holds the starting focus; the menu is secondary.
SceneObject& BuildBadResult(SceneObject& parent) {
  using Behaviour = BadResultPromptBehaviour;
  auto [result, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("CRPT.badresult.title"));
  result.illustration = body.Art().Height(200);
  result.bodyText = body.Lead();
  body.Text("CRPT.badresult.body").Tinted(Tone::Muted);
  body.Buttons().Secondary("CRPT.result.menu").OnClick(result, &Behaviour::Event_Menu);
  const ButtonWidget again =
      body.Buttons().Primary("CRPT.result.restart").Large().OnClick(result, &Behaviour::Event_Restart);
  body.StartAt(again);
  return body.Root().Object();
}

SceneObject& BuildChapterComplete(SceneObject& parent) {
  using Behaviour = ChapterCompletePromptBehaviour;
  auto [result, body] = companions::Prompt<Behaviour>(parent, StepPage());
  // The grade, its picture and what it means stand on one middle line.
  result.titleText = body.Display().Centered();
  result.illustration = body.Art().Height(200);
  result.bodyText = body.Lead().Centered();
  body.Buttons().Quiet("CRPT.result.restart").OnClick(result, &Behaviour::Event_Restart);
  // The behaviour gets the objects of the menu, next and complete buttons, so it can show or hide
  // them. Restart is not handed over and stays as built.
  result.menuButton =
      body.Buttons().Secondary("CRPT.result.menu").OnClick(result, &Behaviour::Event_Menu).Object();
  const ButtonWidget next =
      body.Buttons().Primary("CRPT.result.next").Large().OnClick(result, &Behaviour::Event_Continue);
  result.nextChapterButton = next.Object();
  // The last chapter has no next: there, completing the campaign is the way on, in the main button's place.
  const ButtonWidget complete = body.Buttons()
                                    .Primary("CRPT.result.completecampaign")
                                    .Large()
                                    .OnClick(result, &Behaviour::Event_CompleteCampaign)
                                    .Hidden();
  result.completeButton = complete.Object();
  // Next is offered first and complete second, so the focus falls to complete when next is hidden
  // after the last chapter.
  body.StartAt(next);
  body.StartAt(complete);
  return body.Root().Object();
}

SceneObject& BuildCampaignComplete(SceneObject& parent) {
  using Behaviour = CampaignCompletePromptBehaviour;
  auto [result, body] = companions::Prompt<Behaviour>(parent, StepPage());
  body.Art(ArtPath("campaign_end")).Height(220);
  result.titleText = body.Display().Centered();
  body.Lead("CRPT.campaigncomplete.body").Centered();
  const ButtonWidget ok =
      body.Buttons().Primary("CRPT.continue").Large().OnClick(result, &Behaviour::Event_Continue);
  // The back key presses the only button, so both ways of leaving run Event_Continue.
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

}  // namespace

// Each of these prompts has its own type, so none needs a name to tell it apart.
void AddEndPrompts(shell::PromptTable& table) {
  table.Add<ScoreEntryPrompt>(BuildScoreEntry)
      .Add<BadResultPrompt>(BuildBadResult)
      .Add<ChapterCompletePrompt>(BuildChapterComplete)
      .Add<CampaignCompletePrompt>(BuildCampaignComplete);
}

}  // namespace crypts
