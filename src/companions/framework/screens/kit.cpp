#include "companions/framework/screens/kit.h"

#include "companions/framework/views/managers.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/ui/layout/layout.h"
#include "shell/screens/back_key.h"

namespace companions {
namespace {

using namespace theme;
using Kind = FrameStyle::Kind;

constexpr float kLandingMenuWidth = 400;
constexpr float kLandingTitleSize = 56;
constexpr float kStepNumberWidth = 24;

bool IsPage(const FrameStyle& style) { return style.kind == Kind::Page || style.kind == Kind::ScrollingPage; }

/// Asks for the width of another object, so that what comes after it lines up with what comes after that
/// one. Its answer is kept until its own object changes, so the other must not change once it is laid out.
class WidthOf : public runtime::UIComponent, public runtime::ILayoutElement {
 public:
  Ref<runtime::RectTransform> model;

  runtime::LayoutSize MeasureWidth() override {
    const float width = model ? runtime::Layout::PreferredWidth(*model) : 0;
    return {width, width, 0};
  }
  runtime::LayoutSize MeasureHeight(float /*width*/) override { return {0, 0, 0}; }
};

// A popup takes the keys only from the frame after it shows, so a back press that comes sooner reaches the
// view under it; it belongs to the popup, and must not ask to leave the view instead.
void PressHomeButton(Transform& /*view*/) {
  const Ref<Managers> managers = Managers::Get();
  if (!managers) return;
  if (const Ref<UIView> popup = managers->ui->currentPopup) {
    if (const auto key = popup->GetComponent<shell::BackKey>()) key->Press();
    return;
  }
  const Ref<UIView> view = managers->ui->currentView;
  if (view && view->handlesBackKeyFirst()) return;
  if (view && !view->showGoBack()) {
    view->onBackKey();
    return;
  }
  if (!managers->ui->backButton) return;
  if (const auto button = managers->ui->backButton->GetComponent<runtime::Button>(); button->IsUsable()) {
    button->onClick.Invoke();
  }
}

}  // namespace

std::string Look::Art(std::string_view name) const { return fmt::format("art/titles/{}/{}", alias, name); }

Words Look::Text(std::string_view name) const { return Key(fmt::format("companions.{}.{}", alias, name)); }

void detail::ShowBackdropThrough(const shell::ScreenBody& body, const FrameStyle& style) {
  if (!IsPage(style)) return;
  body.Root().Tinted(kClear);
}

shell::ScreenBody detail::BuildViewFrame(SceneObject& parent, std::string name, const FrameStyle& style) {
  const bool isPopup = style.kind == Kind::Popup || style.kind == Kind::SidePanel;
  const auto body = shell::ScreenBody::Shown(parent, std::move(name), style,
                                             isPopup ? shell::Orders::kPopupPrompts : shell::Orders::kPages);
  ShowBackdropThrough(body, style);
  if (!isPopup) {
    body.OnBackKey(*body.Root(), PressHomeButton);
  }
  if (style.kind == Kind::Page) {
    body.Header().Space(kTarget).Object().SetAsFirstSibling();
  }
  return body;
}

Landing BuildLanding(const shell::ScreenBody& body, const Look& look, const Words& backWords) {
  const Ref<PictureView> keyArt = body.Picture(look.Art("key"));
  keyArt->SetFocus(look.keyArtFocus);
  body.Stack().Backed({Tone::Ground, 0}, {Tone::Ground, 0.92F}).Rectangle().SetAnchorMax({1, 0.55F});

  const Box page = body.Column().Pad(kPageMargin, kWideGap);
  const Box bar = page.Row();
  const ButtonWidget back = bar.Secondary(backWords).WithIcon("arrow_back").Named("Back");
  body.PressedByBackKey(back.Sound(runtime::Sounds::kBack));
  bar.Spacer();
  const Box tools = bar.Row().Named("Tools").Backed({Tone::Panel, 0.9F}).Rounded(kRound);

  const Box panes = page.Panes(kPageMargin);
  const Box heading = panes.Column(4).Grow();
  heading.Spacer();
  heading.Display(look.Text("title")).FontSize(kLandingTitleSize);
  heading.Lead(look.Text("tagline"));

  const Box side = panes.Column(0).Width(kLandingMenuWidth);
  side.Spacer();
  const Box card = side.Card().Tinted({Tone::Panel, 0.92F});
  card.Object().GetOrAddComponent<runtime::LayoutElement>().SetFlexibleHeight(0);
  return {card.Scroll(12).Named("Menu").Content(), tools, back, keyArt};
}

Box UnderTitle(const shell::ScreenBody& body, float gap) {
  // The place of the way back, and the gap that the header leaves after it.
  return body.Column(gap).Pad(runtime::RectOffset{.left = kTarget + kGap});
}

Box UnderTitle(const shell::ScreenBody& body, const ButtonWidget& wayBack, float gap) {
  const Box row = body.Row(kGap).Align(Anchor::UpperLeft);
  row.Stack().Named("WayBackPlace").Add<WidthOf>().model = runtime::RectTransform::Of(wayBack.Object());
  return row.Column(gap).Grow();
}

Box AddNumberedStep(Box parent, int number, const Words& words) {
  // At the top, beside the first line of a step that takes more.
  const Box row = parent.Row(kGap).Align(Anchor::UpperLeft);
  row.Column(0).Centered().Width(kStepNumberWidth).Badge(Literal(std::to_string(number)));
  row.Text(words).Grow();
  return row;
}

Box AddSpot(Box parent, std::string name, Vector2 size, Vector2 offset) {
  const Box spot = parent.Stack().Named(std::move(name));
  spot.Rectangle().Pin({0.5F, 0.5F}, size, offset);
  return spot;
}

}  // namespace companions
