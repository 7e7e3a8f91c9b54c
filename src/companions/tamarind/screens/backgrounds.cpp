/*
 * Builds the six chapter backdrops and hands them to the instantiator as pairs of chapter number
 * and template. The templates sit in shared static storage, so the first call makes them and later
 * calls find them there and only list them again.
 */
#include <fmt/format.h>

#include <array>

#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/prompts/prompts.h"
#include "companions/tamarind/screens/screens.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clips.h"
#include "runtime/ui/ui_clips.h"

namespace tamarind {
namespace {

using namespace theme;
using namespace runtime::clips;
using runtime::Animate, runtime::AnimatorLayer;

constexpr int kChapters = 6;

/// A chapter's landscape, faded in and out by "Open", with something drifting across it the while.
SceneObject& BuildBackground(SceneObject& parent, int chapter) {
  const Box root = Box(parent).Stack().Named(fmt::format("Chapter{}Background", chapter)).Stretch();
  auto& anims = root.Add<TMDBackgroundAnims>();
  // The component gets the same animator that carries the "Open" flag below, and both fades last
  // its kSeconds, so a change to that constant keeps the two in step.
  anims.animator = &root.Animated();
  root.Picture(ArtPath(fmt::format("chapter{}_backdrop", chapter)));
  const Box drifter = root.Stack().Named("Drifter").Size(220, 90).Pin(Anchor::UpperLeft, {0, -60});
  drifter.Picture(ArtPath(chapter % 2 == 0 ? "drift_hawk" : "drift_cloud"));
  root.Stack().Named("Veil").Backed({Tone::Ground, 0.55F}, {Tone::Ground, 0.9F});
  // Later chapters drift more slowly: 29 seconds a crossing in chapter 1, 44 in chapter 6.
  const float seconds = 26.0F + 3.0F * static_cast<float>(chapter);
  Animate(root)
      .Flag("Open", {Fade(root, 1).From(0).Over(TMDBackgroundAnims::kSeconds)},
            {Fade(root, 0).Over(TMDBackgroundAnims::kSeconds)})
      .Layer(AnimatorLayer().Loop("Drift", {Slide(drifter, {1500, -60}).From({-240, -60}).Over(seconds)}));
  return root;
}

}  // namespace

void BuildBackgrounds(Box /*backdrop*/, TMDBackgroundInstantiator& instantiator) {
  // Made once: templates outlive the scene, and every visit would otherwise leave six more behind.
  struct Templates {
    std::array<Ref<SceneObject>, kChapters> byChapter;
  };
  auto& templates = Static<Templates>().byChapter;
  for (int chapter = 1; chapter <= kChapters; ++chapter) {
    // Chapters count from 1 and the array from 0. The reference lets the assignment below fill the
    // stored slot itself.
    Ref<SceneObject>& made = templates[chapter - 1];
    if (!made) {
      made = runtime::MakeTemplate(
          [chapter](SceneObject& parent) -> SceneObject& { return BuildBackground(parent, chapter); });
    }
    // Outside the check on purpose: an instantiator needs its entries even when the templates
    // already exist. A second call with the same instantiator would append all six again.
    instantiator.chapterBackgrounds.push_back({chapter, made});
  }
}

}  // namespace tamarind
