/*
 * Builds the widget trees of the board and its popups, and registers the builders under their
 * prompt types. A builder creates its prompt's behaviour, stores references to labels, pictures
 * and buttons in that behaviour's public fields, and wires clicks to its Event_ methods. Much that
 * repeats, such as tiles and choices, is made in advance up to a fixed count, while event buttons
 * and trash cards come from templates handed to the behaviour. A field, slot count or template key
 * changed here therefore has to agree with the behaviour that reads it.
 */
#include <fmt/format.h>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/barrowcrypts/prompts/board.h"
#include "companions/barrowcrypts/prompts/event_prompts.h"
#include "companions/barrowcrypts/screens/look.h"
#include "companions/barrowcrypts/screens/screens.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_component.h"

namespace crypts {
namespace {

using namespace theme;

// These count widgets made in advance. An event with nine tiles, for example, finds no picture for
// the ninth while kMostTiles is 8, so content that needs more needs a higher count here.
constexpr int kReminderLines = 6;
constexpr int kMostChecks = 6;
constexpr int kMostTiles = 8;
constexpr int kChoiceButtons = 4;
constexpr int kCardRow = 6;
/// Room for an event's label and, under it, the row of boxes to tick.
constexpr float kEventHeight = 88;
constexpr float kExtrasWidth = 420;
constexpr float kExtrasHeight = 420;

/// Lays the board out in a desktop's height, and draws it larger where the screen is taller, as a tablet's:
/// its events and what is in force grow with the screen rather than leaving its middle empty.
class InADesktopsHeight : public runtime::UIComponent {
  // Up to this height the board is not scaled at all; above it the scale is the parent's height
  // divided by 720.
  static constexpr float kHeight = 720;

  void OnEnable() override { fit(); }
  // Fitted again on each update because the parent's size can change while the board is open, as
  // when a window is resized.
  void Update() override { fit(); }

  // Scales the content up and shrinks the rectangle by the same factor, so that the two together
  // still fill the parent. A parent of 1440 by 1080 gives a scale of 1.5 and a rectangle of 960 by
  // 720; a parent 600 high keeps the scale at 1 and gives the rectangle its own size.
  void fit() {
    runtime::RectTransform& rect = rectTransform();
    const Vector2 room = rect.ParentRect() ? rect.ParentRect()->Size() : Vector2();
    // A parent that has no size yet would give an empty rectangle, so the fitting waits for a
    // later Update.
    if (room.x <= 0 || room.y <= 0) return;
    const float scale = std::max(1.0F, room.y / kHeight);
    const Vector2 size = room / scale;
    // Exact comparison is enough, as an unchanged parent yields the same floats again. Without
    // this return the rectangle would be written anew on each update.
    if (rect.LocalScale().x == scale && rect.SizeDelta() == size) return;
    // With both anchors at the centre, SizeDelta is the rectangle's size itself; with stretched
    // anchors it would be added to the parent's.
    rect.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
    rect.SetAnchoredPosition({});
    rect.SetSizeDelta(size);
    rect.SetLocalScale(Vector3(scale, scale, 1));
  }
};

/// An event's button: its label, its boxes to tick and, for an event with tiles, a way to see them. A note,
/// which only tells what is in force, is a card that nothing presses.
SceneObject& BuildEventButtonOf(SceneObject& parent, const char* name, Tone tone, const char* icon,
                                bool pressable = true) {
  const Box holder = Box(parent).Row(4).Named(name);
  // The EventButton sits on the holder, whichever card is chosen below, so a note has the same
  // component to fill as an event.
  auto& view = holder.Add<EventButton>();
  // Both branches return the box that the label and the ticks go into. A note gets no click
  // handler and leaves view.button unset, so code that uses that field has to allow for it.
  const Box card = [&holder, &view, pressable] {
    if (!pressable) {
      const Box note = holder.Card();
      note.Grow().MinHeight(kEventHeight);
      return note;
    }
    const ButtonWidget button = holder.CardButton().Grow().MinHeight(kEventHeight);
    button.OnClick(view, &EventButton::Event_OnClick);
    view.button = button;
    return button.Content();
  }();
  // Cards are all as high as one with boxes: one without keeps its line in the middle rather than at the top.
  card.Align(Anchor::MiddleLeft);

  // The label, and at the end of its line the way to the event's tiles, inside the card as a card's own
  // actions are.
  const Box line = card.Row(10);
  line.Icon(icon).Tinted(tone);
  view.buttonLabel = line.Strong().MaxLines(2).Grow();
  view.detailsButton = line.Quiet("CRPT.board.tiles")
                           .WithIcon("style")
                           .Named("Tiles")
                           .OnClick(view, &EventButton::Event_ShowDetails)
                           .Hidden()
                           .Object();
  const Box boxes = card.Row(6).Named("Checks");
  // Fills two parallel lists: checkBoxes[2] is the outline of the third box and checks[2] the
  // cross inside it. Both start hidden and are separate objects, so a box can be shown empty
  // before it is ticked.
  for (int i = 0; i < kMostChecks; ++i) {
    const Box box = boxes.Stack()
                        .Size(22, 22)
                        .Outlined(Tone::Muted, 2)
                        .Rounded(4)
                        .Named(fmt::format("Box{}", i))
                        .Hidden();
    view.checkBoxes.emplace_back(box.Object());
    view.checks.emplace_back(box.Icon("close", 18).Tinted(Tone::Accent).Hidden().Object());
  }
  return holder;
}

// TemplateOf is given a function that takes just the parent, so these wrappers fix the name, tone
// and icon. Default arguments would not help, as they do not carry over to a function passed as a
// value.
SceneObject& BuildEventButton(SceneObject& parent) {
  return BuildEventButtonOf(parent, "Event", Tone::Line, "bolt");
}
SceneObject& BuildEscapeButton(SceneObject& parent) {
  return BuildEventButtonOf(parent, "Escape", Tone::Good, "directions_run");
}
SceneObject& BuildNoteButton(SceneObject& parent) {
  return BuildEventButtonOf(parent, "Note", Tone::Muted, "push_pin", /*pressable=*/false);
}

// Nested templates are made before the prompt's own tree, which must be the last that a builder adds.

SceneObject& BuildBoard(SceneObject& parent) {
  // Keyed by the same words that the wrappers give as object names. The map is filled before the
  // prompt exists and handed over right after it is made.
  const std::map<std::string, Ref<SceneObject>> buttons{{"Event", runtime::TemplateOf(BuildEventButton)},
                                                        {"Escape", runtime::TemplateOf(BuildEscapeButton)},
                                                        {"Note", runtime::TemplateOf(BuildNoteButton)}};
  using Behaviour = GameplayPromptBehaviour;
  auto [board, body] = companions::Prompt<Behaviour>(parent, Bare());
  board.buttonTemplates = buttons;
  const Box page = body.Column(12).Pad(kPageMargin, 12).Named("Board");
  page.Add<InADesktopsHeight>();
  board.canvasGroup = page.Object();

  const Box top = page.Row(12).Named("Top");
  top.IconButton("menu").Named("Menu").OnClick(board, &Behaviour::Event_Settings);
  const Box titles = top.Column(0).Grow();
  board.chapterText = titles.Title().OneLine();
  board.roundText = titles.Caption().Tinted(Tone::Muted);
  // The window's close button calls Event_ToggleExtras as well, so opening and closing share one
  // path. The pip follows kNewExtras and the window kExtrasShown, so the two can change
  // independently.
  const ButtonWidget extrasButton =
      top.Secondary("CRPT.board.extras").WithIcon("auto_awesome").Named("Extras");
  extrasButton.OnClick(board, &Behaviour::Event_ToggleExtras);
  board.extrasButtonAnimator = extrasButton.Animated();
  extrasButton.Pip().ShownWhen(Behaviour::kNewExtras);

  const Box panes = page.Panes(kWideGap);
  const Box left = panes.Column(8).Grow(3);
  board.eventsHeading = left.Caption("CRPT.board.events").Tinted(Tone::Muted).Object();
  const auto events = left.Scroll(8).Named("Events");
  // The cell height equals the cards' minimum height, so a change of kEventHeight moves both
  // together.
  board.eventContainer = events.Content().Grid({260, kEventHeight}, 8).Refillable().Object();

  const Box right = panes.Column(8).Grow(2);
  const Box portal = right.Card().Named("Portal");
  board.portalPanel = portal.Object();
  const ButtonWidget portalButton =
      portal.Secondary("CRPT.board.portal").WithIcon("blur_circular").Named("PortalButton");
  portalButton.OnClick(board, &Behaviour::Event_PortalClicked);
  board.portalButton = portalButton;
  board.portalReminderText = portal.Caption().Tinted(Tone::Muted).MaxLines(3);
  board.remindersHeading = right.Caption("CRPT.board.reminders").Tinted(Tone::Muted).Object();
  const Box reminders = right.Scroll(6).Named("Reminders").Content();
  for (int line = 0; line < kReminderLines; ++line) {
    board.reminderTexts.emplace_back(reminders.Text().Named(fmt::format("Reminder{}", line)).Hidden());
  }

  const Box bottom = page.Row(12).Named("Bottom");
  bottom.Danger("CRPT.board.gameover").WithIcon("flag").OnClick(board, &Behaviour::Event_GameOver);
  bottom.Spacer();
  const ButtonWidget endRound = bottom.Primary("CRPT.board.endround")
                                    .Named("EndRound")
                                    .Large()
                                    .OnClick(board, &Behaviour::Event_EndTurn);
  body.StartAt(endRound);
  // The back key has a handler of its own here, where popups with a single way out let it press
  // their button.
  body.OnBackKey(board, &Behaviour::Event_Back);

  // The extras slide in over the right side, between the top and bottom rows, so that End round stays in
  // reach. Where that space is lower than the window, as on a phone, the window gives up the difference.
  const Box extrasHolder = panes.Column(0).Named("ExtrasHolder").Stretch().Align(Anchor::MiddleRight);
  board.extrasWindowAnimator = extrasHolder.Animated();
  const Box window = extrasHolder.Column(8)
                         .Named("ExtrasWindow")
                         .Width(kExtrasWidth)
                         .MaxHeight(kExtrasHeight)
                         .Pad(16)
                         .Backed(Tone::Panel, Tone::Raised)
                         .Rounded()
                         .Shadowed()
                         .ShownWhen(Behaviour::kExtrasShown);
  const Box head = window.Row();
  head.Heading("CRPT.board.extras").Grow();
  head.IconButton("close").Named("CloseExtras").OnClick(board, &Behaviour::Event_ToggleExtras);
  window.Caption("CRPT.board.extras.lead").Tinted(Tone::Muted);
  const Box extras = window.Scroll(8).Named("ExtrasList").Content().Column(8);
  board.extrasEmptyText =
      extras.Text("CRPT.board.extras.none").Tinted(Tone::Muted).Named("NoExtras").Object();
  board.extrasContainer = extras.Refillable().Object();
  return body.Root().Object();
}

// Hands the label and the icon back through its reference parameters. The icon hangs directly in
// the row, so callers reach the whole strip as the icon's parent; a further box between the two
// would break that.
void AddAlert(Box body, Ref<runtime::Label>& text, Ref<SceneObject>& icon) {
  const Box row = body.Row(10).Named("Alert").Pad(12, 8).Backed({Tone::Accent, 0.16F}).Rounded(kRound);
  icon = row.Icon("warning").Tinted(Tone::Accent).Object();
  text = row.Strong().Grow();
}

// Fills the fields that the plain event and the choice prompt share, which works because the
// choice behaviour can be passed as an EventPromptBehaviour. The calls also set the order on
// screen: picture, text, alert.
void FillEvent(EventPromptBehaviour& event, const shell::ScreenBody& body) {
  event.titleText = body.TitleLabel();
  event.illustration = body.Art().Height(150);
  event.bodyText = body.Text();
  Ref<SceneObject> icon;
  AddAlert(body, event.alertText, icon);
  // The whole line goes with the icon, so that an event without a warning shows no empty strip.
  event.alertIcon = icon->Parent();
}

SceneObject& BuildEvent(SceneObject& parent) {
  using Behaviour = EventPromptBehaviour;
  auto [event, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  FillEvent(event, body);
  // Key and button differ here: the key calls Event_Dismiss and the button Event_Continue, so the
  // key is not simply tied to the button.
  body.OnBackKey(event, &Behaviour::Event_Dismiss);
  const ButtonWidget ok = body.Buttons().Primary("CRPT.continue").OnClick(event, &Behaviour::Event_Continue);
  body.StartAt(ok);
  return body.Root().Object();
}

SceneObject& BuildChoice(SceneObject& parent) {
  using Behaviour = EventChoicePromptBehaviour;
  auto [event, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  FillEvent(event, body);
  const Box choices = body.Column(8).Named("Choices");
  // The index given to OnClick is also the position in both lists, so the third button, Choice2,
  // calls Event_ChoiceClicked with 2.
  for (int i = 0; i < kChoiceButtons; ++i) {
    const ButtonWidget button = choices.Secondary()
                                    .Named(fmt::format("Choice{}", i))
                                    .Large()
                                    .OnClick(event, &Behaviour::Event_ChoiceClicked, i);
    event.choiceButtons.emplace_back(button.Object());
    event.choiceButtonLabels.emplace_back(button.CaptionLabel());
  }
  body.CancelButton("CRPT.notnow").OnClick(event, &Behaviour::Event_Dismiss);
  return body.Root().Object();
}

SceneObject& BuildTileChoice(SceneObject& parent) {
  using Behaviour = TileChoicePromptBehaviour;
  auto [choice, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  choice.titleText = body.TitleLabel();
  choice.bodyText = body.Text();
  const Box grid = body.Grid({150, 150}, 12).Named("Tiles");
  // Collects the buttons for LeadDownTo, which needs the finished list and the cancel button and
  // so comes after the loop.
  hfi::core::input::Selectables tiles;
  for (int i = 0; i < kMostTiles; ++i) {
    const ButtonWidget button =
        grid.CardButton().Named(fmt::format("Tile{}", i)).OnClick(choice, &Behaviour::Event_ChoiceClicked, i);
    // Pictures and buttons are added in step, so the index passed to the click handler means the
    // same tile in both lists.
    choice.tileImages.emplace_back(button.Content().Art().Size(120, 120));
    choice.tileButtons.emplace_back(button.Object());
    tiles.emplace_back(button);
  }
  // The tiles fill the grid from the left, far from the button at the right below it.
  hfi::core::input::LeadDownTo(tiles,
                               {body.CancelButton("CRPT.notnow").OnClick(choice, &Behaviour::Event_Dismiss)});
  return body.Root().Object();
}

SceneObject& BuildPrisonerChoice(SceneObject& parent) {
  using Behaviour = PrisonerChoicePromptBehaviour;
  auto [choice, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  choice.prisonerRemovalEvents = CampaignContent().prisonerRemovals;
  choice.titleText = body.TitleLabel();
  choice.bodyText = body.Text();
  const Box grid = body.Grid({140, 170}, 10).Named("Prisoners");
  hfi::core::input::Selectables prisoners;
  // Pictures, names and buttons grow in step, so index 12 means the last prisoner in each list and
  // in the click handler. Skipping an entry in one list would shift the others against it.
  for (int i = 0; i < 13; ++i) {
    const ButtonWidget button = grid.CardButton()
                                    .Named(fmt::format("Prisoner{}", i))
                                    .OnClick(choice, &Behaviour::Event_ChoiceClicked, i);
    const Box inside = button.Content().Column(4).Centered();
    choice.prisonerImages.emplace_back(inside.Art().Size(96, 96));
    choice.prisonerNames.emplace_back(inside.Caption().MaxLines(2));
    choice.prisonerButtons.emplace_back(button.Object());
    prisoners.emplace_back(button);
  }
  // The thirteenth stands alone at the left of the last row, far from the button at the right below it.
  hfi::core::input::LeadDownTo(prisoners,
                               {body.CancelButton("CRPT.notnow").OnClick(choice, &Behaviour::Event_Dismiss)});
  return body.Root().Object();
}

SceneObject& BuildTileDetails(SceneObject& parent) {
  using Behaviour = EventTileDetailsPromptBehaviour;
  auto [details, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  details.titleText = body.TitleLabel();
  body.Caption("CRPT.tiles.lead").Tinted(Tone::Muted);
  const Box grid = body.Grid({130, 130}, 10).Named("Tiles");
  // Plain pictures without handlers, which is why no navigation from the tiles to the OK button is
  // set up here.
  for (int i = 0; i < kMostTiles; ++i)
    details.tileImages.emplace_back(grid.Art().Size(120, 120));
  const ButtonWidget ok = body.Buttons().Primary("generic.ok").OnClick(details, &Behaviour::Event_Dismiss);
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

SceneObject& BuildPortal(SceneObject& parent) {
  using Behaviour = PortalPromptBehaviour;
  auto [portal, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.portal.title", kWidePopup));
  body.Art(ArtPath("portal")).Height(140);
  portal.bodyText = body.Text();
  Ref<SceneObject> icon;
  AddAlert(body, portal.alertText, icon);
  // Despite the field's name this is the whole strip, not the picture, so hiding it takes the text
  // and background along.
  portal.alertImage = icon->Parent();
  const ButtonWidget ok = body.Buttons().Primary("CRPT.continue").OnClick(portal, &Behaviour::Event_Continue);
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

SceneObject& BuildCollapse(SceneObject& parent) {
  using Behaviour = CollapsePromptBehaviour;
  auto [collapse, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.collapse.title", kWidePopup));
  collapse.illustration = body.Art().Height(150);
  collapse.bodyText = body.Text();
  // AddAlert needs somewhere to put the icon. This prompt is given the text alone, so its
  // behaviour holds no reference to the strip.
  Ref<SceneObject> icon;
  AddAlert(body, collapse.alertText, icon);
  const ButtonWidget ok =
      body.Buttons().Primary("CRPT.continue").OnClick(collapse, &Behaviour::Event_Dismiss);
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

SceneObject& BuildPlayerStatus(SceneObject& parent) {
  using Behaviour = PlayerStatusPromptBehaviour;
  auto [status, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.status.title"));
  body.Text("CRPT.status.body");
  body.CancelButton().OnClick(status, &Behaviour::Event_Cancel);
  body.Buttons().Danger("CRPT.status.died").OnClick(status, &Behaviour::Event_Died);
  body.Buttons().Primary("CRPT.status.rescued").OnClick(status, &Behaviour::Event_Rescued);
  return body.Root().Object();
}

// One body for both cards keeps their layout alike; name, colours, icon and caption are what
// `trashed` changes.
SceneObject& BuildCardOf(SceneObject& parent, bool trashed) {
  const Box card = Box(parent)
                       .Column(4)
                       .Named(trashed ? "Trash" : "Keep")
                       .Stretch()
                       .Centered()
                       .Backed(trashed ? Shade{Tone::Bad, 0.28F} : Shade{Tone::Raised})
                       .Outlined(trashed ? Tone::Bad : Tone::Line, 2)
                       .Rounded(10);
  card.Icon(trashed ? "delete" : "style", 36).Tinted(trashed ? Tone::Bad : Tone::Muted);
  card.Caption(trashed ? "CRPT.trashcards.trash" : "CRPT.trashcards.keep");
  return card;
}

SceneObject& BuildKeptCard(SceneObject& parent) { return BuildCardOf(parent, false); }
SceneObject& BuildTrashedCard(SceneObject& parent) { return BuildCardOf(parent, true); }

SceneObject& BuildTrashCards(SceneObject& parent) {
  SceneObject& kept = runtime::TemplateOf(BuildKeptCard);
  SceneObject& trashed = runtime::TemplateOf(BuildTrashedCard);
  using Behaviour = TrashCardsPromptBehaviour;
  auto [trash, body] = shell::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  trash.titleLabel = body.TitleLabel();
  trash.descriptionLabel = body.Text();
  const Box row = body.Row(8).Named("CardRow").Centered();
  // Makes empty slots of 96 by 132. The cards set no size of their own but stretch, so a card
  // takes the size of the slot it is put into.
  for (int i = 0; i < kCardRow; ++i) {
    trash.cardContainers.emplace_back(row.Stack().Size(96, 132).Named(fmt::format("Slot{}", i)).Object());
  }
  trash.keptCardTemplate = kept;
  trash.trashedCardTemplate = trashed;
  trash.reminderLabel = body.Caption().Tinted(Tone::Muted);
  const ButtonWidget ok = body.Buttons().Primary("CRPT.continue").OnClick(trash, &Behaviour::Event_Dismiss);
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

SceneObject& BuildSelectArtifacts(SceneObject& parent) {
  using Behaviour = SelectArtifactsPromptBehaviour;
  auto [select, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.artifacts.title", kWidePopup));
  // Set before the text below, which prints it, so the sentence and the behaviour work with the
  // same limit.
  select.artifactLimit = CampaignContent().artifactLimit;
  body.Text(Markup(L::LT("CRPT.artifacts.body", select.artifactLimit))).Tinted(Tone::Muted);
  const Box grid = body.Grid({150, 150}, 10).Named("Artifacts");
  hfi::core::input::Selectables tiles;
  // Makes a button for each artifact of the content, with no fixed count, in the content's order.
  // The artifactID serves both as the object's name and as the key that the view carries.
  for (const ArtifactDefinition& artifact : CampaignContent().artifacts) {
    const ButtonWidget button = grid.CardButton().Named(artifact.artifactID);
    tiles.emplace_back(button);
    auto& view = button.Add<ArtifactButton>();
    view.artifactKey = artifact.artifactID;
    // The view refers back to the prompt, and the prompt lists the view further down, so that
    // either can reach the other when a selection changes.
    view.selectArtifactsPrompt = select;
    view.anim = button.Animated();
    button.ChosenWhen(ArtifactButton::kActive).OnClick(view, &ArtifactButton::Event_ToggleSelected);
    const Box inside = button.Content().Column(4).Centered();
    inside.Art(ArtPath(artifact.imageName)).Size(72, 72);
    inside.Caption(Key(artifact.nameKey)).MaxLines(2);
    select.artifactButtons.emplace_back(view);
  }
  const ButtonWidget ok =
      body.Buttons().Primary("CRPT.artifacts.confirm").OnClick(select, &Behaviour::Event_Confirm);
  hfi::core::input::LeadDownTo(tiles, {ok});
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

}  // namespace

// EventPrompt is registered four times, once plain and three times under a variant name, so one
// prompt type can appear in four layouts. The names have to match those by which a variant is
// asked for, so rename both sides together.
void AddBoardPrompts(shell::PromptTable& table) {
  table.Add<GameplayPrompt>(BuildBoard)
      .Add<EventPrompt>(BuildEvent)
      .Add<EventPrompt>(BuildChoice, {"Choice"})
      .Add<EventPrompt>(BuildTileChoice, {"TileChoice"})
      .Add<EventPrompt>(BuildPrisonerChoice, {"PrisonerChoice"})
      .Add<EventTileDetailsPrompt>(BuildTileDetails)
      .Add<PortalPrompt>(BuildPortal)
      .Add<CollapsePrompt>(BuildCollapse)
      .Add<PlayerStatusPrompt>(BuildPlayerStatus)
      .Add<TrashCardsPrompt>(BuildTrashCards)
      .Add<SelectArtifactsPrompt>(BuildSelectArtifacts);
}

}  // namespace crypts
