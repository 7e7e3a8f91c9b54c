/*
 * Compares the provider's current tiles with hashes kept in the preferences, and lights one marker
 * for news and one for alerts. Start and each arrival of tiles ask for a check, which waits for
 * the provider, loads the hashes and switches the markers on. Showing a kind switches its marker
 * off and overwrites that kind's stored list.
 */
#include "hub/news/pips.h"

#include <algorithm>
#include <sstream>

#include "foundation/logging/debug.h"
#include "runtime/core/format.h"
#include "storage/settings/prefs.h"

namespace hfi::core::quillBytes {

namespace {

constexpr char kDelimiter = QuillBytesPips::Delimiter;

/// What is not a number is passed over.
void ReadHashes(const std::string& stored, std::set<std::int32_t>& hashes) {
  // WriteHashes ends each hash with the delimiter, so a list without one holds nothing to read.
  // "12|-7|" gives 12 and -7. Hashes are added to the set and not removed, so those loaded earlier
  // stay known.
  if (stored.find(kDelimiter) == std::string::npos) return;
  std::istringstream parts(stored);
  for (std::string part; std::getline(parts, part, kDelimiter);) {
    if (const auto hash = runtime::ParseWhole<std::int32_t>(part)) hashes.insert(*hash);
  }
}

std::string WriteHashes(const std::vector<std::int32_t>& hashes) {
  std::string stored;
  for (const std::int32_t hash : hashes) {
    stored += std::to_string(hash) + kDelimiter;
  }
  return stored;
}

bool AnyUnseen(const std::vector<std::int32_t>& hashes, const std::set<std::int32_t>& seen) {
  return std::ranges::any_of(hashes, [&seen](std::int32_t hash) { return !seen.contains(hash); });
}

void Light(const Ref<SceneObject>& pip, bool lit) {
  if (pip) {
    pip->SetActive(lit);
  }
}

}  // namespace

void QuillBytesPips::Start() {
  checkForUnseen();
  Finder::FindOrThrow<QuillBytesProvider>().OnQuillBytesRecieved.AddListener(this,
                                                                             &QuillBytesPips::checkForUnseen);
}

void QuillBytesPips::checkForUnseen() {
  // A check that is still waiting reads the tiles only after its wait, so it covers those that
  // arrive meanwhile.
  if (!unseenCheck.IsRunning()) {
    unseenCheck = StartRoutine(check());
  }
}

Routine QuillBytesPips::check() {
  quillbytesProvider = Finder::TryFind<QuillBytesProvider>();
  if (!quillbytesProvider) co_return;
  while (!quillbytesProvider->Initialized()) {
    co_yield NextFrame();
  }

  loadSeenListsFromPrefs();
  if (quillbytesProvider->HaveUnseenAlert() && HaveUnseenAlerts()) {
    if (showAlertOnStart) {
      AutoOpenAlert();
    }
    // Comes after AutoOpenAlert, which puts this pip out through Event_AlertShown. The other way
    // round, an alert that opened by itself would leave it dark.
    Light(alertPip, true);
  }
  // The provider raises its flag for tiles of unsupported kinds too. The comparison of hashes
  // leaves those out, so they light nothing.
  if (quillbytesProvider->HaveUnseenTile() && HaveUnseenTiles()) {
    Light(newsPip, true);
  }
}

void QuillBytesPips::Event_NewsShown() {
  Light(newsPip, false);
  // Without built tiles the list to save would be empty and would wipe what was seen before. The
  // provider is null until the first check.
  if (!quillbytesProvider || !quillbytesProvider->HasBuiltTiles()) return;
  quillbytesProvider->ClearUnseenTile();
  saveAllTilesAsSeenToPref();
}

void QuillBytesPips::Event_AlertShown() {
  Light(alertPip, false);
  if (!quillbytesProvider || !quillbytesProvider->HasBuiltTiles()) return;
  quillbytesProvider->ClearUnseenAlert();
  saveAllAlertsAsSeenToPref();
}

void QuillBytesPips::AutoOpenAlert() {
  Event_AlertShown();
  autoOpenAlert();
}

void QuillBytesPips::autoOpenAlert() {
  Logging::Debug::LogError(
      "Game Specific subclass needs to implement AutoOpenAlert if unseen Alerts should be displayed "
      "automatically, otherwise disable showAlertOnStart.");
}

bool QuillBytesPips::HaveUnseenAlerts() const { return AnyUnseen(hashesOf(Kind::Alert), seenAlertHashes); }

bool QuillBytesPips::HaveUnseenTiles() const { return AnyUnseen(hashesOf(Kind::News), SeenTileHashes); }

std::vector<std::int32_t> QuillBytesPips::hashesOf(Kind kind) const {
  std::vector<std::int32_t> hashes;
  for (const TilePtr& tile : quillbytesProvider->QuillBytesData()) {
    const std::string type = TypeOfTile(*tile);
    // A tile without a type belongs to neither kind, and one of any type but kAlertTile counts as
    // news.
    if (!type.empty() && (type == kAlertTile) == (kind == Kind::Alert)) {
      hashes.push_back(tile->GetOne<QuillByteTileBaseData>()->GetTileHash());
    }
  }
  return hashes;
}

void QuillBytesPips::loadSeenListsFromPrefs() {
  ReadHashes(Prefs().SeenQuillbyteAlerts.Get(), seenAlertHashes);
  ReadHashes(Prefs().SeenQuillbytesTiles.Get(), SeenTileHashes);
}

void QuillBytesPips::saveAllAlertsAsSeenToPref() const {
  Prefs().SeenQuillbyteAlerts.Set(WriteHashes(hashesOf(Kind::Alert)));
}

void QuillBytesPips::saveAllTilesAsSeenToPref() const {
  Prefs().SeenQuillbytesTiles.Set(WriteHashes(hashesOf(Kind::News)));
}

}  // namespace hfi::core::quillBytes
