#pragma once

#include "runtime/vocabulary.h"

namespace companions {
class DataController;
}

namespace crypts {

class CryptsCampaignDataController;
class CryptsScoreDataController;

/// How every screen and flow of the companion reaches its controllers.
class CryptsDataController : public Component {
 public:
  const Ref<CryptsCampaignDataController>& CampaignDataController() const { return campaignDataController; }
  const Ref<companions::DataController>& SoloDataController() const { return soloDataController; }
  const Ref<CryptsScoreDataController>& ScoreDataController() const { return scoreDataController; }

  Ref<CryptsCampaignDataController> campaignDataController;
  Ref<companions::DataController> soloDataController;
  Ref<CryptsScoreDataController> scoreDataController;
};

/// The campaign of the scene's data holder, which must be there.
CryptsCampaignDataController& CampaignData();
/// The same, or none outside the companion's scene.
Ref<CryptsCampaignDataController> TryCampaignData();
/// The score log of the scene's data holder, which must be there.
CryptsScoreDataController& Scores();

}  // namespace crypts
