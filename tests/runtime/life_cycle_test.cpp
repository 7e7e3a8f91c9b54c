/*
 * Pins down the order in which components wake, start, update and die, and what references, clones
 * and templates do around that. Components and routines add lines to a shared journal, and each
 * check takes the lines written since the previous one. Most tests build objects, run frames and
 * compare the journal, so an expected list also shows which hooks did not run.
 */
#include "runtime/core/frame.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/templates.h"
#include "support/runtime_test.h"

namespace {

using runtime::FramePhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace Scenes = runtime::Scenes;

struct Story {
  std::vector<std::string> lines;
};

void Tell(std::string line) { Static<Story>().lines.push_back(std::move(line)); }
// Empties the journal while returning it, so each expectation covers what happened since the last
// call.
std::vector<std::string> Told() { return std::exchange(Static<Story>().lines, {}); }

class Narrator : public Component {
 public:
  std::function<void(Narrator&)> onAwake;

 private:
  void Awake() override {
    tell("Awake");
    // Comes after the line is written, so "Awake" is in the journal even if the callback throws or
    // destroys the object.
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override { tell("OnEnable"); }
  void Start() override { tell("Start"); }
  void Update() override { tell("Update"); }
  void LateUpdate() override { tell("LateUpdate"); }
  void OnDisable() override { tell("OnDisable"); }
  void OnDestroy() override { tell("OnDestroy"); }

  void tell(const std::string& hook) { Tell(sceneObject().Name() + "." + hook); }
};

// Takes its arguments by value: a coroutine outlives the call that started it, and references to
// temporaries would dangle by the time it resumes.
Routine TellAfter(Yield wait, std::string line) {
  co_yield wait;
  Tell(line);
}

using LifeCycleTest = RuntimeTest;

TEST_F(LifeCycleTest, AFrameRunsInTheDocumentedOrder) {
  SceneObject& object = SceneObject::Create("a");
  object.AddComponent<Narrator>();
  EXPECT_THAT(Told(), ElementsAre("a.Awake", "a.OnEnable"));

  for (const auto& [phase, name] : {std::pair{FramePhase::Input, "input"},
                                    {FramePhase::Animation, "animation"},
                                    {FramePhase::Layout, "layout"},
                                    {FramePhase::Draw, "draw"}}) {
    FrameEvent(phase).AddListener(&object, [name] { Tell(name); });
  }
  // Started before the other routine yet expected after it, so the kind of wait decides the order
  // and not the order of starting.
  Start(TellAfter(WaitForEndOfFrame(), "end of frame"));
  Start(TellAfter(NextFrame(), "routine"));
  // Takes effect at the end of the frame: the object still gets Start, Update and LateUpdate, and
  // then OnDisable and OnDestroy.
  Destroy(object);
  RunFrames();

  EXPECT_THAT(Told(), ElementsAre("input", "a.Start", "a.Update", "routine", "animation", "a.LateUpdate",
                                  "layout", "draw", "end of frame", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(LifeCycleTest, AWholeSceneIsFindableAndAwakeBeforeAnyOfItIsEnabled) {
  bool foundLater = false;
  Scenes::Register("Room", [&](SceneObject& scene) {
    // The callback is assigned after AddComponent returns, which works because waking is put off
    // until the whole scene is built. In a plain Create, as in the test above, Awake has already
    // run by then.
    scene.CreateChild("a").AddComponent<Narrator>().onAwake = [&](Narrator&) {
      foundLater = static_cast<bool>(runtime::FindObjectWithTag("Late"));
    };
    SceneObject& later = scene.CreateChild("b");
    later.AddComponent<Narrator>();
    // Set last of all, yet the Awake of "a" must find it.
    later.SetTag("Late");
  });
  Scenes::LoadNow("Room");

  EXPECT_TRUE(foundLater);
  EXPECT_THAT(Told(), ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"));
}

TEST_F(LifeCycleTest, InactiveAndDisabledComponentsWaitForTheirTurn) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetActive(false);
  auto& narrator = parent.CreateChild("a").AddComponent<Narrator>();
  narrator.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(Told(), IsEmpty());

  // An active object wakes its component even while that is disabled; OnEnable and Start have to
  // wait for SetEnabled.
  parent.SetActive(true);
  RunFrames();
  EXPECT_THAT(Told(), ElementsAre("a.Awake"));

  narrator.SetEnabled(true);
  // Switching the parent off and on disables and enables the child again at once. Start comes a
  // single time, in the next frame, however often the component was enabled before.
  parent.SetActive(false);
  parent.SetActive(true);
  RunFrames();
  EXPECT_THAT(Told(),
              ElementsAre("a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItselfOrThrowWhileItWakes) {
  // Both objects are built before either wakes, so the callbacks are in place in time.
  Assemble([] {
    SceneObject::Create("a").AddComponent<Narrator>().onAwake = [](Narrator& self) {
      DestroyImmediate(self.sceneObject());
    };
    SceneObject::Create("b").AddComponent<Narrator>().onAwake = [](Narrator&) {
      throw ArgumentException("no");
    };
  });

  // "a" was never enabled and so gets no OnDisable, just OnDestroy. The exception of "b" is logged
  // and does not stop it from being enabled.
  EXPECT_THAT(Told(), ElementsAre("a.Awake", "a.OnDestroy", "b.Awake", "b.OnEnable"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ArgumentException: no"));
}

TEST_F(LifeCycleTest, ADeadReferenceTestsFalseThrowsAndKeepsItsIdentity) {
  SceneObject& parent = SceneObject::Create("parent");
  const Ref child = parent.CreateChild("child");
  const std::unordered_map<Ref<SceneObject>, int> scores{{child, 7}};

  Destroy(child);
  // Until the frame ends the child is alive to references and still counted, but the list of
  // children already leaves it out.
  EXPECT_TRUE(child);
  EXPECT_EQ(parent.ChildCount(), 1);
  EXPECT_THAT(parent.Children(), IsEmpty());

  RunFrames();
  // Created after the child is gone. Even if it took over the same memory, it must not equal the
  // dead reference that serves as a key in the map.
  const Ref successor = parent.CreateChild("successor");
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), MissingReferenceException);
  // A dead reference keeps its hash and equality, so entries stored under it can still be found.
  EXPECT_EQ(scores.at(child), 7);
  EXPECT_FALSE(scores.contains(successor));
}

TEST_F(LifeCycleTest, LoadingASceneKeepsOnlyPersistentObjectsAndCanBeHeldBack) {
  Scenes::Register("Next", [](SceneObject& scene) { scene.CreateChild("new"); });
  const Ref passing = SceneObject::Create("passing");
  const Ref lasting = SceneObject::Create("lasting");
  lasting->KeepAcrossScenes();

  const auto load = Scenes::LoadAsync("Next");
  // Holds the load at a progress of 0.9, with the old scene intact, for as long as it stays false.
  load->allowActivation = false;
  RunFrames(5);
  EXPECT_TRUE(passing);
  EXPECT_FLOAT_EQ(load->progress, 0.9F);

  load->allowActivation = true;
  RunFrames();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  // Activation destroys what belonged to the old scene; "lasting" survives because it was marked
  // with KeepAcrossScenes.
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
  EXPECT_TRUE(runtime::FindObjectByPath("/new"));
  EXPECT_THROW(Scenes::Load("Nowhere"), ArgumentException);
}

struct IRinger {
  virtual ~IRinger() = default;
  virtual void Ring(int times) = 0;
};

// Is reached through the interface as well as by its own type, so a clone must redirect references
// of either type to the copied bell.
struct Bell : Component, IRinger {
  void Ring(int times) override { rings += times; }
  int rings = 0;
};

// Collects the kinds of state that cloning treats differently: references, also inside lists and
// functions, are redirected, bound calls are kept, and listeners, running routines and transient
// values are not carried over.
struct Rope : Component {
  Ref<IRinger> ringer;
  std::vector<Ref<SceneObject>> objects;
  std::function<Ref<Bell>()> captured;
  Event<> pulled;
  RoutineHandle swinging;
  Transient<std::unique_ptr<int>> scratch;
};

TEST_F(LifeCycleTest, ACloneRefersToItsOwnPartsAndSharesNoRunTimeState) {
  SceneObject& outside = SceneObject::Create("outside");
  auto& rope = Spawn<Rope>();
  auto& bell = rope.sceneObject().CreateChild("bell").AddComponent<Bell>();
  rope.ringer = bell;
  // One object inside the cloned tree and one outside it: the first must be replaced by its copy,
  // the second must stay the same.
  rope.objects = {bell.sceneObject(), outside};
  rope.captured = [target = Ref(bell)] { return target; };
  rope.pulled.Bind(bell, &Bell::Ring, 2);
  // Added at run time and therefore not copied. The empty journal below proves that invoking the
  // copy's event does not reach it.
  rope.pulled.AddListener(&outside, [] { Tell("run-time listener"); });
  rope.swinging = rope.StartRoutine(WaitFrames(100));
  *rope.scratch = std::make_unique<int>(1);

  const Rope& copy = Instantiate(rope);
  const Ref<Bell> copiedBell = copy.GetComponentInChildren<Bell>();
  copy.ringer->Ring(1);
  copy.pulled.Invoke();

  // One ring through the interface reference and two through the bound call make 3. The original
  // bell stays at 0, so neither call went to it.
  EXPECT_EQ(copiedBell->rings, 3);
  EXPECT_EQ(bell.rings, 0);
  EXPECT_THAT(copy.objects, ElementsAre(&copiedBell->sceneObject(), &outside));
  EXPECT_EQ(copy.captured(), copiedBell);
  EXPECT_THAT(Told(), IsEmpty());
  EXPECT_FALSE(copy.swinging.IsRunning());
  EXPECT_FALSE(*copy.scratch);
}

SceneObject& BuildRow(SceneObject& parent) {
  SceneObject& row = parent.CreateChild("row");
  row.CreateChild("label").AddComponent<Narrator>();
  return row;
}

TEST_F(LifeCycleTest, ATemplateCanBeInspectedButOnlyItsCopiesWake) {
  const SceneObject& row = runtime::TemplateOf(BuildRow);
  // The template is built once for a function and then reused, so both calls give the same object.
  EXPECT_EQ(&row, &runtime::TemplateOf(BuildRow));
  EXPECT_TRUE(row.GetComponentInChildren<Narrator>());
  // A template stays out of searches even when inactive objects are included.
  EXPECT_FALSE(runtime::FindComponentOfType<Narrator>(Inactive::Include));
  EXPECT_THAT(Told(), IsEmpty());

  Instantiate(row);
  EXPECT_THAT(Told(), ElementsAre("label.Awake", "label.OnEnable"));
}

TEST_F(LifeCycleTest, ReparentingKeepsTheChosenPoseAndRefusesCycles) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale(Vector3(2));
  SceneObject& child = SceneObject::Create("child");
  child.transform().SetLocalPosition({0, 0, 1});

  child.SetParent(parent, Keep::LocalPose);
  // The child's offset (0, 0, 1) is doubled by the scale to (0, 0, 2), turned by 90 degrees about
  // y to (2, 0, 0) and moved by (10, 0, 0), which gives (12, 0, 0).
  EXPECT_TRUE(runtime::Approximately(child.transform().Position(), Vector3(12, 0, 0)));
  EXPECT_THAT([&] { parent.SetParent(child, Keep::LocalPose); },
              testing::ThrowsMessage<InvalidOperationException>(HasSubstr("cannot become a child")));

  // Without a parent the local pose is the world pose, so the child takes over the position, the
  // scale of 2 and the 90 degrees it had inherited.
  child.SetParent(nullptr, Keep::WorldPose);
  EXPECT_TRUE(runtime::Approximately(child.transform().LocalPosition(), Vector3(12, 0, 0)));
  EXPECT_TRUE(runtime::Approximately(child.transform().LocalScale(), Vector3(2)));
  EXPECT_NEAR(child.transform().LocalEulerAngles().y, 90, 1e-3);
}

}  // namespace
