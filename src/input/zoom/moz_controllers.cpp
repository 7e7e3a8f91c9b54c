/*
 * Controllers that show a zoom content for the current source. One family is told its source and
 * content and reacts when either changes; MozControllerSimple feeds it from a watcher in each
 * frame. The camera-space controller instead reacts to start and stop events and creates its
 * content from a prefab. Both hide the content on a change, wait out a delay, activate it with the
 * source's data and only then place it, through the shared place().
 */
#include "input/zoom/moz_controllers.h"

#include "engine/scene/instantiation.h"
#include "engine/screen/engine_gui_util.h"

namespace hfi::core::ui::moz {
namespace {

// Without a rectangle there are no bounds, and the content is placed without correction.
std::optional<ScreenRect> OnScreen(const Ref<RectTransform>& rect) {
  if (!rect) return std::nullopt;
  const Canvas& canvas = SceneObjectUtil::GetComponentOnAncestorOrThrow<Canvas>(rect).RootCanvas();
  return EngineGUIUtil::CanvasRectToScreenRect(rect->RectIn(canvas.transform()), canvas);
}

}  // namespace

// Starts from the centre of the source, then lets the offsets and the bounds move it.
void MozControllerBase::place(IMozContent& content, const IMozSource& source) {
  MozUtil::SetAndAdjustContentPosition(content, computeCurrentContentBaseScreenPosition(source), source,
                                       getMozOuterBoundariesScreenRect(), getAllContentOffsetSources());
}

Vector2 MozControllerBase::computeCurrentContentBaseScreenPosition(const IMozSource& source) const {
  return source.GetCurrentScreenRect().Center();
}

MozUtil::OffsetSources MozControllerBase::getAllContentOffsetSources() {
  auto& offsets = *cachedOffsetSources;
  // Collected once: offsets added later are not noticed, though enabling or disabling a known one
  // is. The span returned points into this cache.
  if (!offsets) {
    offsets = GetComponentsInChildren<IMozContentPositionOffsetSource>();
  }
  return *offsets;
}

void MozContentPositioner::SetCurrentSource(const Ref<IMozSource>& source) {
  // The new value is stored before the hook runs, so the hook already sees it; setting the same
  // source again does nothing.
  if (std::exchange(currentSource, source) != source) {
    onCurrentSourceChanged(source);
  }
}

void MozContentPositioner::SetCurrentContent(const Ref<IMozContent>& content) {
  if (std::exchange(currentContent, content) != content) {
    onCurrentContentChanged(content);
  }
}

void MozContentPositioner::updateContentScreenPosition() {
  if (currentSource && currentContent && currentContent->Active()) {
    place(*currentContent, *currentSource);
  }
}

std::optional<ScreenRect> MozContentPositioner::getMozOuterBoundariesScreenRect() const {
  return OnScreen(screenBordersRect);
}

void MozContentHandler::updateContentState() {
  // An earlier wait that ran on would show the content before the new delay is over.
  delayedStart.Stop();
  if (!CurrentContent()) return;
  CurrentContent()->Deactivate();
  if (CurrentSource()) {
    delayedStart = StartRoutine(activateDelayed());
  }
}

Routine MozContentHandler::activateDelayed() {
  if (activationDelaySeconds > 0) {
    co_yield WaitForSeconds(activationDelaySeconds);
  }
  // Either may have gone during the wait.
  if (!CurrentSource() || !CurrentContent()) co_return;
  // Activation comes first because the positioning below skips inactive content.
  CurrentContent()->Activate(CurrentSource()->SourceData());
  updateContentScreenPosition();
}

void MozControllerSimple::Start() {
  if (!watcher) throw InvalidOperationException("Moz Watcher is required!");
  if (!content) throw InvalidOperationException("Moz Content is required!");
  SetCurrentContent(content);
  MozContentHandler::Start();
}

void MozControllerSimple::Update() {
  // Handed over before the base update, which thus works with this frame's source.
  SetCurrentSource(watcher ? watcher->CurrentMozSource() : nullptr);
  MozContentHandler::Update();
}

namespace cameraspace {

IMozCamSpaceContent& MozControllerCamSpace::GetMozContentInstanceForSource(IMozSource& /*mozSource*/) {
  if (!mozContentPrefab)
    throw InvalidOperationException("No mozContentPrefab provided on " + MozUtil::TextOf(*this));
  // One instance serves all sources, so the camera and depth are copied only when it is created.
  if (!mozContentInstance) {
    mozContentInstance = zeroOutContentInstance
                             ? *SceneObjectUtil::InstantiateAndZero(mozContentPrefab, mozContentParent, true)
                             : Instantiate(*mozContentPrefab, SceneObjectUtil::Place(mozContentParent).Get());
    mozContentInstance->contentCamera = contentCamera;
    mozContentInstance->cameraDepth = contentCameraDepth;
  }
  return *mozContentInstance;
}

void MozControllerCamSpace::OnMozStarted(IMozSource& source) {
  // Has to come before the assignment, since it clears currentSource.
  hideMoz();
  currentSource = source;
  delayedStart.Stop();
  delayedStart = StartRoutine(startMozDelayed(initialDelaySeconds));
}

void MozControllerCamSpace::OnMozStopped(IMozSource& source) {
  // If B starts before A stops, A's late stop must not hide B.
  if (currentSource != &source) return;
  delayedStart.Stop();
  hideMoz();
  // Cleared last, because hideMoz needs it to deactivate the content. The instance itself is kept
  // for the next source.
  currentContent = nullptr;
}

void MozControllerCamSpace::Start() {
  if (!contentCamera) throw InvalidOperationException("contentCamera is required, but none was provided!");
}

// During the delay that follows a change of source the content is inactive, and could not be measured.
void MozControllerCamSpace::updateCurrentContentPosition() {
  if (currentSource && Active()) {
    place(*currentContent, *currentSource);
  }
}

Routine MozControllerCamSpace::startMozDelayed(float delaySeconds) {
  if (delaySeconds > 0) {
    co_yield WaitForSeconds(delaySeconds);
  }
  // A source that went away during the delay leaves nothing to show.
  if (!currentSource) co_return;
  currentContent = GetMozContentInstanceForSource(*currentSource);
  currentContent->Activate(currentSource->SourceData());
  updateCurrentContentPosition();
}

void MozControllerCamSpace::hideMoz() {
  // Cleared even when there is no content yet, so that a start still waiting finds no source.
  currentSource = nullptr;
  if (currentContent) {
    currentContent->Deactivate();
  }
}

std::optional<ScreenRect> MozControllerCamSpace::getMozOuterBoundariesScreenRect() const {
  return OnScreen(screenBoundsRect);
}

}  // namespace cameraspace
}  // namespace hfi::core::ui::moz
