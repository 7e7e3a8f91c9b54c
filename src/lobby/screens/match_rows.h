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

/// The marker that stands in an empty list of open matches, and its line that says that there are none.
struct NoMatchesNotice {
  theme::Box marker;
  Ref<SceneObject> text;
};

/// The list of open matches with its empty marker and spinner, which takes the room left in `column`.
NoMatchesNotice AddOpenMatches(qiv::src::menus::RankedGameSelect& client, theme::Box column,
                               SceneObject& rowTemplate);

/// A spinner in the middle of `box`, shown while the result's "Visible" is set.
runtime::Animator& AddLoadingSign(theme::Box box);

}  // namespace lobby
