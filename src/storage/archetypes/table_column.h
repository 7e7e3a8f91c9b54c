#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/string_util.h"
#include "serialization/attributes/mutable_attribute.h"

namespace hfi::core::sqlite {

using Tessel::attributes::AttributeValue, Tessel::attributes::IAttribute,
    Tessel::attributes::IMutableAttribute;

/// Turns the attributes of one key into a column's text, and back.
class TableColumnBase {
 public:
  virtual ~TableColumnBase() = default;

  /// The attribute key.
  virtual int AttributeEnum() const = 0;
  /// "TEXT", "INTEGER" or "REAL".
  virtual std::string SQLType() const = 0;

  virtual std::string ValueToSQL(const IAttribute& attribute) const = 0;
  /// A number column throws FormatException for a text that is no such number.
  virtual std::shared_ptr<IMutableAttribute> SQLToValue(const std::string& sqlValue) const = 0;
};

/// A column of attributes that hold a T.
template <class T>
class TableColumn : public TableColumnBase {
 public:
  /// Throws InvalidCastException for an attribute of another type, InvalidOperationException without a value.
  std::string ValueToSQL(const IAttribute& attribute) const final {
    const AttributeValue<T> value = Tessel::attributes::detail::Unbox<T>(attribute.UntypedValue());
    if (!value) throw runtime::InvalidOperationException("An attribute without a value has no column text.");
    return valueToSQL(*value);
  }

 protected:
  virtual std::string valueToSQL(const T& value) const = 0;
  /// Makes the attribute of this column's key.
  virtual std::shared_ptr<IMutableAttribute> Factory(AttributeValue<T> value) const = 0;
};

/// Stores "True" or "False"; any other text reads as no value.
class BoolTableColumn : public TableColumn<bool> {
 public:
  std::string SQLType() const override { return "TEXT"; }
  std::shared_ptr<IMutableAttribute> SQLToValue(const std::string& sqlValue) const override;

 protected:
  std::string valueToSQL(const bool& value) const override { return value ? "True" : "False"; }
};

/// The parts between commas, empty ones included; none for the empty text.
std::vector<std::string> SplitColumnList(std::string_view text);

/// Stores the elements joined by commas, without escaping: an element with a comma reads back as two.
template <class T>
class ListTableColumn : public TableColumn<std::vector<T>> {
 public:
  std::string SQLType() const override { return "TEXT"; }

  std::shared_ptr<IMutableAttribute> SQLToValue(const std::string& sqlValue) const override {
    const auto elements = std::make_shared<std::vector<T>>();
    for (const std::string& part : SplitColumnList(sqlValue)) {
      elements->push_back(Create(part));
    }
    return this->Factory(elements);
  }

 protected:
  virtual T Create(const std::string& value) const = 0;

  std::string valueToSQL(const std::vector<T>& value) const override {
    return Utils::StringUtil::JoinString(value, ",");
  }
};

/// A list of texts.
class StringListTableColumn : public ListTableColumn<std::string> {
 protected:
  std::string Create(const std::string& value) const final { return value; }
};

/// A list of ids of one kind.
template <class ID>
class IDListTableColumn : public ListTableColumn<ID> {
 protected:
  ID Create(const std::string& value) const override { return ID::CreateID(value); }
};

}  // namespace hfi::core::sqlite
