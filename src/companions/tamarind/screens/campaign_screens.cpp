/*
 * Builds the campaign's prompts outside the board: story and rule pages, the campaign and chapter
 * summaries, the certificate, the chapter scoring, the menu and the instructions. Each builder
 * lays out widgets, binds their presses to the prompt's behaviour and returns the root object.
 * Text known in advance is given as a key, while text that depends on the data is left blank and
 * its label handed to a renderer or to the prompt. AddCampaignPrompts registers the builders by
 * prompt type and, where several share a type, by tag. The authored pages come from one table and
 * are each registered in two forms, as a step and as a page to dismiss.
 */
#include <fmt/format.h>

#include "companions/tamarind/prompts/campaign_behaviours.h"
#include "companions/tamarind/screens/screens.h"
#include "engine/screen/platform_util.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "shell/prompts/data_labels.h"

namespace tamarind {
namespace {

using namespace theme;

constexpr float kReadingWidth = 760;
constexpr float kPictureHeight = 220;
// The number of label pairs the chapter scoring hands to its renderer; the rows are made when the
// popup is built, before any data is seen.
constexpr int kTitleRows = 5;
constexpr float kCertificatePicture = 140;
constexpr float kPhoneCertificatePicture = 104;
/// The campaign's picture in its own shape, so that no empty bands above and below it push the texts apart.
constexpr Vector2 kCampaignPicture{176, 80};

/// A page of authored text: a picture, and paragraphs under a heading.
struct PageText {
  // The tag under which both forms of the page are registered, so it must differ from the other
  // pages' tags and from those given to the same prompt types by hand.
  const char* tag;
  const char* title;
  std::vector<const char*> paragraphs;
  // The bare name of the art, which ArtPath turns into a path.
  const char* picture;
  /// Whether the page as a step leads back. The town's and the bandits' pages stop the end of a round, which
  /// goes on however they are left, so they only go on.
  bool stepsBack = true;
};

// The list is made on the first call and lives until the program ends. The builders registered
// below keep references to its elements, so it must stay static and must not be changed once made.
const std::vector<PageText>& Pages() {
  static const std::vector<PageText> pages{
      {"TMDPrologue",
       "TMD.prologue.title",
       {"TMD.prologue.body1", "TMD.prologue.body2", "TMD.prologue.body3"},
       "prologue"},
      {"TMDEpilogue", "TMD.epilogue.title", {"TMD.epilogue.body1", "TMD.epilogue.body2"}, "epilogue"},
      {"TMDCampaignComplete", "TMD.campaigncomplete.title", {"TMD.campaigncomplete.body"}, "certificate"},
      {"TMDSetupInstructions",
       "TMD.setupinstructions.title",
       {"TMD.setupinstructions.body1", "TMD.setupinstructions.body2", "TMD.setupinstructions.body3"},
       "setup"},
      {"TMDAppInstructions",
       "TMD.appinstructions.title",
       {"TMD.appinstructions.body1", "TMD.appinstructions.body2", "TMD.appinstructions.body3"},
       "app"},
      {"TMDMillbrookInstructions",
       "TMD.millbrookinstructions.title",
       {"TMD.millbrookinstructions.body1", "TMD.millbrookinstructions.body2"},
       "millbrook",
       false},
      {"TMDBanditInstructions",
       "TMD.banditinstructions.title",
       {"TMD.banditinstructions.body1", "TMD.banditinstructions.body2"},
       "bandits",
       false},
  };
  return pages;
}

/// The column that a page's text reads down: under its title, which stands past the way back where there is
/// one, and otherwise at the edge.
Box UnderHeading(const shell::ScreenBody& body, bool stepsBack) {
  return stepsBack ? companions::UnderTitle(body) : body.Column(kGap);
}

// Whether there is a way back is passed in rather than read from the page, because the two forms
// differ. The "TMDMillbrookInstructions" page has stepsBack false, so as a step its text starts at
// the edge; as a dismissable page it has a back button all the same, and its text must stand under
// the title.
void FillPageText(const shell::ScreenBody& body, const PageText& page, bool stepsBack) {
  const Box text = UnderHeading(body, stepsBack);
  text.Art(ArtPath(page.picture)).Height(kPictureHeight);
  for (const char* paragraph : page.paragraphs)
    text.Text(paragraph);
}

// The page as a step in a sequence: Continue and, where the page allows it, Back are separate
// events, so the behaviour can tell which way the player went.
SceneObject& BuildNavigablePage(SceneObject& parent, const PageText& page) {
  using Behaviour = TMDNavigablePromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, ScrollingPage(page.title, kReadingWidth));
  // The button and the column chosen by FillPageText follow the same flag; if they disagreed, the
  // text would be laid out for a back button that is not there, or the reverse.
  if (page.stepsBack) body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  FillPageText(body, page, page.stepsBack);
  body.StartAt(body.Buttons()
                   .Primary("TMD.page.continue")
                   .Named("Continue")
                   .OnClick(prompt, &Behaviour::Event_Continue));
  return body.Root().Object();
}

// The same page opened to be read and closed. The arrow and the Close button raise the same event,
// as there is no next step to tell apart from going back.
SceneObject& BuildDismissablePage(SceneObject& parent, const PageText& page) {
  auto [prompt, body] =
      shell::Prompt<DismissablePromptBehaviour>(parent, ScrollingPage(page.title, kReadingWidth));
  body.BackButton().OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss);
  FillPageText(body, page, true);
  body.StartAt(
      body.Buttons().Primary("TMD.page.close").OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss));
  return body.Root().Object();
}

/// The story and the rules before a chapter: the chapter's heading, name, text and picture.
SceneObject& BuildChapterPage(SceneObject& parent) {
  using Behaviour = TMDNavigablePromptBehaviour;
  // The title is left empty here, since NameLabel below is given the title's label to fill.
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage({}, kReadingWidth));
  body.ProvideData();
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  body.Root().Add<shell::NameLabel>().label = body.TitleLabel();
  // Always true, because this page has its back button whatever the chapter.
  const Box text = UnderHeading(body, true);
  body.Root().Add<TMDSubheaderRenderer>().subheaderText = text.Heading().Tinted(Tone::Accent);
  body.Root().Add<TMDImageRenderer>().image = text.Art().Height(kPictureHeight);
  body.Root().Add<shell::DescriptionLabel>().label = text.Text();
  body.StartAt(body.Buttons()
                   .Primary("TMD.page.continue")
                   .Named("Continue")
                   .OnClick(prompt, &Behaviour::Event_Continue));
  return body.Root().Object();
}

// What the popup shows is split between two owners: the prompt handles the presses and holds the
// two notes, while the renderer holds the badge and the captions of Resign and Play.
SceneObject& BuildCampaignReady(SceneObject& parent) {
  using Behaviour = TMDCampaignReadyPromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, Popup({}, kWidePopup));
  body.ProvideData();
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  body.Root().Add<shell::NameLabel>().label = body.TitleLabel();
  const Box row = body.Row(kGap);
  row.Art(ArtPath("campaign")).Size(kCampaignPicture.x, kCampaignPicture.y);
  const Box texts = row.Column(kSmallGap).Grow();
  body.Root().Add<shell::DescriptionLabel>().label = texts.Lead();
  // Both notes are built hidden and handed to the prompt, so neither shows until something reveals
  // it.
  prompt.underWayNote = texts.Text("TMD.campaignready.underway").Tinted(Tone::Muted).Hidden();
  prompt.scoredNote = texts.Text("TMD.campaignready.scored").Tinted(Tone::Muted).Hidden();
  auto& complete = body.Root().Add<TMDCampaignCompleteDataRenderer>();
  // The renderer keeps the row around the badge, not the badge, so showing or hiding that one
  // object covers everything in it. The next line wraps the same row in a Box again to put the
  // badge inside.
  complete.completionBadge = texts.Row().Named("CompleteBadge").Hidden();
  Box(*complete.completionBadge).Badge("TMD.campaignready.badge", Tone::Good);
  // The caption is left blank for the renderer to fill, so the object's name is the fixed way to
  // tell this button from Play.
  complete.resignButtonText =
      body.Buttons().Danger().Named("Resign").OnClick(prompt, &Behaviour::Event_Resign).CaptionLabel();
  const ButtonWidget play =
      body.Buttons().Primary().Named("Play").WithIcon("play_arrow").OnClick(prompt, &Behaviour::Event_Play);
  complete.playButtonText = play.CaptionLabel();
  // Play is the starting choice although Resign is built first, so that a press made without
  // looking does not give up the campaign.
  body.StartAt(play);
  return body.Root().Object();
}

// There is no back button here: the player leaves by restarting, by the main menu, or by whichever
// way on is shown.
SceneObject& BuildChapterComplete(SceneObject& parent) {
  using Behaviour = TMDChapterCompletePromptBehaviour;
  auto [prompt, body] = companions::Prompt<Behaviour>(parent, ScrollingPage({}, kReadingWidth));
  body.ProvideData();
  body.Root().Add<shell::NameLabel>().label = body.TitleLabel();
  const Box title = body.Row(kGap).Centered();
  title.Icon("military_tech", 48).Tinted(Tone::Accent);
  body.Root().Add<TMDSubheaderRenderer>().subheaderText = title.Display();
  body.Root().Add<TMDImageRenderer>().image = body.Art().Height(kPictureHeight);
  body.Root().Add<shell::DescriptionLabel>().label = body.Text();
  body.Buttons()
      .Secondary("TMD.chaptercomplete.button.restart")
      .Named("Restart")
      .OnClick(prompt, &Behaviour::Event_Restart);
  // The prompt keeps this button and the two ways on as objects, so that it can show or hide them;
  // Restart is not handed over.
  prompt.menuButton = body.Buttons()
                          .Secondary("main.menu")
                          .Named("Menu")
                          .OnClick(prompt, &Behaviour::Event_MainMenu)
                          .Object();
  const ButtonWidget next = body.Buttons()
                                .Primary("TMD.chaptercomplete.button.continue")
                                .Named("NextChapter")
                                .OnClick(prompt, &Behaviour::Event_Continue);
  prompt.continueButton = next.Object();
  // The last chapter has no next: there, completing the campaign is the way on, in the main button's place.
  const ButtonWidget complete = body.Buttons()
                                    .Primary("TMD.chaptercomplete.button.completecampaign")
                                    .Named("CompleteCampaign")
                                    .OnClick(prompt, &Behaviour::Event_CompleteCampaign)
                                    .Hidden();
  prompt.completeButton = complete.Object();
  // Both ways on are named as starting points because they share one place. The second begins
  // hidden, so the first is the one in view until they are swapped.
  body.StartAt(next);
  body.StartAt(complete);
  return body.Root().Object();
}

// The certificate's words come from two sources: NameLabel fills the large line, and the
// certificate renderer the grade, its title and the event title.
SceneObject& BuildCertificate(SceneObject& parent) {
  auto [prompt, body] =
      companions::Prompt<DismissablePromptBehaviour>(parent, ScrollingPage({}, kReadingWidth));
  body.ProvideData();
  const Box sheet = body.Card().Named("Certificate").Backed(Tone::Raised).Outlined(Tone::Accent, 3);
  // A phone's screen is the lowest: there the picture is shorter, so that the whole certificate stands in
  // the view with its frame closed, rather than cut off at the foot until it is scrolled.
  namespace platform = hfi::core::platformdependent;
  // Decided while the sheet is being built: a phone gets a picture 104 high, any other platform
  // 140.
  const bool onAPhone = platform::PlatformUtil::CurrentPlatform() == platform::QivPlatformUtil::PHONE;
  sheet.Art(ArtPath("certificate")).Height(onAPhone ? kPhoneCertificatePicture : kCertificatePicture);
  sheet.Caption("TMD.certificate.prompt.presented").Centered();
  body.Root().Add<shell::NameLabel>().label = sheet.Display().Centered();
  auto& renderer = body.Root().Add<TMDCertificateDataRenderer>();
  renderer.gradeText = sheet.Title().Centered();
  renderer.gradeTitleText = sheet.Heading().Centered().Tinted(Tone::Accent);
  const Box event = sheet.Column(4).Named("EventTitle");
  event.Caption("TMD.certificate.prompt.alsoknown").Centered();
  renderer.eventTitleText = event.Heading().Centered();
  // With no back arrow on the certificate, the back key is tied to Continue, so both leave by the
  // same event.
  body.PressedByBackKey(body.Buttons().Primary("TMD.page.continue").Named("Continue"))
      .OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss);
  return body.Root().Object();
}

SceneObject& BuildChapterScoring(SceneObject& parent) {
  auto [prompt, body] = shell::Prompt<DismissablePromptBehaviour>(parent, Popup("TMD.chapterscoring.title"));
  body.ProvideData();
  body.Text("TMD.chapterscoring.body").Tinted(Tone::Muted);
  auto& renderer = body.Root().Add<TMDChapterScoringDataRenderer>();
  // The pairs are pushed from top to bottom, so index 0 in the renderer is the top row and index 4
  // the last. The fixed width of 80 for the first label makes the second texts begin at the same
  // place in every row.
  for (int row = 0; row < kTitleRows; ++row) {
    const Box line = body.Row(kGap).Named(fmt::format("Title{}", row));
    renderer.scoreTitlePairs.push_back({line.Strong().Width(80), line.Text().Grow()});
  }
  body.PressedByBackKey(body.Buttons().Primary("TMD.page.close"))
      .OnClick(prompt, &DismissablePromptBehaviour::Event_Dismiss);
  return body.Root().Object();
}

// The arrow and the Close button both raise Event_Close, while each entry between them has an
// event of its own.
SceneObject& BuildMenu(SceneObject& parent) {
  using Behaviour = TMDMenuPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.menu.title"));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Close);
  body.StartAt(body.Secondary("TMD.menu.instructions")
                   .WithIcon("menu_book")
                   .OnClick(prompt, &Behaviour::Event_Instructions));
  body.Secondary("TMD.menu.chapterscoring")
      .WithIcon("military_tech")
      .OnClick(prompt, &Behaviour::Event_ChapterScoring);
  body.Secondary("TMD.menu.restart").WithIcon("restart_alt").OnClick(prompt, &Behaviour::Event_Restart);
  const ButtonWidget last =
      body.Secondary("TMD.menu.saveandquit").WithIcon("save").OnClick(prompt, &Behaviour::Event_SaveAndQuit);
  // Close stands in the button bar, apart from the entries, so the step down from the last entry
  // is set explicitly. An entry added below this one must take its place as the last.
  hfi::core::input::LeadDownTo(
      {last}, {body.Buttons().Primary("TMD.menu.close").OnClick(prompt, &Behaviour::Event_Close)});
  return body.Root().Object();
}

// The entries reuse the title keys of the four instruction pages in Pages(), so an entry and the
// page of that name read alike.
SceneObject& BuildInstructions(SceneObject& parent) {
  using Behaviour = TMDInstructionsPromptBehaviour;
  auto [prompt, body] = shell::Prompt<Behaviour>(parent, Popup("TMD.instructions.title"));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Close);
  body.StartAt(
      body.Secondary("TMD.setupinstructions.title").OnClick(prompt, &Behaviour::Event_SetupInstructions));
  body.Secondary("TMD.appinstructions.title").OnClick(prompt, &Behaviour::Event_AppInstructions);
  body.Secondary("TMD.millbrookinstructions.title").OnClick(prompt, &Behaviour::Event_MillbrookInstructions);
  const ButtonWidget last = body.Secondary("TMD.banditinstructions.title")
                                .OnClick(prompt, &Behaviour::Event_HillBanditInstructions);
  // Closing the instructions leads back to the menu that opened them, not to the board.
  hfi::core::input::LeadDownTo(
      {last}, {body.Buttons().Primary("TMD.instructions.close").OnClick(prompt, &Behaviour::Event_Close)});
  return body.Root().Object();
}

}  // namespace

// One builder may serve several tags: the flavor text and the game text share a layout and differ
// only in the data they are given.
void AddCampaignPrompts(shell::PromptTable& table) {
  table.Add<TMDCampaignReadyPrompt>(BuildCampaignReady)
      .Add<TMDChapterCompletePrompt>(BuildChapterComplete)
      .Add<TMDNavigablePrompt>(BuildChapterPage, {"TMDFlavorText"})
      .Add<TMDNavigablePrompt>(BuildChapterPage, {"TMDGameText"})
      .Add<FlavoredDismissablePrompt>(BuildCertificate, {"TMDCertificate"})
      .Add<FlavoredDismissablePrompt>(BuildChapterScoring, {"TMDChapterScoring"})
      .Add<TMDMenuPrompt>(BuildMenu)
      .Add<TMDInstructionsPrompt>(BuildInstructions);
  // Each page goes in twice under one tag, told apart by the prompt type: seven pages make
  // fourteen entries.
  for (const PageText& page : Pages()) {
    // The capture by reference outlives this loop because it refers to the element in the static
    // list, not to a copy local to the loop. Looping by value would leave the stored builder with
    // a dangling reference.
    table.Add<TMDNavigablePrompt>(
        [&page](SceneObject& parent) -> SceneObject& { return BuildNavigablePage(parent, page); },
        {page.tag});
    table.Add<FlavoredDismissablePrompt>(
        [&page](SceneObject& parent) -> SceneObject& { return BuildDismissablePage(parent, page); },
        {page.tag});
  }
}

}  // namespace tamarind
