#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace runtime {

class JsonReader;
class JsonWriter;

/// How to read and write a field whose type has been erased. There is one per field type, not per class.
struct FieldCodec {
  void (*read)(JsonReader& reader, void* field);
  void (*write)(JsonWriter& writer, const void* field);
  bool (*isAbsent)(const void* field);
};

template <class T>
const FieldCodec& CodecOf();

/// The JSON members of one object, in writing order. A class fills it in its Describe, which serves reading
/// and writing in every dialect:
///
///   void Describe(MemberList& members) { members.Add("gameID", gameID).Add("password", password); }
///
/// Names must outlive the list; use literals.
class MemberList {
 public:
  enum class Role { Plain, Required, KeptWhenAbsent, Unsent };

  struct Member {
    std::string_view name;
    void* field;
    const FieldCodec* codec;
    Role role;
  };

  MemberList();

  template <class T>
  MemberList& Add(std::string_view name, T& field) {
    return append(name, &field, CodecOf<T>(), Role::Plain);
  }

  /// Goes ahead of all members added otherwise, even those of derived classes.
  template <class T>
  MemberList& AddLeading(std::string_view name, T& field) {
    return insertLeading(name, &field, CodecOf<T>());
  }

  /// A content file that lacks the member is refused.
  template <class T>
  MemberList& AddRequired(std::string_view name, T& field) {
    return append(name, &field, CodecOf<T>(), Role::Required);
  }

  /// Written as null when absent instead of being left out.
  template <class T>
  MemberList& AddKeepingNull(std::string_view name, T& field) {
    return append(name, &field, CodecOf<T>(), Role::KeptWhenAbsent);
  }

  /// Left out of what is written in JsonDialect::PlatformApi.
  template <class T>
  MemberList& AddUnsent(std::string_view name, T& field) {
    return append(name, &field, CodecOf<T>(), Role::Unsent);
  }

  std::span<const Member> All() const { return members; }

 private:
  MemberList& append(std::string_view name, void* field, const FieldCodec& codec, Role role);
  MemberList& insertLeading(std::string_view name, void* field, const FieldCodec& codec);

  std::vector<Member> members;
  std::ptrdiff_t leadingCount = 0;
};

}  // namespace runtime
