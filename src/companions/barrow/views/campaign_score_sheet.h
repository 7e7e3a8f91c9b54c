#pragma once

#include <string>
#include <vector>

#include "companions/barrow/model/solo_campaign.h"
#include "companions/barrow/views/score_sheet.h"

namespace barrow {

class BaseScoringCriteria;

/// The one column of a chapter's score sheet. Its cells after the name and the status come from the
/// chapter's scoring criteria, in their order, and what is entered goes into the encounter.
class CampaignPlayerScoreEntryView : public BasePlayerScoreEntryView {
 public:
  static constexpr const char* kWizardShown = "scoringWizard";

  void Init(CampaignPtr c, CampaignEncounterPtr encounter, bool ro);
  void refresh() override;

  bool DataIsValid() const override;
  std::string GetValidationError() const override;
  PlayerStatus GetStatus() const override { return data->status; }
  void SetStatus(PlayerStatus status) override;
  bool HasLost() const override { return data->HasLost(); }
  PlayerPtr GetPlayer() const override { return campaign->player; }
  /// The campaign's player is fixed.
  void SetPlayer(PlayerPtr player) override;
  const PlayerPieceData* GetPlayerPiece() const override;
  std::vector<std::string> GetArtifacts() const override { return data->artifactsRecovered; }
  void SetArtifacts(std::vector<std::string> keys) override;
  std::vector<std::string> GetDisabledArtifacts() const override { return disabledArtifacts; }
  int GetValueFor(PlayerValues key) const override { return data->GetValueFor(key); }
  void SetValueFor(PlayerValues key, int value) override;
  CampaignEncounterPtr GetEncounter() const override { return data; }

  CampaignEncounterPtr data;
  CampaignPtr campaign;
  Ref<SceneObject> cellContainer;
  Ref<NumericCell> numericCellTemplate;
  Ref<ArtifactCell> artifactCellTemplate;
  /// Shows the rating so far, after the cells of the criteria.
  Ref<NumericCell> ratingCell;
  std::vector<std::string> disabledArtifacts;

 protected:
  bool HasData() const override { return data != nullptr; }

 private:
  void addCellFor(const BaseScoringCriteria& criterion);
  /// The one artifact that a chapter with a single one to claim counts as claimed.
  void claimOnlyArtifact();

  std::string onlyArtifact;
};

/// The score sheet at the end of a won chapter.
class CampaignScoreEntryView : public BaseScoreEntryView {
 public:
  void Init(CampaignPtr c, CampaignEncounterPtr gd, bool ro);
  bool DataIsValid() const override;
  std::optional<std::string> getTweet() const override;
  std::optional<std::string> getTweetUrl() const override;

  CampaignPtr campaign;
  CampaignEncounterPtr gameData;
  Ref<CampaignPlayerScoreEntryView> rowTemplate;
  Ref<CampaignPlayerScoreEntryView> row;
  Ref<runtime::Label> chapterLabel;
};

}  // namespace barrow
