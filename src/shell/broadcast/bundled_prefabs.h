#pragma once

#include <optional>
#include <string>

#include "shell/broadcast/broadcast_content.h"
#include "shell/dialogs/dialog_renderer.h"

namespace boardgames::src::broadcast {

/// A dialog whose content is a broadcast template, made anew for each showing. A dialog without an animator
/// of its own uses the template's.
class BundledPrefabRenderer : public qiv::src::menus::DialogRenderer {
 public:
  /// Whether there is a template to show. While the broadcast has not loaded, the previous one stays.
  bool Configure(const std::string& prefabName);

  Routine Show() override;
  void Hide() override;
  void GoBack() override;

  /// The dialog's own transform, unless set.
  Ref<Transform> prefabContainer;

 protected:
  BundledPrefabRenderer() = default;

 private:
  void replaceInstance();

  /// Kept while the name stays the same, also when the broadcast has since brought a new bundle.
  SharedTemplate prefab;
  std::optional<std::string> cachedPrefabName;
  Ref<SceneObject> instance;
  bool animatorIsBorrowed = false;
};

/// The news of the day.
class BundledMOTDRenderer : public BundledPrefabRenderer {};

/// Goes from the top dialog to the news of the day, also when there turns out to be nothing in it.
class ShowBundledMOTD : public Command {
 public:
  explicit ShowBundledMOTD(std::string prefabName) : prefabName(std::move(prefabName)) {}

 private:
  Routine execute() override;

  std::string prefabName;
};

/// Shows a broadcast template below itself, as soon as the broadcast has loaded.
class BundledPrefabLoader : public Component {
 public:
  enum class LoadingBundleStatus { Uninitalized = 0, Loading = 1, Loaded = 2, FailedToLoad = 3 };

  LoadingBundleStatus LoadingStatus() const { return loadingStatus; }

  std::string bundlePrefabName = "MoreGamesPanel";
  /// Its own transform, unless set.
  Ref<Transform> prefabContainer;

 private:
  void Start() override { StartRoutine(loadAndShow()); }
  Routine loadAndShow();
  Routine load();

  LoadingBundleStatus loadingStatus = LoadingBundleStatus::Uninitalized;
  SharedTemplate prefab;
  Ref<SceneObject> instance;
};

}  // namespace boardgames::src::broadcast
