#pragma once

#include <map>
#include <string>
#include <vector>

#include "companions/barrow/model/campaign_encounter.h"
#include "companions/barrow/views/campaign_steps.h"

namespace runtime {
class Animator;
class Button;
class Label;
class RectTransform;
}  // namespace runtime

namespace theme {
class PictureView;
}

namespace barrow {

class BoardView;
class CampaignSoloEncounterView;

/// A mark that the story left on a place of the board.
class BoardIcon : public Component {
 public:
  void Init(const BoardIconData& icon);

  std::string key;
  Ref<runtime::Label> iconLabel;
};

/// One place of the campaign board: its art, its marks, and the spot where the player's piece stands.
class BoardPieceView : public Component {
 public:
  struct IconViewContainer {
    Ref<BoardIcon> icon;
    Ref<SceneObject> iconContainer;
  };

  static constexpr const char* kSelectedParam = "Selected";

  void Init(LocationPtr shown);
  void Refresh();
  void SetSelected(bool selected);
  void OnBoardItemClicked();

  LocationPtr location;
  /// Set by the builder for a stock piece, which is always at the same spot; null for a module's slot.
  const BoardPieceData* data = nullptr;
  /// Which of the edition's stock pieces this view shows, or -1 for a module's slot.
  int stockIndex = -1;
  Ref<BoardView> parent;
  Ref<runtime::Animator> anim;
  Ref<runtime::RectTransform> meeplePos;
  Ref<theme::PictureView> pieceImage;
  Ref<runtime::Label> nameLabel;
  std::vector<IconViewContainer> icons;
};

/// A figure on the table that arrives with a flourish.
class UnitView : public Component {
 public:
  void Present();
  void animationTrigger(const std::string& name);

  bool presentOnStart = false;
  std::string presentTrigger = "Present";
  Ref<runtime::Animator> anim;

 protected:
  void Awake() override;
};

/// The player's piece, which can stand out as the one that moves.
class PlayerPieceView : public UnitView {
 public:
  void setSelected(bool selected);

  Ref<theme::PictureView> picture;
};

class ArtifactView : public UnitView {};

/// Puts the campaign player's piece into its container, as a set-up step shows it.
class InstantiatePlayerMeeple : public Component {
 public:
  Ref<SceneObject> meepleContainer;
  Ref<PlayerPieceView> pieceTemplate;

 private:
  void Start() override;
};

/// The board of a campaign chapter, on which the player's piece walks from place to place.
class BoardView : public Component {
 public:
  static constexpr float kMoveSeconds = 0.5F;

  void OnBoardItemClicked(BoardPieceView& view);
  void OnEventCompleted() { _dirty = true; }
  void MarkDirty() { _dirty = true; }

  Ref<runtime::RectTransform> meeple;
  Ref<PlayerPieceView> meepleView;
  Ref<BoardPieceView> currentLocation;
  /// The modules' slots, which take the encounter's locations by index.
  std::vector<Ref<BoardPieceView>> replaceableViews;
  std::vector<Ref<BoardPieceView>> allViews;
  Ref<CampaignSoloEncounterView> parent;
  Ref<theme::PictureView> meepleImage;
  /// The drawing of the board under its places.
  Ref<theme::PictureView> backdrop;
  Ref<BoardIcon> iconTemplate;
  std::map<const BoardLocation*, Ref<BoardPieceView>> viewMap;
  bool clickGuard = false;

 private:
  void Start() override;
  void Update() override;
  void moveMeepleTo(BoardPieceView& view);
  Routine moveRoutine(Ref<BoardPieceView> target);

  CampaignEncounterPtr encounter;
  bool _dirty = true;
};

/// The set-up step that shows which side of which module goes on the table.
class BoardPlacementView : public GenericSetupStep {
 public:
  void Init(const GenericSetupData& step);

  std::vector<Ref<theme::PictureView>> boardPieceImages;
  std::vector<Ref<runtime::Label>> boardPieceNames;
};

}  // namespace barrow
