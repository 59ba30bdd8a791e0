/*
 * Evaluates a small expression language by recursive descent, computing values while it reads
 * instead of building a tree. Control runs from the loosest binding to the tightest, from
 * conditional through either, both and binary to operand, and all of them consume the same
 * remaining text. The live flag is passed down, so a branch that is not taken is read to its end
 * without looking up variables or calling functions. Faults in an expression are thrown as Error.
 */
#include "bake/expression.h"

#include "bake/manifest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>
#include <numbers>

namespace bake {
namespace {

/// Binary operators, loosest first.
const std::vector<std::vector<std::string_view>> operatorLevels = {
    {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

Value applyOperator(std::string_view name, const Value& left, const Value& right) {
    if (name == "==" || name == "!=") {
        // Two values that both spell numbers compare as numbers, so '01' == 1 holds; otherwise
        // their texts are compared.
        const bool numeric = left.asNumber() && right.asNumber();
        const bool equal = numeric ? left.number() == right.number() : left.text() == right.text();
        return equal == (name == "==");
    }
    const double a = left.number(), b = right.number();
    switch (name.front()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '<':
        return name == "<" ? a < b : a <= b;
    case '>':
        return name == ">" ? a > b : a >= b;
    default:
        if (b == 0)
            throw Error("division by zero");
        // The remainder is floored and takes the sign of b: -1 % 5 is -1 - 5 * -1 = 4. pick needs
        // this to wrap negative indices.
        return name == "/" ? a / b : a - b * std::floor(a / b);
    }
}

/// Evaluates while it parses. A branch that is not taken is parsed with `live` off.
class Evaluator {
public:
    Evaluator(std::string_view source, const Variables& variables, const Functions& functions)
        : rest(source), variables(variables), functions(functions) {}

    Value whole() {
        Value value = conditional(true);
        skipSpaces();
        if (!rest.empty())
            throw Error(fmt::format("unexpected {}", rest));
        return value;
    }

private:
    void skipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    bool accept(std::string_view token) {
        skipSpaces();
        if (!rest.starts_with(token))
            return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token))
            throw Error(fmt::format("expected {} before \"{}\"", token, rest));
    }

    std::string_view take(size_t length) {
        const auto taken = rest.substr(0, length);
        rest.remove_prefix(taken.size());
        return taken;
    }

    Value conditional(bool live) {
        Value condition = either(live);
        if (!accept("?"))
            return condition;
        // Both branches must be parsed to get past them, but at most one is live.
        const Value yes = conditional(live && condition.isTrue());
        expect(":");
        const Value no = conditional(live && !condition.isTrue());
        return condition.isTrue() ? yes : no;
    }

    Value either(bool live) {
        Value value = both(live);
        // The result is an operand, not a truth value: '' || 'x' gives 'x'. The right side is read
        // in any case, to move past it.
        while (accept("||"))
            if (const Value other = both(live && !value.isTrue()); !value.isTrue())
                value = other;
        return value;
    }

    Value both(bool live) {
        Value value = binary(0, live);
        while (accept("&&"))
            if (const Value other = binary(0, live && value.isTrue()); value.isTrue())
                value = other;
        return value;
    }

    Value binary(size_t level, bool live) {
        if (level == operatorLevels.size())
            return operand(live);
        Value value = binary(level + 1, live);
        const auto& names = operatorLevels[level];
        while (true) {
            // accept consumes the operator it finds, so order within a level matters: with "<"
            // ahead of "<=", the "=" would be left over.
            const auto name = std::ranges::find_if(names, [&](std::string_view token) { return accept(token); });
            if (name == names.end())
                return value;
            const Value right = binary(level + 1, live);
            // Operands of a dead branch are placeholders, often 0, and dividing by them could
            // throw.
            if (live)
                value = applyOperator(*name, value, right);
        }
    }

    Value operand(bool live) {
        if (accept("-"))
            return applyOperator("-", 0.0, operand(live));
        if (accept("!"))
            return !operand(live).isTrue();
        if (accept("(")) {
            Value value = conditional(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            const std::string text(take(rest.find('\'')));
            expect("'");
            // A dead text becomes the number 0, so that a minus sign in front of it cannot throw.
            return live ? Value(text) : Value();
        }
        // The failed accepts above have already skipped the spaces. A literal such as 1.2.3 is
        // taken whole and then refused by number().
        if (const auto digits = take(rest.find_first_not_of("0123456789.")); !digits.empty())
            return Value(std::string(digits)).number();
        return named(live);
    }

    Value named(bool live) {
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        const auto name = take(size_t(std::ranges::find_if_not(rest, isLetter) - rest.begin()));
        if (name.empty())
            throw Error(fmt::format("expected a value before \"{}\"", rest));
        if (accept("("))
            return call(name, live);
        // A dead branch may name an unknown variable. This comes after the call check, as the
        // arguments of a dead call must still be read.
        if (!live)
            return {};
        const auto variable = variables.find(name);
        if (variable == variables.end())
            throw Error(fmt::format("unknown variable {}", name));
        return variable->second;
    }

    Value call(std::string_view name, bool live) {
        Values arguments;
        if (!accept(")")) {
            do
                arguments.push_back(conditional(live));
            while (accept(","));
            expect(")");
        }
        // Unknown functions and wrong argument counts are reported even in a dead branch. The
        // functions index their arguments without a test of their own and rely on the arity check.
        const auto function = functions.find(name);
        if (function == functions.end())
            throw Error(fmt::format("unknown function {}", name));
        if (arguments.size() != function->second.arity)
            throw Error(fmt::format("{} takes {} arguments", name, function->second.arity));
        return live ? function->second.call(arguments) : Value();
    }

    // A view into the caller's text, which must outlive the evaluator, as must the two maps below.
    std::string_view rest;
    const Variables& variables;
    const Functions& functions;
};

Function unary(double (*function)(double)) {
    return {1, [function](const Values& v) { return function(v[0].number()); }};
}

Function binary(double (*function)(double, double)) {
    return {2, [function](const Values& v) { return function(v[0].number(), v[1].number()); }};
}

Function ternary(double (*function)(double, double, double)) {
    return {3, [function](const Values& v) { return function(v[0].number(), v[1].number(), v[2].number()); }};
}

Value pick(const Values& arguments) {
    const auto items = split(arguments[0].text(), ' ');
    // The index wraps and loses its fraction: for 'a b c', 4 picks b and -1 picks c. split returns
    // at least one piece, so the divisor is not 0.
    return items[size_t(applyOperator("%", arguments[1], double(items.size())).number())];
}

Value countCharacters(const Values& arguments) {
    // Leaves out UTF-8 continuation bytes (10xxxxxx), so a letter of two bytes counts once.
    return double(std::ranges::count_if(arguments[0].text(), [](char c) { return (c & 0xc0) != 0x80; }));
}

} // namespace

std::optional<double> Value::asNumber() const {
    if (const auto* number = std::get_if<double>(&content))
        return *number;
    const auto& text = std::get<std::string>(content);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: '12px', ' 5' and the empty text are not numbers.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

double Value::number() const {
    if (const auto number = asNumber())
        return *number;
    throw Error(fmt::format("\"{}\" is not a number", text()));
}

std::string Value::text() const {
    // Rounding turns 0.12345 into 0.123, and adding 0.0 turns -0 into plain 0.
    if (const auto* number = std::get_if<double>(&content))
        return fmt::format("{}", std::round(*number * 1000) / 1000 + 0.0);
    return std::get<std::string>(content);
}

bool Value::isTrue() const {
    const auto number = asNumber();
    return number ? *number != 0 : !text().empty();
}

const Functions& standardFunctions() {
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    // Built on the first call and kept, so the returned reference stays valid. Angles are in
    // degrees: sin(30) is 0.5. lerp(10, 20, 0.25) gives 12.5, and ramp(15, 10, 20) gives 0.5.
    static const Functions functions = {
        {"sin", unary([](double a) { return std::sin(a * radiansPerDegree); })},
        {"cos", unary([](double a) { return std::cos(a * radiansPerDegree); })},
        {"abs", unary(std::fabs)},
        {"floor", unary(std::floor)},
        {"ceil", unary(std::ceil)},
        {"round", unary(std::round)},
        {"sqrt", unary(std::sqrt)},
        {"pow", binary(std::pow)},
        {"min", binary(std::fmin)},
        {"max", binary(std::fmax)},
        {"clamp", ternary([](double x, double low, double high) { return std::fmin(std::fmax(x, low), high); })},
        {"lerp", ternary([](double from, double to, double part) { return from + (to - from) * part; })},
        {"ramp", ternary([](double x, double a, double b) { return std::clamp((x - a) / (b - a), 0.0, 1.0); })},
        {"pick", {2, pick}},
        {"len", {1, countCharacters}},
    };
    return functions;
}

Value evaluate(std::string_view expression, const Variables& variables, const Functions& functions) {
    return Evaluator(expression, variables, functions).whole();
}

} // namespace bake
