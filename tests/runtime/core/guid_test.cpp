/*
 * Reads identifiers from their text forms and checks that each form leads to the same value,
 * written back in lower case with hyphens. Parse throws on bad text where TryParse gives nothing.
 */
#include "runtime/core/guid.h"

#include <gtest/gtest.h>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

TEST(Guid, ReadsEveryTextForm) {
  // Spaces around the text are ignored, and in the last form short groups such as 0xa1b are filled
  // up with zeros.
  for (const char* text : {"00c0ffee-0a1b-4c2d-8e3f-0123456789ab", "00C0FFEE0A1B4C2D8E3F0123456789AB",
                           " {00c0ffee-0a1b-4c2d-8e3f-0123456789ab}\n", "(00c0ffee0a1b4c2d8e3f0123456789ab)",
                           "{0xC0FFEE, 0xa1b, 0x4c2d, {0x8e,0x3f,0x1,0x23,0x45,0x67,0x89,0xab}}"}) {
    EXPECT_EQ(Guid::Parse(text).ToString(), "00c0ffee-0a1b-4c2d-8e3f-0123456789ab") << text;
  }
}

TEST(Guid, RefusesOtherTexts) {
  // Near misses matter most here: the sixth has all 32 digits but its first hyphen one place
  // early, and the seventh closes with the wrong bracket.
  for (const char* text : {"", "{}", "}}", "00c0ffee-0a1b-4c2d-8e3f-0123456789ag",
                           "00c0ffee0a1b4c2d8e3f0123456789ab0000", "00c0ffe-e0a1b-4c2d-8e3f-0123456789ab",
                           "{00c0ffee-0a1b-4c2d-8e3f-0123456789ab)", "{0x1,0x2,0x3,{0x4}}"}) {
    EXPECT_EQ(Guid::TryParse(text), std::nullopt) << text;
  }
  EXPECT_THROW(Guid::Parse("guid"), FormatException);
}

TEST(Guid, NewOnesDifferAndOrderAsTheirTexts) {
  const Guid first = Guid::NewGuid();
  const Guid second = Guid::NewGuid();
  EXPECT_NE(first, second);
  // Holds whichever of the two is smaller, so the outcome does not depend on chance.
  EXPECT_EQ(first < second, first.ToString() < second.ToString());
}

}  // namespace
}  // namespace runtime
