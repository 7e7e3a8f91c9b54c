#include "storage/archetypes/table_column.h"

#include <boost/algorithm/string/split.hpp>

namespace hfi::core::sqlite {

std::shared_ptr<IMutableAttribute> BoolTableColumn::SQLToValue(const std::string& sqlValue) const {
  if (sqlValue == "True") return Factory(true);
  if (sqlValue == "False") return Factory(false);
  return Factory(std::nullopt);
}

std::vector<std::string> SplitColumnList(std::string_view text) {
  std::vector<std::string> parts;
  if (!text.empty()) {
    boost::algorithm::split(parts, text, [](char character) { return character == ','; });
  }
  return parts;
}

}  // namespace hfi::core::sqlite
