#pragma once

#include <vector>

#include "input/zoom/moz_sources.h"
#include "input/zoom/simple_content.h"

namespace hfi::core::ui::moz {

/// Places a content by its source, with the offsets that are on and below its object when it first does so.
class MozControllerBase : public Component {
 protected:
  void place(IMozContent& content, const IMozSource& source);

  virtual Vector2 computeCurrentContentBaseScreenPosition(const IMozSource& source) const;
  virtual std::optional<ScreenRect> getMozOuterBoundariesScreenRect() const = 0;
  virtual MozUtil::OffsetSources getAllContentOffsetSources();
  virtual void clearCachedContentOffsetSources() { cachedOffsetSources->reset(); }

 private:
  Transient<std::optional<std::vector<Ref<IMozContentPositionOffsetSource>>>> cachedOffsetSources;
};

/// Keeps whatever content it is given beside whatever source it is given, for as long as the content is
/// active.
class MozContentPositioner : public MozControllerBase {
 public:
  const Ref<IMozSource>& CurrentSource() const { return currentSource; }
  void SetCurrentSource(const Ref<IMozSource>& source);
  const Ref<IMozContent>& CurrentContent() const { return currentContent; }
  void SetCurrentContent(const Ref<IMozContent>& content);

  /// The content is kept inside this, if it is set.
  Ref<RectTransform> screenBordersRect;

 protected:
  void Update() override { updateContentScreenPosition(); }

  virtual void onCurrentSourceChanged(const Ref<IMozSource>& /*source*/) {}
  virtual void onCurrentContentChanged(const Ref<IMozContent>& /*content*/) {}
  virtual void updateContentScreenPosition();
  std::optional<ScreenRect> getMozOuterBoundariesScreenRect() const override;

 private:
  Ref<IMozSource> currentSource;
  Ref<IMozContent> currentContent;
};

/// Also hides the content when the source changes, and shows the new source's data after a delay.
class MozContentHandler : public MozContentPositioner {
 public:
  float activationDelaySeconds = 0.5F;

 protected:
  void Start() override { updateContentState(); }
  void onCurrentSourceChanged(const Ref<IMozSource>& /*source*/) override { updateContentState(); }
  void onCurrentContentChanged(const Ref<IMozContent>& /*content*/) override { updateContentState(); }
  virtual void updateContentState();

 private:
  Routine activateDelayed();

  RoutineHandle delayedStart;
};

/// Previews the markup that its watcher reports.
class MozControllerSimple : public MozContentHandler {
 public:
  Ref<MozMarkupWatcher> watcher;
  Ref<MozContentSimpleBase> content;

 protected:
  void Start() override;
  void Update() override;
};

namespace cameraspace {

/// Previews, in one shared copy of a content template, the source that reported itself last.
class MozControllerCamSpace : public MozControllerBase, public IMozEventHandler, public IMozContentFactory {
 public:
  const Ref<IMozSource>& CurrentSource() const { return currentSource; }
  const Ref<IMozCamSpaceContent>& CurrentContent() const { return currentContent; }
  bool Active() const { return currentContent && currentContent->Active(); }

  IMozCamSpaceContent& GetMozContentInstanceForSource(IMozSource& mozSource) override;
  void OnMozStarted(IMozSource& source) override;
  void OnMozStopped(IMozSource& source) override;

  Ref<Camera> contentCamera;
  float contentCameraDepth = 0;
  float initialDelaySeconds = 0.5F;
  /// The content is kept inside this.
  Ref<RectTransform> screenBoundsRect;
  Ref<MozCamSpaceContentSimple> mozContentPrefab;
  Ref<Transform> mozContentParent;
  bool zeroOutContentInstance = true;

 protected:
  void Start() override;
  void Update() override { updateCurrentContentPosition(); }

  virtual void updateCurrentContentPosition();
  virtual Routine startMozDelayed(float delaySeconds);
  virtual void hideMoz();
  std::optional<ScreenRect> getMozOuterBoundariesScreenRect() const override;

 private:
  Ref<IMozSource> currentSource;
  Ref<IMozCamSpaceContent> currentContent;
  Ref<MozCamSpaceContentSimple> mozContentInstance;
  RoutineHandle delayedStart;
};

}  // namespace cameraspace
}  // namespace hfi::core::ui::moz
