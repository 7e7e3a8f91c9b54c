/*
 * Times component lookups, a bubbling event and a pool round trip on a chain of eight scene
 * objects. Each benchmark sets up a Stage and hands its work to MeasureWarm, which runs it once
 * untimed before it counts allocations and loops. What the first run has to create therefore stays
 * out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/events/bubble_event.h"
#include "engine/events/event_extensions.h"
#include "engine/pooling/pool_manager.h"
#include "engine/scene/scene_object_util.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime.h"
#include "runtime/scene/templates.h"
#include "support/allocations.h"

namespace {

namespace events = hfi::core::events;
using amber::PoolableItem;

struct Clicked : events::BubbleEvent {};

// Has no tie to Component, so a search for it has to find a component through an interface that
// stands beside its base.
struct IPiece {
  virtual ~IPiece() = default;
};

struct Piece : Component, IPiece {
  void Count() { ++calls; }
  int calls = 0;
};

/// A running app with a chain of eight objects.
struct Stage {
  Stage() {
    // Counts from 1 because top is already the first of the eight.
    for (int depth = 1; depth < 8; ++depth) {
      leaf = leaf->CreateChild("Level");
    }
  }

  // Must stay the first member: the objects below are created while the runtime exists, and the
  // references to them go before it does.
  runtime::Runtime app{std::make_shared<runtime::SteppedClock>()};
  SceneObject& top = SceneObject::Create("Top");
  Ref<SceneObject> leaf = top;
};

template <class Work>
void MeasureWarm(benchmark::State& state, Work work) {
  work();
  const AllocationCounter allocations(state);
  for (auto _ : state) {
    work();
  }
}

void Lookups(benchmark::State& state) {
  const Stage stage;
  stage.top.AddComponent<Piece>();
  stage.top.SetTag(Finder::TAG);
  MeasureWarm(state, [&] {
    benchmark::DoNotOptimize(SceneObjectUtil::GetComponentInterface<IPiece>(stage.top));
    benchmark::DoNotOptimize(SceneObjectUtil::GetComponentInterfaceInChildren<IPiece>(stage.top, false));
    // The only Piece sits on top, so the search from the leaf has seven parents to climb.
    benchmark::DoNotOptimize(SceneObjectUtil::GetComponentInVisualAncestry<Piece>(stage.leaf));
    benchmark::DoNotOptimize(Finder::TryFind<Piece>());
  });
}
BENCHMARK(Lookups);

void BubblingDispatch(benchmark::State& state) {
  const Stage stage;
  stage.top.AddComponent<events::EventDispatcher>();
  // Climbs until Parent() is empty, so each of the eight levels gets a Piece and a listener, while
  // the one dispatcher sits on top.
  for (Ref<SceneObject> level = stage.leaf; level; level = level->Parent()) {
    events::AddListener<Clicked>(level->transform(), &level->AddComponent<Piece>(), &Piece::Count);
  }
  MeasureWarm(state, [&] { events::DispatchEvent(stage.leaf->transform(), Clicked()); });
}
BENCHMARK(BubblingDispatch);

SceneObject& BuildRow(SceneObject& parent) {
  SceneObject& row = parent.CreateChild("Row");
  row.AddComponent<PoolableItem>().OnSpawn.Bind(row.AddComponent<Piece>(), &Piece::Count);
  row.CreateChild("Icon").AddComponent<PoolableItem>();
  return row;
}

void SpawnAndDespawn(benchmark::State& state) {
  Stage stage;
  const auto row = runtime::TemplateOf(BuildRow).GetComponent<PoolableItem>();
  auto& manager = stage.top.AddComponent<amber::PoolManager>();
  auto& list = stage.leaf->AddComponent<PoolableItem>();
  // Set before the first frame, so that the manager has its definitions when it first runs.
  manager.PoolDefinitions = {{row, 1, 1}};
  stage.app.RunFrame();
  // The instance is warm once it has been started.
  manager.Spawn(row, list, stage.leaf);
  stage.app.RunFrame();
  list.DespawnChildren();
  // Each round despawns what it spawned, so live rows do not pile up over the iterations.
  MeasureWarm(state, [&] { manager.Spawn(row, list, stage.leaf)->Despawn(); });
}
BENCHMARK(SpawnAndDespawn);

}  // namespace
