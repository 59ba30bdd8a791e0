#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "base/fields.h"

/// Marks a struct as a message; derive from Message, not from this.
struct MessageTag {};

/// What the `result` (or `errorCode`) of a reply tells, and so how a refusal of its request reaches the client. A reply
/// other than the default says so in a line of its own: `static constexpr ResultIs resultIs = ResultIs::outcome;`.
enum class ResultIs {
    /// 0 for success, else a refusal that the reply carries: the client shows it and runs the reply's handler only on
    /// success.
    refusal,
    /// The same refusal, but the reply's handler always runs, reads the code and shows what it must itself.
    handledRefusal,
    /// How the request went, which the handler reads, or nothing that is read: a refusal comes as the error push
    /// (message 15) in place of the reply, and the handler always runs.
    outcome,
};

/// The base of every message: it gives the id and leaves the struct an aggregate, so `RandNameRequest{.sex = 0}` works.
/// A field is an `int`, a `std::string` or a `std::vector` of records. A message without fields needs no FIELDS list.
/// The build enters every message that is declared under protocol/messages/ into the catalogue.
template <int Id>
struct Message : MessageTag {
    static constexpr int protId = Id;
    static constexpr ResultIs resultIs = ResultIs::refusal;
};

/// A struct derived from Message.
template <class T>
concept ProtMessage = std::derived_from<T, MessageTag>;
