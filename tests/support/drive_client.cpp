/*
 * Drives a child process over a line protocol: a call writes one line with a command and its
 * argument, then blocks for one line of JSON. Try does this exchange and keeps what the reply
 * tells of failures, logged errors and the app's ending; Run adds a throw when the reply is not
 * ok. The destructor later compares the exit status with what was noted.
 */
#include "support/drive_client.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets/image_codec.h"
#include "runtime/device/files.h"
#include "support/temporary_folder.h"

namespace {

std::vector<std::string> DriveCommandLine(std::vector<std::string> options) {
  options.insert(options.begin(), ProgramPath("lodge-drive"));
  return options;
}

}  // namespace

// Goes by the running test's own place, not the working directory: a test at "/b/tests/t" finds
// "/b/bin/lodge-drive".
std::string ProgramPath(std::string_view name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / name;
}

DriveClient::DriveClient(std::vector<std::string> options, const ChildProcess::Options& processOptions)
    : process(DriveCommandLine(std::move(options)), processOptions) {}

DriveClient::~DriveClient() {
  // A client moved from has handed the app on.
  if (wasKilled || process.Id() < 0) return;
  // The end of its input tells the app to finish. After any failed command it is expected to exit
  // with a failure status, so that is what counts as clean here.
  process.CloseInput();
  EXPECT_EQ(process.Wait(), anyFailed ? EXIT_FAILURE : EXIT_SUCCESS) << "The app did not end cleanly.";
}

void DriveClient::Drag(runtime::Vector2 from, runtime::Vector2 to) {
  Run("drag", fmt::format("{} {} {} {}", from.x, from.y, to.x, to.y));
}

void DriveClient::Wheel(float notches) { Run("wheel", fmt::to_string(notches)); }

void DriveClient::Fill(std::string_view field, std::string_view text) {
  Click(field);
  // The click gives the field the focus that the keys need. Backspace clears it even when the new
  // text is empty.
  Key("Ctrl+A");
  Key("Backspace");
  Type(text);
}

void DriveClient::Advance(double seconds) { Run("advance", fmt::to_string(seconds)); }

DriveClient::Ending DriveClient::Quit() {
  Run("quit");
  return WaitForEnd();
}

DriveClient::Ending DriveClient::WaitForEnd() {
  // The reply to "quit" may have brought the ending already, and a further command would then find
  // no app to answer it.
  if (!ending) {
    Run("ended");
  }
  process.Wait();
  return ending.value();
}

void DriveClient::Kill() {
  wasKilled = true;
  process.Kill();
}

void DriveClient::KillAfter(std::chrono::milliseconds delay) {
  // Noted at once, not when the delay is over, so the destructor never checks the exit status.
  wasKilled = true;
  process.KillAfter(delay);
}

std::vector<std::string> DriveClient::Controls() {
  const nlohmann::json reply = Run("controls");
  std::vector<std::string> names;
  for (const nlohmann::json& control : reply.at("controls")) {
    const std::string text = control.at("text");
    names.push_back(text.empty() ? control.at("path").get<std::string>() : text);
  }
  return names;
}

runtime::TexturePtr DriveClient::Shot() {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "shot.png";
  Run("shot", file.string());
  return runtime::DecodeImage(runtime::ReadFile(file));
}

nlohmann::json DriveClient::Run(std::string_view command, std::string_view argument) {
  nlohmann::json reply = Try(command, argument);
  if (!reply.at("ok").get<bool>()) {
    throw std::runtime_error(fmt::format("{} {} failed: {}", command, argument, reply.dump()));
  }
  return reply;
}

nlohmann::json DriveClient::Try(std::string_view command, std::string_view argument) {
  process.WriteLine(fmt::format("{} {}", command, argument));
  const std::optional<std::string> line = process.ReadLine();
  if (!line) {
    // A second's grace lets the message give the exit status of an app that is just going down.
    const std::optional<int> status = process.WaitAtMost(std::chrono::seconds(1));
    throw std::runtime_error(fmt::format("The app ended without answering {} {} ({})", command, argument,
                                         status ? fmt::format("exit status {}", *status) : "still running"));
  }

  nlohmann::json reply = nlohmann::json::parse(*line);
  // Stays set for good, also for failures that a caller of Try expected.
  anyFailed = anyFailed || !reply.at("ok").get<bool>();
  for (const std::string& error : reply.value("errors", std::vector<std::string>())) {
    noteError(error);
  }
  if (reply.contains("ended")) {
    ending = {reply.at("ended").at("opened"), reply.at("ended").at("log")};
  }
  return reply;
}

void DriveClient::noteError(const std::string& error) {
  errors.push_back(error);
  // Allowed texts match anywhere in the error: "timed out" allows "Request timed out". The failure
  // is added without ending the test.
  const auto isPart = [&](const std::string& part) { return error.find(part) != std::string::npos; };
  if (std::ranges::none_of(allowedErrors, isPart)) {
    ADD_FAILURE() << "The app logged an error: " << error;
  }
}
