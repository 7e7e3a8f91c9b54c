#include <cstdint>
#include <string_view>

#include "companions/barrow/model/barrow_model.h"
#include "companions/barrow/model/game_data.h"
#include "runtime/core/log.h"
#include "runtime/json/json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  return 0;
}

namespace {

/// A damaged file is refused with a JsonError, as the companion expects; one that is taken writes out and
/// reads back.
template <class Saved>
void ReadAndWrite(std::string_view text) {
  using runtime::JsonDialect;
  try {
    const auto saved = runtime::ReadJson<Saved>(text, JsonDialect::Fields);
    if (!saved) return;
    runtime::ReadJson<Saved>(runtime::WriteJson(*saved, JsonDialect::Fields, runtime::JsonLayout::Pretty),
                             JsonDialect::Fields);
  } catch (const runtime::JsonError&) {
  }
}

}  // namespace

// Both of the companion's files: the campaigns, and the game in progress.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadAndWrite<barrow::BarrowModel>(text);
  ReadAndWrite<barrow::GameData>(text);
  return 0;
}
