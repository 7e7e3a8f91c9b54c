/*
 * Keeps screens by name in one shared registry and brings them up as a routine. An entry with a
 * `build` function is assembled on a stage of its own in the preview scene, while one without goes
 * by way of the running app. The entry's own routine comes after that, when what it acts on
 * exists, and `Open` then waits before it ends.
 */
#include "theme/screen_registry.h"

#include <sstream>

#include "foundation/text/l.h"
#include "foundation/text/localization_lookup.h"
#include "foundation/util/string_util.h"
#include "input/event_system_builder.h"
#include "runtime/assets/resources.h"
#include "runtime/core/unicode.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/events/event_system.h"
#include "theme/kit/frames.h"

namespace theme::Screens {
namespace {

namespace Scenes = runtime::Scenes;

struct Entry {
  /// Empty for a screen in the running app.
  std::function<void(Box)> build;
  std::function<Routine()> routine;
};

struct Registry {
  OrderedMap<std::string, Entry> screens;
  std::function<Routine()> goToAppStart;
  /// The app's start-up keeps objects of its own across scenes, so it cannot run a second time.
  bool hasAppStarted = false;
};

void Add(const std::string& name, Entry entry) {
  // `try_emplace` leaves an existing entry as it was, so a duplicate name throws without replacing
  // the first screen.
  if (!Static<Registry>().screens.try_emplace(name, std::move(entry)).second) {
    throw ArgumentException("There already is a screen named " + name + ".");
  }
}

void BuildPreview(const Entry& entry) {
  SceneObject& stage = SceneObject::Create("Preview");
  // Input needs an event system, but one that is already current is used instead of adding a
  // second.
  if (!runtime::EventSystem::Current()) {
    hfi::core::input::BuildEventSystem(stage);
  }
  SceneObject& camera = stage.CreateChild("Camera");
  camera.SetTag(runtime::kMainCameraTag);
  camera.AddComponent<runtime::Camera>();

  const Box canvas = ScreenCanvas(stage, "Canvas").Backed(Tone::Ground);
  entry.build(canvas);
  // Only the screen's own frame: the dialogs that a screen's services add beside it wait, hidden, until
  // something tells them to show.
  if (const auto frame = canvas.Object().GetComponentInChildren<FrameTransition>(Inactive::Include)) {
    frame->sceneObject().SetActive(true);
    frame->GetComponent<runtime::Animator>()->SetBool("Visible", true);
  }
}

}  // namespace

void Register(const std::string& name, std::function<void(Box canvas)> build, std::function<Routine()> fill) {
  Add(name, {std::move(build), std::move(fill)});
}

void RegisterInApp(const std::string& name, std::function<Routine()> open) {
  Add(name, {{}, std::move(open)});
}

void SetAppStart(std::function<Routine()> goThere) { Static<Registry>().goToAppStart = std::move(goThere); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Static<Registry>().screens) {
    names.push_back(name);
  }
  return names;
}

// The name is taken by value because the routine lives on across its yields, when a caller's
// string may be gone.
Routine Open(std::string name) {
  Registry& registry = Static<Registry>();
  if (!registry.screens.contains(name)) throw KeyNotFoundException("There is no screen named " + name + ".");
  if (Scenes::ActiveName() != kPreviewScene) {
    registry.hasAppStarted = true;
  }

  // A copy held by the routine: the lambda below refers to it, and the function that made the
  // entry's routine stays alive while that routine is stepped through.
  const Entry entry = registry.screens.at(name);
  if (entry.build) {
    co_yield Scenes::Load(kPreviewScene);
    Assemble([&entry] { BuildPreview(entry); });
    // Gives the new objects a frame to wake before `fill` hands them data.
    co_yield NextFrame();
  } else if (!runtime::EventSystem::Current() || Scenes::ActiveName() == kPreviewScene) {
    // The preview's stage is no running app: the app starts, once.
    if (registry.hasAppStarted) {
      throw InvalidOperationException("After a screen that stands alone, " + name +
                                      " needs a fresh start of the app, since the app has run already.");
    }
    registry.hasAppStarted = true;
    co_yield Scenes::Load("Main");
  } else if (registry.goToAppStart) {
    // What the screen before opened would still stand over this one.
    co_yield StepThrough(registry.goToAppStart());
  }
  if (entry.routine) {
    co_yield StepThrough(entry.routine());
  }
  co_yield WaitForSecondsRealtime(2 * kShowSeconds);
}

void RegisterScene() {
  Scenes::Register(kPreviewScene, [](SceneObject& /*scene*/) {
    // One common key stands for the whole set: if it is there, texts have been loaded and are
    // kept.
    if (!L::Has("generic.ok")) UseEnglishTexts();
  });
}

void UseEnglishTexts() {
  Tessel::utils::localization::TextPairs pairs;
  // A missing resource reads as empty text and leaves `L` with no pairs, without an error here.
  std::istringstream lines(runtime::Resources::LoadText("Localization/en_US").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first equals sign, so "Generic.OK=a=b" gives the key "generic.ok" and the text
    // "a=b". Lines without one are skipped.
    if (const auto equals = line.find('='); equals != std::string::npos) {
      pairs.emplace_back(runtime::unicode::ToLower(line.substr(0, equals)),
                         Utils::StringUtil::ParseNewLines(line.substr(equals + 1)));
    }
  }
  const auto texts = std::make_shared<Tessel::utils::localization::LocalizationLookup>();
  texts->SetPairs(pairs);
  L::SetLocalizer(texts);
}

}  // namespace theme::Screens
