#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/files/config_file.h"

// Any text reads as game.cfg, and every key that it holds is found again with the value that it was read
// with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ConfigFile config = ConfigFile::FromFileContents(text);
  for (const auto& [key, value] : config) {
    if (config.Get(key) != value) std::abort();
  }
  return 0;
}
