/*
 * Carries out text commands on a running app and answers each with a JSON object. Execute splits
 * the line, finds the command in the table and runs its method, which writes into the shared reply
 * or throws; an exception becomes a failed reply. Commands that wait let the app run until a
 * condition holds, and those that aim at a target first get a resting point from reach, which they
 * hand to the simulated user.
 */
#include "drive/commands.h"

#include <fmt/format.h>

#include <sstream>

#include "drive/screen_faults.h"
#include "runtime/assets/image_codec.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/input/input_feed.h"
#include "runtime/render/screen_capture.h"
#include "runtime/scene/scenes.h"
#include "screen_query/screen_query.h"
#include "theme/screen_registry.h"

namespace drive {

namespace {

using namespace runtime;

/// A target that moves less than this in a frame has arrived, in pixels.
constexpr float kRestingStep = 0.25F;
/// A target that never rests, such as one that bobs, is pressed after this many frames all the same.
constexpr int kMaxMovingFrames = 90;
/// The object that runs the opening of a screen; it stays, as a sign that the start-up is over.
constexpr const char* kOpenerName = "Screen Opener";

// Reads exactly Count numbers separated by blanks, and throws if there are fewer, more, or
// something else.
template <std::size_t Count>
std::array<float, Count> Numbers(const std::string& text) {
  std::istringstream words(text);
  std::array<float, Count> numbers{};
  for (float& number : numbers) {
    words >> number;
  }
  // A failed read leaves the stream false. If all went well, one more word is tried: "1 2 3" for
  // two numbers fails because "3" is left, while trailing blanks do no harm.
  if (std::string rest; !words || words >> rest) {
    throw ArgumentException(fmt::format("Expected {} number(s), not \"{}\".", Count, text));
  }
  return numbers;
}

bool IsOn(const std::string& state) {
  if (state != "on" && state != "off") throw ArgumentException("Expected \"on\" or \"off\".");
  return state == "on";
}

}  // namespace

// The array is static, so the span stays valid after the return. Its order is also the order in
// which help lists the commands.
std::span<const Commands::Entry> Commands::table() {
  static constexpr auto kTable = std::to_array<Entry>({
      {"wait", "TARGET: until it shows. A target is a text, or an object path with a /", &Commands::wait},
      {"gone", "TARGET: until it no longer shows", &Commands::gone},
      {"click", "TARGET: waits until it can be hit, scrolls to it, presses and releases", &Commands::click},
      {"press", "X Y: clicks that pixel, whatever is there", &Commands::press},
      {"hover", "TARGET: the same, but only moves the mouse there", &Commands::hover},
      {"drag", "X1 Y1 X2 Y2: in pixels from the bottom left", &Commands::drag},
      {"wheel", "NOTCHES: where the mouse is; negative scrolls down", &Commands::wheel},
      {"touch", "on|off: click and drag with a finger", &Commands::touch},
      {"type", "TEXT", &Commands::type},
      {"key", "NAME: such as Enter, Escape, Tab, Down, Ctrl+A or PadSouth", &Commands::key},
      {"advance", "SECONDS: of the app's time", &Commands::advance},
      {"texts", "(what can be read)", &Commands::texts},
      {"controls", "[thorough]: what can be pressed; thorough asks the event system at every point",
       &Commands::controls},
      {"tree", "(the active objects)", &Commands::tree},
      {"screens", "(the names of all screens)", &Commands::screens},
      {"screen", "NAME: brings that screen up with sample data; start with --scene Preview",
       &Commands::screen},
      {"inspect", "(fails on raw keys, missing pictures, spilt text and controls out of reach)",
       &Commands::inspect},
      {"shot", "FILE.png", &Commands::shot},
      {"draw", "(one picture, as the window would draw it now, and its ms)", &Commands::draw},
      {"redraw", "PICTURES: draws the whole screen that often, moving and at rest, and gives the mean ms",
       &Commands::redraw},
      {"allocations", "FRAMES: runs that many frames and counts the allocations that they make",
       &Commands::allocations},
      {"opened", "(the addresses that were handed to the system)", &Commands::opened},
      {"focus", "on|off", &Commands::focus},
      {"link", "URL: activates the app with a link", &Commands::link},
      {"quit", "(as closing the window would)", &Commands::quit},
      {"ended", "(until the app quits by itself)", &Commands::ended},
      {"help", "(this list)", &Commands::help},
  });
  return kTable;
}

// The name ends at the first space and the rest is passed on unsplit, so "click Start game" runs
// click with "Start game". Exceptions derived from std::exception are turned into an error in the
// reply.
nlohmann::ordered_json Commands::Execute(std::string_view line) {
  const std::string_view name = line.substr(0, line.find(' '));
  // Without a space the name is the whole line; for "quit" the start is min(5, 4) = 4, which gives
  // an empty argument where 5 would make substr throw.
  const std::string argument(line.substr(std::min(name.size() + 1, line.size())));
  reply = {{"ok", true}};
  try {
    const auto entry = std::ranges::find(table(), name, &Entry::name);
    if (entry == table().end()) {
      throw ArgumentException(fmt::format("There is no command \"{}\"; try \"help\".", name));
    }
    (this->*entry->run)(argument);
  } catch (const std::exception& error) {
    // What the command wrote before it failed stays in the reply, which is how the visible texts
    // reach the caller along with the error.
    reply["ok"] = false;
    reply["error"] = error.what();
  }
  // These are reported beside the outcome and leave "ok" as it is, so a command can succeed and
  // still bring errors.
  if (const std::vector<std::string> errors = app.TakeErrors(); !errors.empty()) {
    reply["errors"] = errors;
  }
  // There will be no further command to ask for these.
  if (Application::HasQuit()) {
    reply["ended"] = {{"opened", app.Device().openedUrls}, {"log", app.LogLines()}};
  }
  // The reply is a member, so a plain return would copy it. Moving is fine because the next call
  // assigns it anew first.
  return std::move(reply);
}

void Commands::wait(const std::string& target) {
  if (!app.RunUntil([&] { return !FindTargets(target).empty(); })) {
    failShowingScreen(fmt::format("\"{}\" did not appear.", target));
  }
}

void Commands::gone(const std::string& target) {
  if (!app.RunUntil([&] { return FindTargets(target).empty(); })) {
    failShowingScreen(fmt::format("\"{}\" did not go away.", target));
  }
}

void Commands::click(const std::string& target) { user.Click(reach(target, Aim::Usable)); }

void Commands::press(const std::string& point) {
  const auto [x, y] = Numbers<2>(point);
  user.Click({x, y});
}

// Aims at anything, so a control that is switched off can be hovered though it cannot be clicked.
void Commands::hover(const std::string& target) { user.Hover(reach(target, Aim::Anything)); }

// Finds the pixel at which to hit the target, letting the app run until the target is there, can
// be hit and has come to rest. Objects are looked up anew at each check, so one that is rebuilt
// meanwhile is still found.
Vector2 Commands::reach(const std::string& target, Aim aim) {
  const auto locate = [&]() -> std::optional<Vector2> {
    std::vector<Ref<SceneObject>> objects = FindClickTargets(target);
    std::erase_if(objects, [aim](const auto& object) { return aim == Aim::Usable && !IsUsable(*object); });
    // The first object that offers a point wins, so a covered match does not hide a free one with
    // the same text.
    for (const Ref<SceneObject>& object : objects) {
      if (const std::optional<Vector2> point = PointOn(*object)) return point;
    }
    if (!objects.empty()) {
      // No match can be hit yet, so the first is scrolled to. This check still gives no point; a
      // later one finds it once it is in reach.
      ScrollTo(*objects.front());
    }
    return std::nullopt;
  };

  std::optional<Vector2> point;
  int movingFrames = 0;
  const auto hasArrived = [&] {
    // Stores the new point and yields the previous one, so arrival takes two successive sightings;
    // a target that vanishes in between starts over.
    const std::optional<Vector2> before = std::exchange(point, locate());
    // A step from 10 to 10.1 pixels counts as rest. A target that keeps moving 2 pixels raises the
    // counter each time, and the 91st such step is accepted.
    return before && point &&
           (glm::distance(*before, *point) < kRestingStep || ++movingFrames > kMaxMovingFrames);
  };
  if (!app.RunUntil(hasArrived)) {
    // Tells a target that is missing from one that shows but offers no point to hit.
    const char* reason = FindTargets(target).empty() ? "did not appear" : "is covered or switched off";
    failShowingScreen(fmt::format("\"{}\" {}.", target, reason));
  }
  return point.value();
}

// Puts the scene and its visible texts into the reply before throwing, so that a failed wait shows
// what was on the screen instead.
void Commands::failShowingScreen(const std::string& message) {
  texts({});
  throw InvalidOperationException(message);
}

void Commands::drag(const std::string& points) {
  const auto [fromX, fromY, toX, toY] = Numbers<4>(points);
  user.Drag({fromX, fromY}, {toX, toY});
}

void Commands::wheel(const std::string& notches) { user.TurnWheel(Numbers<1>(notches).front()); }

void Commands::touch(const std::string& state) { user.UseTouch(IsOn(state)); }

void Commands::type(const std::string& text) { user.Type(text); }

void Commands::key(const std::string& name) { user.Press(name); }

void Commands::advance(const std::string& seconds) { app.RunSeconds(Numbers<1>(seconds).front()); }

void Commands::texts(const std::string& /*none*/) {
  reply["scene"] = Scenes::ActiveName();
  reply["texts"] = VisibleTexts();
}

void Commands::controls(const std::string& search) {
  if (!search.empty() && search != "thorough") throw ArgumentException("Expected nothing or \"thorough\".");
  // Set to an empty array first, so the key is there even when nothing can be pressed. The
  // reference points into the reply, so no other key may be added to it while the loop runs.
  auto& list = reply["controls"] = nlohmann::ordered_json::array();
  for (const Control& control : PressableControls(search.empty() ? Search::Quick : Search::Thorough)) {
    // The points are rounded to whole pixels and come as x and y, the form that press takes.
    list.push_back({{"text", control.text},
                    {"path", control.path},
                    {"field", control.isField},
                    {"x", RoundToInt(control.point.x)},
                    {"y", RoundToInt(control.point.y)}});
  }
}

void Commands::tree(const std::string& /*none*/) { reply["tree"] = DescribeTree(); }

void Commands::screens(const std::string& /*none*/) { reply["screens"] = theme::Screens::Names(); }

void Commands::screen(const std::string& name) {
  if (std::ranges::count(theme::Screens::Names(), name) == 0) {
    throw ArgumentException(fmt::format("There is no screen \"{}\"; try \"screens\".", name));
  }
  // The opener counts as well as the Preview scene, because an opened screen may have made another
  // scene the active one.
  const auto isReady = [] {
    return FindObjectByPath(kOpenerName) || Scenes::ActiveName() == theme::Screens::kPreviewScene;
  };
  if (!app.RunUntil(isReady)) {
    failShowingScreen("Screens are opened from --scene Preview.");
  }
  SceneObject& opener = SceneObject::Create(kOpenerName);
  // The routine runs on this object's transform, so the object has to outlast any change of scene
  // during the opening.
  opener.KeepAcrossScenes();
  const RoutineHandle opening = opener.transform().StartRoutine(theme::Screens::Open(name));
  if (!app.RunUntil([&] { return !opening.IsRunning(); })) {
    failShowingScreen(fmt::format("\"{}\" did not come up.", name));
  }
}

void Commands::inspect(const std::string& /*none*/) {
  // All faults go into one error, a line for each, so that a single run shows the whole list.
  if (const std::vector<std::string> faults = FindScreenFaults(); !faults.empty()) {
    throw InvalidOperationException(fmt::format("{}", fmt::join(faults, "\n")));
  }
}

void Commands::shot(const std::string& file) {
  if (file.empty()) throw ArgumentException("Expected the name of a file.");
  ReplaceFile(std::filesystem::absolute(file), EncodePng(*CaptureScreen()));
}

void Commands::draw(const std::string& /*none*/) {
  reply["ms"] = app.TimeRedraws(1, /*moving=*/false, /*warm=*/false);
}

void Commands::redraw(const std::string& pictures) {
  // The cast cuts off the fraction: 2.9 draws two pictures, and 0.5 becomes 0 and is refused.
  const int count = static_cast<int>(Numbers<1>(pictures)[0]);
  if (count < 1) throw ArgumentException("Expected a number of pictures, from 1.");
  reply["ms"] = app.TimeRedraws(count, /*moving=*/true);
  reply["restingMs"] = app.TimeRedraws(count, /*moving=*/false);
}

void Commands::allocations(const std::string& frames) {
  // The counter is optional and is null in a program that was built without one.
  if (countAllocations == nullptr) {
    throw InvalidOperationException("Allocations are not counted in this build.");
  }
  const int count = static_cast<int>(Numbers<1>(frames)[0]);
  if (count < 1) throw ArgumentException("Expected a number of frames, from 1.");
  const std::size_t before = countAllocations();
  for (int frame = 0; frame < count; ++frame) {
    app.RunFrame();
  }
  // Taken before anything is written to the reply, whose own allocations would otherwise be
  // counted. With 1000 before and 1250 after, the frames made 250.
  const std::size_t made = countAllocations() - before;
  reply["allocations"] = made;
  reply["frames"] = count;
}

void Commands::opened(const std::string& /*none*/) { reply["opened"] = app.Device().openedUrls; }

void Commands::focus(const std::string& state) {
  // A wrong word throws here, before either the input feed or the application has been told. Both
  // know the new state by the time the input is delivered.
  InputFeed::Focus(IsOn(state));
  Application::NotifyFocus(IsOn(state));
  app.DeliverInput();
}

void Commands::link(const std::string& url) {
  Application::NotifyDeepLink(url);
  // One frame runs before the answer, so errors that the link causes in it are part of this reply.
  app.RunFrame();
}

// Asking to quit is not enough; the command succeeds only once the app has really quit, and
// Execute then adds the closing report.
void Commands::quit(const std::string& /*none*/) {
  Application::Quit();
  ended({});
}

void Commands::ended(const std::string& /*none*/) {
  if (!app.RunUntil(Application::HasQuit)) {
    failShowingScreen("The app did not quit.");
  }
}

void Commands::help(const std::string& /*none*/) {
  for (const Entry& entry : table()) {
    // The key starts out as null, and the first push_back turns it into an array.
    reply["commands"].push_back(fmt::format("{} {}", entry.name, entry.usage));
  }
}

}  // namespace drive
