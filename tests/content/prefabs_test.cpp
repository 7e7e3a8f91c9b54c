#include "content/prefabs/prefab_loader.h"
#include "content/prefabs/prefab_providers.h"
#include "content/prefabs/provider_instantiator.h"
#include "data/composition/lookups.h"
#include "runtime/scene/templates.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::prefabLookup;
using namespace hfi::core::data::composition;
using namespace subscription;
using testing::ElementsAre, testing::Field, testing::HasSubstr;

class Prefabs : public RuntimeTest {
 protected:
  Prefabs() {
    Spawn<Loader>();
    farm.byFlavorLookup = lookup;
  }

  void Add(const std::string& name, Flavors flavors) {
    lookup->Add(name, std::move(flavors),
                [name](SceneObject& parent) -> SceneObject& { return parent.CreateChild(name); });
  }

  std::shared_ptr<PrefabByFlavorLookup> lookup = std::make_shared<PrefabByFlavorLookup>();
  AmberDururodFarm& farm = Spawn<AmberDururodFarm>();
};

TEST_F(Prefabs, TheMostSpecificFittingTemplateWinsAndOfEqualsTheEarlier) {
  Add("Any", {});
  Add("Card", {"Card"});
  Add("Wide", {"Card", "Red", "!Mobile"});
  Add("Big", {"Card", "Red", "Big"});
  const PrefabFlavorContext card({"Card"});

  const std::pair<Flavors, std::string> cases[] = {{{"Red", "Big"}, "Wide"},
                                                   {{"Red", "Big", "Mobile"}, "Big"},
                                                   {{"Red", "Mobile"}, "Card"},
                                                   {{"red"}, "Card"}};
  for (const auto& [more, expected] : cases) {
    EXPECT_EQ(farm.Get(card.WithFlavors(more))->Name(), expected);
  }
  EXPECT_EQ(farm.GetPrefabAsync(PrefabFlavorContext()).Result()->sceneObject().Name(), "Any");
  std::vector<PrefabByFlavorLookup::Entry> matches{{"Earlier", {}}};
  lookup->GetAll(card, matches);
  EXPECT_THAT(matches, ElementsAre(Field(&PrefabByFlavorLookup::Entry::ResourcePath, "Earlier"),
                                   Field(&PrefabByFlavorLookup::Entry::ResourcePath, "Card"),
                                   Field(&PrefabByFlavorLookup::Entry::ResourcePath, "Any")));
  EXPECT_THROW(Add("Blank", {""}), ArgumentException);
}

TEST_F(Prefabs, WhatCannotBeFoundOrLoadedIsWarnedOf) {
  auto& described = Spawn<PrefabByFlavorMetadata>();
  described.metadata = PrefabFlavorsMetaData({"Card"});
  lookup->SetEntries({{described, "missing/card"}});

  EXPECT_FALSE(farm.Get(PrefabFlavorContext({"Die", "Red"})));
  EXPECT_FALSE(farm.GetPrefab(PrefabFlavorContext({"Card"})));
  farm.warnOnLookupFailure = false;
  EXPECT_FALSE(farm.Get(PrefabFlavorContext({"Die"})));
  EXPECT_THAT(
      log.Lines(runtime::LogType::Warning),
      ElementsAre("Could not find match: Die, Red", HasSubstr("Could not load prefab: missing/card")));
}

SceneObject& BuildRow(SceneObject& parent) {
  return parent.CreateChild("Row").AddComponent<SubscriptionProvider>().sceneObject();
}

class PoollessProvider : public PooledPrefabProvider {
  std::shared_ptr<PrefabPool> getPrefabPoolForData(const DataComposition& /*data*/) override {
    return nullptr;
  }
};

class InstantiatedList : public RuntimeTest {
 protected:
  /// Each letter is an entry. The result has the letter of each active child, or "-" for one that is no row.
  std::string Show(const std::string& letters) {
    entries.Set(letters, [this](char letter) {
      const auto name = std::make_shared<BasicName>(std::string(1, letter));
      return known.try_emplace(letter, DataComposition::Create(name)).first->second;
    });
    view.SetModel(entries.AsReadOnly());
    list.SetActive(true);
    RunFrames();

    std::string shown;
    for (const Ref<SceneObject>& child : list.Children()) {
      if (!child->ActiveSelf()) continue;
      const auto row = child->GetComponent<SubscriptionProvider>();
      shown += row ? row->Data()->GetOne<NameLookup>()->Name() : "-";
    }
    return shown;
  }

  static SceneObject& CreateInactive() {
    SceneObject& object = SceneObject::Create("List");
    object.SetActive(false);
    return object;
  }

  Ref<SubscriptionProvider> rowTemplate = runtime::TemplateOf(BuildRow).GetComponent<SubscriptionProvider>();
  SceneObject& list = CreateInactive();
  ProviderInstantiator& view = list.AddComponent<ProviderInstantiator>();
  VersionedList<std::shared_ptr<DataComposition>> entries;
  std::map<char, std::shared_ptr<DataComposition>> known;
};

TEST_F(InstantiatedList, RowsFollowTheListBehindAHeaderAndThoseThatStayAreKept) {
  int completions = 0;
  const Subscription counting = view.onInstantiateComplete.Subscribe([&] { ++completions; });
  view.BasicPrefab = rowTemplate;
  view.siblingIndexOffset = 1;
  list.CreateChild("Header");

  EXPECT_EQ(Show("ab"), "-ab");
  const Ref<SceneObject> kept = list.Child(2);
  EXPECT_EQ(Show("bc"), "-bc");
  EXPECT_EQ(Show("dbec"), "-dbec");
  EXPECT_EQ(kept, &list.Child(2));
  RunFrames(3);
  EXPECT_EQ(completions, 3);
}

TEST_F(InstantiatedList, APoolLendsItsRowsAgain) {
  auto& pool = list.AddComponent<PooledSinglePrefabProvider>();
  pool.prefab = rowTemplate;
  pool.maxPoolSize = 4;
  pool.initialPoolSize = 3;
  for (const std::string letters : {"ab", "b", "cbd", "dxy"}) {
    EXPECT_EQ(Show(letters), letters);
  }
  EXPECT_EQ(list.ChildCount(), 3);
}

TEST_F(InstantiatedList, RowsMadeForWantOfAPoolAreDestroyedAndAFailureIsNotRetried) {
  list.AddComponent<PoollessProvider>();
  EXPECT_EQ(Show("a"), "");
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("Failed to get"), "Could not find prefab to instantiate."));

  view.BasicPrefab = rowTemplate;
  EXPECT_EQ(Show("ab"), "b");
  EXPECT_EQ(log.TakeErrors().size(), 1);
  EXPECT_EQ(Show(""), "");
}

}  // namespace
