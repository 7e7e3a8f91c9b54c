/*
 * Compares two ways to read the same kind of JSON frame, a lobby's list of 2000 games: into a
 * typed message, and into a plain nlohmann tree. Each benchmark writes its frame once, before the
 * loop, and reads it afresh in each iteration. The tree serves as the yardstick for the typed
 * read.
 */
#include <benchmark/benchmark.h>

#include "serialization/json/json.h"
#include "serialization/json/reflection_type_initializer.h"
#include "serialization/messages/lobby.h"

namespace {

namespace JSON = Tessel::json::JSON;
using Networking::lobby::responses::LobbyGameList;

constexpr int kGames = 2000;

std::string LobbyListFrame() {
  LobbyGameList list;
  list.games.emplace(kGames);
  for (int number = 0; auto& game : *list.games) {
    game = {.gameID = GameID::New(),
            .creatorID = AccountID::New(),
            .maximumPlayerSessionCount = 4,
            .name = fmt::format("Table {}", ++number),
            .currentPlayerSessionCount = 2,
            .matchType = "Live",
            .options = StringMap{{"map", "fen"}, {"aiLevel", "2"}},
            .game = "Ldg"};
    // Set after the rest because the first player repeats the game's creatorID.
    game.playersInGame = {{game.creatorID, "Wren+0042", StringMap{{"colour", "red"}}},
                          {AccountID::New(), "Sorrel+1187", StringMap{{"colour", "blue"}}}};
  }
  return JSON::ToJSON(list);
}

// Should take at most twice as long as LobbyListTreeParse.
void LobbyListTypedRead(benchmark::State& state) {
  // The frame is written from a LobbyGameList but read as a NetworkMessageEvent, so the types are
  // set up first.
  hfi::core::data::ReflectionTypeInitializer::Initialize();
  const std::string frame = LobbyListFrame();
  for (auto _ : state) {
    const auto message = JSON::Deserialize<NetworkMessageEvent>(frame);
    // Leaves the loop at once, so that failed reads are not timed as quick ones.
    if (!message) return state.SkipWithError("The frame was not read");
    benchmark::DoNotOptimize(message.get());
  }
}
BENCHMARK(LobbyListTypedRead)->Unit(benchmark::kMillisecond);

void LobbyListTreeParse(benchmark::State& state) {
  const std::string frame = LobbyListFrame();
  for (auto _ : state) {
    auto tree = nlohmann::json::parse(frame);
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(LobbyListTreeParse)->Unit(benchmark::kMillisecond);

}  // namespace
