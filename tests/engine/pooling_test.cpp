/*
 * Checks pooling from the bottom up: a bare pool of numbers, a pool of template copies, then the
 * manager that owns pools and the views that live in them. Views write their spawns, despawns and
 * draws into one shared list, and the tests compare that list in exact order. The fixture builds
 * the manager, a parent panel and two templates before the test body runs. Tests that need
 * definitions hand them over first, then spawn, despawn and run frames. Reading the shared list
 * also empties it, so an expectation covers what happened since the previous read.
 */
#include "engine/pooling/pool_manager.h"
#include "engine/pooling/wicker_view.h"
#include "runtime/animation/animator.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/templates.h"
#include "support/runtime_test.h"

namespace {

using namespace amber;
using namespace hfi::core::pooling;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Shared by all rows through Static, so events of different instances land in one list in the
// order they happened.
struct Happened {
  std::vector<std::string> lines;
};

/// Notes what happens to it, under its object's name.
struct Row : WickerView {
  using WickerView::markDirty;

  void InitProperties() override {
    WickerView::InitProperties();
    Note("spawn");
  }
  void OnDespawn(PoolableItem& item) override {
    WickerView::OnDespawn(item);
    Note("despawn");
  }
  void DirtyUpdate() override { Note("draw"); }

  void Note(const std::string& what) const { Static<Happened>().lines.push_back(what + " " + label); }

  // Set on the template and not again after a spawn. The copies carry it along, which is why
  // spawned instances note "row", "list" or "header".
  std::string label;
};

// Uses the label as object name too, so pool statistics such as "row spawned:3" and noted lines
// such as "spawn row" speak of the same thing.
Row& AddRow(SceneObject& parent, const std::string& label) {
  auto& row = parent.CreateChild(label).AddComponent<Row>();
  row.label = label;
  return row;
}

SceneObject& BuildRow(SceneObject& parent) { return AddRow(parent, "row").sceneObject(); }

// Returns the outer object. The header is a second row nested in the template, so it comes and
// goes with the list without being spawned on its own.
SceneObject& BuildList(SceneObject& parent) {
  SceneObject& list = AddRow(parent, "list").sceneObject();
  AddRow(list, "header");
  return list;
}

// Member initialisers run before the constructor body, so the manager, panel and templates already
// exist when UpdateManager is spawned.
struct PoolingTest : RuntimeTest {
  PoolingTest() { SpawnService<UpdateManager>(); }

  // The definitions must be in place before the frame runs. The statistics read afterwards show
  // the pools built from them.
  void StartPools(std::vector<PoolDefinition> definitions) {
    manager.PoolDefinitions = std::move(definitions);
    RunFrames();
  }

  // Reads panel at the moment of the call, so a test may replace it after a scene change. Without
  // a poolParent the row is a top-level item.
  Ref<Row> SpawnRow(const Ref<PoolableItem>& poolParent = nullptr) {
    return manager.Spawn(rowTemplate->GetComponent<Row>(), poolParent, panel);
  }

  static std::vector<std::string> TakeHappened() { return std::exchange(Static<Happened>().lines, {}); }

  PoolManager& manager = SpawnService<PoolManager>();
  Ref<SceneObject> panel = SceneObject::Create("Panel");
  Ref<PoolableItem> rowTemplate = runtime::TemplateOf(BuildRow).GetComponent<PoolableItem>();
  Ref<PoolableItem> listTemplate = runtime::TemplateOf(BuildList).GetComponent<PoolableItem>();
};

TEST(PoolTest, HandsOutTheLastReleasedAndOverflowsAtItsMaximum) {
  int made = 0;
  std::vector<int> reset;
  std::vector<int> dropped;
  const auto drop = [&](int item) { dropped.push_back(item); };
  // After the factory and the reset callback come the maximum, the drop callback and the number
  // made up front. Here 1 and 2 are made at once.
  Pool<int> pool([&] { return ++made; }, [&](int item) { reset.push_back(item); }, 2, drop, 2);
  // The waiting items come out last in, first out: 2, then 1. The pool is then empty, so the
  // factory makes 3. Braces guarantee that the calls run from left to right.
  EXPECT_THAT((std::vector{pool.Get(), pool.Get(), pool.Get()}), ElementsAre(2, 1, 3));
  // 3 and 1 fill the pool to its maximum of 2. The 2 is still reset but then dropped, and Empty
  // later drops the rest from the top: 1, then 3.
  for (const int item : {3, 1, 2}) {
    pool.Release(item);
  }
  EXPECT_EQ(pool.GetStatistics(), "spawned:0, unspawned:2");
  pool.Empty(drop);
  EXPECT_THAT(reset, ElementsAre(3, 1, 2));
  EXPECT_THAT(dropped, ElementsAre(2, 1, 3));

  // Making 3 up front cannot fit a maximum of 2, and a pool without a factory could not make
  // anything.
  EXPECT_THROW(Pool<int>([] { return 0; }, nullptr, 2, nullptr, 3), OutOfRangeException);
  EXPECT_THROW(Pool<int>(nullptr), ArgumentException);
}

TEST_F(PoolingTest, ATemplatePoolSkipsInstancesThatAreDestroyedOrAboutToBe) {
  // A maximum of -1 sets no limit, so three inactive instances are made under the panel straight
  // away.
  TemplatePool<PoolableItem> pool(rowTemplate, panel, -1, 3);
  const Ref survivor = panel->Child(0);
  EXPECT_FALSE(survivor->ActiveSelf());
  // Destroy waits for the end of the frame, so this child is still there and the next one keeps
  // index 2. DestroyImmediate removes that one at once. The request has to pass over both kinds.
  Destroy(panel->Child(1));
  DestroyImmediate(panel->Child(2));

  EXPECT_EQ(survivor, &pool.Request(nullptr).sceneObject());
  EXPECT_TRUE(survivor->ActiveSelf());
  // The two skipped instances have left the waiting ones too, yet they stay in the spawned count:
  // three made, none waiting.
  EXPECT_EQ(pool.GetStatistics(), "row spawned:3, unspawned:0");
}

TEST_F(PoolingTest, AReleasedInstanceIsParkedInItsRestPoseAndARequestKeepsItsLocalPose) {
  TemplatePool<PoolableItem> pool(rowTemplate, panel, -1, 0);
  SceneObject& shelf = SceneObject::Create("Shelf");
  // The offset and the scale of 2 let world values be told from local ones: local position 0 on
  // the shelf is x = 10 in the world.
  shelf.transform().SetPosition({10, 0, 0});
  shelf.transform().SetLocalScale(Vector3(2));

  PoolableItem& instance = pool.Request(shelf);
  Transform& placed = instance.transform();
  EXPECT_EQ(placed.ParentTransform(), &shelf.transform());
  EXPECT_EQ(placed.LocalPosition(), Vector3(0));
  EXPECT_EQ(placed.Position(), Vector3(10, 0, 0));

  // Disturbs position, scale and rotation, so that each reset checked after the release has
  // something to undo.
  placed.SetLocalPosition({1, 2, 3});
  placed.SetLocalScale(Vector3(3));
  placed.SetRotation(runtime::AngleAxis(90, runtime::kUp));
  pool.Release(instance);
  EXPECT_FALSE(instance.sceneObject().ActiveSelf());
  EXPECT_EQ(instance.sceneObject().Parent(), panel);
  EXPECT_EQ(placed.LocalPosition(), Vector3(0));
  EXPECT_EQ(placed.LocalScale(), Vector3(1));
  EXPECT_EQ(placed.Rotation(), Quaternion());

  // The same instance comes back with its local scale of 1, which the shelf doubles to a world
  // scale of 2.
  EXPECT_EQ(&pool.Request(shelf), &instance);
  EXPECT_EQ(placed.Position(), Vector3(10, 0, 0));
  EXPECT_EQ(placed.WorldScale(), Vector3(2));
}

TEST_F(PoolingTest, TheFirstDefinitionCountsAndInstancesBeyondItAreDestroyed) {
  // An entry holds the template, the number made up front and the maximum. The empty entry yields
  // no pool, -4 up front counts as none, and the repeat with 9 and 9 does not replace the first.
  StartPools({{}, {rowTemplate, -4, 1}, {rowTemplate, 9, 9}});
  EXPECT_EQ(manager.GetStatistics(), "Spawned Items:0\nrow spawned:0, unspawned:0\n");
  manager.AddDefinitionFor(listTemplate);
  manager.AddDefinitionFor(rowTemplate);
  // One entry for the row is left of the three, the list adds a second, and asking again for the
  // row adds nothing.
  EXPECT_EQ(manager.PoolDefinitions.size(), 2U);

  const Ref<Row> kept = SpawnRow();
  const Ref<Row> surplus = SpawnRow();
  // The list's definition was added after startup and has not given it a pool, so despawning
  // destroys this instance.
  const Ref<Row> unpooled = manager.Spawn<Row>(listTemplate, nullptr, panel);
  // The row pool keeps one instance, so the first one returned fills it and the second is
  // destroyed. The frame that follows lets the destruction take effect.
  manager.DespawnAll();
  RunFrames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(surplus);
  EXPECT_FALSE(unpooled);

  EXPECT_FALSE(manager.Spawn(nullptr, nullptr, panel));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("null template")));
}

TEST_F(PoolingTest, ASceneChangeDespawnsEachRowOnceAndReopeningMakesNoNewOnes) {
  StartPools({{rowTemplate, 0, -1}, {listTemplate, 1, 1}});
  runtime::Scenes::Register("Next", [](SceneObject&) {});
  // A set, so it stays at two entries only if the second visit gets the same two rows back.
  std::set<Ref<Row>> rows;
  for (int visit = 0; visit < 2; ++visit) {
    const auto list = manager.Spawn(listTemplate, nullptr, panel);
    rows.insert({SpawnRow(list), SpawnRow(list)});
    RunFrames();
    EXPECT_THAT(TakeHappened(), ElementsAre("spawn list", "spawn header", "spawn row", "spawn row"));

    // Both the call and the scene change happen before the list is read, so a row despawned by
    // each of them would show up twice.
    manager.DespawnAll();
    runtime::Scenes::LoadNow("Next");
    // The old panel went with its scene, and the next visit needs a live parent.
    panel = SceneObject::Create("Panel");
    EXPECT_THAT(TakeHappened(), ElementsAre("despawn list", "despawn row", "despawn row", "despawn header"));
    EXPECT_THAT(manager.GetStatistics(), StartsWith("Spawned Items:0\n"));
    // The header is still inside the list, since the next visit spawns it again. What has gone are
    // the pooled rows.
    EXPECT_FALSE(list->HasChildren());
  }
  EXPECT_EQ(rows.size(), 2U);
}

TEST_F(PoolingTest, DespawningTwiceReturnsAnItemOnceAndADestroyedOneIsForgotten) {
  StartPools({{rowTemplate, 0, -1}});
  const Ref<Row> row = SpawnRow();
  row->transform().SetLocalScale(Vector3(2));
  // The view is told about both calls, but the item may enter the pool once. Had it entered twice,
  // the second SpawnRow below would also return this row.
  row->DestroyNow();
  row->DestroyNow();
  EXPECT_THAT(TakeHappened(), ElementsAre("spawn row", "despawn row", "despawn row"));
  EXPECT_EQ(SpawnRow(), row);
  EXPECT_EQ(row->transform().LocalScale(), Vector3(1));
  EXPECT_NE(SpawnRow(), row);

  // Takes the spawned rows with it without any despawn, and the manager must stop counting them.
  DestroyImmediate(panel);
  EXPECT_THAT(manager.GetStatistics(), StartsWith("Spawned Items:0\n"));
}

TEST_F(PoolingTest, DespawningOverTimeTakesFiveTopLevelItemsPerFrame) {
  StartPools({});
  for (int count = 0; count < 7; ++count) {
    // Spawns a row inside another row, so seven rounds give 14 items, 7 of them top-level.
    SpawnRow(SpawnRow()->poolable());
  }
  // Stepped by hand, one MoveNext per frame. The first step takes 5 top-level rows with their
  // children, 14 - 10 = 4 left. The second takes the last 2 and ends the routine.
  const Routine despawning = manager.DespawnOverTime();
  EXPECT_TRUE(despawning.MoveNext());
  EXPECT_EQ(manager.GetStatistics(), "Spawned Items:4\n");
  EXPECT_FALSE(despawning.MoveNext());
  EXPECT_EQ(manager.GetStatistics(), "Spawned Items:0\n");
}

TEST_F(PoolingTest, AnItemPlacedByHandSpawnsAtItsStartAndIsDestroyedByDespawning) {
  // Built straight into the panel, past the manager. The item therefore has no pool to return to,
  // and DestroyNow ends in its destruction.
  const Ref<Row> list = BuildList(*panel).GetComponent<Row>();
  RunFrames();
  EXPECT_THAT(TakeHappened(), ElementsAre("spawn list", "spawn header"));
  EXPECT_THAT(list->poolable().GetStatistics(),
              StartsWith("Placed in scene.\nParent:\nInternal Children:1\n"));
  list->poolable().log("wrapped");
  EXPECT_THAT(list->poolable().GetStatistics(), EndsWith("\nLog:\nwrapped\n"));
  list->DestroyNow();
  RunFrames();
  EXPECT_THAT(TakeHappened(), ElementsAre("despawn list", "despawn header"));
  EXPECT_FALSE(list);
}

TEST_F(PoolingTest, AReturnedPositionIsResetExceptForItsLayer) {
  const auto position = manager.Positions().Get();
  // Gives the position values that differ from the defaults, so that the reset shows: Show goes
  // back to True and the parent is cleared, while layer 4 stays.
  position->Init(manager, LocalTransform(), panel->transform(), 4, false);
  manager.Positions().Release(position);
  EXPECT_EQ(manager.Positions().GetStatistics(), "spawned:0, unspawned:200");
  EXPECT_TRUE(position->Position == LocalTransform::IdentityTransform);
  EXPECT_EQ(position->GetInfo(),
            "requester: \nPosition (0.00, 0.00, 0.00)\nParent:\nMoveLayer: 4 , Show:True\n\n");
}

TEST_F(PoolingTest, AViewIsDrawnOncePerPassAndNotAfterItsDespawn) {
  StartPools({{rowTemplate, 1, 1}});
  const Ref<Row> row = SpawnRow();
  row->markDirty();
  row->markDirty();
  RunFrames();
  // Marks the view and despawns it before the next frame, so this request to draw must lapse. The
  // two marks above gave a single draw.
  row->markDirty();
  row->DestroyNow();
  RunFrames();
  EXPECT_THAT(TakeHappened(), ElementsAre("spawn row", "draw row", "despawn row"));
}

TEST_F(PoolingTest, AViewDrivesItsAnimatorAndPassesOnlyTheAwaitedSignalUp) {
  // Added to the template before any spawn, so that the copies have an animator.
  rowTemplate->sceneObject().AddComponent<runtime::Animator>();
  const Ref<Row> row = SpawnRow();
  const Ref<Row> owner = SpawnRow();
  row->SetBool(WickerView::Visible, true);
  EXPECT_TRUE(row->Animator()->GetBool("Visible"));

  const RoutineHandle waiting = Start(owner->WaitForSignal(WickerView::Out));
  // Sent before row is linked to owner, so it does not reach the waiting routine. The In sent
  // after linking is not the signal asked for, and the wait goes on.
  row->AnimationSignal(WickerView::Out);
  row->BubbleUpSignal(WickerView::Out, owner);
  row->AnimationSignal(WickerView::In);
  RunFrames(3);
  EXPECT_TRUE(waiting.IsRunning());

  row->AnimationSignal(WickerView::Out);
  RunFrames(2);
  EXPECT_FALSE(waiting.IsRunning());
  // The link takes its listener off once the signal has been passed up, so a reused view does not
  // keep signalling an old owner.
  EXPECT_EQ(row->OnAnimationSignal.ListenerCount(), 0);
}

}  // namespace
