#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "companions/framework/screens/scene.h"
#include "engine/app/memory_watchdog.h"
#include "input/event_system_builder.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/core/random.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/widgets/image.h"
#include "screen_query/screen_query.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/screens/furniture.h"
#include "shell/screens/preview.h"
#include "support/player_test.h"
#include "theme/palette.h"
#include "theme/screen_registry.h"

/// What the app's start-up leaves for a companion: its services, the English texts, the standard sounds, the
/// folder "savedgames" and an empty shelf to return to. The random numbers are seeded.
///
/// It is all in this header because the other test programs do not link the modules that it needs.
class CompanionTest : public PlayerTest {
 protected:
  CompanionTest() { startApp(); }

  /// Loads a companion's scene, also in place of itself, and lets it start.
  void Open(const std::string& name, runtime::SceneBuilder build) {
    if (!runtime::Scenes::Exists(name)) {
      runtime::Scenes::Register(name, std::move(build));
    }
    runtime::Scenes::LoadNow(name);
    RunFrames(2);
  }

  /// Quits and starts the app again with the same files.
  void Relaunch() {
    Restart();
    startApp();
  }

  static bool IsOnShelf() { return runtime::Scenes::ActiveName() == LodgeScenes().Shelf; }

  /// Presses the keys in turn, each after a pause long enough for the screen to answer the last.
  void Pad(std::initializer_list<runtime::KeyCode> keys, double pause = 0.5) {
    for (const runtime::KeyCode key : keys) {
      RunSeconds(pause);
      Press(key);
    }
  }

  /// The name of what the keys and the pad would press, or nothing.
  static std::string Selected() {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    return object ? object->Name() : "";
  }

  /// The captions of the buttons that can be pressed and are filled with the accent, as the screen's main
  /// one is. The pointer moves away first, since it lightens what it hovers.
  std::vector<std::string> MainButtons() {
    Hover({0, 0});
    std::vector<std::string> captions;
    for (const drive::Control& control : drive::PressableControls()) {
      const std::vector<Ref<SceneObject>> found = drive::FindTargets(control.path);
      if (found.empty()) continue;
      const Ref<runtime::Image> surface = found.front()->GetComponent<runtime::Image>();
      if (surface && surface->GetColor() == theme::PaletteScope::Of(*found.front()).accent) {
        captions.push_back(control.text);
      }
    }
    return captions;
  }

  /// A path below the data folder, such as "savedgames/zephyr.json".
  static std::filesystem::path DataFile(const std::string& path) {
    return runtime::Application::PersistentDataPath() / path;
  }

 private:
  static void startApp() {
    runtime::Random::Seed(1);
    runtime::AddStandardSounds(runtime::AudioController::Install());
    theme::Screens::UseEnglishTexts();
    std::filesystem::create_directories(DataFile("savedgames"));
    for (const std::string& name : {std::string(SceneNames::Loading), LodgeScenes().Shelf}) {
      runtime::Scenes::Register(name, [](SceneObject& /*scene*/) {});
    }

    SceneObject& app = SceneObject::Create("App");
    app.KeepAcrossScenes();
    Assemble([&app] {
      app.SetTag(Finder::TAG);
      app.AddComponent<MemoryWatchdog>();
      app.AddComponent<SceneChangeModel>();
      app.AddComponent<SceneChangeEndorser>();
      hfi::core::input::BuildEventSystem(app);
      shell::BuildMenuFurniture(app);
      shell::AddPreviewServices(app);
    });
  }
};
