#pragma once

#include "theme/kit/widget.h"

namespace theme {

/// A canvas over the whole screen, scaled for the device. What is put into it fills it, unless pinned.
Box ScreenCanvas(SceneObject& parent, std::string name, int sortingOrder = 0);

/// The shape of a dialog or prompt. Make one with the functions below.
struct FrameStyle {
  enum class Kind { Popup, SidePanel, Page, ScrollingPage, Bare };

  Kind kind = Kind::Bare;
  Words title{};
  float width = 0;
  /// Whether a body shorter than its room stands in the middle of the height rather than at the top.
  bool centresBody = false;
};

inline constexpr float kNarrowPopup = 480;
inline constexpr float kWidePopup = 760;

/// A panel over a dimmed screen, as high as its body, which scrolls when the screen is too low.
FrameStyle Popup(Words title = {}, float width = kNarrowPopup);
/// A panel down the right side of a dimmed screen. Its body is like a page's.
FrameStyle SidePanel(Words title = {}, float width = kNarrowPopup);
/// The whole screen. The body is a column that does not scroll: give it a list or panes that take the room.
FrameStyle Page(Words title = {});
/// The whole screen, with all of it no wider than `width`, and a body that scrolls.
FrameStyle ScrollingPage(Words title = {}, float width = kWidePopup);
/// A scrolling page for one step of a few things, such as a choice, an announcement or a picture with its
/// instructions: on a screen taller than they are, as a tablet's, they stand in the middle of the height
/// between the title and the buttons.
FrameStyle StepPage(Words title = {}, float width = kWidePopup);
/// Only the fading: the body fills the screen, draws nothing and lays nothing out.
FrameStyle Bare();

/// Sits beside a frame's animator, and reports each time that showing or hiding has ended: by `onSettled`,
/// and by the signal "Unblock" when the object has an `AnimationSignal`. `onAppearing` comes as showing
/// begins, in the frame that first draws the frame.
class FrameTransition : public Component {
 public:
  void Appear() { onAppearing.Invoke(); }
  void Settle();

  Event<> onAppearing;
  Event<> onSettled;
};

/// The body of a dialog or prompt, and the way to what surrounds it. The frame's animator fades it in while
/// the bool "Visible" is set, and is in the state "Hidden" once it has faded out.
class Frame : public Box {
 public:
  /// Builds a frame that starts hidden, on an active object.
  Frame(SceneObject& parent, std::string name, const FrameStyle& style);

  /// The object with the animator.
  Box Root() const { return root; }
  runtime::Animator& Animator() const { return root.Animated(); }
  FrameTransition& Transition() const { return *root.Object().GetComponent<FrameTransition>(); }

  // A bare frame has none of these.

  TextWidget TitleLabel() const;
  /// The row of the title. What is added goes to its right end.
  Box Header() const;
  /// Adds an arrow before a page's title, or a cross after a panel's: the frame's way back, which the keys
  /// and the pad reach by a move up or left from the controls beneath it.
  ButtonWidget BackButton() const;
  /// An arrow before a page's title, with the words of where it leads, for a way out of a part of the app. It
  /// is the frame's way back as the other is.
  ButtonWidget BackButton(const Words& words) const;
  /// Whether its way back is a cross, as on a popup or a side panel, rather than an arrow.
  bool ClosesWithCross() const;
  /// The row at the bottom, which never scrolls away. Put the primary button last.
  Box Buttons() const;

 private:
  struct Parts {
    Box root;
    Box body;
    Ref<SceneObject> header{};
    Ref<SceneObject> footer{};
  };

  Frame(const Parts& parts, FrameStyle::Kind kind);
  static Parts build(SceneObject& parent, std::string name, const FrameStyle& style);
  ButtonWidget wayBack(ButtonWidget button) const;

  Box root;
  Ref<SceneObject> header;
  Ref<SceneObject> footer;
  FrameStyle::Kind kind;
};

}  // namespace theme
