#include <span>

#include "companions/framework/screens/scene.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/screens/look.h"
#include "companions/zephyr/screens/zephyr_screens.h"
#include "companions/zephyr/setup/frontend.h"
#include "companions/zephyr/zephyr.h"
#include "shell/screens/tooltip.h"

namespace zephyr {
namespace {

using namespace theme;
using enum ZephyrExpansionLevel;

constexpr Vector2 kBoxTile{300, 250};
/// Every Reach has the first box's isle at the left, the treetops at the top and an isle behind the landing's
/// menu at the right, so a screen of another shape gives up the right and the foot first.
constexpr Vector2 kReachFocus{0.4F, 0.55F};

/// The base games that a table may own, from the most boxes to the fewest, and the same for the expansions.
constexpr ZephyrExpansionLevel kBaseGames[] = {Base | Tidefall, Tidefall, Base};
constexpr ZephyrExpansionLevel kExpansions[] = {Gearworks | Evergreen, Gearworks, Evergreen, {}};
constexpr ZephyrExpansionLevel kNoExpansion[] = {{}};

/// The Reach as these boxes paint it.
std::string ReachArt(ZephyrExpansionLevel boxes) {
  std::string name;
  for (const ZephyrExpansionLevel box : {Base, Tidefall, Gearworks, Evergreen}) {
    if (HasFlag(boxes, box)) name += ToString(box);
  }
  return "art/zephyr/reach/" + name;
}

/// Has the picture show the Reach of the chosen boxes, each base game joined by `joined` too. The first pair
/// whose boxes are all chosen wins, so the pairs go from the most boxes to the fewest.
void PaintReach(const Widget<PictureView>& picture, std::span<const ZephyrExpansionLevel> expansions,
                ZephyrExpansionLevel joined = {}) {
  auto& renderer = picture.Add<ZephyrExpansionImageRenderer>();
  renderer.image = picture;
  for (const ZephyrExpansionLevel baseGame : kBaseGames) {
    for (const ZephyrExpansionLevel extra : expansions) {
      renderer.expansionSpritePairs.push_back({baseGame | extra, ReachArt(baseGame | extra | joined)});
    }
  }
}

/// A box that the table may own, as a toggle with its picture.
ToggleWidget AddBoxToggle(Box parent, ZephyrExpansionLevel box, const char* nameKey, const char* noteKey) {
  const ToggleWidget tile = parent.CardToggle().Pad(8).Gap(6).MaxWidth(kBoxTile.x).Height(kBoxTile.y);
  const bool expansion = box == Gearworks || box == Evergreen;
  const Widget<PictureView> picture =
      tile.Picture(ReachArt(expansion ? Base | box : box)).Rounded(kControlRadius).Grow();
  if (expansion) {
    // It joins the base games that the table chose on the screen before.
    PaintReach(picture, kNoExpansion, box);
  }
  tile.Heading(Key(nameKey)).Pad(8, 0).OneLine();
  tile.Caption(Key(noteKey)).Pad(8, 0).MaxLines(2);
  return tile;
}

SceneObject& BuildBaseGameChoice(SceneObject& parent) {
  using Behaviour = ZephyrBaseGameChoicePromptBehaviour;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.baseGame.title", kWidePopup));
  // The first screen leaves the companion, as every companion's first screen does.
  const ButtonWidget toShelf = body.BackButton("companions.toShelf")
                                   .Named("ToShelf")
                                   .OnClick(prompt, &Behaviour::Event_BackToLodgeApp);
  const Box step = UnderTitle(body, toShelf);
  step.Lead("zephyr.setup.baseGame.body");
  const Box boxes = step.Row(kWideGap);
  prompt.baseGameToggle = AddBoxToggle(boxes, Base, "zephyr.box.Base", "zephyr.box.Base.note")
                              .Named("Base")
                              .OnChange(prompt, &Behaviour::Event_ToggleExpansion);
  prompt.tidefallToggle = AddBoxToggle(boxes, Tidefall, "zephyr.box.Tidefall", "zephyr.box.Tidefall.note")
                              .Named("Tidefall")
                              .OnChange(prompt, &Behaviour::Event_ToggleExpansion);
  step.Caption("zephyr.setup.baseGame.both").Tinted(Tone::Muted);
  prompt.continueButton = AddContinue(body, prompt);
  // Continue, once a base game is chosen; until then the first of them.
  body.StartAt(prompt.continueButton);
  body.StartAt(prompt.baseGameToggle);
  LeadDownTo({prompt.baseGameToggle, prompt.tidefallToggle}, {prompt.continueButton});
  return body.Root().Object();
}

SceneObject& BuildExpansionChoice(SceneObject& parent) {
  using Behaviour = ZephyrExpansionChoicePromptBehavior;
  auto [prompt, body] =
      companions::Prompt<Behaviour>(parent, ScrollingPage("zephyr.setup.expansions.title", kWidePopup));
  body.BackButton().OnClick(prompt, &Behaviour::Event_Back);
  const Box step = UnderTitle(body);
  step.Lead("zephyr.setup.expansions.body");
  const Box boxes = step.Row(kWideGap);
  prompt.gearworksToggle = AddBoxToggle(boxes, Gearworks, "zephyr.box.Gearworks", "zephyr.box.Gearworks.note")
                               .Named("Gearworks")
                               .OnChange(prompt, &Behaviour::Event_ToggleExpansion);
  prompt.evergreenToggle = AddBoxToggle(boxes, Evergreen, "zephyr.box.Evergreen", "zephyr.box.Evergreen.note")
                               .Named("Evergreen")
                               .OnChange(prompt, &Behaviour::Event_ToggleExpansion);
  const ButtonWidget next = AddContinue(body, prompt);
  body.StartAt(next);
  LeadDownTo({prompt.gearworksToggle, prompt.evergreenToggle}, {next});
  return body.Root().Object();
}

SceneObject& BuildLandingScreen(SceneObject& parent) {
  using Behaviour = ZephyrLandingBehavior;
  auto [landing, body] = companions::Prompt<Behaviour>(parent, Bare());
  const companions::Landing parts = companions::BuildLanding(body, kLook, "zephyr.landing.back");
  parts.back.OnClick(landing, &Behaviour::Event_Back);
  PaintReach(Widget<PictureView>(*parts.keyArt), kExpansions);
  parts.keyArt->SetFocus(kReachFocus);
  const auto settings = parts.tools.IconButton("settings").Named("Settings");
  shell::AddTooltip(settings.OnClick(landing, &Behaviour::Event_Settings), "companions.settings");
  const auto about = parts.tools.IconButton("info").Named("About");
  shell::AddTooltip(about.OnClick(landing, &Behaviour::Event_About), "companions.about");
  const auto lodgeWeb =
      parts.tools.IconButton("public").Named("LodgeWeb").OnClick(landing, &Behaviour::Event_ReturnToLDG);
  landing.LDGButton = lodgeWeb;
  shell::AddTooltip(lodgeWeb, "companions.lodgeweb");

  const Box menu = parts.menu;
  const Box symbols = menu.Row(kSmallGap);
  landing.gearworksSymbol = symbols.Badge("zephyr.box.Gearworks", Tone::Good);
  landing.evergreenSymbol = symbols.Badge("zephyr.box.Evergreen", Tone::Good);
  const ButtonWidget resume = menu.Primary("zephyr.landing.resume")
                                  .WithIcon("play_arrow")
                                  .Named("Resume")
                                  .OnClick(landing, &Behaviour::Event_ResumeGame);
  landing.resumeGame = resume.Object();
  // The keys and the pad begin on the game that waits, or else on the first of the games to set up.
  body.StartAt(resume);
  const auto mode = [&menu, &landing](int number, const char* nameKey, const char* noteKey) {
    const ButtonWidget button =
        menu.Secondary(Key(nameKey)).OnClick(landing, &Behaviour::Event_StartGame, number);
    menu.Caption(Key(noteKey)).Tinted(Tone::Muted).MaxLines(2);
    return button;
  };
  body.StartAt(mode(1, "zephyr.landing.solo", "zephyr.landing.solo.note"));
  mode(2, "zephyr.landing.twoPlayer", "zephyr.landing.twoPlayer.note");
  mode(3, "zephyr.landing.triad", "zephyr.landing.triad.note");
  mode(4, "zephyr.landing.blitz", "zephyr.landing.blitz.note");
  body.Transition().onSettled.Bind(landing, &Behaviour::Event_LandingOpen);
  return body.Root().Object();
}

}  // namespace

void AddFrontendPrompts(shell::PromptTable& table) {
  table.Add<ZephyrBaseGameChoicePrompt>(BuildBaseGameChoice)
      .Add<ZephyrExpansionChoicePrompt>(BuildExpansionChoice)
      .Add<ZephyrLanding>(BuildLandingScreen);
}

void RegisterFrontendScreens() {
  companions::RegisterPromptScreen("zephyr/BaseGameChoice", BuildScene, [] {
    Data().ExpansionLevel = Base;
    return std::make_shared<ZephyrBaseGameChoicePrompt>();
  });
  companions::RegisterPromptScreen("zephyr/ExpansionChoice", BuildScene, [] {
    Data().ExpansionLevel = Base | Gearworks;
    return std::make_shared<ZephyrExpansionChoicePrompt>();
  });
  companions::RegisterPromptScreen("zephyr/Landing", BuildScene, [] {
    Data().ExpansionLevel = Base | Gearworks | Evergreen;
    return std::make_shared<ZephyrLanding>(true, Flavors{"Base, Gearworks, Evergreen"});
  });
}

}  // namespace zephyr
