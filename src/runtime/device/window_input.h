#pragma once

#include <memory>
#include <vector>

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier)

namespace runtime {

/// Reports a window's mouse, touches and keyboard, and all game pads, to `InputFeed`.
class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window);
  WindowInput(const WindowInput&) = delete;
  ~WindowInput();

  /// Ignores events that are not input.
  void Handle(const SDL_Event& event);
  /// Shows the system's on-screen keyboard, where there is one, for as long as a field wants text.
  void FollowTextFocus();

 private:
  using Pad = std::unique_ptr<_SDL_GameController, void (*)(_SDL_GameController*)>;

  void handlePad(const SDL_Event& event);
  void moveMouse(int x, int y) const;

  SDL_Window* window;
  std::vector<Pad> pads;
  bool hasPadSupport;
  bool takingText = false;
};

}  // namespace runtime
