#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

#include "companions/framework/vocabulary.h"
#include "companions/tamarind/scores/score_data_controller.h"
#include "companions/tamarind/tamarind.h"
#include "shell/prompts/prompt_animation.h"

namespace tamarind {

class TMDCompanionsSection : public CompanionsSection {
 public:
  std::string SceneName() const override { return kSceneName; }
  Flavors SectionFlavors() const override { return {"Tamarind"}; }
};

/// A chapter's backdrop: its template, and the instance on show.
struct ChapterBackground {
  int chapter = 0;
  Ref<SceneObject> background;
};

/// Shows one animated backdrop per campaign chapter behind the campaign's screens.
class TMDBackgroundInstantiator : public Component {
 public:
  /// Nothing when one is shown already, or the live chapter has none.
  Routine Spawn();
  Routine Despawn();

  std::vector<ChapterBackground> chapterBackgrounds;

 private:
  Ref<SceneObject> spawnedBackground;
};

/// On a backdrop's template, the animation of a prompt: it opens and closes the backdrop through the flag
/// "Open" of its animator.
class TMDBackgroundAnims : public hfi::core::ui::prompt::behaviours::PromptAnims {
 public:
  static constexpr float kSeconds = 0.4F;

  Routine AnimateOpen() override;
  Routine AnimateClose() override;

  Ref<runtime::Animator> animator;
};

/// Starts the landing, and leads its choices to their flows.
class TMDScreenController : public ScreenController {
 public:
  /// A landing asked for while another is being set up follows it.
  void GotoGameLanding();
  Routine SpawnChapterBackground();
  Routine DespawnChapterBackground();

  bool LandingInProgress() const { return landingInProgress; }

  Ref<TMDBackgroundInstantiator> backgroundInstantiator;
  /// The board screen while it is shown, which the menu answers.
  Ref<class TMDGameplayPromptBehaviour> board;

 private:
  Routine startUp() override;
  Routine gotoGameLanding();
  Routine delayLanding();

  bool landingInProgress = false;
};

enum class MillbrookEntityType { Bandit = 0, Bullet = 1, Cow = 2 };
BOOST_DESCRIBE_ENUM(MillbrookEntityType, Bandit, Bullet, Cow)

/// Marks what a town piece of the board stands for.
class TMDMillbrookEntity : public Component {
 public:
  MillbrookEntityType EntityType() const { return entityType; }

  MillbrookEntityType entityType = MillbrookEntityType::Bandit;
};

/// A category, and whether it is edited rather than entered.
using ScoringCategoryEvent = Event<TMDScoringCategories, bool>;

/// The button of one category on the score sheet.
class TMDScoringCategoryButton : public Component {
 public:
  void Event_OnClick() { onClickEvents.Invoke(scoringCategory, isEditMode); }

  TMDScoringCategories scoringCategory = TMDScoringCategories::EndOfYear4;
  bool isEditMode = false;
  ScoringCategoryEvent onClickEvents;
};

/// The scene's screen controller.
inline TMDScreenController& Screen() { return Finder::FindOrThrow<TMDScreenController>(); }

}  // namespace tamarind
