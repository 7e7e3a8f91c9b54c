/*
 * Checks that a font file damaged after the fonts were listed is reported once and replaced by
 * another font. The test builds its own font folder and configuration, then breaks one file in it.
 */
#include "runtime/text/fonts.h"

#include <cstdlib>

#include "runtime/core/scope_exit.h"
#include "runtime/device/files.h"
#include "support/child_process.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace runtime {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// fc-match prints the path of the best match, which is a substitute if the family is not
// installed.
std::string BytesOfFont(const std::string& family) {
  ChildProcess match({"/usr/bin/env", "fc-match", "--format", "%{file}", family});
  return ReadFile(match.ReadToEnd());
}

using FontsTest = RuntimeTest;

TEST_F(FontsTest, ADamagedFileIsReportedOnceByNameAndReplaced) {
  const TemporaryFolder installed;
  const std::filesystem::path serif = installed.Path() / "serif.ttf";
  const std::filesystem::path config = installed.Path() / "fonts.conf";
  ReplaceFile(installed.Path() / "sans.otf", BytesOfFont("Inter"));
  ReplaceFile(serif, BytesOfFont("DejaVu Serif"));
  ReplaceFile(config, fmt::format("<fontconfig><dir>{0}</dir><cachedir>{0}/cache</cachedir></fontconfig>",
                                  installed.Path().string()));
  // Set only after both fonts are copied, since an fc-match child that inherits it would search
  // the folder being filled.
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const ScopeExit restore([] { unsetenv("FONTCONFIG_FILE"); });

  // Only now, since a file that is already damaged when the fonts are listed is no font at all.
  const FontFace* sans = Fonts::Primary({"Inter"});
  ASSERT_NE(sans, nullptr);
  ReplaceFile(serif, "no font");

  // Both weights lead to the same damaged file, but only one error may be logged.
  for (const int weight : {FontSpec::kRegular, FontSpec::kBold}) {
    EXPECT_EQ(Fonts::Primary({"DejaVu Serif", weight}), sans);
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(serif.string())));
}

}  // namespace
}  // namespace runtime
