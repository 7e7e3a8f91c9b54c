#pragma once

#include "foundation/vocabulary.h"
#include "hub/news/tile_data.h"
#include "hub/news/tile_messages.h"
#include "serialization/session/session_provider.h"

namespace hfi::core::quillBytes::commandsthe {

/// Works out which tiles a predicate gives, once there is a session. The player's products are not known to
/// the hub, so the result is always empty.
class ProcessQuillBytePredicate : public Command {
 public:
  /// Throws when the scene has no session provider.
  ProcessQuillBytePredicate(std::shared_ptr<QuillByteTileBaseData> tileBaseData,
                            std::shared_ptr<QuillByteTypeData> tileTypeData,
                            std::shared_ptr<messages::QuillByteTilePredicate> tilePredicate);

  /// Null until the command has ended.
  const std::shared_ptr<data::QuillByteTilePredicateData>& PredicateDisplayData() const { return result; }

  /// Makes a composition the variant of this tile for one product, which is seen or unseen on its own.
  void setupAdditionalTileData(DataComposition& composition, const std::string& predicateID) const;
  std::int32_t getTileHash(const std::string& tileID) const;

 private:
  Routine execute() override;

  std::shared_ptr<QuillByteTileBaseData> tileBaseData;
  std::shared_ptr<QuillByteTypeData> tileTypeData;
  std::shared_ptr<messages::QuillByteTilePredicate> tilePredicate;
  Ref<session::SessionProvider> sessionProvider;
  std::shared_ptr<data::QuillByteTilePredicateData> result;
};

}  // namespace hfi::core::quillBytes::commandsthe
