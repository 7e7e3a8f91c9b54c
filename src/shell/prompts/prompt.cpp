/*
 * Holds the prompt code that needs type information or text splitting.
 */
#include "shell/prompts/prompt.h"

#include <ranges>
#include <string_view>

#include "runtime/core/type_info.h"
#include "runtime/core/unicode.h"

namespace hfi::core::ui::prompt::prompts {

std::string PromptBase::ToString() const { return runtime::TypeOf(*this).FullName(); }

// The cast accepts derived classes, so one kind of menu yields to another.
bool TopLevelMenuPrompt::YieldsTo(const IPrompt& otherPrompt) const {
  return dynamic_cast<const TopLevelMenuPrompt*>(&otherPrompt) != nullptr;
}

// Adds to what is there and keeps duplicates: {"Harvest, Tides", "Demo"} appends three flavours.
void SimpleFlavoredPrompt::AddFlavors(const Flavors& entries) {
  for (const std::string& entry : entries) {
    for (const auto piece : std::views::split(entry, ',')) {
      // "a, , b" holds no third flavour.
      const std::string_view flavor = runtime::unicode::Trim(std::string_view(piece.begin(), piece.end()));
      if (flavor.empty()) continue;
      instanceFlavors.emplace_back(flavor);
    }
  }
}

}  // namespace hfi::core::ui::prompt::prompts
