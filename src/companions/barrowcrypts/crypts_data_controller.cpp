/*
 * Looks up the scene's data holder anew on each call and hands out its campaign or score
 * controller: the two reference-returning functions throw without a holder, while TryCampaignData
 * gives null.
 */
#include "companions/barrowcrypts/crypts_data_controller.h"

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/framework/vocabulary.h"

namespace crypts {

CryptsCampaignDataController& CampaignData() {
  return *Finder::FindOrThrow<CryptsDataController>().CampaignDataController();
}

Ref<CryptsCampaignDataController> TryCampaignData() {
  const Ref<CryptsDataController> holder = Finder::TryFind<CryptsDataController>();
  return holder ? holder->CampaignDataController() : nullptr;
}

CryptsScoreDataController& Scores() {
  return *Finder::FindOrThrow<CryptsDataController>().ScoreDataController();
}

}  // namespace crypts
