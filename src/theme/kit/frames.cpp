/*
 * Builds whole-screen canvases and the frames that dialogs and pages stand in. A frame's root
 * fills its parent and carries the backdrop, the animator and the FrameTransition; within it lies
 * a stage, then a panel with header, body and button row, shaped by the style's kind. Showing and
 * hiding fades the root and slides the stage, and the clips report back through FrameTransition. A
 * bare frame has just a root and a body, so the header and button accessors must not be used on
 * it.
 */
#include "theme/kit/frames.h"

#include "engine/animation/animation_signal.h"
#include "engine/screen/platform_util.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"

namespace theme {
namespace {

using Kind = FrameStyle::Kind;

constexpr Vector2 kDesignSize{1280, 720};
// A smaller reference size makes the same control larger on the screen: one 2080 wide is scaled by
// 2 against 1040, but by 1.625 against 1280.
constexpr Vector2 kPhoneDesignSize{1040, 540};

constexpr float kPopupRadius = 16;
constexpr float kPopupTitleSize = 26;
constexpr float kScrimOpacity = 0.66F;
// Offsets of a hidden frame from its resting place: it rises from 16 below, or comes in from 48 to
// the right.
constexpr Vector2 kRise{0, -16};
constexpr Vector2 kSlideIn{48, 0};
constexpr std::string_view kTitleName = "Title";

/// The device class may be chosen after a canvas was built.
class DeviceScale : public Component {
  // Runs at each enabling, so a device class chosen later takes effect when the canvas is next
  // enabled.
  void OnEnable() override {
    using namespace hfi::core::platformdependent;
    const bool isPhone = PlatformUtil::CurrentPlatform() == QivPlatformUtil::PHONE;
    GetComponent<runtime::CanvasScaler>()->referenceResolution = isPhone ? kPhoneDesignSize : kDesignSize;
  }
};

bool IsPanel(Kind kind) { return kind == Kind::Popup || kind == Kind::SidePanel; }

Box AddPanel(Box stage, const FrameStyle& style) {
  // A page has no panel of its own: the stage serves as one, and header, body and buttons go
  // straight into it.
  if (style.kind == Kind::Page) return stage.Pad(kPageMargin, kWideGap);
  if (style.kind == Kind::ScrollingPage) {
    return stage.Pad(kPageMargin, kWideGap)
        .Align(Anchor::UpperCenter)
        .Column()
        .Named("Panel")
        .MaxWidth(style.width);
  }
  if (style.kind == Kind::SidePanel) {
    // The stage is a column, so Grow acts on the height and the panel reaches from top to bottom.
    const Box side = stage.Align(Anchor::UpperRight).Column().Named("Panel").MaxWidth(style.width).Grow();
    return side.Pad(kWideGap).Backed(Tone::Panel).Shadowed({.offset = {-8, 0}, .blur = 48});
  }

  const Box panel = stage.Pad(kGap).Centered().Column().Named("Panel").MaxWidth(style.width).Pad(kWideGap);
  // Without spare height the popup stays as high as its contents, and the stage can centre it.
  panel.Object().GetComponent<runtime::LayoutElement>()->SetFlexibleHeight(0);
  return panel.Gap(20)
      .Backed(Tone::Panel)
      .Outlined(Tone::Line)
      .Rounded(kPopupRadius)
      .Shadowed({.color = Color::Black().WithAlpha(0.5F), .offset = {0, -12}, .blur = 48});
}

Box AddHeader(Box panel, const FrameStyle& style) {
  // The back arrow or close cross, and the tools, stand far enough from the title and from each other that a
  // focus ring has clear space round it.
  const Box header = panel.Row(kGap).Named("Header");
  const TextWidget title = header.Title(style.title).Named(std::string(kTitleName)).Grow();
  // A panel's title has a fixed size and may wrap. A page's title stays on one line and shrinks,
  // though not below the panel's size.
  if (IsPanel(style.kind)) {
    title.FontSize(kPopupTitleSize);
  } else {
    title.OneLine().ShrinksTo(kPopupTitleSize);
    // Controls are at least this high, so a back button does not make the header taller.
    header.MinHeight(kTarget);
  }
  // An empty header would still take up a gap in the panel. Header() switches it on again when
  // something is to be put there.
  header.Object().SetActive(!style.title.IsBlank());
  return header;
}

Box AddBody(Box panel, const FrameStyle& style) {
  if (style.kind == Kind::Page || style.kind == Kind::SidePanel) return panel.Column().Named("Body").Grow();

  const Box body = panel.Scroll().Named("Body").Content();
  // Centres the height only. Aligned left, a column still widens its children to the full width,
  // which Element::align stops for the centre.
  return style.centresBody ? body.Align(Anchor::MiddleLeft) : body;
}

void AddTransition(Box root, Box moving, Vector2 away = kRise) {
  using namespace runtime::clips;
  auto& transition = root.Add<FrameTransition>();
  const auto settle = [&] { return Call(transition, &FrameTransition::Settle).AtEnd(); };
  const auto appear = [&] { return Call(transition, &FrameTransition::Appear); };
  auto& group = root.Add<runtime::CanvasGroup>();
  const auto stopPointer = [&](bool stops) {
    return Set(group, &runtime::CanvasGroup::BlocksRaycasts, &runtime::CanvasGroup::SetBlocksRaycasts, stops);
  };
  // The transition then also runs while game time is slowed or stopped.
  root.Animated().usesUnscaledTime = true;
  // The pointer is caught from the start of showing until hiding has ended, so a click during the
  // fade does not reach what lies behind. Settle closes both directions, so its listeners hear of
  // hiding as well as showing.
  Animate(root).Visibility("Visible",
                           {Fade(root, 1).Over(kShowSeconds), Slide(moving, {}).Over(kShowSeconds),
                            stopPointer(true), appear(), settle()},
                           {Fade(root, 0).Over(kHideSeconds), Slide(moving, away).Over(kHideSeconds),
                            stopPointer(false).After(kHideSeconds), settle()});
}

}  // namespace

Box ScreenCanvas(SceneObject& parent, std::string name, int sortingOrder) {
  SceneObject& object = parent.CreateChild<runtime::RectTransform>(std::move(name));
  // The scaler has to be there before DeviceScale, which looks it up when enabled.
  object.AddComponent<runtime::CanvasScaler>();
  object.AddComponent<DeviceScale>();
  object.AddComponent<runtime::Canvas>().SetSortingOrder(sortingOrder);
  return object;
}

FrameStyle Popup(Words title, float width) { return {Kind::Popup, std::move(title), width}; }

FrameStyle SidePanel(Words title, float width) { return {Kind::SidePanel, std::move(title), width}; }

FrameStyle Page(Words title) { return {Kind::Page, std::move(title)}; }

FrameStyle ScrollingPage(Words title, float width) { return {Kind::ScrollingPage, std::move(title), width}; }

// The last value is centresBody, the one difference from ScrollingPage.
FrameStyle StepPage(Words title, float width) { return {Kind::ScrollingPage, std::move(title), width, true}; }

FrameStyle Bare() { return {}; }

void FrameTransition::Settle() {
  // The signal is optional, and is raised before the listeners of onSettled are called.
  if (const auto signal = GetComponent<hfi::core::animation::AnimationSignal>()) {
    signal->RaiseSignal("Unblock");
  }
  onSettled.Invoke();
}

Frame::Frame(SceneObject& parent, std::string name, const FrameStyle& style)
    : Frame(build(parent, std::move(name), style), style.kind) {}

// The Box base is the body, so whatever is added to a frame lands there and not in the root.
Frame::Frame(const Parts& parts, Kind kind)
    : Box(parts.body), root(parts.root), header(parts.header), footer(parts.footer), kind(kind) {}

Frame::Parts Frame::build(SceneObject& parent, std::string name, const FrameStyle& style) {
  const Box root = Box(parent).Stack().Named(std::move(name)).Stretch();
  if (style.kind == Kind::Bare) {
    const Box body = root.Stack().Named("Body");
    AddTransition(root, body);
    return {root, body};
  }

  if (IsPanel(style.kind)) {
    root.Backed(Color::Black().WithAlpha(kScrimOpacity));
  } else {
    root.Backed(Tone::Ground);
  }
  const Box stage = root.Column().Named("Stage");
  const Box panel = AddPanel(stage, style);
  // Only the stage slides. The backdrop sits on the root and merely fades, so no edge of it comes
  // into view.
  AddTransition(root, stage, style.kind == Kind::SidePanel ? kSlideIn : kRise);
  const Box header = AddHeader(panel, style);
  const Box body = AddBody(panel, style);
  // Made last, the button row stands below the body. It is hidden until Buttons() is called, so a
  // frame without buttons keeps no room for it.
  return {root, body, header,
          panel.Row(12).Named("Buttons").Align(Anchor::MiddleRight).Refillable().Hidden()};
}

// Goes through Header(), and so shows the header even if the title is blank.
TextWidget Frame::TitleLabel() const {
  return TextWidget(*Header().Object().Find(kTitleName)->GetComponent<runtime::RichLabel>());
}

Box Frame::Header() const {
  header->SetActive(true);
  return *header;
}

bool Frame::ClosesWithCross() const { return IsPanel(kind); }

ButtonWidget Frame::BackButton() const {
  const ButtonWidget button = Header().IconButton(IsPanel(kind) ? "close" : "arrow_back");
  // The arrow moves in front of the title, while the cross stays after it, where it was added.
  if (!IsPanel(kind)) {
    button.Object().SetAsFirstSibling();
  }
  return wayBack(button);
}

ButtonWidget Frame::BackButton(const Words& words) const {
  const ButtonWidget button = Header().Secondary(words).WithIcon("arrow_back");
  button.Object().SetAsFirstSibling();
  return wayBack(button);
}

ButtonWidget Frame::wayBack(ButtonWidget button) const {
  // There is one way back per frame: a later back button takes the place of an earlier one here,
  // though both stay visible.
  root.Object().GetOrAddComponent<hfi::core::input::WayBackNavigation>().wayBack = button;
  return button.Named("Back").Sound(runtime::Sounds::kBack);
}

Box Frame::Buttons() const {
  footer->SetActive(true);
  return *footer;
}

}  // namespace theme
