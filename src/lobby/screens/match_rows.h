#pragma once

#include "theme/kit.h"

namespace qiv::src::menus {
class RankedGameSelect;
}

namespace lobby {

/// Template builders. The first is for a lobby of one title, the other two for the hub's.
SceneObject& BuildMatchRow(SceneObject& parent);
SceneObject& BuildHubMatchRow(SceneObject& parent);
SceneObject& BuildHubContinueRow(SceneObject& parent);

/// The list of open matches with its empty marker and spinner, which takes the room left in `column`.
void AddOpenMatches(qiv::src::menus::RankedGameSelect& client, theme::Box column, SceneObject& rowTemplate);

/// A spinner in the middle of `box`, shown while the result's "Visible" is set.
runtime::Animator& AddLoadingSign(theme::Box box);

}  // namespace lobby
