#include "foundation/text/l.h"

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

}  // namespace Tessel::utils::localization
