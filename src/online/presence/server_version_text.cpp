/*
 * Asks the game service for its version once, at the start, and writes the answer after a
 * localised prefix.
 */
#include "online/presence/server_version_text.h"

#include "content/web/web_request_command.h"
#include "foundation/text/l.h"
#include "platform/vocabulary.h"
#include "runtime/net/url.h"
#include "runtime/ui/label.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

namespace {

std::string WithoutQuotes(std::string text) {
  // If the text is nothing but quotes, the search gives npos, and npos + 1 wraps round to 0: all
  // is erased, and the next line finds an empty string, which it may erase from 0.
  text.erase(text.find_last_not_of('"') + 1);
  text.erase(0, text.find_first_not_of('"'));
  return text;
}

}  // namespace

Routine ServerVersionNumberText::fetchVersion() {
  using namespace hfi::core::networking::commands;
  const Ref<runtime::Label> label = GetComponent<runtime::Label>();
  label->SetText("");

  const auto request =
      Make<HfiWebRequestCommand>(Prefs().GameURL.Get() + "version?client=" + runtime::EscapeUrl(client),
                                 WebRequestOptions{.headers = PlatformProvider::TokenHeaders()});
  co_yield request;
  // Whole-number division lets 200 to 299 through.
  if (request->Status().Succeeded() && request->Response().Code / 100 == 2) {
    label->SetLiteralText(L::LT(prefixLocaleKey) + " " +
                          WithoutQuotes(request->Response().Text().value_or("")));
  }
}

}  // namespace qiv::src::menus
