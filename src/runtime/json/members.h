#pragma once

// Everything that a class needs to declare its JSON members. MemberList shows how.

#include "runtime/core/ordered_map.h"
#include "runtime/json/container_forms.h"
#include "runtime/json/member_list.h"

namespace runtime {

using StringMap = OrderedMap<std::string, std::string>;

/// A null, or a text that means no T, leaves a field that cannot be absent as its constructor set it.
template <class T>
const FieldCodec& CodecOf() {
  static constexpr FieldCodec kCodec{
      .read =
          [](JsonReader& reader, void* field) {
            if (!JsonNullable<T> && reader.DiscardNull()) return;
            if constexpr (JsonReadsNone<T>) {
              if (std::optional<T> value = JsonForm<T>::ReadIfAny(reader)) {
                *static_cast<T*>(field) = std::move(*value);
              }
            } else {
              *static_cast<T*>(field) = JsonForm<T>::Read(reader);
            }
          },
      .write = [](JsonWriter& writer,
                  const void* field) { JsonForm<T>::Write(writer, *static_cast<const T*>(field)); },
      .isAbsent = [](const void* field) { return IsAbsentInJson(*static_cast<const T*>(field)); },
  };
  return kCodec;
}

}  // namespace runtime
