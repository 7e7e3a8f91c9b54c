#pragma once

#include <string>
#include <vector>

#include "data/versioned/versioned_list.h"
#include "foundation/vocabulary.h"
#include "hub/news/tile_data.h"

namespace hfi::core::session {
class SessionProvider;
}

namespace hfi::core::quillBytes {

namespace messages {
struct QuillByteTile;
struct QuillBytesFound;
}  // namespace messages

/// Owns a scene's news and alert: fetches the tiles, turns them into compositions and has their pictures
/// cached. It belongs on an object that `Finder` finds.
class QuillBytesProvider : public Component {
 public:
  using QuillByteImageData = quillBytes::QuillByteImageData;

  static constexpr int promptDataMinTileCount = 2;
  static constexpr int promptDataMaxTileCount = 3;
  /// In seconds.
  static constexpr float QuillBytesDialogUpdateTime = 5;
  /// The kinds of tile, by their type names in lower case, other than the news types.
  static constexpr std::string_view alertType = "alert";
  static constexpr std::string_view storeType = "store";
  static constexpr std::string_view eventType = "event";

  /// Fetches the tiles again. Only a missing network is waited out, and only before the first tiles.
  void Request();
  /// Replaces the tiles with those of a message. A tile that lacks something is logged and left out.
  void handle(const messages::QuillBytesFound& message);

  /// True, for good, once the first tiles have been built and their downloads have ended.
  bool Initialized() const { return initialized; }
  /// Whether `QuillBytesData` is what the service sent, as opposed to empty for want of an answer.
  bool HasBuiltTiles() const { return hasBuiltTiles; }
  /// Whether the last request brought no tiles, and no other will follow by itself.
  bool HasGivenUp() const { return hasGivenUp; }

  /// The alert, if there is one, and then the other tiles in the service's order.
  const std::vector<TilePtr>& QuillBytesData() const { return *tiles; }
  const std::string& ImageDirectoryPath() const { return imageDirectoryPath; }
  std::vector<QuillByteImageData> getQuillByteImageData() const;
  bool IsNewsType(std::string_view type) const;

  /// Each build sets these for the kinds of tile that it brought.
  bool HaveUnseenAlert() const { return haveUnseenAlert; }
  bool HaveUnseenTile() const { return haveUnseenTile; }
  void ClearUnseenAlert() { haveUnseenAlert = false; }
  void ClearUnseenTile() { haveUnseenTile = false; }

  /// Clones of the first three news tiles, laid out for the tiles prompt.
  const VersionedList<TilePtr>& QuillBytesPromptData() const { return *promptTiles; }
  bool HasValidPromptData() const;
  /// Appends clones of the unseen tiles among these to the prompt's list, until it is full.
  void processTilePredicateForPromptData(const std::vector<TilePtr>& compositions);
  /// No tile is tied to a product.
  static bool ProductExistsInData(const Tessel::utils::ids::ArchetypeID& /*productID*/) { return false; }

  std::string client;
  /// When false, the tiles are expected as a message of the session.
  bool requestOnStart = true;
  /// In lower case.
  std::vector<std::string> newsTypes{"news"};
  /// Raised when the tiles have been built, which is before their pictures are there.
  Event<> OnQuillBytesRecieved;

 private:
  void Start() override;
  void OnDestroy() override;

  Routine fetch(std::string url);
  void setupQuillBytes(const std::vector<messages::QuillByteTile>& received);
  void addTile(const messages::QuillByteTile& tile);
  void updateQuillBytesPromptDataLayouts();
  const char* getPromptTileLayout(int index) const;
  Routine setImageDataOnDisk();

  Transient<std::vector<TilePtr>> tiles;
  Transient<VersionedList<TilePtr>> promptTiles;
  Ref<session::SessionProvider> session;
  /// "Images", with the setting namespace appended if there is one.
  std::string cachedImageFolderName;
  std::string imageDirectoryPath;
  bool initialized = false;
  bool hasBuiltTiles = false;
  bool hasGivenUp = false;
  bool haveUnseenAlert = false;
  bool haveUnseenTile = false;
};

}  // namespace hfi::core::quillBytes
