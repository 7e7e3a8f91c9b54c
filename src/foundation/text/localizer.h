#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/versioned_model.h"
#include "runtime/core/format.h"
#include "runtime/core/ordered_map.h"

namespace Tessel::utils::localization {

using TextPairs = std::vector<std::pair<std::string, std::string>>;
using Checksums = runtime::OrderedMap<std::string, std::string>;
using FormatArguments = std::span<const runtime::FormatArgument>;

/// A table of display texts. Keys are stored as given but looked up in lower case, and a key without a
/// text stands for itself. `Version` moves whenever an answer may have changed.
class ILocalizer : public virtual IVersionedModel {
 public:
  virtual Checksums GetChecksums() = 0;
  virtual void SetChecksums(const TextPairs& pairs) = 0;

  virtual bool BeginTransaction() = 0;
  virtual void EndTransaction() = 0;

  virtual void SetPairs(const TextPairs& pairs) = 0;
  virtual void RemoveKeys(const std::vector<std::string>& keys) = 0;
  virtual void Clear() = 0;

  /// Without arguments the text is not formatted, so its braces stay as they are.
  virtual std::string Localize(std::string_view key, FormatArguments arguments) = 0;
  /// Always sets `value`; true when it differs from the key.
  virtual bool TryLocalize(std::string_view key, std::string& value, FormatArguments arguments);
  virtual bool Has(std::string_view key) = 0;
  /// Appends the stored keys that start with `prefix`, whatever their case.
  virtual bool GetKeysWithPrefix(std::string_view prefix, std::vector<std::string>& keys) = 0;

  /// While disabled, every key is answered with itself.
  virtual bool Disabled() const = 0;
  virtual void SetDisabled(bool disabled) = 0;
  virtual bool Initialized() const = 0;

 protected:
  /// A text that does not fit its arguments is logged and returned as it is.
  static std::string formatText(std::string text, FormatArguments arguments);
};

}  // namespace Tessel::utils::localization
