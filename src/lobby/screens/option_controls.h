#pragma once

#include "lobby/options/option_renderers.h"

namespace lobby {

/// The templates of the controls for a match's options. Each takes the width of its column.
ldg::ui::match::MatchConfigToggleRenderer& ToggleTemplate();
ldg::ui::match::MatchConfigStringChoiceRenderer& ChoiceTemplate();
/// For a value with eight options.
ldg::ui::match::MatchConfigMultiStringChoiceRenderer& MultiChoiceTemplate();

}  // namespace lobby
