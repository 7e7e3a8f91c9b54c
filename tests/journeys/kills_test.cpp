#include <gmock/gmock.h>
#include <sqlite3.h>

#include <array>
#include <iostream>
#include <random>

#include "runtime/assets/image_codec.h"
#include "runtime/device/files.h"
#include "support/journey.h"
#include "support/random_player.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kBoxes =
    std::to_array<const char*>({"zephyr", "barrow", "barrowadrift", "barrowcrypts", "tmd"});
constexpr const char* kShelf = "MyApps/zephyr";
/// From the start of the app, so that starting, the settings and a companion's first screens all get their
/// share of the kills.
constexpr auto kLatestKill = 9000ms;

/// Opened for writing, as the app opens it, so that a journal left by a kill is rolled back first.
bool PassesIntegrityCheck(const fs::path& database) {
  sqlite3* connection = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    const auto keepLastRow = [](void* into, int, char** values, char**) {
      *static_cast<std::string*>(into) = values[0] ? values[0] : "";
      return 0;
    };
    sqlite3_exec(connection, "PRAGMA integrity_check", keepLastRow, &verdict, nullptr);
  }
  sqlite3_close(connection);
  return verdict == "ok";
}

bool IsJson(const fs::path& file) {
  return file.extension() == ".json" || file.filename() == "_GameMetaData" ||
         file.filename() == "savedGames.gd";
}

/// What is not whole in a data folder, a line for each file. Replacements are prepared in a hidden folder,
/// and what a kill leaves there is cleared out later; a file set aside as damaged counts as damage.
std::vector<std::string> Damage(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return {};
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
       ++entry) {
    if (entry->is_directory() && entry->path().filename() == ".staging") {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file()) {
      files.push_back(entry->path());
    }
  }

  std::vector<std::string> damage;
  for (const fs::path& path : files) {
    // A database's journal is gone once the database has been checked.
    const std::optional<std::string> contents = runtime::TryReadFile(path);
    if (!contents) continue;
    const std::string name = path.filename().string();
    const std::string shown = fs::relative(path, folder).string();
    if (name.starts_with('.') && name != ".app-folder") {
      damage.push_back(shown + ": a half-made replacement left beside the file");
    } else if (path.extension() == ".bad") {
      damage.push_back(shown + ": a save was found damaged and set aside");
    } else if (path.extension() == ".db" && !PassesIntegrityCheck(path)) {
      damage.push_back(shown + ": fails the integrity check");
    } else if (IsJson(path) &&
               nlohmann::json::parse(*contents, nullptr, /*allow_exceptions=*/false).is_discarded()) {
      damage.push_back(shown + ": is no JSON (" + std::to_string(contents->size()) + " bytes)");
    } else if (path.parent_path().filename() == "Images" && !runtime::DecodeImage(*contents)) {
      damage.push_back(shown + ": is no picture");
    }
  }
  return damage;
}

/// Goes at random from the shelf into the settings and the companions, and plays there. A command to an app
/// that has been killed throws, and so does a player who finds no way on.
[[noreturn]] void Wander(DriveClient& app, std::mt19937& random) {
  for (;;) {
    if (!app.Scene().starts_with("Shelf")) {
      RandomPlayer(app,
                   {.seed = static_cast<unsigned>(random()), .often = {"Continue", "Next", "Play", "Save"}})
          .Play(std::uniform_int_distribution(5, 60)(random));
    } else if (random() % 3 == 0) {
      app.Click("Row/Options");
      RandomPlayer(app, {.seed = static_cast<unsigned>(random()), .avoid = {"Feedback", "Account", "Games"}})
          .Play(std::uniform_int_distribution(2, 12)(random));
      app.Key("Escape");
    } else {
      app.Click(std::string("MyApps/") + kBoxes[random() % kBoxes.size()]);
      app.Click("Open");
      app.Advance(1);
    }
  }
}

using Kills = Journey;

/// Kills the app again and again at a random moment while it starts, changes settings or runs a companion,
/// in one data folder. After each kill every file must be whole, and each start must reach the shelf.
TEST_F(Kills, AtRandomMomentsLeaveEveryFileWholeAndTheAppStarts) {
  const unsigned kills = FromEnvironment("LODGE_KILLS", 4);
  std::mt19937 random(FromEnvironment("LODGE_KILL_SEED", 1));
  unsigned starts = 0;
  unsigned startsWithErrors = 0;

  for (unsigned kill = 1; kill <= kills; ++kill) {
    const auto delay = std::chrono::milliseconds(random() % kLatestKill.count());
    SCOPED_TRACE(testing::Message() << "kill " << kill << ", " << delay.count() << " ms after the start");
    // The texts' database is written at the first start only; now and then this is one.
    if (kill % 10 == 1) fs::remove(installation.DataFolder() / "LocalizationDB.db");
    {
      DriveClient app = Launch({"--seed", std::to_string(random())});
      app.AllowError("");
      const auto killed = std::chrono::steady_clock::now() + delay;
      app.KillAfter(delay);
      try {
        app.Wait(kShelf);
        ++starts;
        startsWithErrors += app.Errors().empty() ? 0 : 1;
        for (const std::string& error : app.Errors())
          std::cout << "Logged while starting: " << error << '\n';
      } catch (const std::exception& error) {
        if (std::chrono::steady_clock::now() < killed) ADD_FAILURE() << "No shelf: " << error.what();
      }
      while (std::chrono::steady_clock::now() < killed) {
        try {
          Wander(app, random);
        } catch (const std::exception&) {
          // Killed, or the player found no way on and starts again from where it is.
        }
      }
      app.Kill();
    }
    EXPECT_THAT(Damage(installation.DataFolder()), testing::IsEmpty());
  }

  DriveClient app = Launch();
  app.AllowError("");
  app.Wait(kShelf);
  app.Quit();
  std::cout << kills << " kills; " << starts << " starts before them reached the shelf, and "
            << startsWithErrors << " of those logged an error\n";
}

}  // namespace
