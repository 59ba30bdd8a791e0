#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace bake {

/// A number or a text. A text that spells a number can be used as one.
class Value {
public:
    Value(double number = 0) : content(number) {}
    Value(std::string text) : content(std::move(text)) {}

    /// The number, if this is or spells one.
    std::optional<double> asNumber() const;
    /// The number; throws for any other text.
    double number() const;
    /// The text; a number has at most three decimals.
    std::string text() const;
    /// False for 0 and for the empty text.
    bool isTrue() const;

private:
    std::variant<double, std::string> content;
};

using Values = std::vector<Value>;
using Variables = std::map<std::string, Value, std::less<>>;

struct Function {
    size_t arity = 0;
    std::function<Value(const Values&)> call;
};
using Functions = std::map<std::string, Function, std::less<>>;

/// The arithmetic and text functions that need no outside state.
const Functions& standardFunctions();

/// Evaluates numbers, 'texts', variables, calls, `+ - * / %`, comparisons, `! && ||` and `?:`.
Value evaluate(std::string_view expression, const Variables& variables, const Functions& functions);

} // namespace bake
