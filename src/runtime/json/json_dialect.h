#pragma once

namespace runtime {

/// The conventions under which one member list is written and read.
enum class JsonDialect {
  /// Lobby, match and web traffic and match saves. Absent members are left out, enumerations go by name,
  /// and reading is forgiving: unknown members are skipped, numbers and texts convert into each other.
  Wire,
  /// The platform services. As Wire, but a value must be of its member's kind, and a list element that
  /// should be a record and is not gives an empty record.
  Platform,
  /// As Platform, leaving out the members added with MemberList::AddUnsent.
  PlatformApi,
  /// The companions' files. Every member is written every time (an absent one as an empty text, an empty
  /// list or a new record) and enumerations go by number.
  Fields,
  /// The content files that we ship. As Wire, but unknown, repeated and missing required members, values of
  /// the wrong kind and unknown enumerators are all errors.
  Content,
};

enum class JsonLayout { Compact, Pretty };

/// Texts nested deeper than this are refused, which keeps recursive readers and writers off the stack's end.
inline constexpr int kMaxJsonDepth = 512;

}  // namespace runtime
