/*
 * Formats the sequence messages as text.
 */
#include "serialization/messages/match/sequences.h"

namespace Tessel::messages::sequence {

using runtime::Format;

std::string StartSequence::ToString() const { return Format("StartSequence({0}, {1})", name, sequenceID); }

std::string SequenceMessage::ToString() const {
  // Casts sideways from IGameMessage to WireObject for formatting; a null msg, or one that is no
  // WireObject, yields a null pointer.
  return Format("Sequence {0}: {1}", sequenceID, std::dynamic_pointer_cast<WireObject>(msg));
}

std::string StopSequence::ToString() const { return Format("StopSequence({0}, {1})", name, sequenceID); }

}  // namespace Tessel::messages::sequence
