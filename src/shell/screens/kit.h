#pragma once

// All that the builder of a dialog or prompt needs. docs/screens.md explains it.

#include "shell/screens/back_key.h"
#include "shell/screens/orders.h"
#include "shell/vocabulary.h"
#include "theme/kit.h"

namespace hfi::core::input::context {
class CreateMultiHeirarchyInputContext;
}

namespace shell {

/// The body of a dialog or prompt: a frame that keeps the keys and the pad to itself while it is up.
class ScreenBody : public theme::Frame {
 public:
  /// The frame's arrow or cross, which the back key presses too, and the keys and the pad reach from the edge
  /// of the screen.
  theme::ButtonWidget BackButton() const;
  /// The same arrow before a page's title, with the words of where it leads.
  theme::ButtonWidget BackButton(const theme::Words& words) const;
  /// A secondary button in the bottom row, which the back key presses too.
  theme::ButtonWidget CancelButton(const theme::Words& words = "generic.cancel") const;
  /// While the button is hidden or switched off, the key does nothing.
  theme::ButtonWidget PressedByBackKey(theme::ButtonWidget button) const;
  /// For a screen that has no such button.
  template <class Receiver, class Handler, class... Constants>
  void OnBackKey(Receiver& receiver, Handler handler, Constants... constants) const {
    backKey->onBack = {};
    backKey->onBack.Bind(receiver, handler, constants...);
  }

  /// Where keys and pads start: the first usable of the controls named so. Without one, the first there is.
  void StartAt(const Ref<runtime::Selectable>& control) const;
  /// Lets keys and pads also reach controls that lie outside the frame, such as a navigation bar.
  void AlsoReach(SceneObject& controls) const;
  /// For a sign that leaves the keys and the pad to the screen behind it.
  void TakeNoInput() const;
  /// Lets the subscribers on the screen start where its prompt brings no data.
  void ProvideData() const;

  /// For `Dialog` and `Prompt` below.
  static ScreenBody ForDialog(DialogRenderer& dialog, const theme::FrameStyle& style);
  static ScreenBody ForPrompt(SceneObject& parent, std::string name, const theme::FrameStyle& style);
  /// For a screen that is up from the moment it is made until it is destroyed, on this input layer.
  static ScreenBody Shown(SceneObject& parent, std::string name, const theme::FrameStyle& style, int layer);

 private:
  ScreenBody(SceneObject& parent, std::string name, const theme::FrameStyle& style);
  theme::ButtonWidget withBackKey(theme::ButtonWidget button) const;

  hfi::core::input::context::CreateMultiHeirarchyInputContext* context;
  BackKey* backKey;
};

template <class Behaviour>
struct Built {
  Behaviour& behaviour;
  ScreenBody body;
};

/// A dialog on a canvas, hidden until it is shown. Unless it is the home dialog or its body says otherwise,
/// the back key calls its `ReactToBackKey`.
///
///     auto [dialog, body] = shell::Dialog<PasswordDialog>(canvas, theme::Popup("password.title"));
template <std::derived_from<DialogRenderer> Behaviour>
Built<Behaviour> Dialog(SceneObject& canvas, const theme::FrameStyle& style) {
  const theme::Box holder = theme::Box(canvas).Stack().Named(TypeOf<Behaviour>().ShortName()).Stretch();
  auto& dialog = holder.Add<Behaviour>();
  return {dialog, ScreenBody::ForDialog(dialog, style)};
}

/// A prompt's template, for a `PromptTable`. The behaviour is on its top object, `body.Root()`, beside the
/// animator and whatever other behaviours are added there.
///
///     auto [prompt, body] = shell::Prompt<ScorePromptBehaviour>(parent, theme::Page("score.title"));
template <std::derived_from<PromptBehaviourBase> Behaviour>
Built<Behaviour> Prompt(SceneObject& parent, const theme::FrameStyle& style) {
  const ScreenBody body = ScreenBody::ForPrompt(parent, TypeOf<Behaviour>().ShortName(), style);
  return {body.Root().Add<Behaviour>(), body};
}

}  // namespace shell
