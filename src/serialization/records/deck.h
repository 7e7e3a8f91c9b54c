/*
 * Describes decks as they travel and the result of validating them. SerializableDeck keeps its
 * piles as plain id lists, and GetPiles builds Pile objects from them when needed. A
 * DeckValidationResult holds the overall verdict and a list of DeckValidationDetail entries, each
 * with a ValidationFailureType and the archetypes concerned.
 */
#pragma once

#include "data/records/pile.h"
#include "data/records/platform_ids.h"
#include "serialization/attributes/serializable_attributes.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::deck {

/// The wire form of a deck. A deck that has not been saved yet has the all-zero id.
struct SerializableDeck {
  DeckID deckID;
  // Starts as an empty text and not as an absent value, unlike deckLocked.
  std::optional<std::string> name = "";
  std::optional<std::string> deckLocked;
  Tessel::attributes::SerializableAttributes attributes;
  OrderedMap<std::string, std::vector<ArchetypeID>> piles;

  void Describe(MemberList& members) {
    // The wire key is deckName although the member is called name, so renaming the member must
    // leave the key alone.
    members.Add("deckID", deckID)
        .Add("deckName", name)
        .Add("deckLocked", deckLocked)
        .Add("attributes", attributes)
        .Add("piles", piles);
  }
};

/// The deck's piles by name.
OrderedMap<std::string, Pile> GetPiles(const SerializableDeck& deck);

enum class ValidationFailureType {
  AtLeastXWithAttribute,
  MaxXWithAttribute,
  DeckContainsBannedCards,
  BoolRestriction,
  DeckAttributeQuery,
  ExactArchetypesMatchingQuery,
  ExactlyXWithAttribute,
  ExactSize,
  MutuallyExclusiveCards,
  MaxDuplicates,
  MaximumNotRatio,
  MaxMatches,
  MaxUniqueAttributeValues,
  MaxSize,
  MinimumNotRatio,
  MinimumRatio,
  MinSize,
  MustContain,
  MustNotContain,
  UnownedCards,
};
// Boost.Describe sees only the names listed here, so a new enumerator has to be added both above
// and in this list.
BOOST_DESCRIBE_ENUM(ValidationFailureType, AtLeastXWithAttribute, MaxXWithAttribute, DeckContainsBannedCards,
                    BoolRestriction, DeckAttributeQuery, ExactArchetypesMatchingQuery, ExactlyXWithAttribute,
                    ExactSize, MutuallyExclusiveCards, MaxDuplicates, MaximumNotRatio, MaxMatches,
                    MaxUniqueAttributeValues, MaxSize, MinimumNotRatio, MinimumRatio, MinSize, MustContain,
                    MustNotContain, UnownedCards)

/// One rule that a deck breaks.
struct DeckValidationDetail : JsonMessage {
  std::optional<LocalizableText> explanation;
  // The braces give the value 0, which is AtLeastXWithAttribute. An untouched detail therefore
  // names a real failure type, not an empty one.
  ValidationFailureType failureType = {};
  std::optional<std::vector<ArchetypeID>> offendingArchetypeIDs;
  JsonValue additionalData;

  void Describe(MemberList& members) override {
    members.Add("explanation", explanation)
        .Add("failureType", failureType)
        .Add("offendingArchetypeIDs", offendingArchetypeIDs)
        .Add("additionalData", additionalData);
  }
};

/// The outcome of checking a deck against a format.
struct DeckValidationResult : JsonMessage {
  std::optional<DeckID> deckID;
  std::optional<DeckFormatID> deckFormatID;
  std::optional<std::string> formatName;
  bool valid = false;
  std::optional<std::vector<DeckValidationDetail>> results;

  void Describe(MemberList& members) override {
    // deckFormatID travels under the key format, next to the separate formatName.
    members.Add("deckID", deckID)
        .Add("format", deckFormatID)
        .Add("formatName", formatName)
        .Add("valid", valid)
        .Add("results", results);
  }
};

}  // namespace hfi::core::deck

namespace hfi::core::draft::serialization {

/// The base of the states of one step of a draft.
struct DraftSubState : TypeHinted {
 protected:
  // Protected, so a bare DraftSubState cannot be created; only derived states can.
  DraftSubState() = default;
};

}  // namespace hfi::core::draft::serialization
