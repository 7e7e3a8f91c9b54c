/*
 * Checks the helpers that search and compare collections, recognise and encode texts, and convert
 * values between types. The conversions work on types known at run time as well as on an enum
 * described through Boost and a class with explicit conversions from and to double. A failed
 * conversion is reported by an empty result or false, not by an exception.
 */
#include "foundation/util/collection_util.h"
#include "foundation/util/convert_util.h"
#include "foundation/util/type_conversion_util.h"
#include "support/runtime_test.h"

namespace {

using hfi::core::util::TypeConversionUtil::TryConvertTo, hfi::core::util::TypeConversionUtil::TryEnumConvert;
using Numbers = std::vector<int>;
using testing::ElementsAre, testing::EndsWith, testing::Optional;

enum class Season { Spring, Autumn };
BOOST_DESCRIBE_ENUM(Season, Spring, Autumn)

class Metres {
 public:
  explicit Metres(double length) : length(length) {}
  explicit operator double() const { return length; }

 private:
  double length;
};

using ConversionTest = RuntimeTest;

TEST_F(ConversionTest, CollectionsAreSearchedAndComparedWhateverTheirOrder) {
  const auto isEven = [](int number) { return number % 2 == 0; };
  EXPECT_EQ(CollectionUtil::FirstIndexOf(Numbers{1, 3, 4, 6}, isEven), 2);
  EXPECT_EQ(CollectionUtil::FirstIndexOf(std::optional<Numbers>(), isEven), -1);
  EXPECT_TRUE(CollectionUtil::IsEmpty(std::optional<std::string>("")));
  EXPECT_FALSE(CollectionUtil::IsEmpty(Numbers{0}));
  EXPECT_TRUE(CollectionUtil::HasSameContents(Numbers{1, 2, 2}, Numbers{2, 1, 2}));
  // Both sides hold the values 1 and 2, but how often each occurs matters too.
  EXPECT_FALSE(CollectionUtil::HasSameContents(Numbers{1, 2, 2}, Numbers{2, 1, 1}));
  // An empty collection and an absent one differ here, although both count as empty elsewhere.
  EXPECT_FALSE(CollectionUtil::HasSameContents(std::optional(Numbers()), std::optional<Numbers>()));
}

TEST_F(ConversionTest, TextsAndArraysAreRecognisedAndEncoded) {
  const std::vector<std::pair<std::string, bool>> guids = {
      {"0123456789abcdefABCDEF0123456789", true},
      {"{01234567-89ab-cdef-0123-456789abcdef}", true},
      {"{0x01234567, 0x89ab,0xcdef,{0x01,0x23,0x45,0x67,0x89,0xab,0xcd,0xef}}", true},
      {"01234567-89ab-cdef-0123-456789abcde", false},
      {"0123456789abcdefABCDEF0123456789 and more", false}};
  for (const auto& [text, isGuid] : guids) {
    EXPECT_EQ(ConvertUtil::IsGuid(text), isGuid) << text;
  }
  // "é" is U+00E9: the bytes C3 A9 in UTF-8 and E9 00 in UTF-16, low byte first and without a byte
  // order mark.
  EXPECT_EQ(ConvertUtil::ToBase64("é", ConvertUtil::Encoding::UTF8), "w6k=");
  EXPECT_EQ(ConvertUtil::ToBase64("é", ConvertUtil::Encoding::UTF16), "6QA=");
  // An element of another type becomes 0 instead of being dropped, so the others keep their
  // positions.
  EXPECT_THAT(ConvertUtil::ToArrayOf<int>(std::vector<std::any>{1, "two", 3}),
              Optional(ElementsAre(1, 0, 3)));
  EXPECT_FALSE(ConvertUtil::ToArrayOf<int>(7));
}

TEST_F(ConversionTest, OnlyDeclaredConversionsAreUsed) {
  EXPECT_EQ(std::any_cast<int>(TryConvertTo<std::any>(7).value()), 7);
  EXPECT_EQ(TryConvertTo<Season>(std::string("Autumn")), Season::Autumn);
  EXPECT_EQ(TryConvertTo<double>(TryConvertTo<Metres>(2.5).value()), 2.5);
  // Metres is built from a double, and an int is not widened to reach it. The same holds for the
  // plain double below.
  EXPECT_FALSE(TryConvertTo<Metres>(2));
  EXPECT_FALSE(TryConvertTo<double>(2));

  Season season{};
  EXPECT_FALSE(TryEnumConvert("autumn", season));
  // A failed lookup overwrites the output with -1, which is no Season; it does not keep the 0 it
  // started with.
  EXPECT_EQ(static_cast<int>(season), -1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("Season, value does not exist.")));
}

}  // namespace
