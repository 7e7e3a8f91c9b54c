#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/drive_client.h"

/// Plays whatever is on the screen of a `lodge-drive` process: it presses controls, preferring those that it
/// has pressed least, types into fields, and now and then scrolls, drags, presses twice or hits Escape.
/// The test fails when the app crashes, logs an error, or shows a screen with no way on.
class RandomPlayer {
 public:
  struct Options {
    /// Also give it to the app as `--seed`, and the whole run repeats.
    unsigned seed = 1;
    /// Controls whose caption or path contains one of these are never pressed, nor is Escape while one shows.
    std::vector<std::string> avoid = {};
    /// These are pressed seldom, so that the player gets far: ways back, out of a game or into its menus.
    /// Controls named "Back" are among them anyway.
    std::vector<std::string> seldom = {};
    /// These are pressed often, however often they have been: ways on.
    std::vector<std::string> often = {};
    /// Runs the drive's `inspect` on every screen, for raw keys and spilt text.
    bool inspects = false;
    /// The app's time between two moves: the player's haste.
    double secondsPerMove = 0.45;
    /// Where nothing can be pressed, also tries Escape now and then: a screen that it changes has a way on.
    bool escapesWhenStuck = false;
  };

  RandomPlayer(DriveClient& app, Options options);

  /// Makes that many moves, or fewer when one of them leads out of the scene in which it began.
  /// The result is how many it made.
  int Play(int moves);
  /// Whether a text that contains this has been on the screen.
  bool HasSeen(std::string_view part) const;

 private:
  struct Control {
    std::string text;
    std::string path;
    bool isField;
    runtime::Vector2 point;

    bool MatchesAny(const std::vector<std::string>& parts) const;
  };

  /// Empty once the scene has been left.
  std::vector<Control> waitForControls(const std::string& scene);
  void look(const std::vector<std::string>& texts);
  const Control& choose(const std::vector<Control>& controls);
  void move(const std::vector<Control>& controls);
  void press(const Control& control);
  bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }
  template <class Items>
  const auto& anyOf(const Items& items) {
    return items[random() % std::size(items)];
  }
  [[noreturn]] void giveUp(const std::string& reason);

  DriveClient& app;
  Options options;
  std::mt19937 random;
  std::map<std::string, int> presses;
  std::set<std::string> seenTexts;
  std::vector<std::string> lastTexts;
  bool isAvoiding = false;
  int movesWithoutChange = 0;
  /// For the report of a failure.
  std::vector<std::string> history;
};
