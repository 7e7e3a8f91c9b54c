#pragma once

#include <optional>
#include <string>

#include "companions/framework/vocabulary.h"

namespace crypts {

/// "Chapter3"
std::string ChapterFlavor(int chapterNumber);

/// Nearly every screen of the companion. Its tags are its flavours and then its chapter's, so that a template
/// that names a chapter answers only in that chapter. `scope` is where the screen shows its own prompts.
template <class T>
class CryptsResolvablePrompt : public ResolvablePrompt<T>, public virtual IPrefabPrompt {
 public:
  CryptsResolvablePrompt(int chapterNumber, ScopePtr scope, Flavors flavors)
      : flavors(std::move(flavors)), chapterNumber(chapterNumber), scope(std::move(scope)) {}

  Flavors PrefabLookupTags() const override {
    Flavors tags = flavors;
    tags.push_back(ChapterFlavor(chapterNumber));
    return tags;
  }
  int ChapterNumber() const { return chapterNumber; }
  const ScopePtr& Scope() const { return scope; }

  const Flavors flavors;

 private:
  int chapterNumber;
  ScopePtr scope;
};

using CryptsIntPrompt = CryptsResolvablePrompt<int>;
/// None means back.
using CryptsNamePrompt = CryptsResolvablePrompt<std::optional<std::string>>;

inline constexpr const char* kFlavor = "BarrowCrypts";

}  // namespace crypts
