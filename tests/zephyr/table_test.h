/*
 * Opens the Zephyr scene for a test and gives access to its controllers and its save file. The
 * accessors search on each call, so they follow the scene that is open at the time.
 */
#pragma once

#include "companions/zephyr/deck/morrow_deck.h"
#include "companions/zephyr/game/zephyr_data_controller.h"
#include "companions/zephyr/game/zephyr_screen_controller.h"
#include "companions/zephyr/zephyr.h"
#include "support/companion_test.h"

/// Zephyr's scene without its first screens, so that a test sets a game up by itself.
class TableTest : public CompanionTest {
 protected:
  TableTest() { Enter(); }

  // The data can only be set after Open, since the controller is found in the scene that Open
  // builds.
  void Enter(zephyr::ZephyrExpansionLevel level = zephyr::ZephyrExpansionLevel::Base) {
    Open(zephyr::kSceneName, [](SceneObject& scene) {
      zephyr::BuildScene(scene);
      Screen().SetEnabled(false);
    });
    Data().ExpansionLevel = level;
    Data().playerCount = 1;
  }

  static zephyr::ZephyrDataController& Data() { return Finder::Find<zephyr::ZephyrDataController>(); }
  static zephyr::ZephyrScreenController& Screen() { return Finder::Find<zephyr::ZephyrScreenController>(); }
  static zephyr::MorrowDeck& Deck() { return Finder::Find<zephyr::MorrowDeck>(); }

  static std::filesystem::path SaveFile() { return DataFile("savedgames/zephyr.json"); }
  // Parsed from disk on each call, so it shows the latest save and not the controller's state.
  static runtime::JsonValue Saved() { return runtime::ParseJson(runtime::ReadFile(SaveFile())); }
};
