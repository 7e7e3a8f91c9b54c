#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>

#include "online/catalog/catalog.h"
#include "runtime/device/desktop_device.h"
#include "support/runtime_test.h"

namespace {

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Texts are looked up by lower-cased key, and the shelves look each title's name up as a key, so a key
// that happens to spell a title's name gives that title's box its text.
using ShippedTexts = RuntimeTest;

TEST_F(ShippedTexts, AKeyThatSpellsATitlesNameReadsAsThatName) {
  std::map<std::string, std::string> texts;
  std::ifstream file(runtime::PackagedAssetsFolder() / "Localization" / "en_US.txt");
  ASSERT_TRUE(file);
  for (std::string line; std::getline(file, line);) {
    if (const auto equals = line.find('='); equals != std::string::npos) {
      texts[Lowered(line.substr(0, equals))] = line.substr(equals + 1);
    }
  }
  for (const auto& title : ldg::catalog::BuiltInTitles()) {
    const auto text = texts.find(Lowered(title.Name));
    if (text != texts.end()) EXPECT_EQ(text->second, title.Name);
  }
}

}  // namespace
