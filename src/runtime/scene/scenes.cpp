/*
 * Keeps scene builders by name and works through a queue of requested loads, one step for the
 * front load in each `RunPendingLoads`. `Load` and `LoadAsync` just queue a request, and `LoadNow`
 * does the building for queued and direct loads alike. Names are checked at the request too, so an
 * unknown one throws at the caller.
 */
#include "runtime/scene/scenes.h"

#include <fmt/format.h>

#include <deque>

#include "runtime/core/log.h"
#include "runtime/core/ordered_map.h"
#include "runtime/scene/world.h"

namespace runtime::Scenes {
namespace {

struct Library {
  OrderedMap<std::string, SceneBuilder> builders;
  std::deque<std::shared_ptr<SceneLoad>> pending;
  Event<const std::string&, LoadMode> loaded;
};

Library& library() { return Static<Library>(); }

void requireKnown(const std::string& name) {
  if (!Exists(name)) throw ArgumentException(fmt::format("There is no scene named '{}'.", name));
}

}  // namespace

void Register(std::string name, SceneBuilder build) {
  library().builders.insert_or_assign(name, std::move(build));
}

bool Exists(const std::string& name) { return library().builders.contains(name); }

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, build] : library().builders) {
    names.push_back(name);
  }
  return names;
}

std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode) {
  auto load = LoadAsync(std::move(name), mode);
  // Marked ready at once, so the first `RunPendingLoads` to reach it can activate it; an async
  // load spends that pass going from 0 to 0.9.
  load->progress = SceneLoad::kReadyProgress;
  return load;
}

std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode) {
  requireKnown(name);
  auto load = std::make_shared<SceneLoad>();
  load->scene = std::move(name);
  load->mode = mode;
  return library().pending.emplace_back(std::move(load));
}

void LoadNow(const std::string& name, LoadMode mode) {
  requireKnown(name);
  World& world = World::Get();
  SceneObject& root = mode == LoadMode::Single ? world.ReplaceScenes(name) : world.AddSceneRoot(name);
  world.Assemble([&] { library().builders.at(name)(root); });
  library().loaded.Invoke(root.Name(), mode);
}

const std::string& ActiveName() { return World::Get().ActiveSceneRoot().Name(); }

std::vector<Ref<SceneObject>> TopObjects() {
  std::vector<Ref<SceneObject>> objects;
  for (const auto& root : World::Get().SceneRoots()) {
    const auto children = root->Children();
    objects.insert(objects.end(), children.begin(), children.end());
  }
  return objects;
}

Event<const std::string&, LoadMode>& Loaded() { return library().loaded; }

void RunPendingLoads() {
  auto& pending = library().pending;
  if (pending.empty()) return;

  const std::shared_ptr<SceneLoad> load = pending.front();
  // `exchange` returns the old progress, so 0 means the first pass of an async load, which ends
  // here.
  if (std::exchange(load->progress, SceneLoad::kReadyProgress) == 0 || !load->allowActivation) return;
  // Taken off before it runs, so a load that throws is not tried again, and requests made by the
  // builder queue behind the others.
  pending.pop_front();
  RunLogged([&] { LoadNow(load->scene, load->mode); });
  load->progress = 1;
}

}  // namespace runtime::Scenes
