/*
 * Gathers what goes along with a player's message and names it for the wire. The device's members
 * are filled on creation and the player's in a separate step, so a guest's feedback can go without
 * the latter.
 */
#include "hub/options/feedback_data.h"

#include "engine/app/client_version.h"
#include "engine/app/device_unique_identifier.h"
#include "runtime/core/format.h"
#include "runtime/device/application.h"
#include "storage/account/account_provider.h"
#include "storage/settings/prefs.h"

namespace qiv::src::match::behaviours::renderers::dialogs {

namespace {

// Turns an unset preference into an absent member instead of an empty one.
std::optional<std::string> UnlessEmpty(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

}  // namespace

FeedbackData FeedbackData::FromThisDevice() {
  FeedbackData data;
  data.model = runtime::Application::System().deviceModel;
  data.os = runtime::Application::System().operatingSystem;
  data.version = ClientVersion::Version();
  data.deviceID = hfi::core::device::DeviceUniqueIdentifier::ID();
  return data;
}

void FeedbackData::AddRememberedUser() {
  // Taken as it is, even when empty, so call this only when a user is remembered.
  email = Prefs().RememberedUser.Get();
  screenName = UnlessEmpty(Prefs().RememberedScreenname.Get());
  screenNameID = UnlessEmpty(Prefs().RememberedScreennameID.Get());
  const auto provider = Finder::TryFind<hfi::core::account::AccountProvider>();
  // Until the provider is initialized its account is not touched, and `accountID` stays unset.
  if (provider && provider->Initialized()) {
    accountID = provider->Account()->AccountID();
  }
}

std::string FeedbackData::ToString() const {
  // The placeholders go by position: eleven of them, 0 to 10, for eleven arguments.
  return runtime::Format("FeedbackData({0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10})", accountID, email, text,
                         screenName, screenNameID, model, os, version, deviceID, feedbackType, userReported);
}

void FeedbackData::Describe(MemberList& members) {
  // The last name, "userreported", is all lower case, unlike its field.
  members.Add("accountID", accountID)
      .Add("email", email)
      .Add("text", text)
      .Add("screenName", screenName)
      .Add("screenNameID", screenNameID)
      .Add("model", model)
      .Add("os", os)
      .Add("version", version)
      .Add("deviceID", deviceID)
      .Add("feedbackType", feedbackType)
      .Add("userreported", userReported);
}

}  // namespace qiv::src::match::behaviours::renderers::dialogs
