/*
 * Turns manifest texts into a flat list of entries, and holds the text and file helpers for it. A
 * text is cut into logical lines, a line into words, and the lists in its first word, the path,
 * are expanded recursively into one entry per combination. The choices made on the way down are
 * kept on a stack, from which the other words of the line are resolved. A fault is thrown as Error
 * and caught per line in parseManifests, so the remaining lines are still read.
 */
#include "bake/manifest.h"

#include <cstdio>
#include <fmt/core.h>
#include <fstream>
#include <optional>
#include <sstream>

namespace bake {
namespace {

constexpr int maxSide = 4096;
// Largest difference between the ends of a range, so a range has at most 2001 items.
constexpr int maxRange = 2000;

/// A `{a,b,c}` or `{01..12}` within a word.
struct List {
    // Position and length include both braces, so that replacing this span removes them.
    size_t begin = 0;
    size_t length = 0;
    std::vector<std::string> items;
};

void appendItems(const std::string& item, std::vector<std::string>& items) {
    int first = 0, last = 0, used = 0;
    // Nine digits at most keep the numbers within int. Comparing the length used makes an item
    // with anything left over, such as "1..3x", a plain text.
    if (std::sscanf(item.c_str(), "%9d..%9d%n", &first, &last, &used) != 2 || size_t(used) != item.size()) {
        items.push_back(item);
        return;
    }
    if (last < first || last - first > maxRange)
        throw Error(fmt::format("bad range {}", item));
    for (int number = first; number <= last; ++number)
        items.push_back(fmt::format("{:0{}}", number, item.find('.')));
}

std::optional<List> findList(const std::string& word) {
    const size_t open = word.find('{');
    if (open == std::string::npos)
        return std::nullopt;
    const size_t close = word.find('}', open);
    if (close == std::string::npos)
        throw Error("a { is not closed");
    List list{open, close - open + 1};
    // An empty piece is kept as an item, so "icon{,_big}.png" stands for icon.png and
    // icon_big.png.
    for (const auto& item : split(word.substr(open + 1, close - open - 1), ','))
        appendItems(item, list.items);
    return list;
}

// The item taken from one list of the path, with its place in that list and the list's length.
struct Choice {
    std::string item;
    size_t index = 0;
    size_t count = 1;
};

/// Lists outside the path step along with the path's first list; $1, $2 are the path's own items.
std::string resolveWord(std::string word, const std::vector<Choice>& choices) {
    // With the path "{a,b}_{1..3}.png", the word "{red,blue}" gives red for each a and blue for
    // each b. Lists go before marks, so a list item may itself contain $1.
    while (const auto list = findList(word)) {
        if (choices.empty() || list->items.size() != choices.front().count)
            throw Error(fmt::format("the list in {} must be as long as the first list in the path", word));
        word.replace(list->begin, list->length, list->items[choices.front().index]);
    }
    for (size_t number = 1; number <= choices.size(); ++number) {
        const std::string mark = fmt::format("${}", number);
        const std::string& item = choices[number - 1].item;
        // The search goes on behind the inserted item, so an item that contains the mark cannot
        // cause an endless loop.
        for (size_t at = word.find(mark); at != std::string::npos; at = word.find(mark, at + item.size()))
            word.replace(at, mark.size(), item);
    }
    return word;
}

void parseSize(const std::string& word, Entry& entry) {
    int used = 0;
    const bool matched = std::sscanf(word.c_str(), "%9dx%9d%n", &entry.width, &entry.height, &used) == 2;
    if (!matched || size_t(used) != word.size())
        throw Error(fmt::format("expected a size, a \"caption\" or key=value, not {}", word));
    if (std::min(entry.width, entry.height) < 1 || std::max(entry.width, entry.height) > maxSide)
        throw Error(fmt::format("the size {} is out of range", word));
}

Entry parseEntry(const std::string& path, const std::vector<std::string>& words, const std::vector<Choice>& choices) {
    // Tested on the expanded path, since a range such as {1..3} contains ".." itself.
    if (path.starts_with('/') || path.find("..") != std::string::npos)
        throw Error(fmt::format("the path {} leaves the assets folder", path));
    Entry entry{.path = path};
    if (!choices.empty()) {
        // For "{a,b}_{1..3}.png", the entry b_2.png gets index 1 and count 3.
        entry.index = int(choices.back().index);
        entry.count = int(choices.back().count);
    }
    bool expectsName = true;
    for (size_t at = 1; at < words.size(); ++at) {
        const std::string word = resolveWord(words[at], choices);
        if (expectsName)
            entry.layers.push_back({word});
        else if (word.find_first_of("=\"") != std::string::npos)
            entry.layers.back().arguments.insert(parseArgument(word));
        else if (word != "+")
            parseSize(word, entry);
        expectsName = word == "+";
    }
    // Still set when the line has only a path or ends with a "+".
    if (expectsName)
        throw Error("a template name is missing");
    return entry;
}

void expandFamily(const std::string& path, const std::vector<std::string>& words, std::vector<Choice>& choices,
                  std::vector<Entry>& entries) {
    const auto list = findList(path);
    if (!list) {
        entries.push_back(parseEntry(path, words, choices));
        return;
    }
    // Expands the leftmost list and leaves the others to the recursion, so the last list varies
    // fastest: a_1, a_2, a_3, b_1.
    for (size_t index = 0; index < list->items.size(); ++index) {
        choices.push_back({list->items[index], index, list->items.size()});
        expandFamily(std::string(path).replace(list->begin, list->length, list->items[index]), words, choices, entries);
        choices.pop_back();
    }
}

std::vector<Entry> parseLine(const std::string& line) {
    const auto words = splitWords(line);
    std::vector<Entry> entries;
    std::vector<Choice> choices;
    // logicalLines drops blank lines, so there is a first word.
    expandFamily(words.front(), words, choices, entries);
    return entries;
}

/// The lines that say something, by number: comments are dropped, and a line that starts with + joins the one before.
std::map<int, std::string> logicalLines(const std::string& text) {
    std::map<int, std::string> lines;
    int number = 0;
    for (const auto& line : split(text, '\n')) {
        ++number;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#')
            continue;
        const bool continues = line[start] == '+' && !lines.empty();
        // A joined line keeps the number of the line it began on, which then appears in origins
        // and errors. The added space keeps the words apart. A comment needs a space on both sides
        // of its #, so a value like color=#fff survives.
        lines[continues ? lines.rbegin()->first : number] += line.substr(0, line.find(" # ")) + ' ';
    }
    return lines;
}

} // namespace

std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    int braces = 0;
    for (const char c : line) {
        quoted ^= c == '"';
        braces += (c == '{') - (c == '}');
        // Quotes stay in the word, because parseArgument recognises a bare caption by them.
        if (quoted || braces > 0 || (c != ' ' && c != '\t' && c != '\r'))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (quoted)
        throw Error("a quote is not closed");
    if (words.back().empty())
        words.pop_back();
    return words;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // The <= yields the piece after a final separator: "a," gives "a" and an empty piece, and an
    // empty text gives one empty piece.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::pair<std::string, std::string> parseArgument(const std::string& word) {
    // Checked before the equals sign, so "a=b" in quotes is a caption and not a key with a value.
    const bool isCaption = word.starts_with('"');
    const size_t equals = word.find('=');
    if (!isCaption && equals == std::string::npos)
        throw Error(fmt::format("expected key=value, not {}", word));
    std::string value = isCaption ? word : word.substr(equals + 1);
    std::erase(value, '"');
    return {isCaption ? "caption" : word.substr(0, equals), value};
}

Manifest parseManifests(const std::map<std::string, std::string>& files) {
    Manifest manifest;
    std::map<std::string, std::string> origins;
    for (const auto& [name, text] : files) {
        for (const auto& [number, line] : logicalLines(text)) {
            const std::string origin = fmt::format("{}:{}", name, number);
            try {
                // parseLine returns all entries of a line or throws, so a faulty line adds none. A
                // repeated path costs only that one entry, and the first one stays.
                for (auto& entry : parseLine(line)) {
                    const auto [first, isNew] = origins.emplace(entry.path, origin);
                    entry.origin = origin;
                    if (isNew)
                        manifest.entries.push_back(std::move(entry));
                    else
                        manifest.errors.push_back(
                            fmt::format("{}: {} is already given at {}", origin, entry.path, first->second));
                }
            } catch (const Error& error) {
                manifest.errors.push_back(fmt::format("{}: {}", origin, error.what()));
            }
        }
    }
    return manifest;
}

std::string readFile(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, not an exception.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

std::map<std::string, std::string> readFiles(const std::filesystem::path& folder, std::string_view extension) {
    // The map sorts by relative path, so the order of manifests, and with it which of two equal
    // paths counts as first, does not depend on the directory order.
    std::map<std::string, std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.path().extension() == extension)
            files[file.path().lexically_relative(folder).string()] = readFile(file.path());
    return files;
}

} // namespace bake
