#include "hub/screens/splash.h"

#include <algorithm>

#include "runtime/assets/resources.h"
#include "runtime/device/screen.h"
#include "runtime/ui/ui_clips.h"
#include "shell/app/app_components.h"
#include "shell/screen/safe_area.h"

namespace hub {

using namespace theme;

namespace {

constexpr float kFadeSeconds = 0.5F;
constexpr std::string_view kBackdrop = "art/lodge/splash";

void FadeIn(Box box) {
  using namespace runtime::clips;
  runtime::Animate(box).Layer(
      runtime::AnimatorLayer().State("In", {Fade(box, 1).From(0).Over(kFadeSeconds)}));
}

}  // namespace

void BuildSplashBackdrop(Box canvas) {
  // The first picture waits for nothing longer than for this art, which covers the screen: it is painted on
  // another thread while the window and the rest of the start-up get ready.
  if (const runtime::SpritePtr art = runtime::Resources::LoadSprite(kBackdrop)) {
    const runtime::Vector2 screen = runtime::Screen::Size();
    art->PaintAhead(std::max(screen.x / art->Width(), screen.y / art->Height()));
  }
  canvas.Picture(kBackdrop).Stretch();
}

void BuildSplash(Box canvas) {
  BuildSplashBackdrop(canvas);
  const Box words = canvas.Stack().Named("Words");
  words.Add<SafeAreaTransform>();
  FadeIn(words);

  const Box name = words.Column(0).Pad(kPageMargin, 40).Align(Anchor::LowerCenter);
  name.Title("splash.title").FontSize(68);
  name.Lead("splash.tagline").Tinted(Tone::Accent);
  words.Column().Pad(kWideGap, kGap).Align(Anchor::LowerRight).Caption().Add<VersionNumberText>();
}

}  // namespace hub
