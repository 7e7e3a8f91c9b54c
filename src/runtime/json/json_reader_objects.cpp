#include <fmt/format.h>

#include <algorithm>

#include "runtime/json/json_reader.h"
#include "runtime/json/member_list.h"
#include "runtime/json/wire_types.h"

namespace runtime {

void JsonReader::ReadMembers(const MemberList& members, std::string_view hintingField) {
  const auto all = members.All();
  const bool strict = dialect == JsonDialect::Content;
  std::vector<bool> seen(strict ? all.size() : 0);

  BeginObject();
  while (const auto name = NextMember()) {
    const auto member = std::ranges::find(all, *name, &MemberList::Member::name);
    if (member == all.end()) {
      if (strict && (hintingField.empty() || *name != hintingField)) Fail("Unknown member");
      Skip();
      continue;
    }
    if (strict) {
      if (seen[member - all.begin()]) Fail("Repeated member");
      seen[member - all.begin()] = true;
    }
    member->codec->read(*this, member->field);
  }

  for (std::size_t index = 0; index < seen.size(); ++index) {
    if (!seen[index] && all[index].role == MemberList::Role::Required) {
      Fail(fmt::format("Missing member \"{}\"", all[index].name));
    }
  }
}

void JsonReader::ReadInto(WireObject& object) {
  if (object.IsMessage() && envelopeName() == WireNameOf(typeid(object))) {
    readEnvelope(object);
  } else {
    readBare(object);
  }
}

std::shared_ptr<WireObject> JsonReader::ReadObject(const WireTarget& target) {
  if (const auto name = envelopeName()) {
    auto message = CreateMessage(*name);
    if (message && target.accepts(*message)) return readEnvelope(*message) ? message : nullptr;
  }

  std::shared_ptr<WireObject> object = target.hintingField.empty() ? nullptr : createHinted(target);
  if (!object && target.create) {
    object = target.create();
  }
  if (!object) {
    take();
    FailToAnalyze(WireNameOf(target.type), "The value names no concrete class of this type");
  }
  readBare(*object);
  return object;
}

bool JsonReader::AtRegisteredMessage() const {
  const auto name = envelopeName();
  return name && IsRegisteredMessage(*name);
}

std::optional<std::string_view> JsonReader::envelopeName() const {
  const bool isEnvelope = Peek() == JsonToken::ObjectBegin && Peek(1) == JsonToken::Property &&
                          tokens.Text(position + 1) == "name" && Peek(2) == JsonToken::Text &&
                          Peek(3) == JsonToken::Property && tokens.Text(position + 3) == "value";
  return isEnvelope ? std::optional(tokens.Text(position + 2)) : std::nullopt;
}

bool JsonReader::readEnvelope(WireObject& message) {
  constexpr std::size_t kTokensBeforeValue = 4;
  const std::size_t end = tokens.After(position);
  position += kTokensBeforeValue;

  const bool hasValue = !TakeNull();
  if (hasValue) {
    readBare(message);
  }
  position = end;
  return hasValue;
}

void JsonReader::readBare(WireObject& object) {
  MemberList members;
  object.Describe(members);
  ReadMembers(members, object.HintingField());
}

std::shared_ptr<WireObject> JsonReader::createHinted(const WireTarget& target) {
  if (Peek() != JsonToken::ObjectBegin) return nullptr;

  std::size_t property = position + 1;
  while (tokens.Kind(property) == JsonToken::Property && tokens.Text(property) != target.hintingField) {
    property = tokens.After(property + 1);
  }
  if (tokens.Kind(property) != JsonToken::Property) {
    take();
    FailToAnalyze(WireNameOf(target.type),
                  "Type indicates that it has a type hinting field, but we couldn't find it!");
  }

  const std::string_view name = tokens.Text(property + 1);
  auto object = CreateHinted(name);
  if (!object) {
    take();
    FailToAnalyze(WireNameOf(target.type), fmt::format("Hinted Type {} was not found!", name));
  }
  return target.accepts(*object) ? object : nullptr;
}

}  // namespace runtime
