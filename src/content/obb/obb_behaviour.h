#pragma once

#include <optional>
#include <string>

#include "content/obb/obb_command.h"

namespace boardgames::obb {

/// What the loader needs to know of the app.
class IObbConfiguration {
 public:
  virtual ~IObbConfiguration() = default;

  /// The content server, ending in "/".
  virtual std::string ObbAssetUrl() const = 0;
  /// What follows its last "." is the version code in the file's name.
  virtual std::string ClientVersion() const = 0;
  virtual std::string AndroidStartupScene() const = 0;
  /// For an editor, which has no expansion file.
  virtual std::string NonAndroidStartupScene() const = 0;

  /// Whether this version's file was once found complete.
  virtual bool ObbDownloaded() const = 0;
  virtual void SetObbDownloaded(bool downloaded) = 0;
};

/// The base of the component that goes beside a loader.
class ObbConfiguration : public Component, public IObbConfiguration {};

/// The first thing that runs on Android: it loads the start scene once the expansion file is in place.
class ObbBehaviour : public Component {
 protected:
  /// Runs before anything is checked.
  virtual Routine start() { co_return; }
  /// `file` is absent when there is no folder to put it in.
  virtual void downloadObb(const std::optional<ObbFile>& file) = 0;
  virtual void obbDownloaded();

  std::optional<ObbFile> getObbPaths() const;
  /// Has Android mount the new file, and waits for the pause and resumption that this causes.
  Routine remount();

  Ref<IObbConfiguration> config;

 private:
  void Awake() override { config = GetComponent<IObbConfiguration>(); }
  void Start() override { StartRoutine(begin()); }
  void OnApplicationPause(bool paused) override { waitForResume = waitForResume && paused; }

  Routine begin();

  bool waitForResume = false;
};

}  // namespace boardgames::obb
