/*
 * Checks the small helpers that filter, cast, log and traverse values, above all what they do when
 * a value is absent.
 */
#include "engine/await/hfi_enumerable.h"

#include <map>

#include "support/runtime_test.h"

namespace hfi::core::util::HFIEnumerable {
namespace {

using testing::ElementsAre;

using HFIEnumerableTest = RuntimeTest;

TEST_F(HFIEnumerableTest, AbsentValuesAreSkipped) {
  const Ref<Object> object = SceneObject::Create("Box");
  const Ref<SceneObject> none;
  EXPECT_THAT(Only(object, nullptr, object), ElementsAre(object, object));
  // Zero is a value like any other; what gets dropped is the null reference.
  EXPECT_THAT(Only(0), ElementsAre(0));
  EXPECT_EQ(AndAnd(none, [](const auto& box) { return box->Name(); }), "");

  std::string name;
  EXPECT_TRUE(As<SceneObject>(object, [&](SceneObject& box) { name = box.Name(); }));
  EXPECT_FALSE(As<Component>(object, [](Component&) { FAIL(); }));
  // Log writes the formatted text but returns the value it was given, so it can stand inside an
  // expression.
  EXPECT_EQ(Log(name, [](const std::string& text) { return "Found " + text; }), "Box");
  EXPECT_THAT(log.Lines(), ElementsAre("Found Box"));
}

TEST_F(HFIEnumerableTest, PostOrderPutsChildrenFirst) {
  // The leaves b and c have no entry, so the lookup adds an empty string, which means no children.
  std::map<char, std::string> children{{'t', "ab"}, {'a', "c"}};
  EXPECT_THAT(PostOrderTraversal('t', [&](char node) { return children[node]; }),
              ElementsAre('c', 'a', 'b', 't'));
}

}  // namespace
}  // namespace hfi::core::util::HFIEnumerable
