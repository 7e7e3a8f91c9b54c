/*
 * Queues device reports and, in each frame's `Sample` phase, applies them to the shared
 * `InputState`. `latch` makes a new `FrameLatch`, which clears what lasts one frame, and then
 * visits the reports in the order they came. The first report that would hide something from this
 * frame is refused, and it and all later ones stay queued. What may still join a frame depends on
 * the edges, movement and flags that earlier reports left behind.
 */
#include "runtime/input/input_feed.h"

#include <algorithm>
#include <map>
#include <variant>

#include "runtime/core/frame.h"
#include "runtime/core/statics.h"
#include "runtime/input/input_state.h"

namespace runtime {
namespace {

struct KeyReport {
  KeyCode key;
  bool down;
};
struct TextReport {
  std::string text;
};
struct MoveReport {
  Vector2 position;
};
struct WheelReport {
  Vector2 notches;
};
struct FingerReport {
  std::int64_t deviceId;
  TouchPhase phase;
  Vector2 position;
  TouchType type;
};
struct PadReport {
  PadAxis axis;
  float value;
};
struct FocusReport {
  bool focused;
};
struct KeyboardDoneReport {};

using Report = std::variant<KeyReport, TextReport, MoveReport, WheelReport, FingerReport, PadReport,
                            FocusReport, KeyboardDoneReport>;

void latch();

// An entry in `fingers` goes as soon as its finger lifts, while the `Touch` stays in the state
// until the next frame.
struct Feed {
  std::vector<Report> queue;
  /// The finger id of each finger that is down.
  std::map<std::int64_t, int> fingers;
  Subscription everyFrame = FrameEvent(FramePhase::Sample).Subscribe([] { latch(); });
};

// Works by exclusion: a new kind of key would count as a mouse button until it is ruled out here.
bool isMouseButton(KeyCode key) { return !IsKeyboardKey(key) && !IsPadButton(key); }
// Depends on the modifiers standing together in `KeyCode`, from `RightShift` to `LeftAlt`.
bool isModifier(KeyCode key) { return key >= KeyCode::RightShift && key <= KeyCode::LeftAlt; }
bool isOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

/// Applies reports to one frame of input. Each call answers false if its report must wait for the next.
class FrameLatch {
 public:
  // Starts the frame: edges, text, movement and finished touches go, while held keys, the mouse
  // position and pad axes carry over.
  FrameLatch(InputState& state, Feed& feed) : state(state), feed(feed) {
    state.down.reset();
    state.up.reset();
    state.typedText.clear();
    state.keystrokes.clear();
    state.mouseDelta = state.wheel = Vector2{};
    state.keyboardDone = false;
    std::erase_if(state.touches, [](const Touch& touch) { return isOver(touch.phase); });
    for (Touch& touch : state.touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = Vector2{};
    }
  }

  bool operator()(const KeyReport& report) {
    const auto index = static_cast<std::size_t>(report.key);
    // Answers true to drop the report. False would keep it at the front and hold up the queue.
    if (index >= state.held.size() || (IsPadButton(report.key) && !state.focused)) return true;
    if (mustWait(report)) return false;

    setKey(report.key, report.down);
    if (isMouseButton(report.key)) {
      mouseButtonChanged = targetMayChange = true;
    } else if (report.down && IsKeyboardKey(report.key)) {
      strike(report.key);
    }
    return true;
  }

  bool operator()(const TextReport& report) {
    // Text after a click, Tab or Enter waits, so that the focus can move first.
    if (targetMayChange) return false;
    state.typedText += report.text;
    state.keystrokes.push_back({.text = report.text});
    return true;
  }

  bool operator()(const MoveReport& report) {
    // An unchanged position passes even after a click. The window reports a position before each
    // button change, so a press and release on one spot fit into one frame.
    if (report.position == state.mousePosition) return true;
    // Later movement waits, so the frame shows the press where it happened.
    if (mouseButtonChanged) return false;
    moveMouse(report.position);
    return true;
  }

  bool operator()(const WheelReport& report) {
    state.wheel += report.notches;
    return true;
  }

  bool operator()(const FingerReport& report) {
    const auto known = feed.fingers.find(report.deviceId);
    // Only `Began` introduces a finger. Others are dropped, such as the moves of a finger that was
    // turned away or cancelled.
    if (known == feed.fingers.end()) return report.phase != TouchPhase::Began || beginTouch(report);

    // The search always succeeds: each id in `fingers` has a touch that is not over, and only
    // finished touches are removed.
    Touch& touch = *std::ranges::find(state.touches, known->second, &Touch::fingerId);
    const bool ends = isOver(report.phase);
    // Each phase gets its own frame: a new touch shows `Began` before it moves, and a moved one
    // shows `Moved` before it ends.
    if (touch.phase == TouchPhase::Began || (ends && touch.phase == TouchPhase::Moved)) return false;
    // Moves within a frame add up: from 10 to 13 to 18 gives a delta of 8.
    touch.deltaPosition += report.position - touch.position;
    touch.position = report.position;
    touch.phase = ends ? report.phase : TouchPhase::Moved;
    if (ends) {
      feed.fingers.erase(known);
      targetMayChange = true;
    }
    mirrorOnMouse(touch);
    return true;
  }

  bool operator()(const PadReport& report) {
    if (state.focused) {
      state.padAxes.at(static_cast<std::size_t>(report.axis)) = report.value;
    }
    return true;
  }

  bool operator()(const FocusReport& report) {
    state.focused = report.focused;
    if (report.focused) return true;
    // Held keys get an up edge, so code that waits for a release still sees one.
    state.up |= state.held;
    state.held.reset();
    state.padAxes.fill(0);
    for (Touch& touch : state.touches) {
      touch.phase = isOver(touch.phase) ? touch.phase : TouchPhase::Canceled;
    }
    // Later reports from these fingers are ignored until they begin anew.
    feed.fingers.clear();
    return true;
  }

  bool operator()(const KeyboardDoneReport& /*report*/) {
    // Counts only if a field wants text at this point.
    state.keyboardDone = state.keyboardRequested;
    return true;
  }

 private:
  bool mustWait(const KeyReport& report) const {
    const auto index = static_cast<std::size_t>(report.key);
    // A key goes down at most once per frame. Of a queued double click, the first press and
    // release share a frame, and the second press waits because `up` is already set.
    if (report.down) return state.up[index] || (targetMayChange && IsKeyboardKey(report.key));
    // A drag is seen before its release, and a shortcut while its modifier is still held.
    if (isMouseButton(report.key)) return state.mouseDelta != Vector2{} && !state.down[index];
    return isModifier(report.key) && !state.keystrokes.empty();
  }

  void setKey(KeyCode key, bool down) {
    const auto index = static_cast<std::size_t>(key);
    // A repeat ends here, so it makes no second down edge; `strike` still records it.
    if (state.held[index] == down) return;
    state.held[index] = down;
    (down ? state.down : state.up).set(index);
  }

  // Takes Shift and Control as they stand at this place in the queue, not at the end of the frame.
  void strike(KeyCode key) {
    state.keystrokes.push_back(
        {.key = key, .text = {}, .shift = Input::ShiftHeld(), .control = Input::ControlHeld()});
    if (key == KeyCode::Backspace) {
      state.typedText += '\b';
    } else if (IsEnter(key)) {
      state.typedText += '\n';
    }
    // Plain assignment loses nothing: `mustWait` lets a keyboard press through only while the flag
    // is false.
    targetMayChange = IsEnter(key) || key == KeyCode::Tab || key == KeyCode::Escape;
  }

  void moveMouse(Vector2 position) {
    // The first known position sets no delta, or the mouse would seem to leap in from off the
    // screen.
    if (state.mousePosition != InputState::kOffScreen) {
      state.mouseDelta += position - state.mousePosition;
    }
    state.mousePosition = position;
  }

  bool beginTouch(const FingerReport& report) {
    // A finger that lifted in this frame still holds its id.
    if (std::ranges::any_of(state.touches, isOver, &Touch::phase)) return false;
    // With multi-touch off, a further finger is dropped for good: it gets no entry, so its later
    // reports are ignored too.
    if (!state.multiTouch && !state.touches.empty()) return true;

    int fingerId = 0;
    // Finds the lowest free id: with 0 and 2 in use, it stops at 1.
    while (std::ranges::count(state.touches, fingerId, &Touch::fingerId) != 0) {
      ++fingerId;
    }
    feed.fingers[report.deviceId] = fingerId;
    state.touches.push_back({.fingerId = fingerId, .position = report.position, .type = report.type});
    mirrorOnMouse(state.touches.back());
    targetMayChange = true;
    return true;
  }

  // The pointer moves before the button changes, so a tap presses at the finger's place.
  void mirrorOnMouse(const Touch& touch) {
    if (!state.simulateMouse || touch.fingerId != 0) return;
    moveMouse(touch.position);
    setKey(KeyCode::Mouse0, !isOver(touch.phase));
  }

  InputState& state;
  Feed& feed;
  // Both flags last one frame, since each `latch` makes a new object.
  bool mouseButtonChanged = false;
  /// After a click, a Tab or an Enter, further typing may be meant for another field.
  bool targetMayChange = false;
};

void latch() {
  Feed& feed = Static<Feed>();
  FrameLatch frame(InputState::Get(), feed);
  auto next = feed.queue.begin();
  // `frame` is passed by reference, so its flags carry from one report to the next. Nothing can
  // refuse the first report of a new frame, so a waiting queue shrinks each time. The visit must
  // not add reports, as that could invalidate `next`.
  while (next != feed.queue.end() && std::visit(frame, *next)) {
    ++next;
  }
  feed.queue.erase(feed.queue.begin(), next);
}

void enqueue(Report report) { Static<Feed>().queue.push_back(std::move(report)); }

}  // namespace

void InputFeed::Key(KeyCode key, bool down) { enqueue(KeyReport{key, down}); }
void InputFeed::Text(std::string utf8) { enqueue(TextReport{std::move(utf8)}); }
void InputFeed::MouseMove(Vector2 position) { enqueue(MoveReport{position}); }
void InputFeed::Wheel(Vector2 notches) { enqueue(WheelReport{notches}); }
void InputFeed::Pad(PadAxis axis, float value) { enqueue(PadReport{axis, value}); }
void InputFeed::Focus(bool focused) { enqueue(FocusReport{focused}); }
void InputFeed::KeyboardDone() { enqueue(KeyboardDoneReport{}); }

void InputFeed::Finger(std::int64_t deviceId, TouchPhase phase, Vector2 position, TouchType type) {
  enqueue(FingerReport{deviceId, phase, position, type});
}

// Skips the queue and takes effect at once.
void InputFeed::SetTouchScreen(bool present) { InputState::Get().touchScreen = present; }

// True right after `latch` means that some reports did not fit into that frame.
bool InputFeed::Pending() { return !Static<Feed>().queue.empty(); }

}  // namespace runtime
