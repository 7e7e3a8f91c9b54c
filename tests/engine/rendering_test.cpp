/*
 * Follows a card from the requesters that ask to show it, through the manager that settles
 * competing requests, to the renderer that records what it drew. The card's x coordinate carries
 * the evidence: a requester writes its layer there and modules append digits, so one number tells
 * who placed the card and what changed it. Animators and effects join in as further requesters
 * that start from a card's current place.
 */
#include "engine/animation/animation_signal.h"
#include "engine/animation/targeted_effect.h"
#include "engine/rendering/render_animator.h"
#include "support/card_renderer.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::rendererManagement;
using hfi::core::data::composition::DataComposition;

/// Shows a card at x = its layer.
struct Shelf : RenderRequester {
  Shelf(int layer, Card card) : layer(layer), card(std::move(card)) {}
  int Layer() const override { return layer; }
  void updateCards(CardMap& cards) override {
    if (reenters) {
      // Asks the manager for cards while it is still collecting them, which it must refuse with an
      // exception.
      manager()->GetCards();
    }
    setVisibility(cards, card, {{layer, 0, 0}, Vector3(1), {}}, true);
  }

  int layer;
  Card card;
  bool reenters = false;
};

/// Appends its order to the card's x as a further digit.
struct Digit : RenderRootModule {
  explicit Digit(int order) : order(order) {}
  int ExecutionOrder() const override { return order; }
  void UpdateCard(RenderRoot&, const Card&, VisibilityConfiguration& config) override {
    // Multiplying by ten keeps the earlier digits, so the order of the modules can be read off the
    // result.
    config.Transform.position.x = config.Transform.position.x * 10 + static_cast<float>(order);
  }

  int order;
};

/// The all-zero id stands for `from`, and any other for `to`.
class Arrow : public hfi::core::animation::commands::TargetedEffect<std::string> {
 public:
  using Entity = hfi::core::data::composition::DataComponent;

  Arrow(Card from, Card to) : TargetedEffect(EntityID(), EntityID::New(), "Red"), from(from), to(to) {}

 private:
  std::string ApplyContext(std::string colour) override { return colour + " arrow"; }
  std::shared_ptr<Entity> GetEntity(const EntityID& entity) override {
    return (entity == EntityID() ? from : to)->GetOne<VisibilityConfiguration>();
  }
  RenderAnimator& GetAnimator() override {
    // Context() is the colour after ApplyContext, so "Red" gives an object named "Red arrow",
    // which the test looks up by that name.
    return SceneObject::Create(Context())
        .AddComponent<RenderRoot>()
        .sceneObject()
        .AddComponent<RenderAnimator>();
  }

  Card from;
  Card to;
};

class RenderingTest : public RuntimeTest {
 protected:
  // Throws if the card was not drawn at all, so a missing card cannot pass as x = 0.
  float DrawnAt() const { return renderer.drawn.at(card)->Transform.position.x; }

  CardRenderer& renderer = SpawnService<CardRenderer>();
  RendererManager& manager = renderer.sceneObject().AddComponent<RendererManager>();
  Card card = DataComposition::Create();
};

TEST_F(RenderingTest, TheHighestLiveLayerHasTheLastWord) {
  // Spawned before the lower layer, so its win cannot come from being registered last.
  auto& high = Spawn<Shelf>(5, card);
  auto& low = Spawn<Shelf>(1, card);
  RunFrames();
  EXPECT_EQ(DrawnAt(), 5);
  // A limit of 3 leaves out layer 5, and the request of layer 1 shows through.
  EXPECT_EQ(manager.GetCards(3).at(card)->Transform.position.x, 1);

  manager.Register(low);
  EXPECT_TRUE(log.Contains("Area registered twice!"));
  low.reenters = true;
  EXPECT_THROW(manager.GetCards(), InvalidOperationException);
  // Must be off again before the next frame, which collects the cards as well.
  low.reenters = false;

  high.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(DrawnAt(), 1);
  DestroyImmediate(low.sceneObject());
  RunFrames();
  EXPECT_TRUE(renderer.drawn.empty());
}

TEST_F(RenderingTest, AnAnimatorRunsItsCardsThroughTheModulesInOrder) {
  Spawn<Shelf>(7, card);
  RunFrames();
  SceneObject& effect = SceneObject::Create("Effect");
  // Added in reverse, so that ExecutionOrder and not the order of adding has to decide.
  effect.AddComponent<Digit>(2);
  effect.AddComponent<Digit>(1);
  auto& root = effect.AddComponent<RenderRoot>();
  effect.CreateChild("Spare").AddComponent<RenderRoot>();
  Ref<RenderAnimator> animator;
  Assemble([&] {
    animator = effect.AddComponent<RenderAnimator>();
    animator->layer = 9;
  });

  // The card is missing from the empty map, so there is no place to start from.
  EXPECT_THROW(animator->Initialize({}, {card}), ArgumentException);
  // A limit of 8 stays below the animator's own layer 9, so it starts from the shelf's x = 7.
  animator->Initialize(manager.GetCards(8), {card});
  RunFrames();
  // Module 1 turns 7 into 71 and module 2 turns that into 712, while the initial configuration
  // stays at 7.
  EXPECT_EQ(DrawnAt(), 712);
  EXPECT_EQ(root.InitialConfig()->Transform.position.x, 7);
}

TEST_F(RenderingTest, AnEffectStartsAtItsSourceAndLastsUntilUnblocked) {
  const Card source = DataComposition::Create(std::make_shared<VisibilityConfiguration>());
  const Card target = DataComposition::Create(std::make_shared<VisibilityConfiguration>());
  Spawn<Shelf>(3, source);
  RunFrames();
  // Just the source is on a shelf so far, so one direction lacks an end and the other a start.
  RunToEnd(Make<Arrow>(source, target));
  RunToEnd(Make<Arrow>(target, source));
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Trying to fire a projectile to nowhere.",
                                                     "Trying to fire a projectile from nowhere."));

  Spawn<Shelf>(8, target);
  RunFrames();
  const RoutineHandle flight = Start(Make<Arrow>(source, target));
  // Several frames pass without ending the effect. It waits for the "Unblock" signal and is done
  // one frame after it.
  RunFrames(3);
  const Ref<SceneObject> arrow = runtime::FindObjectByPath("Red arrow");
  EXPECT_EQ(arrow->GetComponent<RenderRoot>()->InitialConfig()->Transform.position.x, 3);
  EXPECT_TRUE(flight.IsRunning());
  arrow->GetComponent<hfi::core::animation::AnimationSignal>()->RaiseSignal("Unblock");
  RunFrames();
  EXPECT_FALSE(flight.IsRunning());
}

}  // namespace
