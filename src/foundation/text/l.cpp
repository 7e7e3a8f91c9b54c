#include "foundation/text/l.h"

#include <algorithm>
#include <ranges>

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
  // Two or more words of at least two letters, digits or underscores, joined by dots, the first starting
  // with a letter. Checked by hand: a regular expression matcher goes one call deeper for each character,
  // and these texts come from the services, of any length.
  const auto isLetter = [](char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  };
  const auto isWordCharacter = [&](char character) {
    return isLetter(character) || (character >= '0' && character <= '9') || character == '_';
  };
  if (text.empty() || !isLetter(text.front())) return false;
  std::size_t words = 0;
  for (const auto word : std::views::split(text, '.')) {
    if (std::ranges::distance(word) < 2 || !std::ranges::all_of(word, isWordCharacter)) return false;
    ++words;
  }
  return words >= 2;
}

}  // namespace Tessel::utils::localization
