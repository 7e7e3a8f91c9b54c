#pragma once

// All that the builders of a companion's screens need. docs/companions.md explains it.

#include "companions/framework/vocabulary.h"
#include "runtime/scene/templates.h"
#include "shell/screens/kit.h"
#include "shell/screens/prompters.h"

namespace companions {

/// What sets one companion's screens apart from another's. Keep it as a constant.
struct Look {
  /// Names its folder of assets/art/titles, and its texts "companions.ALIAS.title", ".tagline" and ".about".
  const char* alias;
  const theme::Palette& palette;
  /// The point of the key art, in fractions from its bottom left, that a screen of another shape keeps in
  /// view: its subject, when that stands off the middle.
  Vector2 keyArtFocus{0.5F, 0.5F};

  /// "key", "logo", "cover" or "icon".
  std::string Art(std::string_view name) const;
  theme::Words Text(std::string_view name) const;
};

namespace detail {
void ShowBackdropThrough(const shell::ScreenBody& body, const theme::FrameStyle& style);
shell::ScreenBody BuildViewFrame(SceneObject& parent, std::string name, const theme::FrameStyle& style);
}  // namespace detail

/// `shell::Prompt`, except that a page lets the scene's backdrop show. A page that opens over another page
/// must hide it, so make that one with `shell::Prompt`.
template <std::derived_from<PromptBehaviourBase> Behaviour>
shell::Built<Behaviour> Prompt(SceneObject& parent, const theme::FrameStyle& style) {
  const shell::Built<Behaviour> built = shell::Prompt<Behaviour>(parent, style);
  detail::ShowBackdropThrough(built.body, style);
  return built;
}

/// The template of a view, whose builder returns `body.Root()`. A page leaves room for the home button, which
/// the back key presses too.
template <std::derived_from<UIView> Behaviour>
shell::Built<Behaviour> View(SceneObject& parent, const theme::FrameStyle& style) {
  const shell::ScreenBody body = detail::BuildViewFrame(parent, TypeOf<Behaviour>().ShortName(), style);
  return {body.Root().Add<Behaviour>(), body};
}

template <std::derived_from<UIView> Behaviour = UIView>
Ref<Behaviour> ViewTemplate(runtime::TreeBuilder* build) {
  return runtime::TemplateOf(build).GetComponent<Behaviour>();
}

/// The parts of a landing screen that a companion fills.
struct Landing {
  /// A column for the ways to play, which scrolls when it must.
  theme::Box menu;
  /// A row in the top right corner, for icon buttons.
  theme::Box tools;
  /// At the top left, and pressed by the back key. Bind it.
  theme::ButtonWidget back;
  /// The picture behind it all, which starts as the companion's key art.
  Ref<theme::PictureView> keyArt;
};

/// A column of the body that begins where the title does, past the place of the way back, so that a step
/// reads down from its title along one edge.
theme::Box UnderTitle(const shell::ScreenBody& body, float gap = theme::kGap);
/// The same past a way back in words, which is as wide as they are.
theme::Box UnderTitle(const shell::ScreenBody& body, const theme::ButtonWidget& wayBack,
                      float gap = theme::kGap);

/// One of a list of numbered steps, whose numbers keep places of one width so that the texts start in line.
theme::Box AddNumberedStep(theme::Box parent, int number, const theme::Words& words);

/// A box of a fixed size whose middle is that far from its parent's, for a board laid out in its own units.
theme::Box AddSpot(theme::Box parent, std::string name, Vector2 size, Vector2 offset = {});

/// Fills a `Bare()` frame with the key art and the title. `backWords` name where its back button leads.
Landing BuildLanding(const shell::ScreenBody& body, const Look& look,
                     const theme::Words& backWords = "companions.toShelf");

}  // namespace companions
