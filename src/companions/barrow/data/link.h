#pragma once

#include <string>
#include <vector>

#include "foundation/util/list_util.h"
#include "runtime/json/members.h"

namespace barrow {

class ContentPlace;
using runtime::MemberList;
using Utils::ListUtil::Contains;

/// One authored record's reference to another. The file holds the target's key; once the content is loaded,
/// it serves as a pointer, which is null only where the file may leave it out.
template <class T>
class Link {
 public:
  operator const T*() const { return target; }
  const T* operator->() const { return target; }

  static Link ReadJson(runtime::JsonReader& reader) {
    Link link;
    link.key = reader.ReadText();
    return link;
  }
  void WriteJson(runtime::JsonWriter& writer) const { writer.WriteText(key); }

 private:
  friend class ContentPlace;

  std::string key;
  const T* target = nullptr;
};

template <class T>
using Links = std::vector<Link<T>>;

template <class T>
std::vector<const T*> TargetsOf(const Links<T>& links) {
  return {links.begin(), links.end()};
}

/// The id by which a save file names an authored record: 0 for none.
template <class T>
int IdOf(const T* record) {
  return record ? record->id : 0;
}

}  // namespace barrow
