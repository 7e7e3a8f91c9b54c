#pragma once

#include <string>

#include "storage/settings/prefs/pref_definition.h"

/// Asks the player now and then to rate the app. Whether a request really shows is up to the device.
namespace hfi::core::rateprompt::RatePromptHandler {

/// The device is given all but the header.
struct Texts {
  std::string header;
  std::string body;
  std::string rateTheAppButton;
  std::string remindMeLaterButton;
  std::string rejectButton;
};

void SetupRatePromptText(const Texts& texts);
inline void UpdateRatePromptText(const Texts& texts) { SetupRatePromptText(texts); }

/// Counts one event, and makes a request at every third.
void UpdateSignificantEventCount(settings::playerPrefs::definitions::IntPrefDefinition& counter);

void PopRatePromptMessage();
inline void ForcePopRatePromptMessage() { PopRatePromptMessage(); }
void ResetUserRateAppSettings();
/// The device keeps track of reminders itself.
inline void RemindUserLaterToRate() {}

/// The five texts packed into one; empty until they have been set.
const std::string& getLocalizedMessageStrings();

}  // namespace hfi::core::rateprompt::RatePromptHandler
