#pragma once

#include <boost/describe/enum.hpp>

#include "lobby/configs/config_values.h"
#include "lobby/vocabulary.h"

namespace ldg::data::configs {

enum class LayoutColumn { Left = 0, Right = 1 };
BOOST_DESCRIBE_ENUM(LayoutColumn, Left, Right)

/// Which map of a `CreateLobbyGame` an option is written into.
enum class EntryType { None = 0, Options = 1, PlayerMetadata = 2 };
BOOST_DESCRIBE_ENUM(EntryType, None, Options, PlayerMetadata)

/// Turns a chosen value into its wire text, and may adjust the rest of the message.
class MatchValueConfigurer {
 public:
  virtual ~MatchValueConfigurer() = default;

  /// Without a result the value's own text is written. A join option passes no message. Throws for a value
  /// of a class that the configurer is not meant for.
  virtual std::optional<std::string> Convert(const IMatchConfigValue& value,
                                             CreateLobbyGame* lobbyGame) const = 0;
};

/// Narrows what an option offers. Each form throws unless the filter overrides it.
template <class Item>
class MatchOptionsFilter {
 public:
  using Items = std::vector<Item>;

  virtual ~MatchOptionsFilter() = default;

  /// By what the creator has chosen so far.
  virtual Items GetFilteredOptions(Items /*options*/, const CreateLobbyGame& /*message*/) const {
    throw runtime::NotSupportedException("This filter does not serve create options.");
  }
  /// By the game that is being joined.
  virtual Items GetFilteredOptions(Items /*options*/, const HFIPendingGameMetadata& /*game*/) const {
    throw runtime::NotSupportedException("This filter does not serve join options.");
  }
};

/// A value that is bound to a message, and filtered by a `Context`.
template <class Message, class Context>
class BaseMatchOption {
 public:
  using FilterContext = Context;

  virtual ~BaseMatchOption() = default;

  virtual std::shared_ptr<IMatchConfigValue> BaseOption() const = 0;
  virtual void UpdateMessage(Message& message) = 0;
  virtual void FilterOptions(const Context& context) = 0;
  void Reset() { BaseOption()->Reset(); }
};

/// A choice of the player who opens a match.
class CreateMatchOption : public BaseMatchOption<CreateLobbyGame, CreateLobbyGame> {
 public:
  void UpdateMessage(CreateLobbyGame& message) override;

  LayoutColumn Column = LayoutColumn::Left;
  EntryType entryType = EntryType::None;

 protected:
  void write(CreateLobbyGame& message, const std::string& text) const;
};

/// A choice of a player who takes a seat.
class JoinMatchOption : public BaseMatchOption<JoinLobbyGame, HFIPendingGameMetadata> {
 public:
  void UpdateMessage(JoinLobbyGame& message) override;
};

/// Gives a create or join option its value and its filter.
template <class Base, class Value>
class MatchOptionOf : public Base {
 public:
  std::shared_ptr<IMatchConfigValue> BaseOption() const final { return Option; }

  void FilterOptions(const typename Base::FilterContext& context) final {
    Option->FilteredOptions = filter ? filter->GetFilteredOptions(Option->Options, context) : Option->Options;
  }

  const std::shared_ptr<Value> Option = std::make_shared<Value>();
  /// May be null.
  std::shared_ptr<const MatchOptionsFilter<typename Value::Item>> filter;
};

/// Always writes "true" or "false", whatever its configurer would say.
class CreateMatchOptionToggle : public MatchOptionOf<CreateMatchOption, ToggleConfigValue> {
 public:
  void UpdateMessage(CreateLobbyGame& message) override { write(message, Option->ValueText()); }
};

using CreateMatchOptionCustomChoice = MatchOptionOf<CreateMatchOption, StringCustomChoiceConfigValue>;
using CreateMatchOptionMultiChoice = MatchOptionOf<CreateMatchOption, StringMultiChoiceConfigValue>;
using JoinMatchOptionCustomChoice = MatchOptionOf<JoinMatchOption, StringCustomChoiceConfigValue>;

/// Empty when the map or the entry is missing.
std::string EntryOf(const StringMap& map, const std::string& key);
std::string EntryOf(const std::optional<StringMap>& map, const std::string& key);
/// Whether an entry's text says "true", in any case.
bool IsTrue(std::string_view entry);
/// Whether an entry's text is a list such as "1,3,5" that has this part.
bool Lists(std::string_view entry, std::string_view part);

}  // namespace ldg::data::configs
