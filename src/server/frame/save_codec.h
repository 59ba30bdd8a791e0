#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"

// Saves are FIELDS structs kept as JSON. A field may be a number, bool, enum, text or record, or an optional,
// vector, set or map of those. A field that a save lacks keeps its default, so fields can be added freely.

namespace server {

/// Builds JSON text.
class SaveWriter {
public:
    void whole(int64_t value);
    void real(double value);
    void text(std::string_view value);
    /// Starts or ends a list or a record with its bracket.
    void open(char bracket);
    void close(char bracket);
    void key(std::string_view name);

    std::string take() { return std::move(json_); }

private:
    void separate();

    std::string json_;
};

/// A value inside parsed JSON. Reading it as another kind throws.
class SaveNode {
public:
    /// Parses the text and shows its root to `read`.
    static void parse(const std::string& json, const std::function<void(SaveNode)>& read);

    int64_t whole() const;
    double real() const;
    std::string text() const;
    size_t size() const;
    SaveNode operator[](size_t index) const;
    std::optional<SaveNode> field(std::string_view name) const;

private:
    explicit SaveNode(const void* json) : json_(json) {}

    const void* json_;
};

template <class T>
void writeSave(SaveWriter& out, const T& value) {
    if constexpr (Record<T>) {
        out.open('{');
        forEachField(value, [&](std::string_view name, const auto& field) {
            out.key(name);
            writeSave(out, field);
        });
        out.close('}');
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.text(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        out.real(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        out.whole(static_cast<int64_t>(value));
    } else {
        out.open('[');
        if constexpr (requires { value.has_value(); }) {
            if (value)
                writeSave(out, *value);
        } else if constexpr (requires { value.second; }) {
            writeSave(out, value.first);
            writeSave(out, value.second);
        } else {
            for (const auto& element : value)
                writeSave(out, element);
        }
        out.close(']');
    }
}

template <class T>
T readSave(SaveNode node) {
    T value{};
    if constexpr (Record<T>) {
        forEachField(value, [&]<class Field>(std::string_view name, Field& field) {
            if (const auto saved = node.field(name))
                field = readSave<Field>(*saved);
        });
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = node.text();
    } else if constexpr (std::is_floating_point_v<T>) {
        value = node.real();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(node.whole());
    } else if constexpr (requires { value.has_value(); }) {
        if (node.size() > 0)
            value = readSave<typename T::value_type>(node[0]);
    } else if constexpr (requires { value.second; }) {
        return {readSave<std::remove_const_t<typename T::first_type>>(node[0]),
                readSave<typename T::second_type>(node[1])};
    } else {
        for (size_t i = 0; i < node.size(); ++i)
            value.insert(value.end(), readSave<typename T::value_type>(node[i]));
    }
    return value;
}

} // namespace server
