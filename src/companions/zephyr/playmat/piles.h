#pragma once

#include "runtime/ui/events/collider_mouse.h"
#include "runtime/ui/events/handlers.h"
#include "runtime/vocabulary.h"

namespace zephyr {

/// A pile that shows its cards when it is tapped. It serves on a canvas or beside a collider.
class ZephyrInspectablePile : public Component,
                              public runtime::IPointerDownHandler,
                              public runtime::IPointerEnterHandler,
                              public runtime::IPointerExitHandler,
                              public runtime::IPointerUpHandler,
                              public runtime::IColliderMouseHandler {
 public:
  enum class PileType { Deck, Discard };

  /// The deck is shown without its order.
  static void Inspect(PileType pile);
  void Event_Inspect() const { Inspect(pileType); }

  void OnPointerDown(runtime::PointerEventData& /*event*/) override { press(); }
  void OnPointerEnter(runtime::PointerEventData& /*event*/) override { press(); }
  void OnPointerExit(runtime::PointerEventData& /*event*/) override { clickReady = false; }
  void OnPointerUp(runtime::PointerEventData& /*event*/) override { release(); }
  void OnMouseDown() override { press(); }
  void OnMouseExit() override { clickReady = false; }
  void OnMouseUp() override { release(); }

  bool acceptClicks = true;
  PileType pileType = PileType::Deck;

 protected:
  virtual void prepareClick() {}
  virtual void submitClick() { Event_Inspect(); }

  bool clickReady = false;

 private:
  void press();
  void release();
};

/// The draw pile, on which a long press asks for the reshuffle control instead.
class ZephyrReshuffleAndInspectablePile : public ZephyrInspectablePile {
 public:
  float holdThreshold = 0.5F;

 private:
  void Update() override;
  void prepareClick() override { tapTime = Time::Now(); }
  void submitClick() override;
  void setHolding(bool isHolding);

  double tapTime = 0;
  bool holdingTap = false;
};

/// Shows the reshuffle control while something asks for it and the players know the top of the deck. It sits
/// beside the `MorrowDeck`.
class ZephyrManualReshuffle : public Component {
 public:
  /// Each true must be followed by a false.
  void RequireShowReshuffle(bool require);
  void Event_ManualReshuffle();

  Ref<SceneObject> reshuffleControl;

 private:
  void Update() override;
  bool isAllowed() const;

  int showReshuffle = 0;
};

/// On the reshuffle control: keeps it up while the pointer is on it, and long enough after a finger has
/// lifted for it to come down again.
class ReshuffleControlKeeper : public Component,
                               public runtime::IPointerEnterHandler,
                               public runtime::IPointerExitHandler {
 public:
  void OnPointerEnter(runtime::PointerEventData& event) override;
  void OnPointerExit(runtime::PointerEventData& event) override;

  Ref<ZephyrManualReshuffle> reshuffle;

 private:
  void OnDisable() override;
  Routine letGo();

  bool isKeeping = false;
};

/// Shows a reminder in the games that are played by the variant rules.
class ZephyrVariantReminder : public Component {
 public:
  Ref<SceneObject> reminderObject;

 private:
  void OnEnable() override;
};

}  // namespace zephyr
