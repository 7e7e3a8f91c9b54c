/*
 * Translates SDL events into `InputFeed` reports, so SDL's key codes, coordinates and axis
 * directions stay on this side of the feed. `Handle` picks out keyboard, mouse, touch and window
 * events and passes the rest to `handlePad`. Positions leave here in screen pixels counted from
 * the bottom left, whereas SDL counts from the top. `FollowTextFocus` works the other way: it
 * reads what `OnScreenKeyboard` asks for and tells SDL.
 */
#include "runtime/device/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "runtime/device/screen.h"
#include "runtime/input/input_feed.h"

namespace runtime {

namespace {

// Holds keys whose SDL codes lie outside the ranges that `KeyCodeOf` converts by arithmetic.
constexpr auto kNamedKeys = std::to_array<std::pair<SDL_Keycode, KeyCode>>({
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_KP_PLUS, KeyCode::Plus},
    {SDLK_KP_MINUS, KeyCode::Minus},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
});

/// Far enough outside the window that nothing is hovered.
constexpr Vector2 kNowhere{-10'000, -10'000};

KeyCode Offset(KeyCode first, int offset) { return static_cast<KeyCode>(static_cast<int>(first) + offset); }

// The character comes before the key's place, so on a layout that moves A, the key that types "a"
// is still A. The first cast relies on `KeyCode` sharing SDL's numbers up to Delete.
KeyCode KeyCodeOf(const SDL_Keysym& key) {
  if (key.sym > 0 && key.sym <= SDLK_DELETE) return static_cast<KeyCode>(key.sym);
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return Offset(KeyCode::F1, key.sym - SDLK_F1);
  // On a layout without Latin letters, shortcuts go by the key's place.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // With a Cyrillic layout, the key in the place of C has a `sym` above Delete; its scancode is
    // 2 past A's, which gives `KeyCode::C`.
    return Offset(KeyCode::A, key.scancode - SDL_SCANCODE_A);
  }
  const auto* named = std::ranges::find(kNamedKeys, key.sym, &std::pair<SDL_Keycode, KeyCode>::first);
  return named != kNamedKeys.end() ? named->second : KeyCode::None;
}

// Other buttons become `None`, which `ReportKey` drops.
KeyCode MouseKeyOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return KeyOf(MouseButton::Left);
    case SDL_BUTTON_RIGHT:
      return KeyOf(MouseButton::Right);
    case SDL_BUTTON_MIDDLE:
      return KeyOf(MouseButton::Middle);
    default:
      return KeyCode::None;
  }
}

void ReportKey(KeyCode key, Uint8 state) {
  if (key != KeyCode::None) {
    InputFeed::Key(key, state == SDL_PRESSED);
  }
}

void ReportFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // A touchpad's fingers already move the mouse.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL gives touches as fractions from the top left: y = 0.25 on a screen 800 pixels high becomes
  // 0.75 * 800 = 600 from the bottom.
  InputFeed::Finger(finger.fingerId, phase, Vector2(finger.x, 1 - finger.y) * Screen::Size());
}

void ReportAxis(const SDL_ControllerAxisEvent& motion) {
  if (motion.axis >= kPadAxisCount) return;
  const auto axis = static_cast<PadAxis>(motion.axis);
  // The negative side reaches one step further: -32768 / 32767 is slightly below -1, hence the
  // clamp.
  const float value = std::max(static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
  // SDL's stick values grow downwards; the sign is turned so that up is positive, as it is for the
  // arrow keys.
  InputFeed::Pad(axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value);
}

// Pads share one set of keys and axes, so this also lets go of what another pad holds. A release
// for a button that is not held changes nothing.
void ReleasePad() {
  for (int button = 0; button < kPadButtonCount; ++button) {
    InputFeed::Key(PadButton(button), false);
  }
  for (int axis = 0; axis < kPadAxisCount; ++axis) {
    InputFeed::Pad(static_cast<PadAxis>(axis), 0);
  }
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window)
    : window(window), hasPadSupport(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
  // `Input` decides for itself whether a finger is also the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also arrives as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  InputFeed::SetTouchScreen(SDL_HasScreenKeyboardSupport() == SDL_TRUE);
}

WindowInput::~WindowInput() {
  // The pads must close while the controller subsystem still runs; left to the member's own
  // destruction, they would close after it had quit.
  pads.clear();
  if (hasPadSupport) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
}

void WindowInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return ReportKey(KeyCodeOf(event.key.keysym), event.key.state);
    case SDL_TEXTINPUT:
      return InputFeed::Text(event.text.text);
    case SDL_MOUSEMOTION:
      return moveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // The position goes first, so that the press or release happens where the pointer is.
      moveMouse(event.button.x, event.button.y);
      return ReportKey(MouseKeyOf(event.button.button), event.button.state);
    case SDL_MOUSEWHEEL:
      return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return ReportFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ReportFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ReportFinger(event.tfinger, TouchPhase::Ended);
    case SDL_WINDOWEVENT:
      // While a button is held the pointer may leave in the middle of a drag, so the last position
      // is kept.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && SDL_GetMouseState(nullptr, nullptr) == 0) {
        InputFeed::MouseMove(kNowhere);
      }
      return;
    default:
      return handlePad(event);
  }
}

void WindowInput::handlePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but on removal it is an instance id. That is why removal
      // asks each pad whether it is still attached.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        pads.emplace_back(pad, SDL_GameControllerClose);
      }
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      std::erase_if(pads,
                    [](const Pad& pad) { return SDL_GameControllerGetAttached(pad.get()) == SDL_FALSE; });
      return ReleasePad();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return ReportKey(
          event.cbutton.button < kPadButtonCount ? PadButton(event.cbutton.button) : KeyCode::None,
          event.cbutton.state);
    case SDL_CONTROLLERAXISMOTION:
      return ReportAxis(event.caxis);
    default:
      return;
  }
}

void WindowInput::moveMouse(int x, int y) const {
  // On a dense screen the window's points are larger than its pixels.
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  // Aims at the middle of the point. In a window of 400 x 300 points with 800 x 600 pixels, (10,
  // 0) becomes (10.5, 299.5) and then (21, 599).
  const Vector2 centre = Vector2(x, points.y - 1 - y) + 0.5F;
  InputFeed::MouseMove(centre * Screen::Size() / Vector2(points));
}

void WindowInput::FollowTextFocus() {
  // Without a keyboard that would cover the screen, text is always taken: some code listens without a field.
  const bool wanted = OnScreenKeyboard::Requested() || SDL_HasScreenKeyboardSupport() == SDL_FALSE;
  // Stores the new wish and goes on only if it differs from the last, so SDL is called on changes
  // and this can run as often as needed.
  if (std::exchange(takingText, wanted) == wanted) return;
  (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace runtime
