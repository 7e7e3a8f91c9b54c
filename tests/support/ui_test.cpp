/*
 * Turns a test's gestures into events on the input feed and runs frames until the feed is drained.
 * Click, Drag and Wheel hover over their spot before they act, and each gesture ends in Settle.
 */
#include "support/ui_test.h"

#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/layout/layout.h"

using runtime::InputFeed, runtime::MouseButton, runtime::RectTransform, runtime::TouchPhase;

// Layout is rebuilt first, so that an object just made or moved gives its current place. Without a
// RectTransform its position is projected through the main camera, which must then exist.
UiTest::Spot::Spot(const SceneObject& object) {
  runtime::Layout::RebuildNow();
  const RectTransform* rect = RectTransform::Of(object);
  point = rect ? rect->ScreenRect().Center()
               : Vector2(runtime::Camera::Main()->WorldToScreenPoint(object.transform().Position()));
}

SceneObject& UiTest::MakeCanvas() {
  return SceneObject::Create<RectTransform>("Canvas").AddComponent<runtime::Canvas>().sceneObject();
}

SceneObject& UiTest::MakeRect(SceneObject& parent, std::string name, Rect area) {
  SceneObject& child = parent.CreateChild<RectTransform>(std::move(name));
  RectTransform& rect = *RectTransform::Of(child);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetOffsets(area.Min(), area.Max());
  return child;
}

void UiTest::Hover(Spot spot) {
  InputFeed::MouseMove(spot.point);
  Settle();
}

void UiTest::Click(Spot spot, MouseButton button) {
  Hover(spot);
  Press(runtime::KeyOf(button));
}

void UiTest::Tap(Spot spot) {
  InputFeed::Finger(0, TouchPhase::Began, spot.point);
  InputFeed::Finger(0, TouchPhase::Ended, spot.point);
  Settle();
}

// Both ends are fixed before the drag starts. From x 0 to 80 in 8 steps the moves land on 10, 20
// and on up to 80, so the release happens on the target itself.
void UiTest::Drag(Spot from, Spot to, int steps) {
  Hover(from);
  InputFeed::Mouse(MouseButton::Left, true);
  RunFrames();
  for (int step = 1; step <= steps; ++step) {
    InputFeed::MouseMove(
        runtime::Lerp(from.point, to.point, static_cast<float>(step) / static_cast<float>(steps)));
    RunFrames();
  }
  InputFeed::Mouse(MouseButton::Left, false);
  Settle();
}

void UiTest::Wheel(Spot spot, float notches) {
  Hover(spot);
  InputFeed::Wheel({0, notches});
  Settle();
}

void UiTest::Type(std::string text) {
  InputFeed::Text(std::move(text));
  Settle();
}

void UiTest::Press(KeyCode key) {
  InputFeed::Key(key, true);
  RunFrames();
  InputFeed::Key(key, false);
  Settle();
}

void UiTest::Press(KeyCode modifier, KeyCode key) {
  InputFeed::Key(modifier, true);
  // Press settles before it returns, so the key goes down and up while the modifier is still held.
  Press(key);
  InputFeed::Key(modifier, false);
  Settle();
}

void UiTest::Settle() {
  while (InputFeed::Pending()) {
    RunFrames();
  }
  RunFrames();
}
