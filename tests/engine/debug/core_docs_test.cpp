#include "engine/debug/core_docs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/runtime_test.h"

namespace {

/// Whether the Markdown file has a heading that the anchor names, as the anchors of headings are made.
bool HasHeading(const std::filesystem::path& file, std::string_view anchor) {
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with('#')) continue;
    std::string made;
    for (const char letter : line.substr(line.find_first_not_of("# "))) {
      made += letter == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    if (made == anchor) return true;
  }
  return false;
}

// A pointer into the documentation goes stale when a file or a heading is moved or renamed; nothing else
// would notice.
TEST(CoreDocs, EveryTopicPointsAtAFileOfTheCheckout) {
  for (const std::string_view place :
       {CoreDocs::WIKI, CoreDocs::LIFECYCLE, CoreDocs::CIRCUITS, CoreDocs::SUBPROVIDER, CoreDocs::COLLECTIONS,
        CoreDocs::TOOLTIPS, CoreDocs::PROMPTS, CoreDocs::ANIMPARAMS}) {
    const std::size_t hash = place.find('#');
    const std::filesystem::path file = std::filesystem::path(LODGE_SOURCE_DIR) / place.substr(0, hash);
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << place;
    if (hash != std::string_view::npos) {
      EXPECT_TRUE(HasHeading(file, place.substr(hash + 1))) << place;
    }
  }
}

}  // namespace
