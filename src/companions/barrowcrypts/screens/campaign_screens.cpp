/*
 * Builds the widget trees for the campaign side of the companion: landing, campaign list and
 * naming, campaign ready, colour and difficulty choice, and the roster. A prompt builder creates a
 * behaviour together with its body, wires clicks to the behaviour's Event_ methods, stores in its
 * fields the widgets that it works on later, and returns the root object. Row and entry builders
 * are not prompts themselves: they become templates that a list or a browser holds. Figures and
 * names are mostly left blank here for the behaviours to fill. AddCampaignPrompts hands the prompt
 * builders to the table, and the colour helpers before it also serve the end screens.
 */
#include <fmt/format.h>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/barrowcrypts/prompts/campaign_prompts.h"
#include "companions/barrowcrypts/prompts/roster.h"
#include "companions/barrowcrypts/screens/look.h"
#include "companions/barrowcrypts/screens/screens.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/format.h"
#include "shell/screens/tooltip.h"

namespace crypts {
namespace {

using namespace theme;

/// The campaign's check has made sure that the colour is written #RRGGBB.
runtime::Color ParseHex(std::string_view text) {
  // Skips the leading # and reads the rest in base 16, so "#7A7280" gives 0x7A7280. Digits that
  // cannot be read give 0 instead of an error. The text must not be empty, since substr(1) throws
  // on an empty view.
  return runtime::Color::Hex(runtime::ParseWhole<std::uint32_t>(text.substr(1), 16).value_or(0));
}

// The companions kit lays out the landing and hands back its parts (back, menu, tools), so this
// only fills them and connects them to the behaviour. Play goes through Event_Resolve with the
// value 1, while Back, Roster and Info have events of their own.
SceneObject& BuildLandingScreen(SceneObject& parent) {
  using Behaviour = CryptsLandingScreenBehaviour;
  auto [landing, body] = companions::Prompt<Behaviour>(parent, Bare());
  const companions::Landing parts = companions::BuildLanding(body, kLook);
  parts.back.OnClick(landing, &Behaviour::Event_BackToLodgeApp);
  const ButtonWidget play = parts.menu.Primary("crypts.landing.play")
                                .WithIcon("local_fire_department")
                                .Large()
                                .OnClick(landing, &Behaviour::Event_Resolve, 1);
  parts.menu.Secondary("crypts.landing.roster").WithIcon("groups").OnClick(landing, &Behaviour::Event_Roster);
  parts.menu.Caption("crypts.landing.note").Tinted(Tone::Muted);
  const auto info = parts.tools.IconButton("language").Named("Info");
  shell::AddTooltip(info.OnClick(landing, &Behaviour::Event_Info), "companions.website");
  body.StartAt(play);
  return body.Root().Object();
}

// The component sits on the row itself and receives the row's click, so a copy made from this
// template needs no wiring to the list. The text has no words yet; because it grows, it takes the
// free width and keeps the chevron at the far end.
SceneObject& BuildCampaignRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Campaign");
  auto& view = row.Add<CryptsCampaignRow>();
  row.Icon("menu_book").Tinted(Tone::Accent);
  view.text = row.Strong().OneLine().Grow();
  row.Icon("chevron_right").Tinted(Tone::Muted);
  row.OnClick(view, &CryptsCampaignRow::Event_SendResolve);
  return row;
}

// A nested template is made before the prompt's own tree, which must be the last that the builder adds.

SceneObject& BuildCampaignSelect(SceneObject& parent) {
  SceneObject& rowTemplate = runtime::TemplateOf(BuildCampaignRow);
  using Behaviour = CryptsCampaignSelectPromptBehaviour;
  auto [list, body] = companions::Prompt<Behaviour>(parent, Page("CRPT.campaigns.title"));
  body.BackButton().OnClick(list, &Behaviour::Event_Back);
  body.Text("CRPT.campaigns.body").Tinted(Tone::Muted);
  // The behaviour keeps the content of the list, not the list itself, as the place for its rows.
  // The words and icon for an empty list belong to the list.
  list.listContainer = body.List({.empty = "CRPT.campaigns.none", .emptyIcon = "menu_book"}).Content();
  list.rowTemplate = rowTemplate;
  const ButtonWidget create = body.Buttons()
                                  .Primary("CRPT.campaigns.new")
                                  .WithIcon("add")
                                  .Large()
                                  .OnClick(list, &Behaviour::Event_CreateNew);
  list.createButton = create;
  // While there is no campaign yet; the behaviour puts the first campaign before it.
  body.StartAt(create);
  return body.Root().Object();
}

// Submitting the name field and pressing Begin call the same Event_Resolve, so a check made there
// covers both ways of confirming. The behaviour also gets the two notices and Begin, to change
// them as the name changes.
SceneObject& BuildNewCampaign(SceneObject& parent) {
  using Behaviour = CryptsNewCampaignPromptBehaviour;
  auto [naming, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.newcampaign.title"));
  body.Text("CRPT.newcampaign.body").Tinted(Tone::Muted);
  naming.input =
      body.Field("CRPT.newcampaign.hint").Named("Name").OnSubmit(naming, &Behaviour::Event_Resolve);
  const Box taken = body.Row().Named("Taken").Pad(12, 8).Backed({Tone::Bad, 0.18F}).Rounded(kRound);
  taken.Icon("error").Tinted(Tone::Bad);
  taken.Text("CRPT.newcampaign.taken").Grow();
  taken.IconButton("close").Named("CloseTaken").OnClick(naming, &Behaviour::Event_ClosePopup);
  naming.takenNamePopup = taken;
  // Unlike the notice for a taken name, this one has no close button, so the player cannot dismiss
  // it directly. Neither is hidden at this point; their visibility is left to the behaviour.
  const Box bad = body.Row().Named("BadName").Pad(12, 8).Backed({Tone::Bad, 0.18F}).Rounded(kRound);
  bad.Icon("block").Tinted(Tone::Bad);
  bad.Text("CRPT.newcampaign.badname").Grow();
  naming.badNameNotice = bad;
  const ButtonWidget cancel = body.CancelButton().OnClick(naming, &Behaviour::Event_Cancel);
  const ButtonWidget begin =
      body.Buttons().Primary("CRPT.newcampaign.create").OnClick(naming, &Behaviour::Event_Resolve);
  naming.enterButton = begin;
  body.StartAt(*naming.input);
  // Down from the name leads to Begin, or to Cancel while Begin waits for a name, rather than always to
  // Cancel straight below it, which would throw the name away.
  naming.input->sceneObject()
      .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>()
      .NavigateDown.TargetSelectables = {begin, cancel};
  return body.Root().Object();
}

// Back, Resign, Difficulty and Play each have their own event here, with no numbered result shared
// between them. Play is where the focus starts, not the Danger button that resigns.
SceneObject& BuildCampaignReady(SceneObject& parent) {
  using Behaviour = CampaignReadyPromptBehaviour;
  auto [ready, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("CRPT.campaignready.title"));
  body.BackButton().OnClick(ready, &Behaviour::Event_Back);
  const Box step = companions::UnderTitle(body);
  const Box card = step.Card().Centered();
  card.Icon("local_fire_department", 48).Tinted(Tone::Accent);
  // The three texts on the card are made without words and handed over, since they depend on the
  // campaign that is open. Only the line under the card has a fixed key.
  ready.campaignNameText = card.Display().OneLine();
  ready.chapterText = card.Heading();
  ready.chapterNameText = card.Lead();
  ready.bodyText = step.Text("CRPT.campaignready.body").Tinted(Tone::Muted);
  body.Buttons().Danger("CRPT.campaignready.resign").OnClick(ready, &Behaviour::Event_Resign);
  body.Buttons()
      .Secondary("CRPT.campaignready.difficulty")
      .OnClick(ready, &Behaviour::Event_ChangeDifficulty);
  const ButtonWidget play =
      body.Buttons().Primary("CRPT.campaignready.play").Large().OnClick(ready, &Behaviour::Event_Play);
  body.StartAt(play);
  return body.Root().Object();
}

// Serves both colour prompts, which differ only in title, text and the forRival flag that the
// behaviour reads. The index of a colour in the campaign's list ties everything together: the
// tile's name, its meeple, its label and the value sent to Event_SetColor.
SceneObject& BuildColorChoice(SceneObject& parent, const char* title, const char* text, bool forRival) {
  using Behaviour = CryptsPlayerSelectPromptBehaviour;
  auto [choice, body] = companions::Prompt<Behaviour>(parent, ScrollingPage(title));
  choice.forRival = forRival;
  body.BackButton().OnClick(choice, &Behaviour::Event_Back);
  const Box step = companions::UnderTitle(body);
  step.Text(text).Tinted(Tone::Muted);
  // The Warden's choice leaves out the player's colour: its fewer cards stand in the middle of the row.
  const Box colors = step.Grid({150, 180}).Exclusive().Named("Colors").Centered();
  // Runs over the campaign's own list, so a colour added to the content gets a tile without a
  // change here.
  for (int index = 0; index < PieceColorCount(); ++index) {
    const ToggleWidget pick = colors.CardToggle().Named(fmt::format("Color{}", index));
    const Box inside = pick.Content().Column(8).Centered();
    AddMeeple(inside, index, 96);
    inside.Strong(Key(CampaignContent().colors[static_cast<std::size_t>(index)].nameKey));
    // In an exclusive group, picking one tile turns another off. Only the tile that goes on
    // reports: moving from colour 0 to colour 2 sends Event_SetColor(2), and colour 0 going off
    // sends nothing.
    pick.OnChange(
        choice,
        [](Behaviour& view, int color, bool on) {
          if (on) view.Event_SetColor(color);
        },
        index);
    // Despite the field's name this is the whole toggle, not the tinted figure in it. The order
    // must stay that of the colours, so that entry 2 is the tile of colour 2, and the object must
    // carry a Selectable for the loop below.
    choice.meeples.emplace_back(pick.Object());
  }
  const ButtonWidget next =
      body.Buttons().Primary("CRPT.continue").Large().OnClick(choice, &Behaviour::Event_Resolve);
  choice.continueButton = next;
  // Continue once a colour is chosen, else the first colour that may be.
  body.StartAt(next);
  hfi::core::input::Selectables tiles;
  // Each StartAt adds a further choice after Continue, so the order of the calls is the order of
  // preference: Continue, tile 0, tile 1 and so on. If tile 0 is left out for the Warden, tile 1
  // is the next candidate.
  for (const Ref<SceneObject>& meeple : choice.meeples) {
    tiles.push_back(meeple->GetComponent<runtime::Selectable>());
    body.StartAt(tiles.back());
  }
  // Gives the tiles Continue as their target for Down, instead of leaving it to a search by
  // position from a centred row of cards.
  hfi::core::input::LeadDownTo(tiles, {next});
  return body.Root().Object();
}

// The table takes builders that need nothing but the parent, so this and BuildRivalSelect fix the
// remaining arguments of BuildColorChoice.
SceneObject& BuildPlayerSelect(SceneObject& parent) {
  return BuildColorChoice(parent, "CRPT.player.title", "CRPT.player.body", false);
}
SceneObject& BuildRivalSelect(SceneObject& parent) {
  return BuildColorChoice(parent, "CRPT.rival.title", "CRPT.rival.body", true);
}

// Nothing here changes at run time, so the behaviour gets no widgets. AddWizardButtons supplies
// both ways out, -1 for back and 1 for on, and also sets where the focus starts, which is why
// there is no StartAt call.
SceneObject& BuildRivalInfo(SceneObject& parent) {
  auto [info, body] =
      companions::Prompt<CryptsContinuePromptBehaviour>(parent, ScrollingPage("CRPT.rivalinfo.title"));
  body.Art(ArtPath("warden")).Height(180);
  for (const char* key : {"CRPT.rivalinfo.body1", "CRPT.rivalinfo.body2", "CRPT.rivalinfo.body3"})
    body.Text(key);
  const Box note = body.Row().Pad(12, 8).Backed({Tone::Accent, 0.14F}).Rounded(kRound);
  note.Icon("lightbulb").Tinted(Tone::Accent);
  note.Text("CRPT.rivalinfo.tip").Grow();
  AddWizardButtons(info, body);
  return body.Root().Object();
}

// There is no Continue button: pressing a card resolves at once with its level, 0 to 2, and Back
// resolves with -1. That keeps Back distinct from level 0.
SceneObject& BuildDifficulty(SceneObject& parent) {
  using Behaviour = CryptsDifficultyPromptBehaviour;
  auto [difficulty, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("CRPT.difficulty.title"));
  body.BackButton().OnClick(difficulty, &Behaviour::Event_Resolve, -1);
  const Box step = companions::UnderTitle(body);
  step.Text("CRPT.difficulty.body").Tinted(Tone::Muted);
  // Pointers to the behaviour's own fields let the loop fill them by level. Their order must match
  // the levels: entry 1 is hardHighlight, so the badge made for level 1 lands there.
  const std::array<Ref<SceneObject>*, 3> highlights{&difficulty.normalHighlight, &difficulty.hardHighlight,
                                                    &difficulty.brutalHighlight};
  for (int level = 0; level < 3; ++level) {
    const ButtonWidget card = step.CardButton().Named(fmt::format("Difficulty{}", level));
    const Box head = card.Content().Row();
    // The level is part of the text keys: level 2 reads "CRPT.difficulty.2" for its heading and
    // "CRPT.difficulty.2.body" for its text. A further level would need both keys, a highlight
    // field and a higher loop limit.
    head.Heading(Key(fmt::format("CRPT.difficulty.{}", level))).Grow();
    *highlights[static_cast<std::size_t>(level)] = head.Badge("CRPT.difficulty.current").Hidden();
    card.Content().Text(Key(fmt::format("CRPT.difficulty.{}.body", level))).Tinted(Tone::Muted);
    card.OnClick(difficulty, &Behaviour::Event_Resolve, level);
    if (level == 0) body.StartAt(card);
  }
  return body.Root().Object();
}

// Shares its behaviour with BuildRivalInfo and uses the same numbers, -1 for back and 1 for on.
// The card itself is the button that goes on, so no wizard buttons are added.
SceneObject& BuildModeSelect(SceneObject& parent) {
  using Behaviour = CryptsContinuePromptBehaviour;
  auto [mode, body] = companions::Prompt<Behaviour>(parent, ScrollingPage("CRPT.mode.title"));
  body.BackButton().OnClick(mode, &Behaviour::Event_Resolve, -1);
  const ButtonWidget campaign =
      companions::UnderTitle(body).CardButton().Named("Campaign").OnClick(mode, &Behaviour::Event_Resolve, 1);
  campaign.Content().Heading("CRPT.mode.campaign");
  body.StartAt(campaign);
  return body.Root().Object();
}

// The name takes the free width while score and victories have fixed widths of 56 and 40, so the
// figures line up from row to row whatever their length. As in the campaign row, the click goes to
// the component on the row itself.
SceneObject& BuildRosterRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Player");
  auto& view = row.Add<CryptsRosterRow>();
  view.name = row.Strong().OneLine().Grow();
  row.Icon("emoji_events").Tinted(Tone::Accent);
  view.score = row.Text().Width(56);
  row.Icon("directions_run").Tinted(Tone::Good);
  view.victories = row.Text().Width(40);
  row.OnClick(view, &CryptsRosterRow::Event_ShowPlayerView);
  return row;
}

SceneObject& BuildScoreEntryView(SceneObject& parent) {
  const Box card = Box(parent).Card().Named("Game");
  auto& view = card.Add<CryptsRosterScoreEntryView>();
  const Box head = card.Row();
  const Box meeples = head.Stack().Size(48, 48);
  // One hidden meeple for each colour lies in the same 48 by 48 stack. The view can then show the
  // one whose position equals the game's colour index, without making or tinting anything.
  for (int index = 0; index < PieceColorCount(); ++index) {
    view.meeples.emplace_back(AddMeeple(meeples, index, 48).Hidden().Object());
  }
  const Box names = head.Column(2).Grow();
  view.nameLabel = names.Heading().OneLine();
  view.chapterLabel = names.Caption().Tinted(Tone::Muted);
  view.scoreLabel = head.Display();
  // Adds a labelled line to the card and returns the blank value beside the label, which is what
  // the view needs to keep.
  const auto stat = [&card](const char* key) {
    const Box line = card.Setting(key);
    return line.Strong();
  };
  view.statusLabel = stat("CRPT.roster.status");
  view.totalTomesLabel = stat("CRPT.roster.tomes");
  view.totalGemsLabel = stat("CRPT.roster.gems");
  view.healthLabel = stat("CRPT.roster.health");
  const Box artifacts = card.Row(6).Named("Artifacts");
  // The icons follow the order of kScoringArtifacts, so a position in view.artifacts means the
  // same artifact as that position in the list. They start hidden, for the view to show those that
  // belong to the game.
  for (const char* id : kScoringArtifacts) {
    view.artifacts.emplace_back(artifacts.Art(ArtPath(id)).Size(36, 36).Hidden().Object());
  }
  return card;
}

// The left pane holds the players, or a notice when there are none. The right pane holds three
// things in turn: a hint to choose a player, that player's figures, and the browser through all
// games. The roster's behaviour keeps a handle on each of them and so can switch between them.
SceneObject& BuildRoster(SceneObject& parent) {
  SceneObject& rowTemplate = runtime::TemplateOf(BuildRosterRow);
  SceneObject& entryTemplate = runtime::TemplateOf(BuildScoreEntryView);
  // It opens over the landing, which it must hide.
  using Behaviour = CryptsRosterPromptBehaviour;
  auto [roster, body] = shell::Prompt<Behaviour>(parent, Page("CRPT.roster.title"));
  body.BackButton().OnClick(roster, &Behaviour::Event_Back);
  const Box panes = body.Panes();
  const Box left = panes.Column().Grow();
  const Box empty = left.Column(12).Centered().Named("NoPlayers").Grow();
  empty.Icon("groups", 56).Tinted(Tone::Muted);
  empty.Text("CRPT.roster.none").Tinted(Tone::Muted);
  roster.noPlayersView = empty;
  const auto list = left.List({.empty = "CRPT.roster.none", .emptyIcon = "groups"});
  roster.listView = list.Object();
  roster.listContainer = list.Content();
  roster.rowTemplate = rowTemplate;

  const Box right = panes.Column().Grow();
  const Box hint = right.Column(12).Centered().Named("ChooseAPlayer");
  hint.Icon("person_search", 56).Tinted(Tone::Muted);
  hint.Text("CRPT.roster.choose").Tinted(Tone::Muted);
  roster.chooseHint = hint;
  // On the scroll itself, so that hiding the figures gives their room to all games.
  const Widget<ScrollArea> figures = right.Scroll(8).Named("PlayerView");
  auto& player = figures.Add<CryptsRosterPlayerView>();
  const Box stats = figures.Content();
  player.titleLabel = stats.Heading().OneLine();
  // In two columns on a card, which a tall screen would otherwise leave as a sparse column of lines.
  const Box card = stats.Card().Pad(kGap).Gap(kGap);
  const Box columns = card.Row(kWideGap).Align(Anchor::UpperLeft);
  const Box played = columns.Column(kSmallGap).Grow();
  player.gamesPlayedLabel = played.Text();
  player.victoriesLabel = played.Text();
  player.deathsLabel = played.Text();
  player.highestScoreLabel = played.Text();
  const Box gathered = columns.Column(kSmallGap).Grow();
  player.averageScoreLabel = gathered.Text();
  player.totalGemsLabel = gathered.Text();
  player.totalTomesLabel = gathered.Text();
  player.artifactsCollectedLabel = gathered.Text();
  card.Divider();
  // Narrow enough for all seven artifacts in one row on a phone.
  const Box each = card.Grid({56, 64}, 6);
  // Labels are added in the order of kScoringArtifacts and must be filled in that order. Here the
  // pictures stay visible for every artifact, since the label under each carries a figure.
  for (const char* id : kScoringArtifacts) {
    const Box slot = each.Column(2).Centered();
    slot.Art(ArtPath(id)).Size(32, 32);
    player.artifactsIndividualLabels.emplace_back(slot.Strong());
  }
  roster.playerView = player;

  // The steps through the games head the pane, and the game reads down under them from its top, as a
  // player's figures do, scrolling on a screen too low for it.
  const Box games = right.Column(8).Named("AllGames").Grow();
  // The browser lives on the pane's own box and handles the Previous and Next clicks itself. It
  // also gets the entry template and the place to put entries, so the roster only needs the pane
  // and the component, both stored below.
  auto& browser = games.Add<CryptsScoreView>();
  const Box steps = games.Row();
  steps.IconButton("chevron_left").Named("Previous").OnClick(browser, &CryptsScoreView::Event_ShowPrevious);
  browser.counter = steps.Strong().Centered().Grow();
  steps.IconButton("chevron_right").Named("Next").OnClick(browser, &CryptsScoreView::Event_ShowNext);
  browser.container = games.Scroll(0).Content().Column().Named("Shown");
  browser.entryTemplate = entryTemplate;
  roster.scoreView = games;
  roster.scoreViewChild = browser;

  roster.allGamesButton =
      body.Buttons().Primary("CRPT.roster.allgames").OnClick(roster, &Behaviour::Event_ShowAllGames);
  return body.Root().Object();
}

}  // namespace

// Accepts any int. With four colours, 0 to 3 give a colour from the list, while -1 and 4 give the
// grey. std::ssize keeps the comparison signed, and the cast to size_t comes only after negative
// values are gone.
runtime::Color PieceColorOf(int index) {
  const auto& colors = CampaignContent().colors;
  if (index < 0 || index >= std::ssize(colors)) return runtime::Color::Hex(0x7A7280);
  return ParseHex(colors[static_cast<std::size_t>(index)].color);
}

int PieceColorCount() { return static_cast<int>(CampaignContent().colors.size()); }

// One picture serves all colours by tinting, so a new colour needs no new art.
Widget<PictureView> AddMeeple(Box parent, int color, float size) {
  return parent.Art(ArtPath("meeple")).Size(size, size).Tinted(PieceColorOf(color));
}

// Several builders share a prompt type, such as CryptsIntPrompt, and differ by the name given in
// braces. Campaign ready has a prompt type to itself and is added without a name.
void AddCampaignPrompts(shell::PromptTable& table) {
  table.Add<CryptsIntPrompt>(BuildLandingScreen, {"LandingScreenCrypts"})
      .Add<CryptsNamePrompt>(BuildCampaignSelect, {"BarrowCampaignSelectCrypts"})
      .Add<CryptsNamePrompt>(BuildNewCampaign, {"NewCampaignViewCrypts"})
      .Add<CampaignReadyPrompt>(BuildCampaignReady)
      .Add<CryptsIntPrompt>(BuildPlayerSelect, {"PlayerSelectCrypts"})
      .Add<CryptsIntPrompt>(BuildRivalSelect, {"RivalSelectCrypts"})
      .Add<CryptsIntPrompt>(BuildRivalInfo, {"RivalInfoCrypts"})
      .Add<CryptsIntPrompt>(BuildDifficulty, {"DifficultySelectionCrypts"})
      .Add<CryptsIntPrompt>(BuildModeSelect, {"BarrowModeSelectCrypts"})
      .Add<CryptsIntPrompt>(BuildRoster, {"RosterScreenCrypts"});
}

}  // namespace crypts
