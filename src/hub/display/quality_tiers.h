#pragma once

#include <string>
#include <vector>

#include "runtime/assets/material.h"
#include "runtime/vocabulary.h"

namespace ldg::quality {

/// Sorts the device into the low or the high tier by its graphics memory. It must wake before the components
/// that depend on the tier.
class LodgeAppAutoDetectQuality : public Component {
  void Awake() override;
};

/// Decides once, on waking, whether the device's tier meets a requirement. The quality level that the player
/// chooses plays no part.
class LodgeQualityDependentBehaviour : public Component {
 public:
  enum class QualityLevel { Low = 0, High = 1 };
  enum class QualityRequirementType { ExactMatch = 0, MatchOrHigher = 1, MatchOrLower = -1 };

  QualityLevel qualityRequirement = QualityLevel::Low;
  QualityRequirementType requirementType = QualityRequirementType::ExactMatch;
  /// Does nothing when the requirement is not met.
  bool ignoreFailure = false;
  /// Does nothing at all on a desktop.
  bool mobileOnly = true;

 protected:
  virtual void meetsQualityRequirement() = 0;
  virtual void failsQualityRequirement() = 0;

 private:
  void Awake() override;
  bool isMet() const;
};

class LodgeEnableForQuality : public LodgeQualityDependentBehaviour {
 public:
  /// As the names say when the requirement is met, and the other way round when it is not.
  std::vector<Ref<SceneObject>> enableObjects;
  std::vector<Ref<SceneObject>> disableObjects;

 private:
  void meetsQualityRequirement() override;
  void failsQualityRequirement() override;
};

/// For the bools of the animator on its object.
class LodgeAnimParamsForQuality : public LodgeQualityDependentBehaviour {
 public:
  std::vector<std::string> matchedParams;
  std::vector<std::string> unmatchedParams;

 private:
  void meetsQualityRequirement() override { setParams(matchedParams, unmatchedParams); }
  void failsQualityRequirement() override { setParams(unmatchedParams, matchedParams); }
  void setParams(const std::vector<std::string>& set, const std::vector<std::string>& cleared);
};

/// For the mesh renderer on its object.
class LodgeMeshRendererMaterialForQuality : public LodgeQualityDependentBehaviour {
 public:
  runtime::MaterialPtr replacementMaterial;

 private:
  void meetsQualityRequirement() override;
  void failsQualityRequirement() override {}
};

}  // namespace ldg::quality
