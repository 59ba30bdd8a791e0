#pragma once

#include <string_view>
#include <type_traits>

/// Lists a struct's fields once. The list drives the codec, the table loader, logging and the server's saves.
#define FIELDS(...)                                                                                                    \
    static constexpr std::string_view fieldList = #__VA_ARGS__;                                                        \
    template <class Visitor>                                                                                           \
    void withFields(Visitor&& visit_) {                                                                                \
        visit_(__VA_ARGS__);                                                                                           \
    }                                                                                                                  \
    template <class Visitor>                                                                                           \
    void withFields(Visitor&& visit_) const {                                                                          \
        visit_(__VA_ARGS__);                                                                                           \
    }

/// A struct with a FIELDS list.
template <class T>
concept Record = requires {
    std::remove_cvref_t<T>::fieldList;
};

/// Takes the first name off a comma-separated list. A trailing underscore, which lets a field be called
/// after a C++ keyword, is no part of the name.
std::string_view takeFieldName(std::string_view& list);

/// Calls `visit(name, field)` for each field of a record, in the order of its list.
template <Record T, class Visitor>
void forEachField(T& record, Visitor&& visit) {
    std::string_view names = std::remove_cvref_t<T>::fieldList;
    record.withFields([&](auto&... field) { (visit(takeFieldName(names), field), ...); });
}
