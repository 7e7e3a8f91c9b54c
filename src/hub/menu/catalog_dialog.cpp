/*
 * Downloads the publisher's app catalog, shows a row for each other app and remembers which
 * versions were shown. LoadCatalog fetches and parses the JSON, then hands it to
 * CatalogDialog::Configure, which compares it with the stored preference and builds the rows.
 * Show() later adds the current versions to that preference, so the marks have to be worked out
 * before the record changes.
 */
#include "hub/menu/catalog_dialog.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <algorithm>

#include "content/web/web_request_command.h"
#include "foundation/util/string_util.h"
#include "foundation/util/unix_time_util.h"
#include "runtime/assets/image_codec.h"
#include "runtime/device/application.h"
#include "runtime/json/json.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus {

namespace {

using hfi::core::networking::commands::HfiWebRequestCommand;

/// The hub's own entry.
constexpr std::string_view kOwnKey = "amber";

std::string CatalogFolder() { return Prefs().VersionURL.Get() + "catalog/"; }

// The form kept in the preference: key "oak" at version "2" becomes "oak:2", and the items are
// joined by commas.
std::string SeenItemOf(const CatalogEntry& entry) { return entry.key + ":" + entry.version; }

std::vector<std::string> SeenItems() {
  std::vector<std::string> items;
  // An empty preference gives one empty item here, which matches no entry.
  boost::split(items, Prefs().SeenCatalogTitles.Get(), boost::is_any_of(","));
  return items;
}

Catalog ReadCatalog(const std::string& text) {
  auto reply = runtime::ReadJson<Catalog>(text, runtime::JsonDialect::Wire);
  // An empty reply and a reply without the catalog member end the same way, in an exception that
  // LoadCatalog turns into its status.
  if (!reply || !reply->catalog) throw FormatException("The reply is no catalog.");
  return std::move(*reply);
}

}  // namespace

void CatalogEntry::Describe(runtime::MemberList& members) {
  members.Add("key", key)
      .Add("version", version)
      .Add("displayName", displayName)
      .Add("requiresLogin", requiresLogin)
      .Add("displayText", displayText)
      .Add("imageURL", imageURL)
      .Add("iOSLinkURL", iOSLinkURL)
      .Add("androidLinkURL", androidLinkURL);
}

void Catalog::Describe(runtime::MemberList& members) { members.Add("catalog", catalog); }

CatalogEntryRenderer& CatalogEntryRenderer::Configure(const CatalogEntry& entry, bool entryIsNew,
                                                      bool entryIsUpdated) {
  displayText->SetText(entry.displayText);
  isNew->SetActive(entryIsNew);
  isUpdated->SetActive(entryIsUpdated && !entryIsNew);
  linkURL = entry.androidLinkURL;
  // The row cannot run it: the dialog is usually hidden at this point.
  CommandUtil::Execute(loadImage(CatalogFolder() + entry.imageURL));
  return *this;
}

void CatalogEntryRenderer::OpenLink() { runtime::Application::OpenUrl(linkURL); }

Routine CatalogEntryRenderer::loadImage(std::string address) {
  const auto request = Make<HfiWebRequestCommand>(address);
  co_yield request;
  // After a failed download or an unreadable picture the row keeps the image it has.
  if (!request->Response().Success()) co_return;
  if (const runtime::TexturePtr picture = runtime::DecodeImage(request->Response().Data.value_or(""))) {
    image->SetSprite(std::make_shared<runtime::Sprite>(address, picture));
  }
}

void CatalogDialog::Configure(Catalog value) {
  // An absent list becomes an empty one, so Configured() is true after this line in either case.
  entries = std::move(value.catalog).value_or(std::vector<CatalogEntry>());
  for (const Ref<SceneObject>& row : catalogAnchor->Children()) {
    Destroy(row);
  }
  updatedItems = 0;
  const std::vector<std::string> seenItems = SeenItems();
  for (const CatalogEntry& entry : *entries) {
    if (entry.key == kOwnKey) continue;
    // The colon keeps key "oak" from matching "oakwood:1". With "oak:1" stored and "oak:2" in the
    // catalog, isSeen is true and isCurrent false, so the row is marked as updated; with nothing
    // stored for the key both are false, and it is marked as new.
    const bool isSeen = std::ranges::any_of(
        seenItems, [&](const std::string& item) { return item.starts_with(entry.key + ":"); });
    const bool isCurrent = std::ranges::count(seenItems, SeenItemOf(entry)) > 0;
    if (!isCurrent) {
      ++updatedItems;
    }
    Instantiate(*catalogEntryTemplate, catalogAnchor).Configure(entry, !isSeen, !isCurrent);
  }
}

Routine CatalogDialog::Show() {
  // recordAsSeen() dereferences entries, so it needs a configured dialog.
  if (Configured()) {
    recordAsSeen();
  }
  co_yield DialogRenderer::Show();
}

std::vector<std::string> CatalogDialog::GameNames() const {
  std::vector<std::string> names;
  if (!entries) return names;
  for (const CatalogEntry& entry : *entries) {
    if (entry.requiresLogin) {
      names.push_back(entry.displayName);
    }
  }
  return names;
}

void CatalogDialog::recordAsSeen() const {
  // Older items stay and come first: once "oak:1" and then "oak:2" were recorded, both are kept,
  // so a return to version 1 would not count as an update.
  std::vector<std::string> items = SeenItems();
  std::ranges::transform(*entries, std::back_inserter(items), SeenItemOf);
  std::vector<std::string> distinct;
  for (const std::string& item : items) {
    if (std::ranges::count(distinct, item) == 0) {
      distinct.push_back(item);
    }
  }
  Prefs().SeenCatalogTitles.Set(Utils::StringUtil::JoinString(distinct, ","));
}

Routine LoadCatalog::execute() {
  // The time keeps caches from answering.
  const auto now = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow());
  const auto request = Make<HfiWebRequestCommand>(CatalogFolder() + "bramble.json?" + std::to_string(now));
  co_yield request;
  // Covers a failed download; a parse error below replaces it. In both cases the dialog keeps what
  // it had.
  status = request->Status();
  if (!request->Response().Success()) co_return;

  Catalog catalog;
  try {
    catalog = ReadCatalog(request->Response().Text().value_or(""));
  } catch (const runtime::Exception&) {
    status = std::current_exception();
    co_return;
  }
  Finder::FindOrThrow<CatalogDialog>().Configure(std::move(catalog));
}

}  // namespace qiv::src::menus
