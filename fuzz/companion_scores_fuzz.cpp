/*
 * Runs arbitrary bytes through the companions' saved-games reader by way of a real file in the
 * scratch folder. It aborts if reading altered the file, or if the list that came out saves as
 * different text after a round trip through JSON.
 */
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "companions/framework/scores/saved_games.h"
#include "engine/app/hfi_application.h"
#include "runtime/core/log.h"
#include "runtime/device/test_device.h"
#include "runtime/json/json.h"
#include "save_checks.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  runtime::Device::Install(std::make_shared<runtime::TestDevice>(ScratchFolder()));
  return 0;
}

// The companions' list of scored games, as its screen reads and shows it. Whatever it holds shows, and what
// it gives saves as it was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace SaveLoad = companions::scores::SaveLoad;
  using runtime::JsonDialect;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path path =
      hfi::core::Engine::HFI::HFIApplication::persistentDataPath() + SaveLoad::SAVE_NAME;
  PutFile(path, bytes);

  const auto games = SaveLoad::Load();
  RequireUntouched(path, bytes);
  // The texts are thrown away; what matters is that making them neither crashes nor throws for
  // whatever values were read.
  for (const companions::scores::Game& game : games) {
    game.DateText();
    game.ToString();
  }
  // A copy that the reload can overwrite, so that the second save writes what was read back.
  std::vector<companions::scores::Game> held = games;
  RequireStableSave([&] { return runtime::WriteJson(held, JsonDialect::Fields); },
                    [&](const std::string& text) {
                      // Text that reads as nothing becomes an empty list, so losing a non-empty
                      // list shows up as a different second save.
                      held =
                          runtime::ReadJson<std::vector<companions::scores::Game>>(text, JsonDialect::Fields)
                              .value_or(std::vector<companions::scores::Game>());
                    });
  return 0;
}
