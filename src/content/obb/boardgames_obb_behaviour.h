#pragma once

#include <vector>

#include "content/obb/obb_behaviour.h"
#include "content/obb/obb_download.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/image.h"
#include "storage/localization/locale.h"

namespace boardgames::obb {

/// The loader carries its own texts, because it runs before any are loaded.
struct LocPair {
  Tessel::utils::localization::TextLocalization::Locale Locale;
  std::string LocaleText;
};
using LocPairs = std::vector<LocPair>;

/// Checks, downloads and verifies the expansion file behind a progress bar. When that fails it shows an error
/// and starts over once the player asks; it never goes on without the file.
class BoardgamesObbBehaviour : public ObbBehaviour {
 public:
  /// After the first attempt.
  static constexpr int downloadMaxRetry = 5;
  /// In seconds.
  static constexpr double RetryDelay = 1;

  /// In the device's language if that is English, French, German, Italian or Spanish, and otherwise in the
  /// saved locale; failing both, the first text.
  static std::string getLocalizedValue(const LocPairs& texts);
  /// Such as "1.5 mb/s"; empty for a rate below 1.
  static std::string FormatDownloadSpeed(int bytesPerSecond);

  /// Drops whatever is going on and starts over.
  void Event_HandleRetryRequest();
  /// Closes the error dialog.
  void Event_Retry();
  void Event_Exit();

  Ref<SceneObject> errorDialog;
  Ref<runtime::Label> errorTitleText;
  Ref<runtime::Label> errorBodyText;
  Ref<runtime::Label> stateText;
  Ref<runtime::Image> progressBar;
  /// Optional.
  Ref<SceneObject> showIfShouldDownload;

  LocPairs initializingTitle;
  LocPairs downloadingTitle;
  LocPairs verifyingTitle;
  LocPairs errorTitle;
  LocPairs networkError;
  LocPairs diskError;
  LocPairs generalError;

 private:
  void Update() override;

  Routine start() override;
  void downloadObb(const std::optional<ObbFile>& file) override;

  Routine appObbDownloader(std::optional<ObbFile> file);
  /// These two leave their result in `outcome`.
  Routine checkAndDownload(ObbFile file);
  Routine download(ObbFile file);
  Routine showError(int code);
  const LocPairs& errorTextFor(int code) const;

  Transient<std::shared_ptr<ObbDownload>> downloadCommand;
  ErrorInfo outcome;
  bool waitingForResponse = false;
};

}  // namespace boardgames::obb
