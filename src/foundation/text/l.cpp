#include "foundation/text/l.h"

#include <regex>

#include "foundation/text/localization_lookup.h"
#include "runtime/core/statics.h"

namespace Tessel::utils::localization {
namespace {

struct CurrentLocalizer {
  std::shared_ptr<ILocalizer> localizer;
  std::uint64_t replacements = 0;
};

}  // namespace

const std::shared_ptr<ILocalizer>& L::Localizer() {
  auto& localizer = runtime::Static<CurrentLocalizer>().localizer;
  if (!localizer) {
    localizer = std::make_shared<LocalizationLookup>();
  }
  return localizer;
}

void L::SetLocalizer(std::shared_ptr<ILocalizer> localizer) {
  auto& current = runtime::Static<CurrentLocalizer>();
  current.localizer = std::move(localizer);
  ++current.replacements;
}

L::Revision L::CurrentRevision() {
  return {runtime::Static<CurrentLocalizer>().replacements, Localizer()->Version()};
}

bool L::Has(std::string_view key) { return !key.empty() && Localizer()->Has(key); }

bool L::LooksLikeKey(std::string_view text) {
  static const std::regex kKey(R"([A-Za-z]\w+(\.\w\w+)+)");
  return std::regex_match(text.begin(), text.end(), kKey);
}

}  // namespace Tessel::utils::localization
