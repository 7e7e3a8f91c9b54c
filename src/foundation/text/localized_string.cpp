/*
 * Recomputes a text lazily: reset only forgets the cached revision, and refresh, called by
 * DisplayText and Version, localizes again once L's revision differs from the cached one.
 */
#include "foundation/text/localized_string.h"

namespace Tessel::utils::localization {

void LocalizedString::Set(std::string_view newKey) {
  if (newKey == key) return;
  reset(newKey, {});
}

const std::string& LocalizedString::DisplayText() const {
  refresh();
  return displayText;
}

std::uint64_t LocalizedString::Version() const {
  // Has to come first, or the version would miss a language change that nobody has read yet.
  refresh();
  return VersionedModel::Version();
}

void LocalizedString::reset(std::string_view newKey, std::vector<Argument> newArguments) {
  key = newKey;
  arguments = std::move(newArguments);
  cachedDisplay.reset();
}

void LocalizedString::refresh() const {
  const L::Revision revision = L::CurrentRevision();
  if (cachedDisplay == revision) return;
  cachedDisplay = revision;

  std::vector<runtime::FormatArgument> values;
  values.reserve(arguments.size());
  for (const Argument& argument : arguments) {
    values.push_back(argument());
  }
  std::string text = L::Localizer()->Localize(key, values);
  // An equal text leaves the version alone, though the new revision is already noted.
  if (text == displayText) return;
  displayText = std::move(text);
  markDirty();
}

}  // namespace Tessel::utils::localization
