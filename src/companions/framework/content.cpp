/*
 * Checks content at a named place in a file, and throws a JsonError with that place when a rule is
 * broken. At returns a new check and leaves its own unchanged, so one parent can serve many
 * children.
 */
#include "companions/framework/content.h"

#include "foundation/text/l.h"
#include "runtime/assets/resources.h"

namespace companions {

ContentCheck ContentCheck::At(std::string_view member) const {
  // Inside "cards[3]" the member "name" gives "cards[3].name"; at the top of the file it is just
  // "name".
  return ContentCheck(file, entry.empty() ? std::string(member) : fmt::format("{}.{}", entry, member));
}

ContentCheck ContentCheck::At(std::string_view list, std::size_t index) const {
  return At(fmt::format("{}[{}]", list, index));
}

void ContentCheck::Fail(std::string_view reason) const {
  throw runtime::JsonError(std::string(reason), entry.empty() ? file : file + ": " + entry);
}

void ContentCheck::Require(bool holds, std::string_view reason) const {
  if (!holds) Fail(reason);
}

void ContentCheck::RequireBetween(int value, int least, int most) const {
  if (value < least || value > most) Fail(fmt::format("{} is not between {} and {}.", value, least, most));
}

void ContentCheck::RequireText(std::string_view key) const {
  if (!L::Has(key)) Fail(fmt::format("There is no text \"{}\".", key));
}

void ContentCheck::RequireArt(std::string_view path) const {
  if (!runtime::Resources::FindSprite(path)) Fail(fmt::format("There is no picture \"{}\".", path));
}

std::string detail::ReadCompanionFile(const std::string& file) {
  std::optional<std::string> text = runtime::Resources::LoadText("companions/" + file);
  // Fail throws, so the text is dereferenced only when there is one.
  if (!text) ContentCheck(file).Fail("The file is missing.");
  return std::move(*text);
}

}  // namespace companions
