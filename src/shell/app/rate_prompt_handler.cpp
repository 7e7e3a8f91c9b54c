/*
 * Passes the prompt texts to the device, keeps a packed copy for later reading, and turns counted
 * events into rating requests. The count lives in the preference that the caller hands in, so this
 * code holds no counter of its own.
 */
#include "shell/app/rate_prompt_handler.h"

#include "runtime/core/format.h"
#include "runtime/device/device.h"
#include "runtime/vocabulary.h"

namespace hfi::core::rateprompt::RatePromptHandler {

using runtime::Device, runtime::Format;

namespace {

constexpr int kEventsPerRequest = 3;

struct PackedTexts {
  std::string text;
};

}  // namespace

void SetupRatePromptText(const Texts& texts) {
  // With the header "Hi" and the body "Rate us", the result begins
  // "dialogHeader:Hi$dialogBody:Rate us$".
  Static<PackedTexts>().text = Format(
      "dialogHeader:{0}$dialogBody:{1}$dialogRateNowButton:{2}$dialogRateLaterButton:{3}"
      "$dialogNoThanksButton:{4}",
      texts.header, texts.body, texts.rateTheAppButton, texts.remindMeLaterButton, texts.rejectButton);
  Device::Current().SetRatingPromptTexts({.body = texts.body,
                                          .rate = texts.rateTheAppButton,
                                          .remindLater = texts.remindMeLaterButton,
                                          .reject = texts.rejectButton});
}

void UpdateSignificantEventCount(settings::playerPrefs::definitions::IntPrefDefinition& counter) {
  // Widened before the addition, so that a stored value at the top of the int range does not
  // overflow. It just counts as due and is reset.
  const std::int64_t count = std::int64_t{counter.Get()} + 1;
  Log::Info(Format("POP AMOUNT: {0}", count));
  const bool isDue = count >= kEventsPerRequest;
  if (isDue) {
    PopRatePromptMessage();
  }
  // Starting from 0, three calls store 1, 2 and 0, and the third makes the request. The count
  // restarts whether or not the device shows a prompt.
  counter.Set(isDue ? 0 : static_cast<int>(count));
}

void PopRatePromptMessage() { Device::Current().RequestRating(); }

void ResetUserRateAppSettings() { Device::Current().ResetRatingAnswers(); }

const std::string& getLocalizedMessageStrings() { return Static<PackedTexts>().text; }

}  // namespace hfi::core::rateprompt::RatePromptHandler
