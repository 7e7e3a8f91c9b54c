/*
 * Runs the lodge program from outside and checks what it prints, how it ends and how it answers
 * commands. The Lodge tests go through RunLodge, which lets a process run to its end and returns
 * its output and exit status. The Drive tests keep an app running behind a DriveClient and
 * alternate commands with reads of its texts, controls or picture. Each test starts its own
 * processes, so no state passes from one test to another.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "support/drive_client.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

struct Outcome {
  std::string output;
  int status;
};

Outcome RunLodge(const std::vector<std::string>& options,
                 std::map<std::string, std::string> environment = {}) {
  std::vector<std::string> arguments{ProgramPath("lodge")};
  arguments.insert(arguments.end(), options.begin(), options.end());
  ChildProcess lodge(arguments, {.environment = std::move(environment), .captureErrors = true});
  // A braced list is evaluated from left to right, so the output is read to its end before the
  // wait. The other way round, a child that fills the pipe would block while its parent waits for
  // it.
  return {lodge.ReadToEnd(), lodge.Wait()};
}

TEST(Lodge, ExplainsItselfAndRefusesBadOptions) {
  EXPECT_THAT(RunLodge({"--help"}).output, HasSubstr("--data-dir DIR"));
  EXPECT_THAT(RunLodge({"--version"}).output, testing::MatchesRegex("Game Lodge [0-9.]+\n"));

  // Each list begins with the option at fault, because the check below looks for options.front()
  // in the output: for "0x720" the message has to name --size.
  for (const std::vector<std::string>& options : {std::vector<std::string>{"--size", "1280"},
                                                  {"--size", "0x720"},
                                                  {"--device", "watch"},
                                                  {"--config", "/no/such/file"}}) {
    const Outcome outcome = RunLodge(options);
    EXPECT_NE(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr(options.front()));
  }
}

TEST(Lodge, SaysInOneLineThatThereIsNoDisplay) {
  for (const char* display : {"", ":4242"}) {
    // SDL's link to the desktop bus leaks, and the report of that would be further lines.
    const Outcome outcome = RunLodge({}, {{"DISPLAY", display},
                                          {"WAYLAND_DISPLAY", ""},
                                          {"SDL_VIDEODRIVER", ""},
                                          {"LSAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(outcome.status, 1);
    // The pattern must match the whole output, so a second line of any kind fails the test.
    EXPECT_THAT(outcome.output, testing::MatchesRegex("lodge: There is no display[^\n]*\n"));
  }
}

TEST(Lodge, EndsWithALineThatSaysThereIsNoOpenGl) {
  // The app starts while the driver loads, so what it says as it starts may come first.
  const Outcome outcome = RunLodge({}, {{"SDL_VIDEODRIVER", "dummy"}, {"LSAN_OPTIONS", "detect_leaks=0"}});
  EXPECT_EQ(outcome.status, 1);
  // The optional group admits earlier lines, but the message itself has to be the last one.
  EXPECT_THAT(outcome.output, testing::MatchesRegex("(.*\n)?lodge: OpenGL ES 3.0 is not available[^\n]*\n"));
  EXPECT_THAT(outcome.output, testing::Not(HasSubstr("NotSupportedException")))
      << "It is said once, not logged as well.";
}

TEST(Drive, ShowsTheShowroomAtTheSizeOfEachDevice) {
  for (const auto& [device, width] : {std::pair("desktop", 1280), {"tablet", 2048}, {"phone", 2340}}) {
    DriveClient app({"--scene", "Showroom", "--device", device});
    app.Wait("Game Lodge");
    EXPECT_THAT(app.Controls(), testing::SizeIs(6));

    const runtime::TexturePtr shot = app.Shot();
    // A wrong width ends the test here, since the point sampled next is worked out from it.
    ASSERT_EQ(shot->Width(), width);
    // A point just right of the middle, a fifth of the way down: on the desktop x is 1280 / 2 + 20
    // = 660.
    const runtime::Pixel wall = shot->At(width / 2 + 20, shot->Height() / 5);
    EXPECT_GT(wall.r, wall.b + 20) << "The lamp lights the wood warmly.";
    app.Quit();
  }
}

TEST(Drive, KeepsToTheWallClockWhenAskedTo) {
  DriveClient app({"--scene", "Showroom", "--real-time"});
  const auto start = std::chrono::steady_clock::now();
  app.Advance(0.5);
  // The bound leaves 50 ms of slack below the half second asked for. There is no upper bound, so a
  // slow machine does not fail the test.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(450));
  app.Quit();
}

TEST(Drive, MouseAndFingerReachTheBoxes) {
  DriveClient app({"--scene", "Showroom"});
  app.Click("Boxes/Halcyon");
  EXPECT_THAT(app.Texts(), testing::ElementsAre("Halcyon"));

  app.UseTouch(true);
  app.Click("Boxes/Cascade");
  // ElementsAre allows exactly one text, so the first box's name has to be gone before the texts
  // are compared.
  app.WaitUntilGone("Halcyon");
  EXPECT_THAT(app.Texts(), testing::ElementsAre("Cascade"));
}

TEST(Drive, TypesScrollsAndReachesOnlyWhatAPlayerCould) {
  DriveClient app({"--scene", "Gallery", "--device", "phone"});
  app.Click("Boxes/Gobbet");
  app.Wait("Gobbet");
  app.Click("Controls");
  app.WaitUntilGone("Gobbet");

  app.Click("What others will call you");
  app.Type("Rook");
  // The field is now found by the text it holds, where the click before found it by its prompt.
  app.Fill("Rook", "Zoë");
  EXPECT_THAT(app.Texts(), Contains("Zoë"));
  EXPECT_EQ(app.Try("click", "Waiting for players").at("ok"), false);

  app.Click("Lists");
  // Wait finds Alder although Texts does not list it yet; it joins the texts once the pointer has
  // been brought to it.
  app.Wait("Alder");
  EXPECT_THAT(app.Texts(), testing::Not(Contains("Alder")));
  app.Hover("Alder");
  EXPECT_THAT(app.Texts(), Contains("Alder"));

  app.Click("Join");
  app.Wait("Take a seat");
  EXPECT_THAT(app.Controls(), testing::Not(Contains("Palettes")));
  // The same word serves twice: the first click brought up "Take a seat", and this one makes it
  // go.
  app.Click("Join");
  app.WaitUntilGone("Take a seat");
}

TEST(Drive, AFailedCommandSaysWhyAndTheNextOneRuns) {
  DriveClient app({"--scene", "Showroom"});
  const nlohmann::json reply = app.Try("click", "Buy now");
  EXPECT_EQ(reply.at("error"), "\"Buy now\" did not appear.");
  EXPECT_THAT(reply.at("texts"), Contains("Game Lodge"));

  // The cases fail for different reasons: an unknown command, an unknown key, three numbers where
  // two points need four, a time that is no number, and a folder that does not exist.
  for (const auto& [command, argument] : {std::pair("dance", ""),
                                          {"key", "Hyper"},
                                          {"drag", "1 2 3"},
                                          {"advance", "soon"},
                                          {"shot", "/no/such/folder/a.png"}}) {
    EXPECT_EQ(app.Try(command, argument).at("ok"), false) << command;
  }
  app.Wait("Lodge");
  app.Wait("Boxes/Gobbet");
}

}  // namespace
