/*
 * Checks the campaign's own content and the errors that faulty content raises. For the errors,
 * Chapter builds a small chapter that parses, a test puts one fault into it, and ErrorOf returns
 * the message that parsing throws. The other tests go through the real campaign: its chapters,
 * artifacts, piece colours, highest grades and artifact pictures.
 */
#include "companions/framework/content.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "companions/barrowcrypts/content/chapters.h"
#include "companions/barrowcrypts/screens/look.h"
#include "crypts_test.h"
#include "runtime/assets/image_codec.h"
#include "runtime/assets/resources.h"
#include "runtime/core/random.h"

namespace crypts {
namespace {

using testing::HasSubstr;

class CryptsContent : public CryptsTest {
 protected:
  CryptsContent() { Enter(false); }

  /// A chapter of one event and the three end screens, with `extra` spliced into the chapter's object.
  static std::string Chapter(std::string_view events, std::string_view extra = "") {
    // The text is a fmt format, so each brace of the JSON is doubled. The events go in without
    // their list's brackets, and whatever is passed as `extra` must end with its own comma,
    // because "scoringScreens" follows it directly.
    return fmt::format(
        R"({{"chapterNameKey": "CRPT.chapter1.name", "chapterDescriptionKey": "CRPT.chapter1.description",
      "chapterImageName": "chapter_1", "events": [{}], {}
      "scoringScreens": [
        {{"scoringID": "a", "scoringTextKey": "CRPT.SC_1_01.text", "predicates": [{{"kind": "PlayerStatus", "requiredStatus": "Escaped"}}]}},
        {{"scoringID": "b", "scoringTextKey": "CRPT.SC_1_02.text", "predicates": [{{"kind": "PlayerStatus", "requiredStatus": "Rescued"}}]}},
        {{"scoringID": "c", "scoringTextKey": "CRPT.SC_1_03.text", "predicates": [{{"kind": "PlayerStatus", "requiredStatus": "Died"}}]}}],
      "scoringMethod": {{"gradeChart": [{{"minRating": 0, "maxRating": 2147483647, "grade": "Ash"}}]}}}})",
        events, extra);
  }
  // A chapter without an escape is refused, so this event goes into each chapter below except the
  // one that tests that rule.
  static constexpr std::string_view kEscape =
      R"({"eventID": "out", "buttonLabelKey": "CRPT.EV_1_06.label", "eventType": "Escape"})";

  // Returns an empty string when the chapter parses. The path is only the name that the message
  // gives; the content comes from `text`.
  static std::string ErrorOf(const std::string& text) {
    try {
      companions::ParseContent<CryptsCampaignChapterDefinition>("barrowcrypts/test.json", text);
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }
};

TEST_F(CryptsContent, TheCampaignPassesItsChecks) {
  const CryptsCampaignDefinition& campaign = CampaignContent();
  ASSERT_EQ(campaign.Chapters().size(), 6U);
  for (const char* id : kScoringArtifacts) {
    EXPECT_THAT(campaign.artifacts, testing::Contains(testing::Field(&ArtifactDefinition::artifactID, id)));
  }
  // The list counts from 0, so index 4 is chapter 5.
  const EventDefinition* prisoners = campaign.Chapters()[4].FindEvent("EV_5_02");
  ASSERT_NE(prisoners, nullptr);
  EXPECT_EQ(prisoners->choiceButtonKeys.size(), 13U);
  for (const char* id : {"PR_24", "PR_25", "PR_26", "PR_27", "xEV_5_20", "xEV_5_21"}) {
    EXPECT_NE(campaign.Chapters()[4].FindEvent(id), nullptr) << id;
  }
}

TEST_F(CryptsContent, APiecesColourIsTheOneThatTheCampaignWritesAndGreyPastItsList) {
  const std::string& first = CampaignContent().colors.front().color;
  ASSERT_EQ(first, "#E8A43A");
  EXPECT_EQ(PieceColorOf(0), runtime::Color::Hex(0xE8A43A));
  // The count is one past the last valid index. That and -1 both give the grey instead of reading
  // outside the list.
  EXPECT_EQ(PieceColorOf(PieceColorCount()), runtime::Color::Hex(0x7A7280));
  EXPECT_EQ(PieceColorOf(-1), runtime::Color::Hex(0x7A7280));
}

TEST_F(CryptsContent, AFaultyChapterNamesItsFileAndEntry) {
  // Left without its closing brace, so that each case can add a field before closing it.
  const std::string event =
      R"({"eventID": "e", "buttonLabelKey": "CRPT.EV_1_01.label", "eventType": "Popup")";
  // Each case pairs a chapter holding one fault with a part of the message expected for it.
  const std::vector<std::pair<std::string, std::string>> cases{
      {Chapter(std::string(kEscape) + ", " + event + R"(, "validPredicates": [{"kind": "Sometimes"}]})"),
       "\"Sometimes\""},
      {Chapter(std::string(kEscape) + ", " + event +
               R"(, "validPredicates": [{"kind": "EventActive", "eventID": "out"}]})"),
       "cannot wait for another"},
      {Chapter(std::string(kEscape) + ", " + event +
               R"(, "validPredicates": [{"kind": "AllEventsCompleted", "eventIDs": ["nowhere"]}]})"),
       "There is no event \"nowhere\""},
      {Chapter(std::string(kEscape) + ", " + event +
               R"(, "validPredicates": [{"kind": "OnRounds", "eventID": "e", "onRounds": [1]}]})"),
       "takes no \"eventID\""},
      {Chapter(event + "}"), "no escape"},
      {Chapter(
           kEscape,
           R"("portals": [{"portalID": "p", "effectTextKey": "CRPT.PT_4_01.effect", "reminderKey": "CRPT.PT_4_01.reminder",
          "subEffectTextKeys": ["CRPT.PT_4_01.sub0", "CRPT.PT_4_01.sub1"], "subEffectAlertTextKeys": ["CRPT.PT_4_01.alert0"]}],)"),
       "needs its alert"},
      {Chapter(kEscape, R"("collapses": [{"collapseID": "c", "effectBodyTextKey": "CRPT.CL_1_01.body",
          "predicates": [{"kind": "RandomPair", "pair": "lonely"}]}],)"),
       "no second half"},
  };
  for (const auto& [text, reason] : cases) {
    const std::string error = ErrorOf(text);
    EXPECT_THAT(error, HasSubstr("barrowcrypts/test.json")) << reason;
    EXPECT_THAT(error, HasSubstr(reason));
  }
  // The chapter without a fault must pass, or the errors above could come from the chapter they
  // all share.
  EXPECT_EQ(ErrorOf(Chapter(kEscape)), "");
}

TEST_F(CryptsContent, AGradeChartMustCoverEveryRatingFromZero) {
  const std::string gap = Chapter(kEscape);
  std::string broken = gap;
  // The row must be spelled exactly as Chapter writes it: if find misses it, replace throws
  // std::out_of_range. The two new rows end at 4 and start at 6, which leaves 5 without a grade.
  broken.replace(
      broken.find(R"({"minRating": 0, "maxRating": 2147483647, "grade": "Ash"})"),
      std::string_view(R"({"minRating": 0, "maxRating": 2147483647, "grade": "Ash"})").size(),
      R"({"minRating": 0, "maxRating": 4, "grade": "Ash"}, {"minRating": 6, "maxRating": 2147483647, "grade": "Ember"})");
  EXPECT_THAT(ErrorOf(broken), HasSubstr("no grade for the rating 5"));

  std::string capped = gap;
  capped.replace(capped.find("2147483647"), std::string_view("2147483647").size(), "99999");
  EXPECT_THAT(ErrorOf(capped), HasSubstr("must reach the rating 2147483647"));
}

TEST_F(CryptsContent, EveryChapterGradesTheHighestScoreThatCanBeEntered) {
  CryptsCampaignDataController& data = Data();
  data.StartNewCampaign("Top");
  // Ratings grow with the score, so this is why each chart has to reach the highest int: a chart
  // that stopped short would give no grade here.
  data.totalScore = std::numeric_limits<int>::max();
  const auto& chapters = CampaignContent().Chapters();
  // Relies on the campaign listing its grades from worst to best.
  const std::string best = CampaignContent().gradeChart.back().grade;
  for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
    EXPECT_EQ(chapters[chapter].ScoringMethod().CalculateGrade(data), best) << "chapter " << chapter + 1;
  }
}

// An artifact is drawn on a round badge, in the chooser, on the score sheet and in the roster: nothing of its
// picture, such as the drowned crown's water, spills past the badge into its square's corners.
TEST_F(CryptsContent, EveryArtifactStaysOnItsRoundBadge) {
  for (const ArtifactDefinition& artifact : CampaignContent().artifacts) {
    const runtime::TexturePtr art =
        runtime::DecodeImage(runtime::Resources::LoadText(ArtPath(artifact.imageName) + ".svg").value_or(""));
    ASSERT_TRUE(art) << artifact.imageName;
    // Half the width serves for both directions, so the picture is taken to be square.
    const float radius = static_cast<float>(art->Width()) / 2;
    int outside = 0;
    for (int y = 0; y < art->Height(); ++y) {
      for (int x = 0; x < art->Width(); ++x) {
        // Measures from the pixel's centre: in a picture 100 wide, pixel 0 lies at -49.5 and pixel
        // 99 at 49.5.
        const float dx = static_cast<float>(x) + 0.5F - radius;
        const float dy = static_cast<float>(y) + 0.5F - radius;
        // One pixel of slack allows for the smoothed edge of the circle. Beyond it even a faint
        // pixel counts, since any alpha above 0 is drawn.
        if (std::hypot(dx, dy) > radius + 1 && art->At(x, y).a > 0) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << artifact.imageName;
  }
}

}  // namespace
}  // namespace crypts
