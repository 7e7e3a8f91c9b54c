#include <fmt/format.h>

#include <limits>

#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/prompts/behaviours.h"
#include "companions/tamarind/prompts/campaign_behaviours.h"
#include "companions/tamarind/prompts/score_behaviours.h"
#include "companions/tamarind/scoring/categories.h"
#include "companions/tamarind/scoring/score_sheet.h"
#include "companions/tamarind/screens/screens.h"
#include "data/subscriptions/subscription_provider.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clips.h"
#include "runtime/ui/ui_clips.h"
#include "runtime/ui/widgets/input_field.h"
#include "shell/prompts/data_labels.h"

namespace tamarind {
namespace {

using namespace theme;
using namespace runtime::clips;
using hfi::core::input::LeadDownTo;
using runtime::Animate;

/// As many rows as a standalone game can have players.
constexpr int kSheetRows = 6;
constexpr float kNameWidth = 140;
constexpr float kCellWidth = 84;
constexpr float kPageCountWidth = 160;
constexpr const char* kCategoryKeys[] = {
    "TMD.category.endofyear4", "TMD.category.horseshoes", "TMD.category.buildings", "TMD.category.tombstones",
    "TMD.category.aces",       "TMD.category.mining",     "TMD.category.partners"};
constexpr const char* kCategoryIcons[] = {"history", "layers", "grid_view", "stars",
                                          "style",   "memory", "group"};

/// A row's padding, which the head of the sheet keeps at its sides too, so that each value stands under its
/// column.
constexpr float kRowPad = 6;

/// The columns of a score sheet share the width of the screen, each at least as wide as its figures need.
TextWidget Cell(Box row) { return row.Strong().Width(kCellWidth).Grow().OneLine().Centered(); }

/// The figures of a row, in the order of the sheet's headings, for a row of the sheet or of a finished game.
template <typename Entry>
void AddScoreCells(Box line, Entry& entry) {
  entry.endOfYear4Text = Cell(line);
  entry.horseshoesText = Cell(line);
  entry.buildingsText = Cell(line);
  entry.tombstonesText = Cell(line);
  entry.acesText = Cell(line);
  entry.miningText = Cell(line);
  entry.partnersText = Cell(line);
  entry.totalScoreText = Cell(line).Tinted(Tone::Accent);
}

constexpr int kMostPoints = std::numeric_limits<int>::max();

/// A score field that takes digits only, with a minus sign in front. Points may fall below nothing, but only
/// as far as typing takes them: a pad steps from 0 up, so that a slip of its Down on an empty field does not
/// enter a score of -1.
Widget<runtime::PlainInputField> ScoreField(Box parent) {
  const auto field = parent.NumberField("TMD.score.hint", 0, kMostPoints);
  field->validators.emplace_back([](const std::string& text, int position, char32_t character) -> char32_t {
    if (character >= U'0' && character <= U'9') return position == 0 && text.starts_with('-') ? 0 : character;
    return character == U'-' && position == 0 && !text.starts_with('-') ? character : 0;
  });
  return field;
}

/// A popup's Confirm, at its bottom right, where Down from its fields leads although it lies to one side.
template <class Body, class Behaviour, class Handler>
ButtonWidget ConfirmButton(const Body& body, Behaviour& prompt, Handler confirm) {
  return body.Buttons().Primary("TMD.score.confirm").Named("Confirm").OnClick(prompt, confirm);
}

SceneObject& BuildScoreEntry(SceneObject& parent) {
  using Behaviour = TMDScoreEntryPromptBehaviour;
  auto [sheet, body] = companions::Prompt<Behaviour>(parent, Page("TMD.scoreentry.title"));
  const ButtonWidget back = body.BackButton().OnClick(sheet, &Behaviour::Event_Back);
  sheet.backButton = back.Object();
  const Box columns = body.Scroll(kSmallGap).Content();

  hfi::core::input::Selectables categoryButtons;
  hfi::core::input::Selectables enterButtons;
  hfi::core::input::Selectables chooseButtons;
  const Box head = columns.Row(kSmallGap).Named("Categories").Pad(kRowPad, 0);
  head.Caption("TMD.scoreentry.player").Width(kNameWidth).Grow();
  for (int index = 0; index < kCategoryCount; ++index) {
    const auto category = TMDScoringCategories(index);
    const Box cell = head.Column(4).Width(kCellWidth).Grow().Named(CategoryName(category));
    cell.Icon(kCategoryIcons[index]).Tinted(Tone::Accent);
    // On one line, so that every column's buttons sit at the same height.
    cell.Caption(kCategoryKeys[index]).OneLine().ShrinksTo(10).Centered();
    Behaviour::CategoryButtons buttons{.category = category};
    // The buttons keep their room while neither shows, as on a campaign's sheet before a category is in, so
    // that the headings of the columns still stand in one line.
    const Box slot = cell.Column(0).MinHeight(kTarget);
    for (const bool edit : {false, true}) {
      const ButtonWidget button =
          slot.PillButton(edit ? "TMD.scoreentry.edit" : "TMD.scoreentry.enter")
              .Named(fmt::format("{}{}", edit ? "Edit" : "Enter", CategoryName(category)));
      auto& binding = button.Add<TMDScoringCategoryButton>();
      binding.scoringCategory = category;
      binding.isEditMode = edit;
      binding.onClickEvents.Bind(sheet, &Behaviour::Event_ScoreCategory);
      button.OnClick(binding, &TMDScoringCategoryButton::Event_OnClick);
      (edit ? buttons.editButton : buttons.enterButton) = button.Object();
      categoryButtons.emplace_back(button);
      if (!edit) enterButtons.emplace_back(button);
    }
    sheet.scoringCategoryButtons.push_back(buttons);
  }
  head.Caption("TMD.scoreentry.total").Width(kCellWidth).Grow().Centered();

  for (int row = 0; row < kSheetRows; ++row) {
    const Box line = columns.Row(kSmallGap)
                         .Named(fmt::format("Row{}", row))
                         .Backed({Tone::Panel, 0.8F})
                         .Rounded()
                         .Pad(kRowPad);
    auto& entry = line.Add<TMDPlayerScoreEntry>();
    const Box name = line.Row(4).Width(kNameWidth).Grow();
    entry.nameText = name.Strong().OneLine().Grow();
    const ButtonWidget choose = name.IconButton("person_search")
                                    .Named(fmt::format("ChoosePlayer{}", row))
                                    .OnClick(sheet, &Behaviour::Event_AddPlayer, row);
    entry.playerName = choose.Object();
    chooseButtons.emplace_back(choose);
    AddScoreCells(line, entry);
    sheet.playerScoreEntries.push_back(entry);
  }
  const ButtonWidget finish = body.Buttons()
                                  .Primary("TMD.scoreentry.finish")
                                  .Named("Finish")
                                  .WithIcon("flag")
                                  .OnClick(sheet, &Behaviour::Event_Forward);
  sheet.forwardButton = finish;
  // On the first category still to enter, rather than on the arrow back, and on Finish once all are in. A
  // category entered hides its Enter, which hands the keys and the pad on to the next.
  for (const Ref<runtime::Selectable>& enter : enterButtons)
    body.StartAt(enter);
  body.StartAt(finish);
  // Down leads from the categories to the first player's name, and from the names to Finish: both lie to one
  // side below, where a search straight down misses them.
  LeadDownTo(categoryButtons, {chooseButtons.front(), finish});
  LeadDownTo(chooseButtons, {finish});
  return body.Root().Object();
}

template <class Behaviour>
auto CategoryFrame(SceneObject& parent, const char* titleKey, const char* bodyKey) {
  auto built = shell::Prompt<Behaviour>(parent, Popup(titleKey));
  built.behaviour.playerNameText = built.body.Heading().Tinted(Tone::Accent);
  built.body.Text(bodyKey).Tinted(Tone::Muted);
  return built;
}

template <class Behaviour>
SceneObject& BuildNumberCategory(SceneObject& parent, const char* titleKey, const char* bodyKey) {
  auto [prompt, body] = CategoryFrame<Behaviour>(parent, titleKey, bodyKey);
  prompt.input = ScoreField(body).Named("Value").OnSubmit(prompt, &Behaviour::Event_Resolve);
  prompt.confirmButton = ConfirmButton(body, prompt, &Behaviour::Event_Resolve);
  LeadDownTo({prompt.input}, {prompt.confirmButton});
  return body.Root().Object();
}

SceneObject& BuildTombstones(SceneObject& parent) {
  using Behaviour = TMDTombstonesScorePromptBehaviour;
  auto [prompt, body] =
      CategoryFrame<Behaviour>(parent, "TMD.category.tombstones", "TMD.tombstonesscore.prompt.body");
  prompt.input = ScoreField(body)
                     .Named("Value")
                     .OnChange(prompt, &Behaviour::Event_Changed)
                     .OnSubmit(prompt, &Behaviour::Event_Resolve);
  prompt.pointsText = body.Lead();
  LeadDownTo({prompt.input}, {ConfirmButton(body, prompt, &Behaviour::Event_Resolve)});
  return body.Root().Object();
}

SceneObject& BuildMining(SceneObject& parent) {
  using Behaviour = TMDMiningScorePromptBehaviour;
  auto [prompt, body] =
      CategoryFrame<Behaviour>(parent, "TMD.category.mining", "TMD.miningscore.prompt.body");
  const Box toggles = body.Row(kSmallGap).Centered().Exclusive();
  const std::array<std::pair<int, Ref<runtime::Toggle>*>, 5> values{{{0, &prompt.ZeroToggle},
                                                                     {2, &prompt.TwoToggle},
                                                                     {5, &prompt.FiveToggle},
                                                                     {10, &prompt.TenToggle},
                                                                     {15, &prompt.FifteenToggle}}};
  hfi::core::input::Selectables pills;
  for (const auto& [value, toggle] : values) {
    *toggle = toggles.Pill(Literal(std::to_string(value)))
                  .Named(fmt::format("Mining{}", value))
                  .OnChange(prompt, &Behaviour::Event_ToggleSelected, value);
    pills.emplace_back(*toggle);
  }
  LeadDownTo(pills, {ConfirmButton(body, prompt, &Behaviour::Event_Resolve)});
  return body.Root().Object();
}

SceneObject& BuildPartners(SceneObject& parent) {
  using Behaviour = TMDPartnersScorePromptBehaviour;
  auto [prompt, body] =
      CategoryFrame<Behaviour>(parent, "TMD.category.partners", "TMD.partnersscore.prompt.body");
  prompt.firstInput = ScoreField(body.Labelled("TMD.partnersscore.prompt.first")).Named("First");
  prompt.secondInput = ScoreField(body.Labelled("TMD.partnersscore.prompt.second"))
                           .Named("Second")
                           .OnSubmit(prompt, &Behaviour::Event_Resolve);
  prompt.confirmButton = ConfirmButton(body, prompt, &Behaviour::Event_Resolve);
  LeadDownTo({prompt.firstInput, prompt.secondInput}, {prompt.confirmButton});
  return body.Root().Object();
}

SceneObject& BuildAces(SceneObject& parent) {
  using Behaviour = TMDAcesScorePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.category.aces", kWidePopup));
  // Behind the whole popup, over the landing that the calculator stands on its own above, rather than as a
  // band behind the instructions and the grid.
  const Box backdrop = body.Root().Stack().Named("Backdrop").Stretch().Backed({Tone::Ground, 0.3F});
  backdrop.Object().SetAsFirstSibling();
  prompt.background = backdrop.Object();
  const ButtonWidget back = body.BackButton().OnClick(prompt, &Behaviour::Event_Resolve);
  prompt.backButton = back.Object();
  prompt.playerNameText = body.Heading().Tinted(Tone::Accent);
  body.Text("TMD.acesscore.prompt.body").Tinted(Tone::Muted);
  // In the middle of the popup, which is wider than the grid, and its rows in line with each other.
  const Box grid = body.Row(0).Centered().Column(6).Named("Grid");
  hfi::core::input::Selectables gridButtons;
  for (int row = 0; row < Behaviour::kRows; ++row) {
    const Box line = grid.Row(6).Named(fmt::format("Row{}", row));
    gridButtons.emplace_back(line.IconButton("remove")
                                 .Named(fmt::format("Remove{}", row))
                                 .OnClick(prompt, &Behaviour::Event_RemoveAce, row));
    Behaviour::AceRow cells;
    for (int column = 0; column < Behaviour::kColumns; ++column) {
      const Box cell = line.Stack().Named(fmt::format("Cell{}", column)).Size(46, 46);
      cell.Shape({Tone::Line, 0.6F}, 8);
      const Box mark = cell.Stack().Named("Ace").Hidden();
      mark.Shape(Tone::Accent, 8);
      mark.Icon("style", 26).Pin(Anchor::MiddleCenter).Tinted(Tone::Ground);
      cells.columns.emplace_back(mark.Object());
      const ButtonWidget handle = cell.IconButton("undo")
                                      .Named("TakeBack")
                                      .Hidden()
                                      .OnClick(prompt, &Behaviour::Event_RemoveAce, row);
      cells.buttons.emplace_back(handle.Object());
      gridButtons.emplace_back(handle);
    }
    prompt.acesGrid.push_back(cells);
    const ButtonWidget add = line.IconButton("add")
                                 .Named(fmt::format("Add{}", row))
                                 .OnClick(prompt, &Behaviour::Event_AddAce, row);
    // On the first row's mark to add, rather than on the cross or on taking a mark away.
    if (row == 0) body.StartAt(add);
    gridButtons.emplace_back(add);
    const Box score = line.Stack().Size(44, 40);
    prompt.rowScoreAnimators.push_back(&score.Animated());
    prompt.rowScoreTexts.push_back(score.Strong().Tinted(Tone::Accent).ShownWhen("Show"));
  }
  const Box columns = grid.Row(6).Named("ColumnScores");
  columns.Space(44 + 6);
  for (int column = 0; column < Behaviour::kScoredColumns; ++column) {
    const Box score = columns.Stack().Size(40, 28);
    prompt.columnScoreAnimators.push_back(&score.Animated());
    const TextWidget text = score.Strong().Pin(Anchor::MiddleCenter).Tinted(Tone::Accent).ShownWhen("Show");
    Animate(score).Flag("Show", {Scale(text, 1).From(1.5F).Over(0.2F)}, {});
    prompt.columnScoreTexts.push_back(text);
  }
  // The total stands beside the buttons, which never scroll away, so that it stays in view as the aces are
  // marked even where a phone leaves no room for it under the grid.
  const Box total = body.Buttons().Row(kGap).Named("Total");
  total.Heading("TMD.acesscore.prompt.total");
  prompt.totalScoreText = total.Display();
  body.Buttons().Spacer();
  const ButtonWidget clear = body.Buttons()
                                 .Secondary("TMD.acesscore.prompt.clear")
                                 .Named("Clear")
                                 .OnClick(prompt, &Behaviour::Event_Clear);
  const ButtonWidget confirm = ConfirmButton(body, prompt, &Behaviour::Event_Resolve);
  prompt.submitButton = confirm.Object();
  // The calculator has no Confirm, and its Clear lies too far to the right for a search straight down.
  LeadDownTo(gridButtons, {confirm, clear});
  return body.Root().Object();
}

SceneObject& BuildTiebreaker(SceneObject& parent) {
  using Behaviour = TMDTiebreakerPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.tiebreaker.title"));
  prompt.bodyText = body.Text();
  for (int index = 0; index < kSheetRows; ++index) {
    const ButtonWidget button = body.Secondary()
                                    .Named(fmt::format("Tied{}", index))
                                    .OnClick(prompt, &Behaviour::Event_Resolve, index);
    prompt.playerControls.push_back(button.CaptionLabel());
  }
  body.Buttons()
      .Primary("TMD.tiebreaker.share")
      .Named("Share")
      .OnClick(prompt, &Behaviour::Event_Resolve, -1);
  return body.Root().Object();
}

SceneObject& BuildScoringComplete(SceneObject& parent) {
  using Behaviour = TMDScoringCompletePromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("TMD.scoringcomplete.title"));
  prompt.badgeSprites = {ArtPath("badge_1"), ArtPath("badge_2"), ArtPath("badge_3"), ArtPath("badge_4")};
  prompt.placeLocKeys = {"TMD.place.1", "TMD.place.2", "TMD.place.3",
                         "TMD.place.4", "TMD.place.5", "TMD.place.6"};
  for (int row = 0; row < kSheetRows; ++row) {
    const Box line =
        body.Row(kGap).Named(fmt::format("Place{}", row)).Backed({Tone::Panel, 0.8F}).Rounded().Pad(8);
    const Box badge = line.Stack().Size(56, 56);
    Behaviour::PlacementBadge placement;
    placement.animator = &badge.Animated();
    placement.image = badge.Art();
    placement.star = badge.Icon("star", 22).Pin(Anchor::UpperRight).Tinted(Tone::Accent).Object();
    Animate(badge).OnTrigger("Show", {Scale(badge, 1).From(0.3F).Over(0.35F)});
    placement.text = line.Caption().Width(70);
    prompt.placementBadges.push_back(placement);
    auto& entry = line.Add<TMDScoringCompleteEntry>();
    entry.nameText = line.Heading().OneLine().Grow();
    entry.scoreText = line.Title();
    prompt.scoreEntries.push_back(entry);
  }
  body.PressedByBackKey(body.Buttons().Primary("TMD.page.continue").Named("Continue"))
      .OnClick(prompt, &Behaviour::Event_Dismiss);
  return body.Root().Object();
}

SceneObject& BuildLogRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("PlayerLog");
  auto& view = row.Add<TMDListRow>();
  row.Add<hfi::core::data::composition::subscription::SubscriptionProvider>();
  row.OnClick(view, &TMDListRow::Event_Press);
  auto& stripe = row.Add<TMDIndexImageRenderer>();
  stripe.image = row.Art().Size(8, 32);
  stripe.oddSprite = ArtPath("stripe_odd");
  stripe.evenSprite = ArtPath("stripe_even");
  auto& name = row.Add<shell::NameLabel>();
  name.label = row.Strong().OneLine().Grow();
  auto& figures = row.Add<TMDPlayerLogDataRenderer>();
  row.Icon("star").Tinted(Tone::Accent);
  figures.topScoreText = row.Text().Width(60);
  row.Icon("emoji_events").Tinted(Tone::Accent);
  figures.victoriesText = row.Text().Width(40);
  return row;
}

SceneObject& BuildPlayerLogs(SceneObject& parent) {
  // Made first: the prompt's template must be the last thing built here.
  SceneObject& rowTemplate = runtime::TemplateOf(BuildLogRow);
  using Behaviour = TMDPlayerLogsPromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("TMD.playerlogs.title"));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  const Box page = companions::UnderTitle(body);
  page.Text("TMD.playerlogs.body").Tinted(Tone::Muted);
  auto& list = page.Column(kSmallGap).Named("Players").Refillable().Add<ChildTemplateInstantiator>();
  list.childTemplate = rowTemplate;
  prompt.providerInstantiator = list;
  // Before the first game is scored the list says so, rather than leaving the page blank.
  const Box none = page.Column(kSmallGap).Named("NoPlayers").Centered();
  none.Icon("history", 40).Tinted(Tone::Muted);
  none.Text("TMD.playerlogs.none").Tinted(Tone::Muted).Centered();
  prompt.emptyNotice = none.Object();
  // On the button rather than on the arrow back; the players' rows lie above it.
  body.StartAt(body.Buttons()
                   .Primary("TMD.playerlogs.allgames")
                   .Named("AllGames")
                   .WithIcon("history")
                   .OnClick(prompt, &Behaviour::Event_AllCompletedGames));
  return body.Root().Object();
}

SceneObject& BuildPlayerDetails(SceneObject& parent) {
  using Behaviour = TMDPlayerDetailsPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  prompt.nameText = body.TitleLabel();
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  const Box grid = body.Grid({220, 28}, kSmallGap);
  const std::pair<const char*, Ref<runtime::Label>*> lines[] = {
      {"TMD.playerdetails.games", &prompt.gamesPlayedText},
      {"TMD.playerdetails.victories", &prompt.victoriesText},
      {"TMD.playerdetails.highest", &prompt.highestScoreText},
      {"TMD.playerdetails.average", &prompt.averageScoreText},
      {"TMD.playerdetails.endofyear4", &prompt.highestEndOfYear4ScoreText},
      {"TMD.playerdetails.perfecthorseshoes", &prompt.perfectHorseshoeGamesText},
      {"TMD.playerdetails.buildings", &prompt.highestBuildingScoreText},
      {"TMD.playerdetails.tombstones", &prompt.highestTombstoneScoreText},
      {"TMD.playerdetails.aces", &prompt.highestAceScoreText},
      {"TMD.playerdetails.mining", &prompt.highestMiningScoreText},
      {"TMD.playerdetails.singlepartner", &prompt.highestSinglePartnerScoreText},
      {"TMD.playerdetails.totalpartners", &prompt.highestTotalPartnerScoreText},
  };
  for (const auto& [key, label] : lines) {
    // Room on the right, so that a value stands apart from the label of the next column.
    const Box line = grid.Row(kSmallGap).Pad({.right = kGap});
    line.Caption(key).Grow().MaxLines(2);
    *label = line.Strong();
  }
  body.StartAt(body.Buttons()
                   .Primary("TMD.playerdetails.completedgames")
                   .Named("CompletedGames")
                   .OnClick(prompt, &Behaviour::Event_CompletedGames));
  return body.Root().Object();
}

SceneObject& BuildCompletedGames(SceneObject& parent) {
  using Behaviour = TMDCompletedGamesPromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Page("TMD.completedgames.title"));
  const ButtonWidget back = body.BackButton().OnClick(prompt, &Behaviour::Event_Dismiss);
  const Box bar = body.Row(kGap);
  prompt.pageBackButton =
      bar.IconButton("chevron_left").Named("PageBack").OnClick(prompt, &Behaviour::Event_PageBack);
  // Of a width of its own, so that the arrow on and the game's kind keep their places as the count changes.
  prompt.pageCountText = bar.Heading().Width(kPageCountWidth).Centered();
  prompt.pageForwardButton =
      bar.IconButton("chevron_right").Named("PageForward").OnClick(prompt, &Behaviour::Event_PageForward);
  prompt.gameKindText = bar.Text().Tinted(Tone::Muted).Grow();
  // Laid out as the score sheet is.
  const Box table = body.Scroll(kSmallGap).Content();
  const Box head = table.Row(kSmallGap).Pad(kRowPad, 0);
  head.Caption("TMD.scoreentry.player").Width(kNameWidth).Grow();
  for (const char* key : kCategoryKeys)
    head.Caption(key).Width(kCellWidth).Grow().OneLine().ShrinksTo(10).Centered();
  head.Caption("TMD.scoreentry.total").Width(kCellWidth).Grow().Centered();
  for (int row = 0; row < kSheetRows; ++row) {
    const Box line = table.Row(kSmallGap)
                         .Named(fmt::format("Row{}", row))
                         .Backed({Tone::Panel, 0.8F})
                         .Rounded()
                         .Pad(kRowPad);
    auto& entry = line.Add<TMDCompletedGameScoreEntry>();
    entry.nameText = line.Strong().Width(kNameWidth).Grow().OneLine();
    AddScoreCells(line, entry);
    prompt.playerScoreEntries.push_back(entry);
  }
  const ButtonWidget close = body.PressedByBackKey(body.Buttons().Primary("TMD.page.close"))
                                 .OnClick(prompt, &Behaviour::Event_Dismiss);
  // On the next game while there is one, and then on Close, so that the pad's south button pages through the
  // games and on out. Close lies far to the right below the pages.
  body.StartAt(prompt.pageForwardButton);
  body.StartAt(close);
  LeadDownTo({back, prompt.pageBackButton, prompt.pageForwardButton}, {close});
  // The table's rows take no keys, and a search straight up from Close misses the pages far to its left: Up
  // leads to the next game's arrow, else to the last game's, else to the arrow out.
  close.Object()
      .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>()
      .NavigateUp.TargetsBeyondTheSearch = {prompt.pageForwardButton, prompt.pageBackButton, back};
  return body.Root().Object();
}

}  // namespace

void AddScoringPrompts(shell::PromptTable& table) {
  const auto tag = [](TMDScoringCategories category) { return Flavors{CategoryName(category)}; };
  table.Add<TMDScoreEntryPrompt>(BuildScoreEntry)
      .Add<TMDScoringCategoryPrompt>(
          [](SceneObject& parent) -> SceneObject& {
            return BuildNumberCategory<TMDEndOfYear4ScorePromptBehaviour>(parent, "TMD.category.endofyear4",
                                                                          "TMD.endofyear4score.prompt.body");
          },
          tag(TMDScoringCategories::EndOfYear4))
      .Add<TMDScoringCategoryPrompt>(
          [](SceneObject& parent) -> SceneObject& {
            return BuildNumberCategory<TMDHorseshoesScorePromptBehaviour>(parent, "TMD.category.horseshoes",
                                                                          "TMD.horseshoesscore.prompt.body");
          },
          tag(TMDScoringCategories::Horseshoes))
      .Add<TMDScoringCategoryPrompt>(
          [](SceneObject& parent) -> SceneObject& {
            return BuildNumberCategory<TMDBuildingsScorePromptBehaviour>(parent, "TMD.category.buildings",
                                                                         "TMD.buildingsscore.prompt.body");
          },
          tag(TMDScoringCategories::Buildings))
      .Add<TMDScoringCategoryPrompt>(BuildTombstones, tag(TMDScoringCategories::Tombstones))
      .Add<TMDScoringCategoryPrompt>(BuildAces, tag(TMDScoringCategories::Aces))
      .Add<TMDScoringCategoryPrompt>(BuildMining, tag(TMDScoringCategories::Mining))
      .Add<TMDScoringCategoryPrompt>(BuildPartners, tag(TMDScoringCategories::Partners))
      .Add<TMDTiebreakerPrompt>(BuildTiebreaker)
      .Add<TMDScoringCompletePrompt>(BuildScoringComplete)
      .Add<TMDPlayerLogsPrompt>(BuildPlayerLogs)
      .Add<TMDPlayerDetailsPrompt>(BuildPlayerDetails)
      .Add<TMDCompletedGamesPrompt>(BuildCompletedGames);
}

}  // namespace tamarind
