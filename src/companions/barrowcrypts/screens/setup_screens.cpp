/*
 * Builds the scenes of the set-up steps, the rules and the menus, and enters each builder in the
 * prompt table. A builder makes a page or popup together with its behaviour, fills the body, ties
 * the buttons to the behaviour and returns the root object. Steps that depend on a number build a
 * variant for each number in use and leave the choice to `CryptsChapterObjectEnabler`. The
 * pictures of those variants then size themselves, frame by frame, to the room that the page has
 * left.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/barrowcrypts/prompts/menu_prompts.h"
#include "companions/barrowcrypts/screens/look.h"
#include "companions/barrowcrypts/screens/screens.h"
#include "companions/framework/screens/shared_screens.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "shell/prompts/standard_prompts.h"

namespace crypts {
namespace {

using namespace theme;
using companions::ConfirmOrCancelPromptBehavior, companions::ConfirmPromptBehavior;
using hfi::core::ui::prompt::behaviours::DismissablePromptBehaviour;

/// A step's picture, in its own proportions, as large as the page's width and the height that the texts leave
/// in it allow, as on a tablet in portrait, without making the page scroll; never lower than `kLeast`.
class StepPicture : public runtime::UIComponent, public runtime::ILayoutElement {
 public:
  // Also the height to start from, so the first layout has a value before `grow` has run.
  static constexpr float kLeast = 200;

 private:
  runtime::LayoutSize MeasureWidth() override { return {}; }
  // The width offered is ignored: `grow` settles the height beforehand, and the layout only reads
  // it back.
  runtime::LayoutSize MeasureHeight(float /*width*/) override { return {height, height, 0}; }
  int LayoutPriority() const override { return 2; }
  // Runs each frame, because the page, the texts or the sprite may change after the scene is
  // built.
  void Update() override { grow(); }

  void grow() {
    const Ref<runtime::ScrollView> page = GetComponentInParent<runtime::ScrollView>();
    const Ref<PictureView> picture = GetComponent<PictureView>();
    const runtime::SpritePtr& sprite = picture ? picture->GetSprite() : nullptr;
    // Until page, content and sprite are all there, the last height stands. The sprite's width is
    // a divisor below, so zero has to stop here.
    if (!page || !page->content || !sprite || sprite->Width() <= 0) return;
    const float width = rectTransform().Size().x;
    const float view = page->ViewRect().Size().y;
    // This sum includes the picture's own present height, which is why `height` is added back
    // below.
    const float content = runtime::Layout::MeasureHeight(*page->content, page->content->Size().x).preferred;
    // Say the picture is 400 high in content of 900, and the view is 800: the room is 400 + 800 -
    // 900 = 300. A 1200 by 800 sprite at width 600 would be 400 high, so 300 wins. Once laid out,
    // the content is 800 and the sum gives 300 again, so the height settles.
    const float wanted =
        std::max(kLeast, std::min(width * sprite->Height() / sprite->Width(), height + view - content));
    // Differences under half a unit are ignored, or rounding could ask for a new layout every
    // frame.
    if (std::abs(wanted - height) < 0.5F) return;
    height = wanted;
    MarkLayoutDirty();
  }

  float height = kLeast;
};

/// One of the variants that `CryptsChapterObjectEnabler` picks: a picture and its instructions.
Ref<SceneObject> AddVariant(Box parent, const std::string& step, int number) {
  const Box variant = parent.Column(12).Named(fmt::format("Variant{}", number));
  // For step "map" and number 3 the picture is "setup_map_3" and the text "CRPT.setup.map.3".
  // `StepPicture` goes on the picture's own object, as it looks for the `PictureView` there.
  variant.Art(ArtPath(fmt::format("setup_{}_{}", step, number))).Named("Picture").Add<StepPicture>();
  variant.Text(Key(fmt::format("CRPT.setup.{}.{}", step, number)));
  return variant.Object();
}

/// A set-up step with one variant per number it can be given; `unused` numbers never come.
SceneObject& BuildVariantStep(SceneObject& parent, const std::string& step, int count,
                              std::vector<int> unused = {}) {
  auto [screen, body] = companions::Prompt<CryptsContinuePromptBehaviour>(
      parent, ScrollingPage(Key("CRPT.setup." + step + ".title")));
  body.Caption(Key("CRPT.setup." + step + ".lead")).Tinted(Tone::Muted);
  auto& enabler = body.Root().Add<CryptsChapterObjectEnabler>();
  enabler.prompt = screen;
  // An unused number still takes a place in the list, as an empty reference, so that a number is
  // always found at its index plus one. With 7, 8 and 9 unused, variant 10 stays at index 9. No
  // picture or text is asked for on behalf of the unused ones.
  for (int number = 1; number <= count; ++number) {
    enabler.objects.push_back(std::ranges::find(unused, number) == unused.end()
                                  ? AddVariant(body, step, number)
                                  : Ref<SceneObject>());
  }
  AddWizardButtons(screen, body);
  return body.Root().Object();
}

// The count is the highest number that the step can be given, and the short name is part of its
// title, lead, variant and picture keys.
SceneObject& BuildMapSetup(SceneObject& parent) { return BuildVariantStep(parent, "map", 7); }
SceneObject& BuildTileDeckSetup(SceneObject& parent) {
  return BuildVariantStep(parent, "tiles", 18, {7, 8, 9});
}
SceneObject& BuildBarrowAreaSetup(SceneObject& parent) { return BuildVariantStep(parent, "barrow", 9); }
SceneObject& BuildSetAside(SceneObject& parent) { return BuildVariantStep(parent, "aside", 6); }
/// A piece in the colour of the player or the rival, whichever the renderer follows.
template <class Renderer>
void AddPiece(Box row, const char* path, const Words& caption) {
  const Box piece = row.Column(4).Centered();
  auto& renderer = piece.Art(ArtPath(path)).Size(64, 64).Object().AddComponent<Renderer>();
  // Every colour is listed with its index, so the renderer can follow whichever colour is chosen
  // without this row being built again.
  for (int index = 0; index < PieceColorCount(); ++index)
    renderer.colorMaterialPairs.push_back({index, PieceColorOf(index)});
  piece.Caption(caption).Tinted(Tone::Muted);
}

SceneObject& BuildChapterStart(SceneObject& parent) {
  // Goes through the same steps as `BuildVariantStep`, with all six numbers in use, but puts a row
  // of pieces between the variants and the buttons.
  auto [screen, body] =
      companions::Prompt<CryptsContinuePromptBehaviour>(parent, ScrollingPage("CRPT.setup.start.title"));
  body.Caption("CRPT.setup.start.lead").Tinted(Tone::Muted);
  auto& enabler = body.Root().Add<CryptsChapterObjectEnabler>();
  enabler.prompt = screen;
  for (int number = 1; number <= 6; ++number)
    enabler.objects.push_back(AddVariant(body, "start", number));
  const Box pieces = body.Row(32).Centered().Named("Pieces");
  // The same meeple picture serves both sides; the renderer type decides whose colour it follows.
  // The cube follows the rival's.
  AddPiece<CryptsPlayerMaterialRenderer>(pieces, "meeple", "CRPT.setup.start.you");
  AddPiece<CryptsRivalMaterialRenderer>(pieces, "meeple", "CRPT.setup.start.warden");
  AddPiece<CryptsRivalMaterialRenderer>(pieces, "cube", "CRPT.setup.start.rage");
  AddWizardButtons(screen, body);
  return body.Root().Object();
}

SceneObject& BuildRageTrackSetup(SceneObject& parent) {
  auto [screen, body] =
      companions::Prompt<CryptsContinuePromptBehaviour>(parent, ScrollingPage("CRPT.setup.rage.title"));
  auto& setter = body.Root().Add<CryptsRageTrackAnimatorSetter>();
  setter.prompt = screen;
  setter.animator = body.Animator();
  body.Art(ArtPath("setup_rage")).Height(180);
  body.Text("CRPT.setup.rage.body");
  // This paragraph is built for every chapter and only hidden. Its condition uses the setter's own
  // constant, so the two cannot drift apart.
  body.Text("CRPT.setup.rage.chapter6").HiddenWhen(IsNot(CryptsRageTrackAnimatorSetter::kChapter6));
  const Box rival = body.Row(12).Named("Rival");
  auto& pieces = rival.Object().AddComponent<CryptsRivalRenderer>();
  const Box meeples = rival.Stack().Size(56, 56);
  const Box cubes = rival.Stack().Size(40, 40);
  // Both lists are filled in colour order, so one index finds the meeple and the cube of the same
  // colour. The stacks lay all colours over the same spot, which reads well only while a single
  // one of each is shown.
  for (int index = 0; index < PieceColorCount(); ++index) {
    pieces.meeples.emplace_back(AddMeeple(meeples, index, 56).Object());
    pieces.cubes.emplace_back(cubes.Art(ArtPath("cube")).Size(40, 40).Tinted(PieceColorOf(index)).Object());
  }
  rival.Text("CRPT.setup.rage.pieces").Grow();
  AddWizardButtons(screen, body);
  return body.Root().Object();
}

SceneObject& BuildPrologue(SceneObject& parent) {
  auto [prologue, body] = companions::Prompt<CryptsProloguePromptBehaviour>(parent, StepPage());
  // The picture and both texts are made empty. The behaviour gets hold of them here, since it has
  // to fill them for the prologue that the prompt's number asks for.
  prologue.illustration = body.Art().Height(220);
  prologue.titleText = body.Display().Centered();
  prologue.bodyText = body.Lead().Centered();
  AddWizardButtons(prologue, body, "CRPT.prologue.begin");
  return body.Root().Object();
}

SceneObject& BuildInstructions(SceneObject& parent) {
  auto [screen, body] =
      companions::Prompt<CryptsContinuePromptBehaviour>(parent, ScrollingPage("CRPT.instructions.title"));
  // `part` is both the number shown and the end of the text's key, so a sixth step needs a higher
  // bound here and a text "CRPT.instructions.6".
  for (int part = 1; part <= 5; ++part) {
    companions::AddNumberedStep(body, part, Key(fmt::format("CRPT.instructions.{}", part)));
  }
  AddWizardButtons(screen, body);
  return body.Root().Object();
}

SceneObject& BuildCollapseRules(SceneObject& parent) {
  // A popup rather than a page, yet with the same behaviour as the set-up steps, so the wizard
  // buttons work here too.
  auto [screen, body] =
      shell::Prompt<CryptsContinuePromptBehaviour>(parent, Popup("CRPT.collapserules.title", kWidePopup));
  body.Art(ArtPath("collapse_rules")).Height(150);
  for (const char* key : {"CRPT.collapserules.1", "CRPT.collapserules.2", "CRPT.collapserules.3"})
    body.Text(key);
  AddWizardButtons(screen, body);
  return body.Root().Object();
}

SceneObject& BuildRageIncrease(SceneObject& parent) {
  using Behaviour = DismissablePromptBehaviour;
  auto [notice, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.rage.title"));
  body.Art(ArtPath("rage")).Height(140);
  body.Text("CRPT.rage.body");
  const ButtonWidget ok = body.Buttons().Primary("CRPT.continue").OnClick(notice, &Behaviour::Event_Dismiss);
  // The back key presses the one button, so both ways out go through `Event_Dismiss`.
  body.PressedByBackKey(ok);
  return body.Root().Object();
}

SceneObject& BuildMenu(SceneObject& parent) {
  using Behaviour = CryptsMenuPromptBehaviour;
  auto [menu, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.menu.title"));
  body.BackButton().OnClick(menu, &Behaviour::Event_Close);
  body.Secondary("CRPT.menu.quit").WithIcon("save").Large().OnClick(menu, &Behaviour::Event_Quit);
  // Keys and pads start on a harmless choice, rather than on leaving or restarting the chapter.
  body.StartAt(body.Secondary("CRPT.menu.instructions")
                   .WithIcon("menu_book")
                   .Large()
                   .Named("Instructions")
                   .OnClick(menu, &Behaviour::Event_Instructions));
  body.Danger("CRPT.menu.restart").WithIcon("restart_alt").Large().OnClick(menu, &Behaviour::Event_Restart);
  return body.Root().Object();
}

SceneObject& BuildInstructionsMenu(SceneObject& parent) {
  using Behaviour = CryptsInstructionsMenuPromptBehviour;
  auto [menu, body] = shell::Prompt<Behaviour>(parent, Popup("CRPT.instructionsmenu.title"));
  // Going back resolves the prompt with -1, while the three choices below each have an event of
  // their own and pass no number.
  body.BackButton().OnClick(menu, &Behaviour::Event_Resolve, -1);
  const ButtonWidget rival =
      body.Secondary("CRPT.instructionsmenu.rival").Large().OnClick(menu, &Behaviour::Event_Rival);
  body.Secondary("CRPT.instructionsmenu.collapses").Large().OnClick(menu, &Behaviour::Event_Collapses);
  body.Secondary("CRPT.instructionsmenu.rules").Large().OnClick(menu, &Behaviour::Event_Instructions);
  // Keys and pads start on the first of the choices rather than on the back button.
  body.StartAt(rival);
  return body.Root().Object();
}

SceneObject& BuildConfirm(SceneObject& parent) {
  // The popup gets no title, because the title, text and button keys travel in the `ConfirmPrompt`
  // itself.
  auto [prompt, body] = shell::Prompt<ConfirmPromptBehavior>(parent, Popup());
  companions::FillConfirm(prompt, body);
  return body.Root().Object();
}

SceneObject& BuildConfirmOrCancel(SceneObject& parent) {
  auto [prompt, body] = shell::Prompt<ConfirmOrCancelPromptBehavior>(parent, Popup());
  companions::FillConfirmOrCancel(prompt, body);
  return body.Root().Object();
}

}  // namespace

void AddSetupPrompts(shell::PromptTable& table) {
  using hfi::core::ui::match::prompt::prompts::FlavoredDismissablePrompt;
  // Ten entries share the type `CryptsIntPrompt`, so only the flavor tells them apart. It has to
  // match, letter for letter, the one that the prompt is made with; "CollapseRules" and
  // "RageIncrease" go without the usual ending.
  table.Add<CryptsIntPrompt>(BuildPrologue, {"PrologueCrypts"})
      .Add<CryptsIntPrompt>(BuildMapSetup, {"MapSetupCrypts"})
      .Add<CryptsIntPrompt>(BuildTileDeckSetup, {"TileDeckSetupCrypts"})
      .Add<CryptsIntPrompt>(BuildBarrowAreaSetup, {"BarrowAreaSetupCrypts"})
      .Add<CryptsIntPrompt>(BuildRageTrackSetup, {"RageTrackSetupCrypts"})
      .Add<CryptsIntPrompt>(BuildSetAside, {"SetAsideCrypts"})
      .Add<CryptsIntPrompt>(BuildChapterStart, {"ChapterStartCrypts"})
      .Add<CryptsIntPrompt>(BuildInstructions, {"InstructionsCrypts"})
      .Add<CryptsIntPrompt>(BuildCollapseRules, {"CollapseRules"})
      .Add<FlavoredDismissablePrompt>(BuildRageIncrease, {"RageIncrease"})
      .Add<CryptsSettingsPrompt>(BuildMenu, {"BarrowMenuCrypts"})
      .Add<CryptsIntPrompt>(BuildInstructionsMenu, {"BarrowInstructionsMenuCrypts"})
      .Add<ConfirmPrompt>(BuildConfirm, {kFlavor})
      .Add<ConfirmOrCancelPrompt>(BuildConfirmOrCancel, {kFlavor});
}

}  // namespace crypts
