#pragma once

#include "serialization/messages/network_notification_message.h"
#include "serialization/records/deck.h"
#include "serialization/records/item.h"

namespace ArchetypeCommands {

/// Asks for all archetypes, unless the checksum shows that the client has them.
struct GetProtobufAllArchetypesList : NetworkMessageEvent {
  std::optional<std::string> checksum;

  GetProtobufAllArchetypesList() = default;
  explicit GetProtobufAllArchetypesList(std::optional<std::string> checksum)
      : checksum(std::move(checksum)) {}

  void Describe(MemberList& members) override { members.Add("checksum", checksum); }
};

/// Asks for one list of archetypes.
struct GetProtobufArchetypesList : NetworkMessageEvent {
  std::optional<std::string> key;
  std::optional<std::string> checksum;

  GetProtobufArchetypesList() = default;
  GetProtobufArchetypesList(std::string key, std::optional<std::string> checksum)
      : key(std::move(key)), checksum(std::move(checksum)) {}

  void Describe(MemberList& members) override { members.Add("key", key).Add("checksum", checksum); }
};

/// Asks for several lists of archetypes.
struct GetProtobufArchetypesLists : NetworkMessageEvent {
  std::optional<StringMap> keyedChecksums;

  GetProtobufArchetypesLists() = default;
  explicit GetProtobufArchetypesLists(StringMap keyedChecksums) : keyedChecksums(std::move(keyedChecksums)) {}

  void Describe(MemberList& members) override { members.Add("keyedChecksums", keyedChecksums); }
};

/// Stores a deck on the server.
struct SaveDeck : NetworkMessageEvent {
  std::optional<hfi::core::deck::SerializableDeck> deck;

  SaveDeck() = default;
  explicit SaveDeck(hfi::core::deck::SerializableDeck deck) : deck(std::move(deck)) {}

  void Describe(MemberList& members) override { members.Add("deck", deck); }
};

}  // namespace ArchetypeCommands

struct AllArchetypesChecksumMatch : NetworkMessageEvent {};
struct DeckRetrievalFailed : NetworkMessageEvent {};

/// The account has gained items.
struct ItemsAddedToCollection : NetworkMessageEvent {
  std::optional<std::vector<hfi::core::collection::Item>> items;

  void Describe(MemberList& members) override { members.Add("items", items); }
};

/// The account has lost items.
struct ItemsRemovedFromCollection : NetworkMessageEvent {
  std::optional<std::vector<hfi::core::collection::Item>> items;

  void Describe(MemberList& members) override { members.Add("items", items); }
};

/// A purchase has been delivered.
struct ProductsFulfilled : NetworkNotificationMessage {
  std::optional<std::vector<hfi::core::collection::Item>> items;

  void Describe(MemberList& members) override { members.Add("items", items); }
};
