/*
 * Refills the text database for one locale. `execute` first swaps in a newly opened database, then
 * gathers raw text in `texts`, and finally has `store` parse and write it. The waiting steps yield
 * frame by frame, so the command can span many frames. Broadcast text is appended after the
 * build's, and `Parse` lets the later of two equal keys win, which is how a broadcast replaces a
 * shipped text.
 */
#include "shell/localization/init_localization.h"

#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "runtime/assets/content_bundle.h"
#include "runtime/assets/resources.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/device/application.h"
#include "runtime/net/http.h"
#include "runtime/net/url.h"
#include "shell/broadcast/broadcast_content.h"
#include "storage/localization/localization_db.h"
#include "storage/localization/localization_provider.h"
#include "storage/localization/text_localization.h"

namespace unicode = runtime::unicode;
using hfi::core::sqlite::localization::LocalizationDB;
using Tessel::utils::localization::TextPairs;
using Tessel::utils::localization::service::LocalizationProvider;

std::string AmberLocalizationDatabaseConfig::DbPath() const {
  return runtime::Application::PersistentDataPath() / "LocalizationDB.db";
}

TextPairs InitLocalization::Parse(std::string_view text) {
  OrderedMap<std::string, std::string> entries;
  while (!text.empty()) {
    // Either break character ends a line, so "a=1\r\nb=2" yields "a=1", an empty line and "b=2".
    // The last line may have no break; the minimum below then keeps `remove_prefix` within the
    // text.
    std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    // Each of the joined files may begin with one.
    if (line.starts_with(unicode::kByteOrderMark)) {
      line.remove_prefix(unicode::kByteOrderMark.size());
    }
    // Tested after the mark is removed, so a line that holds nothing else is skipped rather than
    // logged as malformed.
    if (line.empty()) continue;

    // Only the first sign divides the line: "hint=a=b" has the key "hint" and the value "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      Logging::Debug::LogError("Malformed loc entry: '" + std::string(line) + "'");
      continue;
    }
    entries.insert_or_assign(unicode::ToLower(unicode::Trim(line.substr(0, equals))),
                             Utils::StringUtil::Replace(unicode::Trim(line.substr(equals + 1)), "\\n", "\n"));
  }
  return {entries.begin(), entries.end()};
}

Routine InitLocalization::execute() {
  auto& provider = Finder::FindOrThrow<LocalizationProvider>();
  // Read ahead of `Clear`, so the decision does not depend on what that call leaves in the
  // provider.
  const bool includeBuildLoc = provider.IncludeBuildLoc();
  provider.Clear();

  co_yield StepThrough(replaceLocalizer());
  if (includeBuildLoc) {
    co_yield StepThrough(readBuildTexts());
  }
  co_yield StepThrough(readBroadcastTexts());
  store();
}

Routine InitLocalization::replaceLocalizer() {
  // The new database asks for an exclusive lock, so one left open by an earlier run has to let go
  // of its file first. For a localizer of another type the cast gives null and nothing is closed.
  if (const auto previous = std::dynamic_pointer_cast<LocalizationDB>(L::Localizer())) {
    previous->Close();
  }
  const auto database = std::make_shared<LocalizationDB>();
  // Texts are only ever written over, so a damaged page would otherwise stay for good.
  database->InitWithIntegrityCheck(AmberLocalizationDatabaseConfig(), hfi::core::sqlite::Locking::Exclusive);
  TextLocalization::SetCurrentLocale(locale);
  L::Localizer()->SetDisabled(debugMode);
  L::Localizer()->Clear();

  // The database becomes the source of `L` only once it reports that it is initialized, so lookups
  // do not reach it while it is still opening.
  while (!database->Initialized()) {
    co_yield NextFrame();
  }
  L::SetLocalizer(database);
}

Routine InitLocalization::readBuildTexts() {
  co_yield StepThrough(readBuildTexts(locale));
  // A locale that this build has no texts for, such as one saved by another version, would otherwise show
  // every key in place of its text, the language menu's included.
  if (texts.empty() && locale != DEFAULT_LOCALE) {
    co_yield StepThrough(readBuildTexts(DEFAULT_LOCALE));
  }
}

Routine InitLocalization::readBuildTexts(TextLocalization::Locale textsLocale) {
  const std::string name =
      runtime::Format(LOCALE_PATH_FORMAT, "Localization", TextLocalization::ToString(textsLocale));
  const std::filesystem::path file = runtime::Application::AssetsPath() / (name + ".txt");
  const runtime::HttpTransfer request({.url = runtime::FileUrl(file.string()), .allowLocalFile = true});
  while (!request.IsDone()) {
    co_yield NextFrame();
  }

  // An error is not final. It leaves `texts` empty, as an empty file would, and the check below
  // then turns to the copy in the resources under the same name.
  if (const std::optional<std::string>& error = request.Response().error) {
    Logging::Debug::LogError(*error);
  } else {
    texts = request.Response().body;
  }
  if (texts.empty()) {
    texts = runtime::Resources::LoadText(name).value_or("");
  }
}

Routine InitLocalization::readBroadcastTexts() {
  const auto broadcast = Finder::TryFind<boardgames::src::broadcast::BroadcastContent>();
  // Without a broadcast object there is nothing to wait for, and the build's texts stand alone.
  while (broadcast && !broadcast->InitializedLoc()) {
    co_yield NextFrame();
  }
  if (const auto bundle = broadcast ? broadcast->BroadcastedLoc() : nullptr) {
    // The line break keeps the two sources apart when the first lacks a final one: "a=1" followed
    // by "b=2" would otherwise parse as key "a" with the value "1b=2". The file is chosen by the
    // requested locale, even if the build's texts came from the default one.
    texts += "\n" + bundle->LoadText(TextLocalization::ToString(locale) + ".txt").value_or("");
  }
}

void InitLocalization::store() const {
  const TextPairs pairs = Parse(texts);
  const auto& database = L::Localizer();
  // If no transaction could be started, the pairs are written all the same and there is none to
  // end.
  const bool inTransaction = database->BeginTransaction();
  database->SetPairs(pairs);
  // A failed write may have closed the database, and ended the transaction with it.
  if (inTransaction && database->Initialized()) {
    database->EndTransaction();
  }
}
