#pragma once

#include "companions/framework/vocabulary.h"

namespace tamarind {

class TMDCampaignDataController;
class TMDScoreDataController;

/// Where the companion's parts find its campaign and its score log.
class TMDDataController : public Component {
 public:
  const Ref<TMDCampaignDataController>& CampaignDataController() const { return campaignDataController; }
  const Ref<TMDScoreDataController>& ScoreDataController() const { return scoreDataController; }

  Ref<TMDCampaignDataController> campaignDataController;
  Ref<TMDScoreDataController> scoreDataController;
};

/// The campaign of the scene's data holder.
TMDCampaignDataController& Campaign();
/// The score log of the scene's data holder.
TMDScoreDataController& Scores();

}  // namespace tamarind
