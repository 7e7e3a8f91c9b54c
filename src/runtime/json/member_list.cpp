/*
 * Stores members as erased field addresses with their codecs, so the described object must outlive
 * the list and stay in place.
 */
#include "runtime/json/member_list.h"

namespace runtime {
namespace {

constexpr std::size_t kTypicalMemberCount = 16;

}  // namespace

MemberList::MemberList() { members.reserve(kTypicalMemberCount); }

MemberList& MemberList::append(std::string_view name, void* field, const FieldCodec& codec, Role role) {
  members.push_back({name, field, &codec, role});
  return *this;
}

MemberList& MemberList::insertLeading(std::string_view name, void* field, const FieldCodec& codec) {
  // Counting up keeps leading members in the order of their calls.
  members.insert(members.begin() + leadingCount++, {name, field, &codec, Role::Plain});
  return *this;
}

}  // namespace runtime
