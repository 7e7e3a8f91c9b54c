#pragma once

#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include "companions/barrow/data/link.h"
#include "companions/framework/content.h"

namespace barrow {

/// What the files of one edition have declared so far.
struct ContentNames {
  std::function<std::string(const std::string& file)> readFile;
  std::set<std::pair<std::type_index, int>> ids;
  std::map<std::pair<std::type_index, std::string>, const void*> keys;
};

/// A place in a content file, at which a record is checked and its links are resolved. Every record has a
/// `Resolve` that takes one. A link can only name what was declared before it is resolved.
class ContentPlace : public companions::ContentCheck {
 public:
  ContentPlace(const ContentCheck& check, ContentNames& names) : ContentCheck(check), names(&names) {}

  ContentPlace At(std::string_view member) const { return {ContentCheck::At(member), *names}; }
  ContentPlace At(std::string_view list, std::size_t index) const {
    return {ContentCheck::At(list, index), *names};
  }
  ContentPlace InFile(const std::string& file) const { return {ContentCheck(file), *names}; }

  template <class T>
  T Read(const std::string& file) const {
    return runtime::ReadContent<T>(file, names->readFile(file));
  }

  void RequireTexts(std::initializer_list<std::string_view> keys) const;
  /// The name of a Material icon.
  void RequireIcon(std::string_view name) const;
  void RequireWeight(float weight) const { Require(weight > 0, "The weight must be above 0."); }

  /// Claims the record's id and its key, if it has them. The record must not move afterwards.
  template <class T>
  void Declare(const T& record) const {
    if constexpr (requires { record.id; }) {
      At("id").Require(record.id >= 1, "Ids begin at 1.");
      At("id").Require(names->ids.emplace(typeid(T), record.id).second,
                       fmt::format("{} is used twice.", record.id));
    }
    if constexpr (requires { record.key; }) {
      const bool isNew = names->keys.try_emplace({typeid(T), record.key}, &record).second;
      At("key").Require(isNew, fmt::format("\"{}\" is used twice.", record.key));
    }
  }

  /// Declares all records of a list, so that they can name each other, and then resolves them.
  template <class T, class... Context>
  void ResolveAll(std::string_view list, std::vector<T>& records, const Context&... context) const {
    for (std::size_t index = 0; index < records.size(); ++index) {
      At(list, index).Declare(records[index]);
    }
    for (std::size_t index = 0; index < records.size(); ++index) {
      records[index].Resolve(At(list, index), context...);
    }
  }

  /// The same for a list with one file for each record.
  template <class T>
  void ResolveFiles(const std::vector<std::string>& files, std::vector<T>& records) const {
    for (const std::string& file : files) {
      records.push_back(Read<T>(file));
    }
    for (std::size_t index = 0; index < files.size(); ++index) {
      InFile(files[index]).Declare(records[index]);
      records[index].Resolve(InFile(files[index]));
    }
  }

  template <class T>
  void Bind(std::string_view member, Link<T>& link) const {
    const auto found = names->keys.find({typeid(T), link.key});
    At(member).Require(found != names->keys.end(), fmt::format("Nothing has the key \"{}\".", link.key));
    link.target = static_cast<const T*>(found->second);
  }

  template <class T>
  void Bind(std::string_view list, Links<T>& links) const {
    for (std::size_t index = 0; index < links.size(); ++index) {
      Bind(fmt::format("{}[{}]", list, index), links[index]);
    }
  }

  template <class T>
  void BindIfGiven(std::string_view member, Link<T>& link) const {
    if (link.key.empty()) return;
    Bind(member, link);
  }

 private:
  ContentNames* names;
};

}  // namespace barrow
