#include <cstdint>
#include <string_view>

#include "companions/zephyr/game/zephyr_model.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/json/json.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  return 0;
}

// A damaged save file is refused with a JsonError or a FormatException, as the companion expects; one that
// is taken writes out and reads back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using runtime::JsonDialect;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto model = runtime::ReadJson<zephyr::ZephyrModel>(text, JsonDialect::Fields);
    if (!model) return 0;
    model->Validate();
    const std::string written = runtime::WriteJson(*model, JsonDialect::Fields, runtime::JsonLayout::Pretty);
    runtime::ReadJson<zephyr::ZephyrModel>(written, JsonDialect::Fields)->Validate();
  } catch (const runtime::JsonError&) {
  } catch (const runtime::FormatException&) {
  }
  return 0;
}
