#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "support/faulty_link.h"
#include "support/journey.h"
#include "support/random_player.h"
#include "support/sign_in_steps.h"

namespace {

/// Every launch ends with a quit, which is when the sanitizers look for leaks.
constexpr int kMovesPerLaunch = 200;
/// A hasty player, who often presses before an answer is in or a screen has settled.
constexpr double kSecondsPerMove = 0.15;
/// Far more than it takes for the link to fail one of them, whatever the seed.
constexpr int kConnectionsThatMeetAFault = 30;
/// Every other launch starts in one of these, in turn; the others start on the shelves, signed in.
const std::vector<std::string> kCompanionScenes = {"Zephyr", "barrow", "barrow_adrift", "Tamarind",
                                                   "barrow_crypts"};
/// Presses that would end the app or the account before the launch's moves are made. The buttons go by their
/// own names, as the dialog that asks whether to quit holds the way back too.
const std::vector<std::string> kAvoided = {"dialog.quit.confirm", "options.quit.button", "Delete for good"};

/// An earlier launch may have left the player signed in, or signed out, or without an account.
void SignInUnlessSignedIn(DriveClient& app, const TestPlayer& player) {
  app.Wait("Collection");
  app.Advance(2);
  const std::vector<std::string> texts = app.Texts();
  if (std::ranges::find(texts, "Sign in") == texts.end()) return;
  SignIn(app, player);
  app.Wait(player.username);
}

TEST(Chaos, TheQuestionWhetherToQuitLeavesTheRandomPlayerAWayBack) {
  DriveClient app({"--scene", "Preview"});
  app.Run("screen", "shell/QuitConfirmDialog");
  RandomPlayer random(app, {.avoid = kAvoided, .escapesWhenStuck = true});
  EXPECT_EQ(random.Play(1), 1);
  EXPECT_TRUE(random.HasSeen("Stay"));
}

// A player who presses anything that is offered, all over the app, while the services fail, stall, answer
// garbage and drop their sockets: the app neither crashes nor leaks, and no screen leaves the player stuck.
TEST(Chaos, RandomPlayersMeetFailingServicesWithoutHarm) {
  // A short run, unless the environment asks for another.
  const int actions = static_cast<int>(FromEnvironment("LODGE_CHAOS_MOVES", 300));
  const unsigned seed = FromEnvironment("LODGE_CHAOS_SEED", 1);
  const LocalServices services;
  const TestPlayer ally = services.Register("Ally");
  FaultyLink link(services.Port(), seed);
  const Installation installation(link.Port());

  std::set<std::string> loggedErrors;
  std::set<std::string> scenes;
  int made = 0;
  for (int launch = 1; made < actions; ++launch) {
    const unsigned launchSeed = seed * 1000 + launch;
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", launch " << launch << ", move " << made);
    const TestPlayer player = services.Register(fmt::format("Chaos{}", launch));
    services.Befriend(player, ally);

    link.Calm();
    std::vector<std::string> options = {"--seed", std::to_string(launchSeed)};
    const bool startsOnShelves = launch % 2 == 1;
    if (!startsOnShelves) {
      options.insert(options.end(),
                     {"--scene", kCompanionScenes[(launch / 2 - 1) % kCompanionScenes.size()]});
    }
    DriveClient app = installation.Launch(options);
    // Failing services are logged as errors, and that is no finding: what counts is how the app carries on.
    app.AllowError("");
    // A finding ends only its launch, so that a long run reports all that it meets.
    int moves = 0;
    try {
      if (startsOnShelves) SignInUnlessSignedIn(app, player);
      link.Storm();
      RandomPlayer random(app, {.seed = launchSeed,
                                .avoid = kAvoided,
                                .secondsPerMove = kSecondsPerMove,
                                .escapesWhenStuck = true});
      for (int idle = 0; moves < kMovesPerLaunch && made + moves < actions && idle < 5;) {
        scenes.insert(app.Scene());
        const int played = random.Play(std::min(kMovesPerLaunch - moves, actions - made - moves));
        moves += played;
        idle = played == 0 ? idle + 1 : 0;
      }
      app.Quit();
    } catch (const std::exception& finding) {
      ADD_FAILURE() << finding.what();
    }
    for (const std::string& error : app.Errors()) {
      if (loggedErrors.insert(error).second) std::cout << "Logged: " << error << std::endl;
    }
    made += std::max(moves, 1);
    std::cout << fmt::format("Launch {} of seed {}: {} moves, {} in all; scenes so far: {}", launch, seed,
                             moves, made, fmt::join(scenes, ", "))
              << std::endl;
  }
  const nlohmann::json counts = link.Counts();
  std::cout << fmt::format("{} moves from seed {}; what the link did: {}\n", made, seed, counts.dump());
  int connections = 0;
  int faults = 0;
  for (const auto& [kind, count] : counts.items()) {
    connections += count.get<int>();
    if (!kind.ends_with(" pass")) faults += count.get<int>();
  }
  // Were every one of that many let through, the link would be broken.
  if (connections >= kConnectionsThatMeetAFault) EXPECT_GT(faults, 0) << "The services never failed.";
}

}  // namespace
