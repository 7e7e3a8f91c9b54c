/*
 * Keeps the score list in one JSON file in the persistent data folder. Saving loads the whole
 * list, adds a game at the end and writes everything back. A missing or unreadable file counts as
 * an empty list, so the next save begins a new one.
 */
#include "companions/framework/scores/saved_games.h"

#include <fmt/format.h>

#include "companions/framework/data_controller.h"
#include "engine/app/hfi_application.h"
#include "engine/files/hfi_file_io.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/json/json.h"

namespace companions::scores {
namespace {

namespace File = hfi::core::fileio::HFIFileIO::File;
using namespace std::chrono;
using runtime::JsonDialect;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

// TicksOf and DateText both count from this day; moving it would shift the dates of games already
// saved.
constexpr sys_days kFirstDay = year(1) / January / 1;

std::string FilePath() {
  return hfi::core::Engine::HFI::HFIApplication::persistentDataPath() + SaveLoad::SAVE_NAME;
}

}  // namespace

// One day is 864,000,000,000 ticks, which is therefore the value for midnight on 2 January of year
// 1.
std::int64_t Game::TicksOf(runtime::DateTime moment) { return (floor<Ticks>(moment) - kFirstDay).count(); }

void Game::Describe(runtime::MemberList& members) {
  members.Add("players", players)
      .Add("win", win)
      .Add("date", date)
      .Add("score", score)
      .Add("difficulty", difficulty);
}

std::string Game::DateText() const {
  // Rounding down to whole days drops the time of day: a day and a half of ticks gives 01/02/0001.
  const year_month_day day = kFirstDay + floor<days>(Ticks(date));
  return fmt::format("{:02}/{:02}/{:04}", static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
}

std::string Game::ToString() const {
  return runtime::Format("players={0} difficulty={1} win={2} date={3} score={4}", players, difficulty, win,
                         date, score);
}

std::vector<Game> SaveLoad::Load() {
  const std::string path = FilePath();
  if (!File::Exists(path)) return {};
  // This wording stands when the read gives no list without throwing; a JsonError puts its own
  // message in its place.
  std::string problem = "it holds no list of games";
  try {
    if (auto games = runtime::ReadJson<std::vector<Game>>(File::ReadAllText(path), JsonDialect::Fields)) {
      return *std::move(games);
    }
  } catch (const runtime::JsonError& error) {
    problem = error.what();
  }
  // Kept aside, since the next score saved would write over the games that it still holds.
  const std::string copy = KeepUnreadableCopy(path);
  runtime::Log::Warning("The saved scores could not be read (" + problem + "), and were kept as " + copy);
  return {};
}

void SaveLoad::Save(Game game) {
  // Load catches only a JsonError, so other failures to read, copy or write the file reach the
  // caller.
  std::vector<Game> games = Load();
  games.push_back(std::move(game));
  File::WriteAllText(FilePath(), runtime::WriteJson(games, JsonDialect::Fields));
}

}  // namespace companions::scores
