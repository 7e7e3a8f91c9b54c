#pragma once

#include <cstdint>
#include <set>

#include "hub/news/provider.h"

namespace hfi::core::quillBytes {

/// Lights a marker while there is news, or an alert, that the player has not seen, and remembers from run to
/// run what has been shown.
class QuillBytesPips : public Component {
 public:
  /// Ends each hash in the preferences.
  static constexpr char Delimiter = '|';

  /// Does nothing while an earlier check is still waiting for the tiles.
  void checkForUnseen();
  /// These record the current tiles of their kind, and only those, as seen.
  void Event_NewsShown();
  void Event_AlertShown();
  void AutoOpenAlert();

  bool HaveUnseenAlerts() const;
  bool HaveUnseenTiles() const;

  Ref<SceneObject> newsPip;
  Ref<SceneObject> alertPip;
  /// An alert that opened by itself counts as seen, but its pip stays lit until the player opens it.
  bool showAlertOnStart = true;

 protected:
  virtual void autoOpenAlert();

 private:
  enum class Kind { Alert, News };

  void Start() override;
  Routine check();
  std::vector<std::int32_t> hashesOf(Kind kind) const;
  void loadSeenListsFromPrefs();
  void saveAllAlertsAsSeenToPref() const;
  void saveAllTilesAsSeenToPref() const;

  Ref<QuillBytesProvider> quillbytesProvider;
  std::set<std::int32_t> seenAlertHashes;
  std::set<std::int32_t> SeenTileHashes;
  RoutineHandle unseenCheck;
};

}  // namespace hfi::core::quillBytes

namespace ldg::ui {

/// Leaves it to the scene to open a new alert.
class LodgeQuillBytesPips : public hfi::core::quillBytes::QuillBytesPips {
 public:
  Event<> OnAutoAlert;

 private:
  void autoOpenAlert() override { OnAutoAlert.Invoke(); }
};

}  // namespace ldg::ui
