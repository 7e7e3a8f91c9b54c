#include "runtime/json/enum_table.h"

#include <algorithm>

namespace runtime {

std::optional<std::int64_t> EnumTable::Find(std::string_view name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->number);
}

std::optional<std::int64_t> EnumTable::Parse(std::string_view text) const {
  if (!isFlags) return Find(text);

  std::int64_t flags = 0;
  while (true) {
    const std::size_t comma = text.find(',');
    const auto flag = Find(text.substr(0, comma));
    if (!flag) return std::nullopt;
    flags |= *flag;
    if (comma == text.npos) return flags;
    text.remove_prefix(std::min(text.find_first_not_of(' ', comma + 1), text.size()));
  }
}

std::optional<std::string> EnumTable::NameOf(std::int64_t number) const {
  if (const auto entry = std::ranges::find(entries, number, &Entry::number); entry != entries.end()) {
    return std::string(entry->name);
  }
  if (!isFlags || number == 0) return std::nullopt;

  std::string names;
  for (const Entry& entry : entries) {
    if (entry.number != 0 && (number & entry.number) == entry.number) {
      names += names.empty() ? "" : ", ";
      names += entry.name;
      number &= ~entry.number;
    }
  }
  return number == 0 ? std::optional(names) : std::nullopt;
}

}  // namespace runtime
