#pragma once

#include <optional>

#include "foundation/util/list_util.h"

/// The questions that are asked of collections which may be absent, that is, an empty `std::optional`.
namespace CollectionUtil {

using Utils::ListUtil::FirstIndexOf, Utils::ListUtil::HasSameContents, Utils::ListUtil::IsEmpty;

/// An absent collection equals only another absent one.
template <class Left, class Right>
bool HasSameContents(const std::optional<Left>& left, const std::optional<Right>& right) {
  return left && right ? HasSameContents(*left, *right) : !left && !right;
}

}  // namespace CollectionUtil
