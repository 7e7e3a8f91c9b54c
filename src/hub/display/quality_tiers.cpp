/*
 * Adapts objects to the device's tier. The detector derives a low-end flag from graphics memory
 * and puts it into the preferences; each dependent component reads it on waking and calls its hook
 * for a met or a failed requirement. The derived classes only supply those hooks. The flag is not
 * read again, so setting it later leaves components that are already awake as they were.
 */
#include "hub/display/quality_tiers.h"

#include "engine/app/hfi_application.h"
#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/device/application.h"
#include "runtime/render/renderer.h"
#include "storage/settings/lodge_prefs.h"

namespace ldg::quality {

namespace {

namespace HFIApplication = hfi::core::Engine::HFI::HFIApplication;

constexpr int kMostLowEndMegabytes = 512;

}  // namespace

void LodgeAppAutoDetectQuality::Awake() {
  // Exactly 512 megabytes still counts as low end.
  LodgePrefs().RenderDeviceLowEnd.SetWithoutSave(runtime::Application::System().graphics.memoryMegabytes <=
                                                 kMostLowEndMegabytes);
}

void LodgeQualityDependentBehaviour::Awake() {
  // The editor is let through even for `mobileOnly`. Leaving here runs neither hook, not even the
  // one for failure.
  if (mobileOnly && !HFIApplication::isMobilePlatform() && !HFIApplication::isEditor()) return;
  if (isMet()) {
    meetsQualityRequirement();
  } else if (!ignoreFailure) {
    failsQualityRequirement();
  }
}

bool LodgeQualityDependentBehaviour::isMet() const {
  const QualityLevel level = LodgePrefs().RenderDeviceLowEnd.Get() ? QualityLevel::Low : QualityLevel::High;
  // The comparisons rely on Low being less than High. Low with MatchOrHigher, or High with
  // MatchOrLower, is met on both tiers.
  switch (requirementType) {
    case QualityRequirementType::ExactMatch:
      return level == qualityRequirement;
    case QualityRequirementType::MatchOrHigher:
      return level >= qualityRequirement;
    case QualityRequirementType::MatchOrLower:
      return level <= qualityRequirement;
  }
  return false;
}

void LodgeEnableForQuality::meetsQualityRequirement() {
  SceneObjectUtil::SetAllActive(enableObjects, true);
  SceneObjectUtil::SetAllActive(disableObjects, false);
}

// Deactivation comes last here as in the other hook, so an object in both lists ends up inactive
// either way.
void LodgeEnableForQuality::failsQualityRequirement() {
  SceneObjectUtil::SetAllActive(disableObjects, true);
  SceneObjectUtil::SetAllActive(enableObjects, false);
}

// Clearing runs second, so a name in both lists ends up false.
void LodgeAnimParamsForQuality::setParams(const std::vector<std::string>& set,
                                          const std::vector<std::string>& cleared) {
  const Ref<runtime::Animator> animator = GetComponent<runtime::Animator>();
  for (const std::string& name : set) {
    animator->SetBool(name, true);
  }
  for (const std::string& name : cleared) {
    animator->SetBool(name, false);
  }
}

void LodgeMeshRendererMaterialForQuality::meetsQualityRequirement() {
  GetComponent<runtime::MeshRenderer>()->SetMaterial(replacementMaterial);
}

}  // namespace ldg::quality
