#pragma once

#include "data/subscriptions/subscriber.h"
#include "input/gestures/clicks.h"
#include "input/zoom/moz.h"

namespace hfi::core::ui::moz {

/// Marks an object, with the colliders on and below it, for the `MozMarkupWatcher`.
class MozSourceMarkup : public Component, public IMozSource {};

/// Lies where the `ComponentBounds` on its object shows.
class MozSourceMarkupWithBounds : public MozSourceMarkup {
 public:
  ScreenRect GetCurrentScreenRect() const override;
};

/// Previews the data of the `SubscriptionProvider` on its object.
class MozProviderSourceMarkup : public MozSourceMarkupWithBounds {
 public:
  MozData SourceData() const override;
};

/// Tells which markup is under the only press or, without any press, under the cursor.
class MozMarkupWatcher : public Component {
 public:
  Ref<MozSourceMarkup> CurrentMozSource() const { return getCurrentMozMarkupSource(); }

 protected:
  virtual Ref<MozSourceMarkup> getCurrentMozMarkupSource() const;

 private:
  const input::InputSample* dwellingPointer() const;
};

namespace cameraspace {

/// A source that tells the scene's `IMozEventHandler` while the mouse rests on it or a finger holds it.
class MozInputDispatcherCamSpace : public SubscriberBase, public IMozSource {
 public:
  ScreenRect GetCurrentScreenRect() const override;
  MozData SourceData() const override { return Data(); }

  Ref<Camera> SourceCamera;

 private:
  struct State {
    Ref<input::InputManager> input;
    Ref<IMozEventHandler> mozHandler;
    bool longPressed = false;
    bool currentlyMozing = false;
  };

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

  void onLongPressStarted(const input::LongPressStartedEvent& event);
  void setMozing(bool mozing);

  Transient<State> dwell;
};

}  // namespace cameraspace
}  // namespace hfi::core::ui::moz
