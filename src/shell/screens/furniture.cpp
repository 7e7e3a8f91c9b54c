/*
 * Builds the objects that menus share, each on its own canvas, whose order and not the sequence of
 * the calls decides what lies on top.
 */
#include "shell/screens/furniture.h"

#include "engine/pooling/wicker_view.h"
#include "runtime/ui/canvas_group.h"
#include "shell/dialogs/dialog_services.h"
#include "shell/scenes/scene_transition.h"
#include "shell/screens/kit.h"
#include "shell/screens/standard_dialogs.h"

namespace shell {
namespace {

using namespace theme;

void BuildSceneCurtain(SceneObject& parent) {
  const Box canvas = ScreenCanvas(parent, "SceneCurtain", Orders::kSceneCurtain);
  canvas.Object().SetTag(Finder::TAG);
  const Frame cloth(canvas, "Cloth", Bare());
  cloth.Root().Backed(Tone::Ground);

  auto& view = cloth.Root().Add<amber::WickerView>();
  // Closes the loop for `SceneTransitionManager::Transition`: that sets the view's flag, the cloth
  // moves, and once settled it raises the signal being awaited. Without this binding a fade would
  // not end.
  cloth.Transition().onSettled.Bind(view, &amber::WickerView::AnimationSignal, amber::WickerView::Unblock);
  canvas.Add<SceneTransitionManager>().curtain = view;
}

}  // namespace

void BuildClickShield(SceneObject& parent) {
  const Box canvas = ScreenCanvas(parent, "ClickShield", Orders::kClickShield);
  canvas.Object().SetTag(Finder::TAG);
  const Box cover = canvas.Stack().Named("Cover");
  cover.Add<runtime::EmptyImage>();

  auto& clickShield = canvas.Add<qiv::src::menus::ClickShield>();
  clickShield.shield = cover.Add<runtime::CanvasGroup>();
  // Starts with clicks let through, so that the cover blocks nothing until it is asked to.
  clickShield.EnableClicks();
}

void BuildMenuFurniture(SceneObject& parent) {
  BuildStandardDialogs(ScreenCanvas(parent, "StandardDialogs", Orders::kStandardDialogs));
  BuildClickShield(parent);
  BuildSceneCurtain(parent);
}

}  // namespace shell
