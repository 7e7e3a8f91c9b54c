/*
 * Gives the tests of rules and saves a running data manager and short ways to seat players, script
 * random draws and look into save files. The current manager is in data, and Reopen replaces it,
 * so objects taken from the old one have to be fetched again.
 */
#pragma once

#include <deque>

#include "companions/barrow/data_manager.h"
#include "runtime/core/random.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/json/json.h"
#include "support/runtime_test.h"
#include "theme/screen_registry.h"

namespace barrow {

/// A data manager over the shipped content, without any screen.
class ModelTest : public RuntimeTest {
 protected:
  using Json = runtime::JsonValue;

  ModelTest() {
    // Texts and seed come before the first manager, so that whatever it reads or draws on opening
    // is the same in each test.
    theme::Screens::UseEnglishTexts();
    runtime::Random::Seed(1);
    Reopen();
  }

  /// As leaving the scene and entering it again does.
  void Reopen(const Edition& edition = kBarrowEdition) {
    if (data) {
      // The old manager goes first, since closing it may write changes that the new one has to
      // read.
      DestroyImmediate(data->sceneObject());
    }
    data = Spawn<BarrowDataManager>(edition);
    RunFrames();
  }

  /// The real draws from now on; 0 once they are used up. Whole numbers are always the lowest.
  static void ScriptDraws(std::deque<float> values) {
    struct Script : runtime::RandomSource {
      int Range(int min, int /*max*/) override { return min; }
      float Value() override {
        const float value = values.empty() ? 0 : values.front();
        // Keeps one element to pop when the list has run out, as pop_front on an empty deque is
        // undefined.
        values.resize(std::max<std::size_t>(values.size(), 1));
        values.pop_front();
        return value;
      }
      std::deque<float> values;
    };
    auto script = std::make_unique<Script>();
    script->values = std::move(values);
    runtime::Random::SetSource(std::move(script));
  }

  static Json ReadSave(const std::filesystem::path& file) {
    return runtime::ParseJson(runtime::ReadFile(file));
  }

  // The change must take the JSON by reference. A manager that is already open does not notice the
  // edit until Reopen.
  template <class Change>
  static void EditSave(const std::filesystem::path& file, Change change) {
    Json saved = ReadSave(file);
    change(saved);
    runtime::ReplaceFile(file, saved.dump());
  }

  // Adds the player in memory; the file follows with the next frame or when the manager closes.
  PlayerPtr AddPlayer(const std::string& name) {
    PlayerPtr player = PlayerData::Named(name);
    data->addPlayer(player);
    return player;
  }

  GameData& Seat(const std::vector<PlayerPtr>& players) {
    std::vector<PlayerInitData> seats;
    for (const PlayerPtr& player : players) {
      // The number of seats so far picks the piece: the first player gets piece 0, the second
      // piece 1.
      seats.push_back({true, &data->Content().pieces[seats.size()], player});
    }
    data->startNewGame(seats);
    return *data->gameInProgress;
  }

  Ref<BarrowDataManager> data;
};

}  // namespace barrow
