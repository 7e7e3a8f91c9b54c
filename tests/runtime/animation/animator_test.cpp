#include "runtime/animation/animator.h"

#include "runtime/core/frame.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_clips.h"
#include "support/runtime_test.h"

namespace {

using namespace runtime::clips;
using runtime::Animate, runtime::Animator, runtime::AnimatorLayer, runtime::Ease;
using testing::ElementsAre;
using testing::IsEmpty;

struct Puppet : Component {
  void Note(const std::string& text) { notes.push_back(text); }
  void SetLevel(float value) {
    level = value;
    ++writes;
  }
  void OnEnable() override { ++enables; }

  std::vector<std::string> notes;
  float level = 0;
  int writes = 0;
  int enables = 0;
};

class AnimatorTest : public RuntimeTest {
 protected:
  runtime::Track<float> level(float to) { return Set(puppet, &Puppet::level, &Puppet::SetLevel, to); }
  runtime::ClipEvent note(std::string text) { return Call(puppet, &Puppet::Note, std::move(text)); }
  void settle() { RunFrames(3); }

  Puppet& puppet = Spawn<Puppet>();
  SceneObject& root = puppet.sceneObject();
  SceneObject& first = root.CreateChild("First");
  SceneObject& second = root.CreateChild("Second");
  Animator& animator = root.AddComponent<Animator>();
};

TEST_F(AnimatorTest, VisibilityRunsThroughItsStatesAndReversesWithoutAJump) {
  Animate(root)
      .Shows("Other", {first})
      .Visibility("Visible", {level(1).Over(1, Ease::Linear), note("shown").AtEnd()},
                  {level(-1).Over(1, Ease::Linear), note("hidden").AtEnd()});
  EXPECT_TRUE(animator.IsInState("Hidden"));
  EXPECT_FALSE(animator.IsInitialized());

  animator.SetBool("Visible", true);
  RunFrames();
  EXPECT_EQ(puppet.level, -1);
  RunSeconds(0.75);
  EXPECT_NEAR(puppet.level, 0.5, 0.01);

  animator.SetBool("Visible", false);
  RunFrames(2);
  EXPECT_EQ(animator.CurrentStateName(), "Hiding");
  EXPECT_NEAR(puppet.level, 0.5, 0.05);
  ASSERT_TRUE(RunUntil([&] { return animator.IsInState("Hidden"); }));
  EXPECT_EQ(puppet.level, -1);
  EXPECT_THAT(puppet.notes, ElementsAre("hidden"));
}

TEST_F(AnimatorTest, FlagsAndPagesEachSwitchTheirOwnObjects) {
  SceneObject& tick = root.CreateChild("Tick");
  SceneObject& hint = root.CreateChild("Hint");
  Animate(root).Shows("Checked", {tick}).Hides("Busy", {hint}).Pages("Step", {first, second}, 1);
  const auto picture = [&] {
    RunFrames();
    return std::vector{tick.ActiveSelf(), hint.ActiveSelf(), first.ActiveSelf(), second.ActiveSelf()};
  };

  EXPECT_THAT(picture(), ElementsAre(false, true, true, false));
  animator.SetBool(Animator::StringToHash("Checked"), true);
  animator.SetInteger("Step", 2);
  EXPECT_THAT(picture(), ElementsAre(true, true, false, true));
  animator.SetBool("Busy", true);
  animator.SetInteger("Step", 7);
  EXPECT_THAT(picture(), ElementsAre(true, false, false, false));
}

TEST_F(AnimatorTest, ACloneMadeLateInTheFrameIsPosedBeforeItIsDrawnAndMovesOnlyItself) {
  first.AddComponent<Puppet>();
  Animate(root)
      .Shows("Selected", {first})
      .Flag("Selected", {level(1).Over(5)}, {level(0).Over(5)})
      .OnTrigger("Poke", {note("poked")});

  struct LateSpawner : Component {
    void LateUpdate() override {
      copy = Instantiate(*original);
      copy->GetComponent<Animator>()->SetBool("Selected", true);
      copy->GetComponent<Animator>()->SetTrigger("Poke");
      SetEnabled(false);
    }
    Ref<Puppet> original;
    Ref<Puppet> copy;
  };
  auto& spawner = Spawn<LateSpawner>();
  spawner.original = puppet;
  float drawnLevel = 0;
  const Subscription drawing =
      FrameEvent(runtime::FramePhase::Draw).Subscribe([&] { drawnLevel = spawner.copy->level; });
  RunFrames();

  EXPECT_EQ(drawnLevel, 1);
  EXPECT_TRUE(spawner.copy->sceneObject().Find("First")->ActiveSelf());
  EXPECT_THAT(spawner.copy->notes, ElementsAre("poked"));
  EXPECT_EQ(puppet.level, 0);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_THAT(puppet.notes, IsEmpty());
}

TEST_F(AnimatorTest, AFlagSetFromTheStartNeverPassesThroughOffAndRestingIsSilent) {
  const Puppet& child = first.AddComponent<Puppet>();
  Animate(root).Shows("On", {first}).Flag("Open", {note("opened").At(0.1F)}, {note("closed")});
  animator.SetBool("On", true);
  settle();
  EXPECT_EQ(child.enables, 1);
  EXPECT_THAT(puppet.notes, IsEmpty());

  animator.SetBool("Open", true);
  RunSeconds(0.2);
  animator.SetBool("Open", false);
  settle();
  EXPECT_THAT(puppet.notes, ElementsAre("opened", "closed"));
}

TEST_F(AnimatorTest, OneLongFrameLosesNoEventAndKeepsTheirOrder) {
  Animate(root).OnTrigger("Draw", {note("end").AtEnd(), note("b").At(0.2F), note("a").At(0.1F),
                                   note("c").At(0.2F), level(5).Over(0.1F), level(2).After(0.1F).Over(0.1F)});
  animator.SetTrigger("Draw");
  RunFrames();
  clock->Advance(0.3);
  RunFrames();
  EXPECT_THAT(puppet.notes, ElementsAre("a", "b", "c", "end"));
  EXPECT_EQ(puppet.level, 2);
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerOnceAndMayBeSetAgainByItsOwnEvent) {
  const auto again = [](Puppet& self) {
    if (self.notes.size() < 3) {
      self.GetComponent<Animator>()->SetTrigger("Go");
    }
  };
  Animate(root).OnTrigger("Go", {note("one")}).OnTrigger("Go", {note("two"), Call(puppet, again)});
  animator.SetBool("Go", true);
  RunFrames(10);
  EXPECT_THAT(puppet.notes, ElementsAre("one", "two", "one", "two"));
  EXPECT_FALSE(animator.GetBool("Go"));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatCanUseIt) {
  Animate(root).Layer(AnimatorLayer()
                          .State("In", {Hold(0.5F)})
                          .State("Idle")
                          .State("Out", {note("out")})
                          .Then("In", "Idle")
                          .Go("Idle", "Out", {Triggered("Out")}));
  animator.SetTrigger("Out");
  RunSeconds(0.4);
  EXPECT_EQ(animator.CurrentStateName(), "In");
  RunSeconds(0.2);
  EXPECT_THAT(puppet.notes, ElementsAre("out"));
}

TEST_F(AnimatorTest, DisablingRestartsTheLayersAndDropsTriggersButKeepsValues) {
  Animate(root).Visibility("Visible", {Hold(1)}, {}).OnTrigger("Poke", {note("poked")});
  animator.SetBool("Visible", true);
  animator.SetFloat("Undeclared", 0.25F);
  RunSeconds(2);
  animator.SetTrigger("Poke");
  root.SetActive(false);
  EXPECT_FALSE(animator.IsInitialized());

  root.SetActive(true);
  RunFrames();
  EXPECT_EQ(animator.CurrentStateName(), "Showing");
  EXPECT_THAT(puppet.notes, IsEmpty());
  EXPECT_EQ(animator.GetFloat("Undeclared"), 0.25F);
  EXPECT_EQ(animator.FindParameter("Undeclared"), nullptr);
  EXPECT_EQ(animator.FindParameter("Poke")->type, runtime::ParameterType::Trigger);
}

TEST_F(AnimatorTest, LoopsFollowSpeedAndTimeScale) {
  Animate(root).Layer(
      AnimatorLayer().Loop("Spin", {level(1).From(0).Over(1, Ease::Linear), note("lap").AtEnd()}));
  animator.SetSpeed(2);
  RunFrames();
  RunSeconds(1.25);
  EXPECT_EQ(puppet.notes.size(), 2);
  EXPECT_NEAR(puppet.level, 0.5, 0.01);

  Time::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(puppet.notes.size(), 2);
  animator.usesUnscaledTime = true;
  RunSeconds(1);
  EXPECT_EQ(puppet.notes.size(), 4);
}

TEST_F(AnimatorTest, AnIdleAnimatorTouchesNothing) {
  Animate(root).Flag("On", {Scale(first, 2).Over(0.1F)}, {}).Follow("Progress", puppet, &Puppet::SetLevel);
  settle();
  animator.SetBool("On", true);
  animator.SetFloat("Progress", 0.5F);
  RunSeconds(0.2);
  EXPECT_EQ(puppet.level, 0.5F);
  EXPECT_EQ(first.transform().LocalScale(), Vector3(2));

  const int writes = puppet.writes;
  const auto revision = runtime::PictureRevision();
  animator.SetBool("On", true);
  RunSeconds(1);
  EXPECT_EQ(puppet.writes, writes);
  EXPECT_EQ(runtime::PictureRevision(), revision);
}

TEST_F(AnimatorTest, SurvivesDeadTargetsFailingEventsAndItsOwnEnd) {
  const Ref<SceneObject> owner = root;
  Animate(root).OnTrigger("Out", {Move(first, {1, 0, 0}).Over(0.1F), Hide(root).After(0.1F),
                                  Call(puppet, [](Puppet&) { throw ArgumentException("bad"); }).AtEnd(),
                                  Call(root, [](SceneObject& self) { DestroyImmediate(self); }).AtEnd(),
                                  note("too late").AtEnd()});
  animator.SetTrigger("Out");
  RunFrames(2);
  Destroy(first);
  ASSERT_TRUE(RunUntil([&] { return !owner; }));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("bad")));
}

TEST_F(AnimatorTest, BlendsVectorsAnglesAndFieldsOfWidgets) {
  SceneObject& panel = root.CreateChild<runtime::RectTransform>("Panel");
  panel.transform().SetLocalEulerAngles({0, 0, -20});
  Animate(root).OnTrigger(
      "Go", {Fade(panel, 0).Over(1, Ease::Linear), AcceptInput(panel, false).Over(1),
             Slide(panel, {0, 80}).Over(1, Ease::Linear), Turn(panel, {0, 0, 60}).Over(1, Ease::Linear),
             Set(puppet, &Puppet::writes, 100).Over(1, Ease::Linear)});
  animator.SetTrigger("Go");
  animator.ApplyNow();
  RunSeconds(0.5);
  const auto group = panel.GetComponent<runtime::CanvasGroup>();
  EXPECT_NEAR(group->Alpha(), 0.5, 0.01);
  EXPECT_NEAR(panel.GetComponent<runtime::RectTransform>()->AnchoredPosition().y, 40, 0.1);
  EXPECT_NEAR(panel.transform().LocalEulerAngles().z, 20, 0.1);
  EXPECT_EQ(puppet.writes, 50);
  EXPECT_TRUE(group->BlocksRaycasts());
  RunSeconds(0.6);
  EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(AnimatorTest, ACircleOfTransitionsDoesNotHoldUpTheFrame) {
  Animate(root).Layer(AnimatorLayer().State("A").State("B", {note("b")}).Then("A", "B").Then("B", "A"));
  RunFrames(3);
  EXPECT_EQ(puppet.notes.size(), 3);
  EXPECT_THROW(AnimatorLayer().State("A").Then("A", "Missing"), ArgumentException);
}

}  // namespace
