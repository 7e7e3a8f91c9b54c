/*
 * Builds the landing and mode choice screens, and holds the layout and animation helpers that
 * look.h offers to the other screens. A screen builder gets a view and a body from
 * companions::View, fills the body with controls that call the view's handlers, and returns the
 * body's root. The animation helpers build on each other: InAndOut makes a two-state layer out of
 * the clips from GoOut and ComeIn.
 */
#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/landing.h"
#include "companions/framework/views/ui_view.h"
#include "runtime/ui/ui_clips.h"
#include "shell/screens/tooltip.h"

namespace barrow {

using namespace theme;

Box StepColumn(SceneObject& parent, std::string name, HomeButton homeButton) {
  const Box root = Box(parent).Column(kGap).Named(std::move(name)).Stretch().Pad(kPageMargin, kWideGap);
  // Only the room for the home button is kept here; the button itself is not made in this
  // function.
  if (homeButton == HomeButton::Shown) root.Space(kTarget);
  return root;
}

RulesCard AddRulesCard(Box holder, std::string name, const Words& title) {
  // Clear: it only stops the pointer, and the card stands over the step's own ground.
  const Box veil = holder.Stack().Named(name + "Veil").Backed(Color::Black().WithAlpha(0));
  const Box card = veil.Column().Centered().Card().Named(std::move(name)).MaxWidth(kWidePopup);
  // With no flexible height the card does not stretch to fill the veil, and stays at the height
  // its content asks for.
  card.Object().GetComponent<runtime::LayoutElement>()->SetFlexibleHeight(0);
  card.Pad(kWideGap).Gap(kGap);
  card.Heading(title);
  // `text` is the content of a scroll area inside the card, so long rules scroll, while whatever
  // is added to `card` afterwards stands below them and stays put.
  return {veil, card, card.Scroll().Content()};
}

runtime::Clip ComeIn(runtime::clips::Subject panel, float seconds) {
  using namespace runtime::clips;
  // Show and AcceptInput have no delay, so they take effect at the start, while the fade runs from
  // 0 to 1 over `seconds`.
  return {Show(panel), AcceptInput(panel, true), Fade(panel, 1).From(0).Over(seconds)};
}

runtime::Clip GoOut(runtime::clips::Subject panel, float seconds) {
  using namespace runtime::clips;
  // Hide waits for the whole fade; without the delay the panel would vanish at once and the fade
  // would not be seen.
  return {AcceptInput(panel, false), Fade(panel, 0).Over(seconds), Hide(panel).After(seconds)};
}

runtime::AnimatorLayer InAndOut(runtime::clips::Subject panel, const char* in, const char* out, Pace pace,
                                std::optional<runtime::clips::Subject> covers) {
  using namespace runtime::clips;
  runtime::Clip outClip = GoOut(panel, pace.out);
  runtime::Clip inClip = ComeIn(panel, pace.in);
  // The covered panel comes back as soon as this one starts to go, but is put away only when this
  // one is fully in, so there is no empty ground behind either fade.
  if (covers) {
    outClip.Add(Show(*covers));
    inClip.Add(Hide(*covers).After(pace.in));
  }
  // Each state has one way out, on the other state's trigger, which is why a repeated trigger
  // changes nothing.
  return runtime::AnimatorLayer()
      .State("Out", std::move(outClip))
      .State("In", std::move(inClip))
      .Go("Out", "In", {Triggered(in)})
      .Go("In", "Out", {Triggered(out)});
}

// The flag changes only the look handed to the framework; buttons, texts and handlers are the same
// for both.
template <bool kAdrift>
SceneObject& BuildLanding(SceneObject& parent) {
  auto [screen, body] = companions::View<BarrowLandingScreen>(parent, Bare());
  const companions::Landing landing = companions::BuildLanding(body, kAdrift ? kAdriftLook : kBarrowLook);
  landing.back.OnClick(screen, &BarrowLandingScreen::goBack);
  screen.sceneObject().AddComponent<LandingShortcutKeys>().landing = screen;
  // Play is also where the selection starts when the screen opens.
  body.StartAt(landing.menu.Primary("barrow.landing.play")
                   .Large()
                   .Named("Play")
                   .OnClick(screen, &BarrowLandingScreen::gotoModeSelect, 0));
  landing.menu.Secondary("barrow.landing.board")
      .WithIcon("casino")
      .Named("BoardGenerator")
      .OnClick(screen, &BarrowLandingScreen::gotoBoardGenerator, 0);
  landing.menu.Secondary("barrow.landing.roster")
      .WithIcon("groups")
      .Named("Roster")
      .OnClick(screen, &BarrowLandingScreen::gotoRoster);
  const auto settings = landing.tools.IconButton("settings").Named("Settings");
  shell::AddTooltip(settings.OnClick(screen, &BarrowLandingScreen::openSettings), "companions.settings");
  const auto webSite = landing.tools.IconButton("public").Named("WebSite");
  shell::AddTooltip(webSite.OnClick(screen, &BarrowLandingScreen::gotoWebSite), "companions.website");
  return body.Root();
}

// The template's body is in this source file, so other files can link only to the versions
// instantiated here.
template SceneObject& BuildLanding<false>(SceneObject& parent);
template SceneObject& BuildLanding<true>(SceneObject& parent);

SceneObject& BuildModeSelect(SceneObject& parent) {
  auto [view, body] = companions::View<BarrowModeSelect>(parent, Page("barrow.mode.title"));
  const Box choices = body.Row(kWideGap).Grow();
  // Makes one card that is a button as a whole. Capturing by reference is fine because the lambda
  // is called only within this function; OnClick is given the view and the handler, not the
  // lambda.
  const auto choice = [&](const char* name, const char* icon, const char* title, const char* note,
                          void (BarrowModeSelect::*handler)()) {
    const ButtonWidget card = choices.CardButton().Named(name).Grow().Pad(kWideGap).Gap(kSmallGap);
    card.Icon(icon, 64).Tinted(Tone::Accent);
    card.Heading(title);
    card.Text(note).Tinted(Tone::Muted);
    card.OnClick(view, handler);
  };
  choice("Multiplayer", "groups", "barrow.mode.multi", "barrow.mode.multi.note",
         &BarrowModeSelect::playMulti);
  choice("Solo", "person", "barrow.mode.solo", "barrow.mode.solo.note", &BarrowModeSelect::playSolo);
  choice("Campaign", "explore", "barrow.mode.campaign", "barrow.mode.campaign.note",
         &BarrowModeSelect::gotoCampaignSelect);
  return body.Root();
}

}  // namespace barrow
