#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "base/fields.h"

/// Marks a struct as a message; derive from Message, not from this.
struct MessageTag {};

/// The base of every message: it gives the id and leaves the struct an aggregate, so `RandNameRequest{.sex = 0}` works.
/// A field is an `int`, a `std::string` or a `std::vector` of records. A message without fields needs no FIELDS list.
/// The build enters every message that is declared under protocol/messages/ into the catalogue.
template <int Id>
struct Message : MessageTag {
    static constexpr int protId = Id;
};

/// A struct derived from Message.
template <class T>
concept ProtMessage = std::derived_from<T, MessageTag>;
