#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "online/catalog/catalog_gamebox_data.h"
#include "runtime/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  runtime::Log::SetPrinting(false);
  return 0;
}

// Whatever the catalog service answers, the shelf gets titles or none, and any titles can be sorted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  if (auto titles = ldg::catalog::ParseCatalog(reply)) {
    const std::size_t count = titles->size();
    if (ldg::catalog::SortedByName(std::move(*titles)).size() != count) std::abort();
  }
  return 0;
}
