/*
 * Drives the app at random from one seeded generator. Each round of `Play` waits for controls,
 * looks at the texts, makes one move and advances the app's time. What `look` learns about
 * unchanged screens steers the weights in `choose`, and the press counts shift them towards
 * controls pressed less. A dead end goes to `giveUp`, which throws with the seed and the last
 * moves.
 */
#include "support/random_player.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>

namespace {

// In seconds of the app's time, as the waiting loop advances it, not of real time.
constexpr double kLongestWait = 60;
/// A screen that waits longer than this for something has probably lost its way.
constexpr double kStuckSeconds = 10;
constexpr int kMostEscapesWhileStuck = 5;
constexpr int kMostMovesWithoutChange = 150;
constexpr std::size_t kMovesReported = 15;

constexpr double kSeldomWeight = 0.01;
constexpr double kOftenWeight = 2;

constexpr auto kEntries = std::to_array<const char*>(
    {"Wren", "Alder", "Moss", "Pike", "7", "12", "0", "-3", "99999999999", "", " ", "<b>{0}</b>",
     "../Zoë \"\\", "Мирослава", "Bartholomew Featherstonehaugh the Third of Nether Wallop"});

}  // namespace

// The generator reads the seed from the member, as the parameter has been moved from by then. This
// needs `options` declared before `random`.
RandomPlayer::RandomPlayer(DriveClient& app, Options options)
    : app(app), options(std::move(options)), random(this->options.seed) {}

bool RandomPlayer::Control::MatchesAny(const std::vector<std::string>& parts) const {
  return std::ranges::any_of(parts, [this](const std::string& part) {
    return text.find(part) != std::string::npos || path.find(part) != std::string::npos;
  });
}

bool RandomPlayer::HasSeen(std::string_view part) const {
  return std::ranges::any_of(seenTexts,
                             [part](const auto& seen) { return seen.find(part) != std::string::npos; });
}

// A count below `moves` means that the scene changed, which shows as an empty list of controls.
int RandomPlayer::Play(int moves) {
  const std::string scene = app.Scene();
  const std::size_t earlierErrors = app.Errors().size();
  for (int count = 0; count < moves; ++count) {
    const std::vector<Control> controls = waitForControls(scene);
    if (controls.empty()) return count;
    look(app.Texts());
    move(controls);
    app.Advance(options.secondsPerMove);
    // A new error alone does not end the run: a check must have failed in the test as well. Errors
    // from before this call are not counted.
    if (app.Errors().size() > earlierErrors && testing::Test::HasFailure())
      giveUp("The app logged an error.");
  }
  return moves;
}

std::vector<RandomPlayer::Control> RandomPlayer::waitForControls(const std::string& scene) {
  double nextEscape = kStuckSeconds;
  int escapesThatChanged = 0;
  for (double waited = 0; waited < kLongestWait; waited += options.secondsPerMove) {
    if (app.Scene() != scene) return {};

    std::vector<Control> controls;
    const nlohmann::json reply = app.Run("controls");
    for (const nlohmann::json& each : reply.at("controls")) {
      controls.push_back({each.at("text"),
                          each.at("path"),
                          each.at("field"),
                          {each.at("x").get<float>(), each.at("y").get<float>()}});
    }
    const auto isAvoided = [this](const Control& control) { return control.MatchesAny(options.avoid); };
    // Remembered for `move`, which must not hit Escape while an avoided control shows, even if
    // others can be pressed.
    isAvoiding = std::erase_if(controls, isAvoided) > 0;
    if (!controls.empty()) return controls;
    // With 0.45 seconds per move the first Escape comes at 10.35 seconds and the next, if nothing
    // changes, at 20.25.
    if (options.escapesWhenStuck && !isAvoiding && waited >= nextEscape) {
      nextEscape += kStuckSeconds;
      const std::vector<std::string> before = app.Texts();
      history.emplace_back("Escape, as nothing can be pressed");
      app.Key("Escape");
      app.Advance(options.secondsPerMove);
      // What it led to gets a full wait of its own, but a screen that Escape only flickers is no way on.
      if (app.Texts() != before && ++escapesThatChanged < kMostEscapesWhileStuck) {
        // The first four Escapes that change the texts restart the wait. The fifth does not, so a
        // screen that merely flickers still runs into the limit.
        waited = 0;
        nextEscape = kStuckSeconds;
      }
    }
    app.Advance(options.secondsPerMove);
  }
  giveUp(options.escapesWhenStuck ? "There is nothing to press, and Escape changes nothing."
                                  : "There is nothing to press.");
}

void RandomPlayer::look(const std::vector<std::string>& texts) {
  if (texts == lastTexts) {
    // The count carries over from one `Play` to the next. The 151st look in a row at the same
    // texts gives up.
    if (++movesWithoutChange > kMostMovesWithoutChange) giveUp("No control leads on.");
    return;
  }
  movesWithoutChange = 0;
  lastTexts = texts;
  seenTexts.insert(texts.begin(), texts.end());
  // Reached only when the texts have changed, so an unchanged screen is not inspected again.
  if (!options.inspects) return;
  if (const nlohmann::json reply = app.Try("inspect"); !reply.at("ok").get<bool>()) giveUp(reply.at("error"));
}

const RandomPlayer::Control& RandomPlayer::choose(const std::vector<Control>& controls) {
  std::vector<double> weights;
  for (const Control& control : controls) {
    const bool isSeldom = control.path.ends_with("/Back") || control.MatchesAny(options.seldom);
    // After 15 moves without change the seldom controls get ordinary weights, since a way back may
    // be the only way on.
    if (isSeldom && movesWithoutChange < kMostMovesWithoutChange / 10) {
      weights.push_back(kSeldomWeight);
    } else if (control.MatchesAny(options.often)) {
      weights.push_back(kOftenWeight);
    } else {
      // The weight falls from 1 through 1/2, 1/3 and 1/4 to 0.2, where it stays from the fourth
      // press on. A control that was never pressed is thus 100 times as likely as a seldom one.
      weights.push_back(std::max(0.2, 1.0 / (1 + presses[control.path + control.text])));
    }
  }
  return controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random)];
}

void RandomPlayer::move(const std::vector<Control>& controls) {
  const Control& control = choose(controls);
  // Each chance applies to what the earlier ones left over: 1% Escape, about 3% drags, about 7.7%
  // scrolls, and presses for the remaining 88%. The order of the draws matters, as changing it
  // gives the same seed another run.
  if (chance(0.01) && !isAvoiding) {
    history.emplace_back("Escape");
    app.Key("Escape");
  } else if (chance(0.03)) {
    const Control& goal = anyOf(controls);
    history.push_back(fmt::format("drag {} to {}", control.path, goal.path));
    app.Drag(control.point, goal.point);
  } else if (chance(0.08)) {
    // Over whatever was pressed last, which is likely to be in the list.
    history.emplace_back("scroll");
    app.Wheel(chance(0.7) ? -5 : 5);
  } else {
    press(control);
  }
}

void RandomPlayer::press(const Control& control) {
  // The key must be built as in `choose`, or the count has no effect on the weights.
  ++presses[control.path + control.text];
  const std::string point = fmt::format("{} {}", control.point.x, control.point.y);
  history.push_back(fmt::format("press {} \"{}\"", control.path, control.text));
  app.Run("press", point);

  if (control.isField) {
    const char* entry = anyOf(kEntries);
    history.push_back(fmt::format("type \"{}\"", entry));
    // Clears the field first, so that the entry replaces the old text. The empty entry leaves the
    // field blank.
    app.Key("Ctrl+A");
    app.Key("Backspace");
    app.Type(entry);
  } else if (chance(0.05)) {
    history.emplace_back("and again at once");
    app.Run("press", point);
  }
}

void RandomPlayer::giveUp(const std::string& reason) {
  // `last` must not ask for more than the history holds, hence the minimum.
  const auto lastMoves = std::span(history).last(std::min(history.size(), kMovesReported));
  throw std::runtime_error(fmt::format("Seed {}: {}\nOn the screen: {}\nThe last moves:\n  {}", options.seed,
                                       reason, app.Texts(), fmt::join(lastMoves, "\n  ")));
}
