/*
 * Builds text keys and sprite names from the enums' described names, and reduces an expansion
 * level to one that can be played.
 */
#include "companions/zephyr/game/enums.h"

#include <algorithm>

#include "runtime/json/enum_table.h"

namespace zephyr {
namespace {

template <class Enum>
std::string NameOf(Enum value) {
  return runtime::EnumTableOf<Enum>().NameOf(static_cast<int>(value)).value_or("");
}

}  // namespace

std::string ToString(ZephyrExpansionLevel level) { return NameOf(level); }

ZephyrExpansionLevel PlayableLevel(ZephyrExpansionLevel level) {
  // 3 is in the list and stays; 9, both base games at once, becomes `Base`.
  return std::ranges::count(kPlayableLevels, level) > 0 ? level : ZephyrExpansionLevel::Base;
}

std::string NameKeyOf(ZephyrLeaders leader) { return "zephyr.leader." + NameOf(leader); }

std::string ArtOf(Symbol symbol) { return "InlineSprites/Zephyr" + NameOf(symbol); }

std::string NameKeyOf(Symbol symbol) { return "zephyr.symbol." + NameOf(symbol); }

}  // namespace zephyr
