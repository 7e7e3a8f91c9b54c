/*
 * Checks the scene helpers on a small tree, Board over Row over Cell: finding and creating
 * components, walking real and virtual parents, copying templates, loading resources and surviving
 * a scene change. Helpers that do similar work differ in how they fail, by returning null, logging
 * or throwing, so the tests pin the messages as well as the results. Ordinary destruction takes
 * effect at the end of a frame, which is why several tests look both before and after running one.
 */
#include "data/subscriptions/subscription_provider.h"
#include "engine/scene/core_utils.h"
#include "engine/scene/persist_on_load.h"
#include "engine/scene/resource_util.h"
#include "engine/scene/scene_object_util.h"
#include "engine/scene/triggered_instantiator.h"
#include "runtime/scene/scenes.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/rect_transform.h"
#include "support/runtime_test.h"

namespace {

namespace Util = SceneObjectUtil;
namespace composition = hfi::core::data::composition;
using runtime::RectTransform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct IPiece : virtual ISceneObject {};
struct Pawn : Component, IPiece {
  // Keeps the position held at the moment of waking, which shows whether an instance was placed
  // before or after that.
  void Awake() override { wokeAt = transform().Position(); }
  Vector3 wokeAt;
};

// Sits in one place of the tree but counts as shown in another, so the visual and the real
// ancestry differ.
struct Inset : Component, IHasVirtualParent {
  Ref<Transform> VirtualParent() const override { return shownIn; }
  Ref<Transform> shownIn;
};

SceneObject& BuildPawn(SceneObject& parent) {
  SceneObject& object = parent.CreateChild<RectTransform>("Pawn");
  object.AddComponent<Pawn>();
  // A scale other than 1 tells a zeroed copy, which has 1, from an untouched one, which keeps 3.
  object.transform().SetLocalScale(Vector3(3));
  return object;
}

// Matches a callable that throws, so the call under test has to be wrapped in a lambda.
auto FailsWith(const testing::Matcher<std::string>& message) {
  return testing::ThrowsMessage<runtime::Exception>(message);
}

struct SceneUtilTest : RuntimeTest {
  SceneObject& board = SceneObject::Create("Board");
  SceneObject& row = board.CreateChild("Row");
  SceneObject& cell = row.CreateChild("Cell");
  Ref<Pawn> pawnTemplate = runtime::TemplateOf(BuildPawn).GetComponent<Pawn>();
};

TEST_F(SceneUtilTest, LookupsAreSilentLogOrThrow) {
  // Leaves no line in the log. The four lookups after it leave one each.
  EXPECT_FALSE(Util::GetComponentByPathOrSilence<Pawn>(board, "Row/Nowhere"));
  // The path exists here and only the component is missing, yet the message speaks of the whole
  // path. The interface lookups below tell the two cases apart.
  EXPECT_FALSE(Util::GetComponentByPath<Pawn>(board, "Row/Cell"));
  EXPECT_FALSE(Util::GetComponentWithLogging<Pawn>(row));
  EXPECT_FALSE(Util::GetComponentInterfaceByPath<IPiece>(board, "Nowhere"));
  EXPECT_FALSE(Util::GetComponentInterfaceByPath<IPiece>(board, "Row"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Cannot find Row/Cell on Board.", "Unable to get Pawn from Row",
                          "Could not find transform \"Nowhere\"",
                          "Transform does not contain component implementing interface IPiece"));

  EXPECT_THAT([&] { Util::GetComponentByPathOrThrow<Pawn>(board, "Row"); },
              FailsWith("Transform does not contain component Pawn"));
  // A null start is allowed and ends in the ordinary "not found" exception.
  EXPECT_THAT([] { Util::GetComponentOnAncestorOrThrow<Pawn>(nullptr); }, FailsWith("Pawn not found."));
  EXPECT_THAT([] { Util::FindOrThrow(nullptr, "Row"); }, FailsWith(HasSubstr("invalid root transform!")));

  Pawn& pawn = cell.AddComponent<Pawn>();
  EXPECT_EQ(Util::GetComponentInterfaceByPath<IPiece>(board, "Row/Cell"), &pawn);
  EXPECT_EQ(&Util::GetComponentOrThrow<Pawn>(pawn), &pawn);
}

TEST_F(SceneUtilTest, SearchesOfChildrenHonourSelfAndInactive) {
  Pawn& own = board.AddComponent<Pawn>();
  Pawn& deep = cell.AddComponent<Pawn>();
  EXPECT_EQ(Util::GetComponentInterfaceInChildren<IPiece>(board), &own);
  // The false leaves out the board itself, so the search goes on down to the cell.
  EXPECT_EQ(Util::GetComponentInterfaceInChildren<IPiece>(board, false), &deep);

  row.SetActive(false);
  // The cell is still active itself, but its inactive parent hides it from a search that does not
  // ask for inactive objects.
  EXPECT_FALSE(Util::GetComponentInterfaceInChildren<IPiece>(board, false));
  std::vector<Ref<IPiece>> found;
  // The flags are "include self" and "include inactive". The first call finds just the pawn under
  // the inactive row, the second just the board's own. Results are appended, so both remain in the
  // list.
  Util::GetComponentInterfacesInChildren(board, false, true, found);
  Util::GetComponentInterfacesInChildren(board, true, false, found);
  EXPECT_THAT(found, ElementsAre(&deep, &own));
}

TEST_F(SceneUtilTest, APathIsCreatedOnceAndNeverGetsASecondComponent) {
  // Creates both objects on the way. The leading slash is optional, as the last lookup in this
  // test shows.
  Pawn& pawn = Util::FindOrCreateComponentObject<Pawn>("/Bag/Pocket");
  EXPECT_EQ(Util::ToPath(pawn), ".Bag.Pocket");
  EXPECT_EQ(Util::TransformHierarchy(pawn), "Scene Root->Bag->Pocket");
  EXPECT_EQ(&Util::FindOrCreateComponentObject<Pawn>("/Bag/Pocket"), &pawn);
  // An inactive object must still be found, or the next call would make a second one beside it.
  pawn.sceneObject().SetActive(false);
  EXPECT_EQ(&Util::FindOrCreateComponentObject<Pawn>("Bag/Pocket"), &pawn);
}

TEST_F(SceneUtilTest, TheVisualHierarchyFollowsVirtualParents) {
  Pawn& pawn = board.AddComponent<Pawn>();
  auto& inset = Spawn<Inset>();
  // From here the visual path of the miniature runs through the inset to Cell, Row and Board,
  // while its real parents never touch the row.
  inset.shownIn = cell.transform();
  const SceneObject& miniature = inset.sceneObject().CreateChild("Miniature");
  EXPECT_TRUE(Util::IsVisualParentOf(row, miniature));
  EXPECT_FALSE(Util::HasAncestor(miniature, row));
  EXPECT_FALSE(Util::IsVisualChildOf(miniature, nullptr));
  EXPECT_EQ(Util::GetComponentInVisualAncestry<Pawn>(miniature), &pawn);
}

TEST_F(SceneUtilTest, ChildrenAreDestroyedAtTheEndOfTheFrameExceptTheSpared) {
  board.CreateChild("Other row");
  Util::DestroyAllChildren(board, {row});
  // Both children are still attached, since destruction waits for the frame to end. The spared row
  // is the one left afterwards.
  EXPECT_EQ(board.ChildCount(), 2);
  RunFrames();
  EXPECT_THAT(board.Children(), ElementsAre(&row));
}

TEST_F(SceneUtilTest, AZeroedInstanceMatchesOnlyARectangleParent) {
  SceneObject& panel = board.CreateChild<RectTransform>("Panel");
  // A size unlike the template's, so that a copy stretched to its parent can be recognised.
  panel.GetComponent<RectTransform>()->SetSizeDelta({30, 40});
  const auto sizeOf = [](const Ref<Pawn>& pawn) { return pawn->GetComponent<RectTransform>()->SizeDelta(); };

  const Ref<Pawn> fitted = Util::Instantiate(pawnTemplate, panel);
  EXPECT_EQ(sizeOf(fitted), Vector2(30, 40));
  EXPECT_EQ(fitted->transform().LocalScale(), Vector3(1));
  // The false switches the matching off, so the copy keeps the template's size. A parent with a
  // plain transform, such as row, has no size to match and gives the same result.
  EXPECT_EQ(sizeOf(Util::InstantiateAndZero(pawnTemplate, panel, false)), sizeOf(pawnTemplate));
  EXPECT_EQ(sizeOf(Util::Instantiate(pawnTemplate, row)), sizeOf(pawnTemplate));
  EXPECT_FALSE(Util::Instantiate(Ref<Pawn>(), panel));

  const IPiece& piece = *pawnTemplate;
  // The false here leaves the pose alone, so the template's scale of 3 survives in the copy.
  const auto copy = hfi::core::util::instantiation::InstantiateUtil::InstantiateInterface(piece, cell, false);
  EXPECT_EQ(copy->transform().LocalScale(), Vector3(3));
}

TEST_F(SceneUtilTest, AProvidersCopyGetsItsDataUnlessAnArgumentIsMissing) {
  const Ref provider = cell.AddComponent<composition::subscription::SubscriptionProvider>();
  const auto data = composition::DataComposition::Create();
  // A missing parent is refused with a message that names the argument, before any copy is handed
  // back.
  EXPECT_THAT([&] { Util::InstantiateWithDataComposition(provider, nullptr, data, true); },
              FailsWith(HasSubstr("parent")));
  EXPECT_EQ(Util::InstantiateWithDataComposition(provider, board, data, true).Data(), data);
}

TEST_F(SceneUtilTest, AResourceWakesWhereItIsPlaced) {
  runtime::Resources::RegisterTemplate("pawn", BuildPawn);
  const Pawn& pawn = Util::InstantiateResourceAs<Pawn>("pawn", {1, 2, 3});
  // The position was set before Awake ran. An instance moved afterwards would have recorded
  // another one.
  EXPECT_EQ(pawn.wokeAt, Vector3(1, 2, 3));

  EXPECT_THAT([] { Util::InstantiateResourceAs<Inset>("pawn"); }, FailsWith(HasSubstr("of type Inset")));
  // The typed load throws for an unknown name, while the untyped one below returns null and logs.
  EXPECT_THAT([] { Util::InstantiateResourceAs<Pawn>("rook"); },
              FailsWith("Unable to load referenced resource 'rook'"));
  EXPECT_FALSE(Util::InstantiateResource("rook"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Resource does not exist: rook"));
}

TEST_F(SceneUtilTest, UnloadingLetsGoOfAnAsset) {
  auto asset = std::make_shared<std::string>("rules");
  // Watches without owning, so it expires only if the call also lets go of the caller's own
  // pointer.
  const std::weak_ptr watched = asset;
  hfi::core::util::ResourceUtil::UnloadAsset(asset);
  EXPECT_TRUE(watched.expired());
}

TEST_F(SceneUtilTest, ATriggeredInstantiatorHoldsOneInstanceAtATime) {
  auto& slot = board.AddComponent<TriggeredInstantiator>();
  // Without a template there is nothing to make, and the result is null, not an exception.
  EXPECT_FALSE(slot.Instantiate<Pawn>());

  slot.Template = pawnTemplate->sceneObject();
  // Puts the instance before Row, which was the board's first child.
  slot.siblingIndex = 0;
  const Ref<Pawn> first = slot.Instantiate<Pawn>();
  EXPECT_EQ(&board.Child(0), &first->sceneObject());
  // Asking by another type still returns the instance already there.
  EXPECT_EQ(slot.Instantiate<IPiece>(), first);

  slot.DestroyInstance();
  EXPECT_FALSE(slot.Instantiated());
  // The slot forgets its instance at once, so it can make a new one while the old one still waits
  // for the end of the frame.
  EXPECT_NE(slot.Instantiate<Pawn>(), first);
  RunFrames();
  EXPECT_FALSE(first);
}

TEST_F(SceneUtilTest, APersistentObjectOutlivesItsScene) {
  const Ref kept = Spawn<PersistOnLoad>();
  // A plain reference would dangle once the scene is gone. The Ref can still be asked whether its
  // object exists.
  const Ref dropped = board;
  runtime::Scenes::Register("Next", [](SceneObject&) {});
  runtime::Scenes::LoadNow("Next");
  EXPECT_TRUE(Util::Exists(kept));
  EXPECT_FALSE(Util::Exists(dropped));
}

TEST_F(SceneUtilTest, AssertionsThrowOnlyWhenBroken) {
  struct Hasty : Component {
    // Throws while a component is being constructed. The same call from the test body, outside any
    // construction, passes.
    Hasty() { CoreUtils::AssertNotComponentConstructor(); }
  };
  EXPECT_THAT([] { Spawn<Hasty>(); }, FailsWith(StartsWith("Initializing stuff in constructor for ")));
  EXPECT_NO_THROW(CoreUtils::AssertNotComponentConstructor());
  EXPECT_NO_THROW(CoreUtils::Assert(true));
  EXPECT_THROW(CoreUtils::Assert(false), runtime::Exception);
}

TEST_F(SceneUtilTest, ANativeRunFindsNoCompatibilityLayer) {
  // Holds when the tests run outside Wine. There is then no version to report, so asking for one
  // throws.
  EXPECT_FALSE(CoreUtils::RunningInWine());
  EXPECT_THROW(CoreUtils::getWineVersion(), NotSupportedException);
}

}  // namespace
