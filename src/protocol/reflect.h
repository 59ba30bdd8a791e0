/*
 * Describes message structs at run time by visiting the members of a default-made sample and
 * turning each member's address into an offset. reflectMessage() starts the work, reflectFields()
 * makes the sample, and FieldCollector notes what the sample shows it. For a vector member,
 * reflectList() goes back to reflectFields() with the element type, so records inside lists are
 * described in the same way.
 */
#pragma once

#include <type_traits>

#include "protocol/catalogue.h"

// Turns FIELDS lists into the catalogue's descriptions. Only the catalogue instantiates these templates.

struct DeclaredMessage {
    std::string_view name;
    MessageType (*reflect)(std::string_view name);
};

/// Every message under protocol/messages/, header by header. The build writes its definition
/// (cmake/ListMessages.cmake).
std::vector<std::vector<DeclaredMessage>> declaredMessages();

// Declared ahead because reflectList() and reflectFields() call each other.
template <class T>
std::vector<FieldType> reflectFields();

// Fields with the same element type share one description. The void pointers must point to a
// std::vector<Element>, since the casts are unchecked, and `append` may move the elements, which
// ends earlier element pointers.
template <class Element>
const ListType* reflectList() {
    using List = std::vector<Element>;
    // Never destroyed, like the catalogue that points to it.
    static const auto* const type = new ListType{
        .fields = reflectFields<Element>(),
        .count = [](const void* list) { return static_cast<const List*>(list)->size(); },
        .element = [](const void* list, size_t index) -> const void* {
            return &(*static_cast<const List*>(list))[index];
        },
        .append = [](void* list) -> void* { return &static_cast<List*>(list)->emplace_back(); },
    };
    return type;
}

/// Notes the name, kind and place of each field that a sample record shows it.
class FieldCollector {
public:
    FieldCollector(const void* sample, std::string_view names) : sample_(sample), names_(names) {}

    // The comma fold runs from left to right, so names are taken in the order in which the fields
    // are passed.
    template <class... Fields>
    void operator()(Fields&... fields) {
        (add(fields), ...);
    }

    std::vector<FieldType> take() { return std::move(fields_); }

private:
    // Overload choice sets the kind; a member that is no int, string or vector of records does not
    // compile.
    void add(int& field) { add(&field, FieldKind::Number, nullptr); }
    void add(std::string& field) { add(&field, FieldKind::Text, nullptr); }

    template <Record Element>
    void add(std::vector<Element>& field) {
        add(&field, FieldKind::List, reflectList<Element>());
    }

    // The offset found in the sample holds for every record of that type. With four-byte ints, the
    // three fields of ProtDrawnGoods get 0, 4 and 8.
    void add(const void* field, FieldKind kind, const ListType* list) {
        const auto offset = static_cast<const std::byte*>(field) - static_cast<const std::byte*>(sample_);
        fields_.push_back({takeFieldName(names_), kind, static_cast<size_t>(offset), list});
    }

    const void* sample_;
    std::string_view names_;
    std::vector<FieldType> fields_;
};

template <class T>
std::vector<FieldType> reflectFields() {
    // A message without members has no FIELDS list to visit, so this branch must be settled at
    // compile time.
    if constexpr (std::is_empty_v<T>) {
        return {};
    } else {
        static_assert(Record<T>, "a message with fields needs a FIELDS list");
        T sample;
        FieldCollector collector(&sample, T::fieldList);
        sample.withFields(collector);
        return collector.take();
    }
}

template <ProtMessage T>
MessageType reflectMessage(std::string_view name) {
    static_assert(
        T::resultIs == ResultIs::refusal || requires(T message) { message.result; } ||
            requires(T message) { message.errorCode; },
        "only a message with a result or an errorCode tells what its result is");
    // The functions cast without a check: `assign` needs two records of this T, and a record from
    // `make` must go to the `destroy` of the same description.
    return {
        .protId = T::protId,
        .name = name,
        .structType = &typeid(T),
        .fields = reflectFields<T>(),
        .resultIs = T::resultIs,
        .make = []() -> void* { return new T; },
        .assign = [](void* target, const void* source) { *static_cast<T*>(target) = *static_cast<const T*>(source); },
        .destroy = [](void* record) { delete static_cast<T*>(record); },
    };
}
