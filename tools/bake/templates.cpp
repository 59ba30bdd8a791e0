/*
 * Turns templates, made of SVG lines and @ directives, into finished drawings. The constructor
 * parses each file once into a tree of statements; draw then walks the trees with a fresh
 * Expansion, which holds the state that changes along the way and only reads the shared library.
 * Each use of a template gets its own scope, and `scope` points at the current one. Templates and
 * named colours are noted as dependencies when they are used, and hashSource later gives their
 * hashes so that a stale drawing can be told.
 */
#include "bake/templates.h"

#include <fmt/core.h>
#include <set>
#include <utility>

namespace bake {
namespace {

using Kind = Statement::Kind;

// The root scope has depth 0, so 24 uses can nest. A template that uses itself ends in an error
// instead of exhausting the stack.
constexpr int maxDepth = 24;
// Keeps a colour apart from a template of the same name, since both go into one set of
// dependencies.
constexpr std::string_view colourPrefix = "colour:";

const std::map<std::string, Kind> directives = {{"@param", Kind::Param}, {"@let", Kind::Let}, {"@view", Kind::View},
                                                {"@use", Kind::Use},     {"@if", Kind::If},   {"@for", Kind::For}};

/// Arguments that every template takes without declaring them.
const std::set<std::string> commonArguments = {"x",    "y",       "w",      "h",    "t",    "seed",
                                               "gray", "opacity", "rotate", "flip", "zoom", "label"};

std::string trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A recursive parser: block collects statements and calls directive, which calls block again for
// each body. `closer` tells the caller which line ended the block, and is empty at the end of the
// text.
class Parser {
public:
    Parser(std::string name, const std::string& text) : name(std::move(name)), lines(split(text, '\n')) {}

    std::vector<Statement> whole() {
        auto statements = block();
        // Each @if and @for consumes its own closer, so one that is left at the top level has no
        // opener.
        if (!closer.empty())
            fail(closer + " without @if or @for");
        return statements;
    }

private:
    [[noreturn]] void fail(const std::string& message) const {
        throw Error(fmt::format("{}:{}: {}", name, next, message));
    }

    /// Reads up to an @else, @elif or @end, which is left in `closer`.
    std::vector<Statement> block() {
        std::vector<Statement> statements;
        while (next < lines.size()) {
            // After the increment `next` is this line's number counted from 1, which is what
            // statements and faults report.
            const std::string line = trim(lines[next++]);
            const std::string word = line.substr(0, line.find(' '));
            if (word == "@end" || word == "@else" || word == "@elif") {
                closer = line;
                return statements;
            }
            // Blank lines and comments that fit on one line are dropped. A comment that spans
            // several lines goes into the drawing as SVG, with its $ and { } still expanded.
            if (directives.contains(word))
                statements.push_back(directive(directives.at(word), trim(line.substr(word.size()))));
            else if (line.starts_with('@'))
                fail("unknown directive " + word);
            else if (!line.empty() && !(line.starts_with("<!--") && line.ends_with("-->")))
                statements.push_back({Kind::Svg, int(next), line});
        }
        // An inner block may have left its @end here. Without the reset, an outer block that runs
        // out of lines would seem closed.
        closer.clear();
        return statements;
    }

    Statement directive(Kind kind, const std::string& text) {
        Statement statement{kind, int(next), text};
        if (kind != Kind::If && kind != Kind::For)
            return statement;
        statement.body = block();
        // An @elif becomes an @if nested in `otherwise`; its condition is what follows the first
        // f. The nested call reads on to the shared @end and leaves it in `closer`, so the check
        // below holds for every level of the chain.
        if (kind == Kind::If && closer.starts_with("@elif"))
            statement.otherwise.push_back(directive(Kind::If, closer.substr(closer.find('f') + 1)));
        else if (kind == Kind::If && closer == "@else")
            statement.otherwise = block();
        // This also refuses an @else or @elif that belongs to a @for, and a second @else.
        if (closer != "@end")
            fail(fmt::format("the block from line {} lacks its @end", statement.line));
        return statement;
    }

    std::string name;
    std::vector<std::string> lines;
    size_t next = 0;
    std::string closer;
};

/// A number from 0 to 1 that depends on the seed and the key alone.
double noise(const Value& seed, const std::string& key) {
    // The slash keeps seed 1 with key 23 apart from seed 12 with key 3. Successive keys may differ
    // in one digit, so the shifts and products below spread that difference into the high bits,
    // from which the result is taken.
    uint64_t bits = hashText(key, hashText(seed.text() + '/'));
    bits = (bits ^ bits >> 31) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 29) * 0x94d049bb133111eb;
    // The 53 bits that remain are as many as a double holds exactly, so the result stays below 1.
    return double(bits >> 11) * 0x1p-53;
}

} // namespace

/// The state of expanding one entry.
class Templates::Expansion {
public:
    // Works on a copy of the library's functions, because those added here capture `this` and
    // belong to one drawing. They replace library functions of the same name.
    explicit Expansion(const Templates& library) : library(library), functions(library.functions) {
        addColourFunctions();
        // Each call in a scope takes the next roll as its key, so the same seed repeats the same
        // series, and rolls in one use of a template do not shift those in another. With 10 and
        // 20, a part of 0.25 gives 12.5.
        functions["rand"] = {2, [this](const Values& v) {
                                 const double part = noise(scope->variables.at("seed"), std::to_string(scope->rolls++));
                                 return v[0].number() + (v[1].number() - v[0].number()) * part;
                             }};
        // Unlike rand, this gives the same number whenever the key and seed are the same, however
        // often it is called.
        functions["noise"] = {1, [this](const Values& v) { return noise(scope->variables.at("seed"), v[0].text()); }};
    }

    Drawing draw(const Entry& entry) {
        Scope root;
        // All six names must be here, since `use` copies them down with at(). For index 3 of 12, t
        // is 0.25.
        root.variables = {{"w", entry.width},     {"h", entry.height},     {"seed", 1},
                          {"frame", entry.index}, {"frames", entry.count}, {"t", double(entry.index) / entry.count}};
        scope = &root;
        drawing.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                  R"(color-interpolation-filters="sRGB" stroke-linejoin="round">)",
                                  entry.width, entry.height);
        for (const auto& layer : entry.layers)
            use(layer);
        drawing.svg += "</svg>";
        // Moves the member out, so an Expansion serves for one drawing.
        return std::move(drawing);
    }

private:
    /// One use of a template.
    struct Scope {
        std::string name;
        Variables variables;
        // Arguments that are not common ones and that no @param has claimed yet. Any left when the
        // template ends are an error.
        Arguments unclaimed;
        int serial = 0;
        int depth = 0;
        int rolls = 0;
        // The <g> elements opened by place and @view, which `use` closes at the end.
        int openGroups = 0;
    };

    Palette::Tones tones(const Value& colour) {
        // Only a named colour is a dependency: a hex colour does not change when the palette does.
        if (library.palette.has(colour.text()))
            drawing.dependencies.insert(std::string(colourPrefix) + colour.text());
        return library.palette.tones(colour.text());
    }

    void addColourFunctions() {
        functions["light"] = {1, [this](const Values& v) { return tones(v[0])[0]; }};
        functions["base"] = {1, [this](const Values& v) { return tones(v[0])[1]; }};
        functions["dark"] = {1, [this](const Values& v) { return tones(v[0])[2]; }};
        // Going through `tones` lets mix take names as well as hex colours, and records both names
        // as dependencies.
        functions["mix"] = {
            3, [this](const Values& v) { return mixColours(tones(v[0])[1], tones(v[1])[1], v[2].number()); }};
    }

    Value value(std::string_view expression) const { return evaluate(expression, scope->variables, functions); }

    /// Replaces each {expression} by its value, and each $ by a prefix that makes ids unique to this use.
    std::string interpolate(std::string_view text) const {
        std::string result;
        for (size_t at = 0; at < text.size(); ++at) {
            // An id written as $a becomes u1-a in the first use and u2-a in the second, so a
            // template used twice does not clash with itself.
            if (text[at] == '$') {
                result += fmt::format("u{}-", scope->serial);
            } else if (text[at] == '{') {
                // The expression ends at the first closing brace, so it cannot contain one. Its
                // value is not scanned again for $ or {.
                const size_t close = text.find('}', at);
                if (close == text.npos)
                    throw Error("a { is not closed");
                result += value(text.substr(at + 1, close - at - 1)).text();
                at = close;
            } else {
                result += text[at];
            }
        }
        return result;
    }

    // Runs a template in a scope of its own. It inherits six variables from the caller, which the
    // arguments may override; anything else must be passed explicitly. The argument texts are
    // stored as they are, since include has already interpolated them in the caller's scope.
    void use(const Layer& layer) {
        const auto found = library.templates.find(layer.name);
        if (found == library.templates.end())
            throw Error(fmt::format("unknown template {}", layer.name));
        if (scope->depth == maxDepth)
            throw Error("templates include each other without end");
        drawing.dependencies.insert(layer.name);

        Scope inner{.name = layer.name, .serial = ++uses, .depth = scope->depth + 1};
        for (const char* name : {"w", "h", "t", "seed", "frame", "frames"})
            inner.variables[name] = scope->variables.at(name);
        for (const auto& [key, text] : layer.arguments) {
            inner.variables[key] = text;
            if (!commonArguments.contains(key))
                inner.unclaimed[key] = text;
        }
        // An exception skips the restoring below, so `scope` must not be read once one has passed
        // through here.
        Scope* const outer = std::exchange(scope, &inner);
        place(layer.arguments);
        run(found->second.statements);
        for (; inner.openGroups > 0; --inner.openGroups)
            drawing.svg += "</g>";
        scope = outer;
        // Checked after the run because the @param lines claim their arguments while they are
        // executed.
        if (!inner.unclaimed.empty())
            throw Error(fmt::format("{} has no parameter {}", layer.name, inner.unclaimed.begin()->first));
    }

    void openGroup(const std::string& attributes) {
        drawing.svg += "<g " + attributes + ">";
        ++scope->openGroups;
    }

    /// Applies the common arguments: position, then turning, mirroring and zooming about the centre.
    void place(const Arguments& arguments) {
        const auto number = [&](const char* key, double fallback) {
            return arguments.contains(key) ? Value(arguments.at(key)).number() : fallback;
        };
        const double centreX = value("w/2").number(), centreY = value("h/2").number(), zoom = number("zoom", 1);
        // SVG applies the list from right to left: the centre moves to the origin, is scaled and
        // turned there, then goes to its final place. With x=10 and w=100 the centre lands at 60.
        // A flip negates the horizontal scale alone.
        openGroup(
            fmt::format(R"svg(transform="translate({} {}) rotate({}) scale({} {}) translate({} {})" opacity="{}")svg",
                        number("x", 0) + centreX, number("y", 0) + centreY, number("rotate", 0),
                        number("flip", 0) != 0 ? -zoom : zoom, zoom, -centreX, -centreY, number("opacity", 1)));
        if (number("gray", 0) != 0) {
            drawing.svg += interpolate(R"(<filter id="$gray"><feColorMatrix type="saturate" values="0"/></filter>)");
            openGroup(interpolate(R"svg(filter="url(#$gray)")svg"));
        }
    }

    void run(const std::vector<Statement>& statements) {
        // Copied before the loop, because after a failed inner use `scope` may point at a scope
        // that no longer exists.
        const std::string name = scope->name;
        for (const auto& statement : statements) {
            try {
                run(statement);
            } catch (const Error& error) {
                // Each enclosing block puts its own place in front, so the message leads from the
                // outermost statement to the faulty one.
                throw Error(fmt::format("{}.svg:{}: {}", name, statement.line, error.what()));
            }
        }
    }

    void run(const Statement& statement) {
        switch (statement.kind) {
        case Kind::Svg:
            drawing.svg += interpolate(statement.text) + '\n';
            return;
        case Kind::Param:
            return declare(statement.text);
        case Kind::Let:
            return assign(statement.text);
        case Kind::View:
            return setView(splitWords(statement.text));
        case Kind::Use:
            return include(splitWords(statement.text));
        case Kind::If:
            return run(value(statement.text).isTrue() ? statement.body : statement.otherwise);
        case Kind::For:
            return repeat(statement);
        }
    }

    void declare(const std::string& text) {
        for (const auto& word : splitWords(text)) {
            const auto [key, fallback] = parseArgument(word);
            // Erasing claims the argument and tells whether it was given; if so, the value set by
            // `use` stays. Defaults are interpolated in order, so one can refer to a parameter
            // declared before it.
            if (scope->unclaimed.erase(key) == 0)
                scope->variables[key] = interpolate(fallback);
        }
    }

    void assign(const std::string& text) {
        for (const auto& assignment : split(text, ';')) {
            // Splits at the first equals sign, so the expression may contain others. Each value is
            // stored at once, so later assignments on the line can use it.
            const size_t equals = assignment.find('=');
            if (equals == text.npos)
                throw Error("expected @let name = value");
            scope->variables[trim(assignment.substr(0, equals))] = value(assignment.substr(equals + 1));
        }
    }

    void setView(const std::vector<std::string>& words) {
        const std::string mode = words.size() == 3 ? words[2] : "fit";
        if (words.size() < 2 || words.size() > 3 || (mode != "fit" && mode != "cover" && mode != "stretch"))
            throw Error("expected @view width height [cover|stretch]");
        const double width = value(words[0]).number(), height = value(words[1]).number();
        const double boxWidth = value("w").number(), boxHeight = value("h").number();
        double scaleX = boxWidth / width, scaleY = boxHeight / height;
        // For a 100x100 view in a 200x100 box, fit scales by 1 and shifts right by 50, while cover
        // scales by 2 and shifts up by 50, past the box's edges.
        if (mode != "stretch")
            scaleX = scaleY = mode == "cover" ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
        openGroup(fmt::format(R"svg(transform="translate({} {}) scale({} {})")svg", (boxWidth - width * scaleX) / 2,
                              (boxHeight - height * scaleY) / 2, scaleX, scaleY));
        // The group stays open until the template ends, so from here on w and h, also those
        // inherited by nested uses, are in the view's units.
        scope->variables["w"] = width;
        scope->variables["h"] = height;
    }

    void include(const std::vector<std::string>& words) {
        if (words.empty())
            throw Error("expected @use template");
        Layer layer{interpolate(words.front())};
        for (size_t at = 1; at < words.size(); ++at) {
            const auto [key, text] = parseArgument(words[at]);
            layer.arguments[key] = interpolate(text);
        }
        use(layer);
    }

    void repeat(const Statement& statement) {
        const size_t in = statement.text.find(" in ");
        if (in == std::string::npos)
            throw Error("expected @for name in count");
        const double count = value(statement.text.substr(in + 4)).number();
        // The count is evaluated once, and 2.5 gives three passes: 0, 1 and 2. The body shares the
        // template's scope, so an @let carries over to the next pass, and the last index remains
        // afterwards.
        for (int index = 0; index < count; ++index) {
            scope->variables[statement.text.substr(0, in)] = index;
            run(statement.body);
        }
    }

    const Templates& library;
    Functions functions;
    Drawing drawing;
    Scope* scope = nullptr;
    // Counts every use in the drawing, nested ones included, so no two share an id prefix.
    int uses = 0;
};

Templates::Templates(const std::map<std::string, std::string>& files, Palette palette, Functions extras)
    : palette(std::move(palette)), functions(std::move(extras)) {
    // insert leaves existing keys alone, so an extra function wins over a standard one of the same
    // name.
    functions.insert(standardFunctions().begin(), standardFunctions().end());
    for (const auto& [file, text] : files)
        templates[file.substr(0, file.rfind('.'))] = {Parser(file, text).whole(), hashText(text)};
}

Drawing Templates::draw(const Entry& entry) const {
    if (entry.width == 0)
        throw Error("the size (such as 160x64) is missing");
    return Expansion(*this).draw(entry);
}

uint64_t Templates::hashSource(const std::string& name) const {
    // A source that is gone gives 0, which differs from the hash it had, so the drawings that used
    // it are made again. A colour is hashed by its own tones, so editing it leaves drawings in
    // other colours fresh.
    if (!name.starts_with(colourPrefix))
        return templates.contains(name) ? templates.at(name).hash : 0;
    const std::string colour = name.substr(colourPrefix.size());
    if (!palette.has(colour))
        return 0;
    const auto [light, base, dark] = palette.tones(colour);
    return hashText(light + base + dark);
}

} // namespace bake
