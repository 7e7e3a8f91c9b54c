/*
 * Checks the lookup of texts by key, the formatting of their arguments, and strings that follow
 * changes of the table. The table is shared: the static functions use the installed one, and a
 * test can go on changing it afterwards. A key without a text stands for itself, so a missing
 * table or entry still gives something to show.
 */
#include "foundation/text/localization_lookup.h"
#include "foundation/text/localized_string.h"
#include "support/runtime_test.h"

namespace {

using namespace Tessel::utils::localization;
using testing::ElementsAre;

struct TextTest : RuntimeTest {
  static std::shared_ptr<LocalizationLookup> Install(const TextPairs& pairs) {
    const auto table = std::make_shared<LocalizationLookup>();
    table->SetPairs(pairs);
    L::SetLocalizer(table);
    return table;
  }
};

TEST_F(TextTest, AKeyStandsForItselfUntilATableHasItsText) {
  const LocalizedString label("Login.LoggedInAs");
  EXPECT_EQ(L::LT("Login.LoggedInAs"), "Login.LoggedInAs");
  EXPECT_EQ(L::LT("Seat {0}", 5), "Seat 5");
  EXPECT_EQ(label.DisplayText(), "Login.LoggedInAs");

  const auto table = Install({{"login.loggedinas", "Signed in"}});
  EXPECT_EQ(L::LT("Login.LoggedInAs"), "Signed in");
  EXPECT_EQ(label.DisplayText(), "Signed in");

  table->SetDisabled(true);
  std::string text;
  EXPECT_FALSE(L::TryLocalize("Login.LoggedInAs", text));
  // Though the lookup fails, it fills the output with the same text that the label falls back to.
  EXPECT_EQ(label.DisplayText(), text);
}

TEST_F(TextTest, KeysAreStoredAsGivenButLookedUpInLowerCase) {
  const auto table = Install({{"Menu.Play", "Play"}, {"menu.quit", "Quit"}, {"other", ""}});
  // The lookup searches for "menu.play", which is not the stored spelling, so this entry cannot be
  // reached. The prefix search below ignores case on both sides and does find it.
  EXPECT_FALSE(L::Has("Menu.Play"));
  EXPECT_TRUE(L::Has("MENU.QUIT"));
  std::vector<std::string> keys;
  table->GetKeysWithPrefix("mEnu.", keys);
  EXPECT_THAT(keys, ElementsAre("Menu.Play", "menu.quit"));
}

TEST(TextKeys, OnlyATextWrittenAsAKeyLooksLikeOne) {
  for (const std::string_view key :
       {"catalog.tundra.description", "menu.quit", "error.choose.artifact", "x_1.y2", "UI.OK"}) {
    EXPECT_TRUE(L::LooksLikeKey(key)) << key;
  }
  // Near misses: no dot, an empty part, a space, a hyphen, a letter outside ASCII, or a part that
  // starts with a digit or underscore. "a.b" is refused as well, although "UI.OK" passes.
  for (const std::string_view prose :
       {"", "menu", "Version 1.2", "v1.2", "a.b", "Sail the seas.", "menu.quit now", "menu..quit",
        "menu.quit.", ".menu.quit", "9lives.menu", "_menu.quit", "menu.qu-it", "men\u00fc.quit"}) {
    EXPECT_FALSE(L::LooksLikeKey(prose)) << prose;
  }
}

TEST_F(TextTest, ATextThatDoesNotFitItsArgumentsIsLoggedAndShownUnformatted) {
  Install({{"score", "{0} of {1}"}});
  // Without arguments the text is not formatted at all, so this call logs nothing; the single
  // error comes from the call that gives one argument for two placeholders.
  EXPECT_EQ(L::LT("score"), "{0} of {1}");
  EXPECT_EQ(L::LT("score", 3), "{0} of {1}");
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

TEST_F(TextTest, ALocalizedStringFollowsRemovalsAndATableWithTheSameVersion) {
  const auto english = Install({{"yes", "Yes"}});
  const LocalizedString yes("yes");
  const auto version = yes.Version();
  // SetPairs adds to the table and does not clear it. The string's version follows its own text,
  // so an unrelated key leaves it unchanged.
  english->SetPairs({{"no", "No"}});
  EXPECT_EQ(yes.Version(), version);

  const auto german = Install({{"yes", "Ja"}});
  // Takes the German table through the same set, read and set as the English one, so that both
  // report the same version. A string that compared only version numbers would miss that the table
  // was exchanged.
  german->Version();
  german->SetPairs({});
  ASSERT_EQ(german->Version(), english->Version());
  EXPECT_EQ(yes.Version(), version + 1);
  EXPECT_EQ(yes.DisplayText(), "Ja");

  german->RemoveKeys({"yes"});
  EXPECT_EQ(yes.DisplayText(), "yes");
}

TEST_F(TextTest, ArgumentsStayWithTheirKeyAndFollowTheLanguage) {
  LocalizedString text("{0} x{1}", LocalizableText("wood"), 2);
  // Setting the same key keeps the arguments; setting another one, as at the end, drops them.
  text.Set("{0} x{1}");
  EXPECT_EQ(text.DisplayText(), "wood x2");
  Install({{"wood", "Holz"}});
  EXPECT_EQ(text.DisplayText(), "Holz x2");
  text.Set("{0}");
  EXPECT_EQ(text.DisplayText(), "{0}");
}

TEST_F(TextTest, VariablesApplyObjectsThenStringsThenNumbers) {
  Install({{"gain", "%who gain %what, %what and %odd"}, {"coins", "%n coins"}});
  TextVariables variables("%n", 3);
  // Objects are applied first, then strings, then numbers. That order lets the "%n" brought in by
  // "%n coins" still become 3. A list is joined with commas, while the double is not accepted as a
  // text and leaves "%odd" standing.
  variables.WithVar("%what", "$coins$").WithObject("%odd", 1.5);
  variables.WithObject("%who", std::vector<std::string>{"Ada", "Bo"});
  variables.SanitizeStringMap();

  const LocalizableText text = LocalizableTextVariables("$$gain$", variables);
  EXPECT_EQ(text.DisplayText(), "Ada, Bo gain 3 coins, 3 coins and %odd");
  EXPECT_TRUE(text.HasId("$GAIN"));
  EXPECT_FALSE(LocalizableText::Empty().HasId("$"));
}

TEST_F(TextTest, AnUnnamedVariableFromOutsideLeavesTheTextAsItIs) {
  Install({{"seats", "%n seats"}});
  // Variables with an empty name must be ignored, as an empty text has no place where it could be
  // replaced. Only the "%n" put into the map directly takes effect.
  TextVariables variables("", 3);
  variables.WithVar("", "seats").WithObject("", std::string("x"));
  variables.numberMap->insert_or_assign("%n", 4);
  EXPECT_EQ(LocalizableTextVariables("seats", variables).DisplayText(), "4 seats");
}

}  // namespace
