/*
 * Checks how texts reach labels and dropdowns: the device language is mapped to a locale, a key is
 * looked up among the pairs set in the constructor, and the component puts the result into the
 * widget beside it. A localizer does its work when it is added, so the label or dropdown and a
 * substitutor have to be on the widget before it.
 */
#include "storage/localization/text_localizers.h"

#include "foundation/text/l.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/dropdown.h"
#include "storage/localization/text_localization.h"
#include "support/runtime_test.h"

namespace {

using namespace Tessel::utils::localization;
using namespace testing;
using runtime::SystemLanguage;
using TextLocalization::Locale;

class TextLocalizersTest : public RuntimeTest {
 protected:
  TextLocalizersTest() {
    L::Localizer()->SetPairs({{"hint", "Click<br>here"}, {"hint.pad", "Press A"}, {"easy", "Gentle"}});
  }

  SceneObject& widget = SceneObject::Create<runtime::RectTransform>("Widget");
};

TEST_F(TextLocalizersTest, LanguagesWithoutALocaleOfTheirOwnGetEnglish) {
  using TextLocalization::SystemLanguageToLocale;
  EXPECT_EQ(ToIETF(SystemLanguageToLocale(SystemLanguage::Swedish)), "se-SE");
  // Takes the mainland locale without a log entry. Czech, which has no locale, gives a warning,
  // while Unknown and a number outside the enumeration give errors.
  EXPECT_EQ(SystemLanguageToLocale(SystemLanguage::ChineseTraditional), Locale::zh_CN);
  EXPECT_EQ(SystemLanguageToLocale(SystemLanguage::Czech), Locale::en_US);
  EXPECT_EQ(SystemLanguageToLocale(SystemLanguage::Unknown), Locale::en_US);
  EXPECT_EQ(SystemLanguageToLocale(SystemLanguage{99}), Locale::en_US);

  EXPECT_THAT(log.Lines(runtime::LogType::Warning),
              ElementsAre("Unsupported SystemLanguage Czech, falling back to en_US"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("SystemLanguage unknown, falling back to en_US",
                                            "Unexpected SystemLanguage: 99, falling back to en_US"));
}

TEST_F(TextLocalizersTest, ALabelShowsItsKeysTextEvenWhileDisabled) {
  const auto& label = widget.AddComponent<runtime::RichLabel>();
  // "Hint" finds the pair "hint", so case does not matter, and its <br> turns into a line break.
  auto& localizer = widget.AddComponent<RichTextLocalizer>("Hint");
  EXPECT_EQ(label.Text(), "Click\nhere");
  localizer.SetEnabled(false);
  // Setting a key updates the label even while disabled. The blanks are not trimmed here, so no
  // pair matches and the key itself is shown.
  localizer.SetLocKey(" hint ");
  EXPECT_EQ(label.Text(), " hint ");
}

TEST_F(TextLocalizersTest, ASubstitutorGetsTheTrimmedKey) {
  struct ForPads : AbstractLocalizationSubstitutor {
    std::string Substitute(const std::string& key) override { return key + ".pad"; }
  };
  const auto& label = widget.AddComponent<runtime::RichLabel>();
  widget.AddComponent<ForPads>();
  // Trimmed to "hint" first, the key becomes "hint.pad". With its blanks it would become "  hint
  // .pad", which matches nothing.
  widget.AddComponent<RichTextLocalizer>("  hint ");
  EXPECT_EQ(label.Text(), "Press A");
}

TEST_F(TextLocalizersTest, ADropdownIsLocalizedOnce) {
  auto& dropdown = widget.AddComponent<runtime::Dropdown>();
  dropdown.AddOptions({"first", "second"});
  // "easy" has a text and "hard" has none yet, so the key stands in for it.
  auto& localizer = widget.AddComponent<RichTextDropdownLocalizer>(std::vector<std::string>{"easy", "hard"});
  // The pair arrives too late: enabling again does not repeat the lookup, so "hard" stays.
  L::Localizer()->SetPairs({{"hard", "Fierce"}});
  localizer.SetEnabled(false);
  localizer.SetEnabled(true);
  EXPECT_THAT(dropdown.Options(), ElementsAre("Gentle", "hard"));
}

TEST_F(TextLocalizersTest, BeforeLoadingALabelShowsTheDevicesLanguageOrTheFirstText) {
  const auto& label = widget.AddComponent<runtime::RichLabel>();
  auto& localizer = widget.AddComponent<PreLocalizationRichTextLocalizer>();
  // English is not first, so that the two fallbacks can be told apart. Polish maps to English and
  // shows "Wait"; French has a locale of its own but no text here, and takes the first entry.
  localizer.translations = {{Locale::it_IT, "Attendere"}, {Locale::en_US, "Wait"}, {Locale::de_DE, "Warten"}};
  for (const auto& [language, text] : {std::pair{SystemLanguage::German, "Warten"},
                                       {SystemLanguage::Polish, "Wait"},
                                       {SystemLanguage::French, "Attendere"}}) {
    device->system.language = language;
    // The language is looked up on enabling, so the component is switched off and on for each one.
    localizer.SetEnabled(false);
    localizer.SetEnabled(true);
    EXPECT_EQ(label.Text(), text);
  }
}

}  // namespace
