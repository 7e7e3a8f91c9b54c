#pragma once

#include "data/subscriptions/subscriber.h"
#include "hub/shelf/shelf_cameras.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/events/handlers.h"

namespace ldg::ui::gamebox {

/// A box on a shelf. It lights up under the pointer or the focus; pressed, it takes the view and opens its
/// title's prompt, and it lets go when its shelf is live again.
class Gamebox : public Subscriber<catalog::CatalogGameboxDataComponent>,
                public runtime::IPointerEnterHandler,
                public runtime::IPointerExitHandler,
                public runtime::IPointerClickHandler,
                public runtime::ISelectHandler,
                public runtime::IDeselectHandler,
                public runtime::ISubmitHandler {
 public:
  void SetActive();
  void SetInactive();

  void OnPointerEnter(runtime::PointerEventData& /*event*/) override { highlight(true); }
  void OnPointerExit(runtime::PointerEventData& /*event*/) override { highlight(false); }
  void OnPointerClick(runtime::PointerEventData& event) override;
  void OnSelect(runtime::BaseEventData& event) override;
  void OnDeselect(runtime::BaseEventData& /*event*/) override;
  void OnSubmit(runtime::BaseEventData& /*event*/) override { open(); }

  Ref<SubscriptionProvider> gameboxProvider;
  /// Has the bools "Highlighted" and "Selected", and "Focused" while the keys or the pad stand on the box.
  Ref<runtime::Animator> animator;
  /// The close-up.
  Ref<runtime::VirtualCamera> vCam;

 private:
  void Awake() override;
  void update() override;
  void highlight(bool lit);
  void open();

  Ref<shelf::ShelfVirtualCameraController> virtualCamController;
  bool hasFocus = false;
};

/// These two only mark the objects of a box.
class CatalogGamebox : public Component {};
class GameboxNameRenderer : public Component {};

/// The details of the selected box. It is open while its animator's "Visible" is set.
class CatalogGameboxPrompt : public Component {
 public:
  void ShowGame(const catalog::CatalogGameboxDataComponent& gameboxComponent);
  /// Also takes the view back to the title's shelf.
  void Event_HidePrompt();

  Ref<SubscriptionProvider> catalogGameProvider;
  Ref<runtime::Animator> animator;

 private:
  void Start() override;
  void OnApplicationFocus(bool focused) override;
};

}  // namespace ldg::ui::gamebox
