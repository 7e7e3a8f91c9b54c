#pragma once

#include <optional>

#include "companions/framework/screens/kit.h"
#include "runtime/animation/animator_controller.h"
#include "runtime/animation/clips.h"

namespace barrow {

class BoardView;

// The barrow and the ship stand in the middle and reach down nearly to the foot; the sky gives way first.
inline const companions::Look kBarrowLook{"barrow", theme::kBarrow, {0.5F, 0.45F}};
inline const companions::Look kAdriftLook{"barrowadrift", theme::kBarrowAdrift, {0.5F, 0.45F}};

/// The component of a template that is not a view, such as a row.
template <class T>
Ref<T> TemplateComponent(runtime::TreeBuilder* build) {
  return runtime::TemplateOf(build).GetComponent<T>();
}

/// Whether a step shows the home button in the top left corner.
enum class HomeButton { Shown, Hidden };

/// The column of a step of a game, below the home button where the step shows it.
theme::Box StepColumn(SceneObject& parent, std::string name, HomeButton homeButton = HomeButton::Shown);

/// A card of rules over a step, as tall as its text and in the middle of a veil that keeps the step behind it
/// out of reach. The veil is what comes and goes; the text goes into `text`, and the card's button after it.
struct RulesCard {
  theme::Box veil;
  theme::Box card;
  theme::Box text;
};
RulesCard AddRulesCard(theme::Box holder, std::string name, const theme::Words& title);

/// How long a panel takes to come in and to go.
struct Pace {
  float in = theme::kShowSeconds;
  float out = theme::kHideSeconds;
};

/// Starts out of sight, comes in on the trigger `in` and goes on `out`. A trigger for the state it is in does
/// nothing. While it is in, what it `covers` is put away, so that nothing can be pressed behind it.
runtime::AnimatorLayer InAndOut(runtime::clips::Subject panel, const char* in, const char* out,
                                Pace pace = {}, std::optional<runtime::clips::Subject> covers = {});
/// The panel fades in, and can be pressed as soon as it starts to.
runtime::Clip ComeIn(runtime::clips::Subject panel, float seconds);
/// The panel can no longer be pressed, and fades out.
runtime::Clip GoOut(runtime::clips::Subject panel, float seconds);

/// A campaign chapter's board, in the first column of `panes`. It takes the width that its shape asks at the
/// row's height, and leaves the rest, but at least `besideWidth`, to the columns after it.
BoardView& BuildCampaignBoard(theme::Box panes, float besideWidth);
/// The player's piece, below the text of a set-up step.
SceneObject& BuildMeepleSubView(SceneObject& parent);
SceneObject& BuildLargePlayerPiece(SceneObject& parent);

}  // namespace barrow
