#include "hub/screens/splash.h"

#include "runtime/ui/ui_clips.h"
#include "shell/app/app_components.h"
#include "shell/screen/safe_area.h"

namespace hub {

using namespace theme;

namespace {

constexpr float kFadeSeconds = 0.5F;

void FadeIn(Box box) {
  using namespace runtime::clips;
  runtime::Animate(box).Layer(
      runtime::AnimatorLayer().State("In", {Fade(box, 1).From(0).Over(kFadeSeconds)}));
}

}  // namespace

void BuildSplashBackdrop(Box canvas) { canvas.Picture("art/lodge/splash").Stretch(); }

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
