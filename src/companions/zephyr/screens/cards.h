#pragma once

#include "companions/framework/screens/kit.h"
#include "companions/zephyr/deck/card_definitions.h"
#include "theme/kit.h"

namespace zephyr {

inline constexpr Vector2 kCardSize{290, 410};
inline constexpr float kCardCorner = 18;

/// The inactive template of a card, made on first use.
SceneObject& CardTemplate(const MorrowDeckDefinition::Card& card);

/// Fills its parent.
theme::Box AddCardBack(theme::Box parent);

using companions::AddSpot;

}  // namespace zephyr
