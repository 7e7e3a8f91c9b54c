/*
 * Checks how data components live together in a composition: lookup by base class or interface,
 * attachment, cloning and change counting. A component belongs to one composition and can be
 * queried through it, so lookups on either reach the same members. Deep clones get members of
 * their own, while shallow clones stay tied to their source. The value types at the end move a
 * version number that observers compare to notice changes.
 */
#include "data/composition/list_data.h"
#include "data/composition/lookups.h"
#include "data/composition/view_state_data.h"
#include "foundation/text/l.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::data;
using namespace hfi::core::data::composition;
using namespace testing;
using Tessel::utils::localization::LocalizableText;

using CompositionTest = RuntimeTest;

std::shared_ptr<BasicName> Named(const char* name) { return std::make_shared<BasicName>(name); }

TEST_F(CompositionTest, LookupsAnswerTheFirstMemberThatFitsABaseOrInterface) {
  const auto scroll = std::make_shared<ScrollPositionData>(true);
  const auto bag = DataComposition::Create(scroll, Named("Oak"), Named("Elm"));
  // The question is put to one component but answered from its whole composition. Oak and Elm both
  // fit, and Oak wins because it was added first.
  EXPECT_EQ(scroll->GetOne<NameLookup>()->Name(), "Oak");
  EXPECT_THAT(bag->GetMany<Tessel::utils::IVersionedModel>(), SizeIs(2));
  EXPECT_FALSE(bag->Has<ImageLookup>());
  // With no fitting member, Has simply answers false, while GetOne and GetMany throw.
  EXPECT_THAT(
      [&] { bag->GetOne<ImageLookup>(); },
      ThrowsMessage<runtime::Exception>(StrEq("Could not Get hfi.core.data.composition.ImageLookup")));
  EXPECT_THAT([&] { bag->GetMany<ImageLookup>(); },
              ThrowsMessage<runtime::Exception>(StartsWith("Could not find any hfi.")));
}

TEST_F(CompositionTest, AComponentJoinsOneCompositionForLife) {
  const auto name = Named("Oak");
  auto first = DataComposition::Create(name);
  // The null entry is logged and skipped, so Elm still joins and the count is 1. The rejected adds
  // below leave it there.
  const auto second = DataComposition::Create({nullptr, Named("Elm")});
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Attempt to add a null component"));

  EXPECT_THAT([&] { second->Add(name); }, ThrowsMessage<InvalidOperationException>(
                                              StrEq("Failed to attach hfi.core.data.composition.BasicName")));
  EXPECT_THROW(second->AddRange({name}), InvalidOperationException);
  EXPECT_EQ(second->Count(), 1);

  // This drops the last owner of the composition. The component does not keep it alive, so name
  // survives but its lookups now throw.
  first.reset();
  EXPECT_THAT([&] { name->Has<NameLookup>(); },
              ThrowsMessage<InvalidOperationException>(StrEq("Component not attached.")));
}

TEST_F(CompositionTest, ADeepCloneCopiesEachMemberAsItsOwnClass) {
  // Score declares no copying of its own, yet its points must survive two clonings.
  struct Score : DataComponent {
    int points = 0;
  };
  const auto original = DataComposition::Create(Named("Oak"), std::make_shared<AnimationSignalData>());
  original->Emplace<Score>()->points = 5;

  const auto clone = original->Clone()->Clone();
  original->GetOne<Score>()->points = 6;
  original->GetOne<BasicName>()->SetName("Elm");
  original->GetOne<AnimationSignalData>()->SetTrigger("Flash");

  EXPECT_EQ(clone->GetOne<Score>()->points, 5);
  EXPECT_EQ(clone->GetOne<Score>()->Composition(), clone);
  EXPECT_EQ(clone->GetOne<NameLookup>()->Name(), "Oak");
  // Pending triggers are the exception to the separation: a trigger set on the original after
  // cloning is seen by the clone too.
  EXPECT_TRUE(clone->GetOne<AnimationSignalData>()->PendingTriggers().Contains("Flash"));
}

TEST_F(CompositionTest, AShallowCloneAddsToItsSource) {
  const auto source = DataComposition::Create();
  // Even through two levels of shallow clones the new member lands in the source and names it, not
  // a clone, as its composition.
  const auto name = source->ShallowClone()->ShallowClone()->Add(Named("Oak"));
  EXPECT_EQ(source->TryGetOne<BasicName>(), name);
  EXPECT_EQ(name->Composition(), source);
}

TEST_F(CompositionTest, ADescriptionIsEitherFixedOrLocalized) {
  L::Localizer()->SetPairs({{"box.blurb", "A quiet game"}});
  BasicDescription description("As written");
  EXPECT_EQ(description.ToString(), "BasicDescription: As written ()");
  description.SetDescription(LocalizableText("box.blurb"));
  EXPECT_EQ(description.ToString(), "BasicDescription: A quiet game (box.blurb)");
  EXPECT_EQ(description.Version(), 2U);
}

TEST_F(CompositionTest, ASelectionReportsRealChangesAfterItsCounterMoved) {
  SelectedData<int> selection(1);
  std::vector<std::pair<int, std::uint64_t>> seen;
  const auto listening = selection.OnSelectionChanged.Subscribe(
      [&](int value) { seen.emplace_back(value, selection.Version()); });
  // Selecting the current value again raises no event.
  selection.SetSelected(1);
  selection.SetSelected(4);
  std::static_pointer_cast<SelectedData<int>>(selection.Clone())->SetSelected(9);
  // The listener sees version 2 along with the 4, so the counter moves before the event is raised.
  // The clone's change to 9 is absent because subscriptions are not copied.
  EXPECT_THAT(seen, ElementsAre(Pair(4, 2)));
  EXPECT_EQ(SelectedData<>().ToString(), "[SelectedData: Selected = ]");
}

TEST_F(CompositionTest, ListDataMovesOnlyForOtherItems) {
  list::ListData<int> numbers({1, 2});
  const auto before = numbers.Version();
  // The items are compared by value: an equal list leaves the version alone, so observers are not
  // woken for nothing.
  numbers.SetData({1, 2});
  EXPECT_EQ(numbers.Version(), before);
  numbers.SetData({3, 4});
  EXPECT_GT(numbers.Version(), before);
  EXPECT_EQ(numbers.ToString(), "[ListData: List=int\n3\n4]");
}

}  // namespace
