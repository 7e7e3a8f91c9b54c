/*
 * Checks how InputFeed spreads events that arrive together over frames. Events queue up before
 * RunFrames, and one waits for a later frame where taking it at once would hide an earlier one,
 * such as a second press. Input then shows the state of the frame just run.
 */
#include "support/ui_test.h"

namespace runtime {
namespace {

using InputFeedTest = RuntimeTest;

TEST_F(InputFeedTest, AClickFitsInOneFrameButASecondOneWaits) {
  for (const bool down : {true, false, true, false}) {
    InputFeed::Mouse(MouseButton::Left, down);
  }
  // Four events fill two frames with a press and a release each, and the third frame has nothing
  // left.
  for (const bool clicked : {true, true, false}) {
    RunFrames();
    EXPECT_EQ(Input::GetMouseButtonDown(MouseButton::Left), clicked);
    EXPECT_EQ(Input::GetMouseButtonUp(MouseButton::Left), clicked);
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
  }
}

TEST_F(InputFeedTest, ADragReportedAllAtOnceKeepsItsSteps) {
  InputFeed::MouseMove({10, 10});
  InputFeed::Mouse(MouseButton::Left, true);
  InputFeed::MouseMove({90, 10});
  InputFeed::Mouse(MouseButton::Left, false);

  RunFrames();
  EXPECT_EQ(Input::MousePosition().x, 10);
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  // The move after the press waits for this frame and the release for the next, so the drag is
  // seen at 10 and at 90 before it ends.
  RunFrames();
  EXPECT_EQ(Input::MousePosition().x, 90);
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
  RunFrames();
  EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
}

TEST_F(InputFeedTest, TypingKeepsItsOrderAndTextAfterATabWaits) {
  InputFeed::Text("ab");
  InputFeed::Key(KeyCode::Backspace, true);
  InputFeed::Key(KeyCode::Backspace, true);
  InputFeed::Text("c");
  InputFeed::Key(KeyCode::Tab, true);
  InputFeed::Text("next");

  RunFrames();
  EXPECT_EQ(Input::TypedText(), "ab\b\bc");
  EXPECT_EQ(Input::Keystrokes().size(), 5U);
  RunFrames();
  EXPECT_EQ(Input::TypedText(), "next");
}

TEST_F(InputFeedTest, FingersTakeTheLowestFreeId) {
  InputFeed::Finger(700, TouchPhase::Began, {1, 1});
  InputFeed::Finger(701, TouchPhase::Began, {2, 2});
  InputFeed::Finger(700, TouchPhase::Ended, {1, 1});
  InputFeed::Finger(702, TouchPhase::Began, {3, 3});
  RunFrames(3);

  // Finger 700 took id 0 and 701 took 1; 702 gets the freed 0 in the third frame. The older touch
  // is listed first, so id 1 precedes id 0.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(InputFeedTest, WithoutFocusKeysAreLetGoAndPadsIgnored) {
  InputFeed::Key(KeyCode::RightArrow, true);
  RunFrames();
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1);

  InputFeed::Focus(false);
  InputFeed::Key(KeyCode::PadSouth, true);
  InputFeed::Pad(PadAxis::LeftX, -1);
  RunFrames();
  // No release was sent for the arrow: losing focus lets it go. The pad's -1 is dropped too, or
  // the axis would be negative.
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_FALSE(Input::GetButtonDown("Submit"));

  InputFeed::Focus(true);
  InputFeed::Key(KeyCode::PadSouth, true);
  RunFrames();
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
}

}  // namespace
}  // namespace runtime
