/*
 * Reads the command line, opens the stores in the data folder, registers the services on one
 * server and runs it. `main` fills `Options` and turns a failure into a message and an exit code;
 * `Serve` builds everything that lives as long as the server runs. The stores share one database
 * and reach the services bundled in a `Host`.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "services/endpoints/endpoints.h"

namespace {

constexpr int kDefaultPort = 47800;

struct Options {
  int port = kDefaultPort;
  std::string dataFolder;
  std::string feedbackKey = {};
  bool testControl = false;
  bool verbose = false;
};

std::filesystem::path DefaultDataFolder() {
  // An empty variable counts as unset. With HOME as "/home/ann" and no XDG_DATA_HOME the result is
  // "/home/ann/.local/share/lodge-services"; without either it lies below the current folder.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
    return std::filesystem::path(data) / "lodge-services";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/lodge-services";
}

// The router tries the route added last first, so the order of these calls decides which one wins
// where patterns overlap.
void AddServices(const services::Host& host) {
  services::AddContent(host);
  services::AddCatalog(host);
  services::AddNews(host);
  services::AddSwitchboard(host);
  services::AddAnalytics(host);
  services::AddUpdates(host);
  services::AddExpansionFiles(host);
  services::AddAccounts(host);
  services::AddPlatformSocket(host);
  services::AddLobbySocket(host);
  services::AddCasualQueue(host);
  services::AddNotifications(host);
  services::AddScoreboard(host);
  services::AddGames(host);
  services::AddMatchmaking(host);
  services::AddChallenges(host);
  services::AddMessageOfTheDay(host);
}

// The server, the stores and `host` are locals of this function, and handlers keep references to
// `host`, so they may only run while this frame exists.
void Serve(const Options& options) {
  services::Server server(options.port);
  // The database file is placed in this folder, so the folder is made first; one that already
  // exists is no error.
  std::filesystem::create_directories(options.dataFolder);
  services::Database database(std::filesystem::path(options.dataFolder) / "services.db");
  services::Accounts accounts(database);
  services::Friends friends(database);
  services::Inbox inbox(database);
  services::StartedGames games(database);
  services::lobby::Members lobby;
  const services::Host host{.server = server,
                            .routes = server.Routes(),
                            .dataFolder = options.dataFolder,
                            .packagedContent = LODGE_SERVICES_CONTENT,
                            .database = database,
                            .accounts = accounts,
                            .friends = friends,
                            .inbox = inbox,
                            .games = games,
                            .lobby = lobby};
  AddServices(host);
  services::AddFeedback(host, options.feedbackKey);
  // Without the flag no interceptor is set and these `/control/` routes are not registered.
  if (options.testControl) {
    services::AddTestControl(host.routes);
    services::AddPlayerControl(host);
  }
  server.StopOnSignals();

  // Asks the server for its port, because the option may be 0. The flush is needed since output to
  // a pipe is buffered, and a program waiting for this line would not see it while `Run` is busy.
  fmt::print("Listening on http://127.0.0.1:{}\n", server.Port());
  std::fflush(stdout);
  server.Run();
}

}  // namespace

int main(int argc, char** argv) {
  // The folder is set before the options are declared, because `capture_default_str` takes the
  // value of that moment for the help text.
  Options options{.dataFolder = DefaultDataFolder()};
  CLI::App app("Game Lodge's online services, for development on this machine.", "lodge-services");
  app.add_option("--port", options.port, "Loopback port; 0 picks a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--data-dir", options.dataFolder, "Where the services keep their data")
      ->type_name("DIR")
      ->capture_default_str();
  // The environment variable counts when the option is not on the command line.
  app.add_option("--feedback-key", options.feedbackKey, "Take feedback only with this API key")
      ->type_name("KEY")
      ->envname("LODGE_FEEDBACK_KEY");
  app.add_flag("--test-control", options.testControl, "Let tests see the traffic and make it fail");
  app.add_flag("--verbose", options.verbose, "Log every request");
  // Returns from `main` on wrong arguments and after printing the help.
  CLI11_PARSE(app, argc, argv);

  // The log goes to stderr, which keeps it apart from the "Listening" line on stdout.
  spdlog::set_default_logger(spdlog::stderr_color_mt("services"));
  spdlog::set_level(options.verbose ? spdlog::level::debug : spdlog::level::info);
  try {
    Serve(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    // The cast gives null for other kinds of exception, which then take the general message below.
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    if (systemError != nullptr && systemError->code() == std::errc::address_in_use) {
      fmt::print(stderr, "lodge-services: port {} is already in use; choose another with --port.\n",
                 options.port);
    } else {
      fmt::print(stderr, "lodge-services: {}\n", error.what());
    }
    return EXIT_FAILURE;
  }
}
