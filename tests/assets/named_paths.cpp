/*
 * Searches C++ sources for string literals and reports those that claim a baked asset which no
 * manifest entry fits. findMisses drives it: literalsOf cuts a source into literals, claimOf turns
 * a literal into pieces to match, and fits tries these against the baked paths. A claim that fits
 * nothing is reported with the baked path at the smallest edit distance. The scan is a single pass
 * over the text and no real parser, so it carries just enough state to tell strings from comments,
 * character literals and digit separators.
 */
#include "assets/named_paths.h"

#include <algorithm>
#include <cctype>
#include <numeric>
#include <span>
#include <unordered_set>
#include <utility>

namespace named_paths {
namespace {

// Compared with case, so ".PNG" does not count. One of these endings is enough to make a literal a
// claim, even without a known top folder.
constexpr std::string_view assetEndings[] = {".png", ".jpg", ".mp3", ".ogg", ".wav"};

// The cast is needed because std::isalnum is undefined for a negative char, which a UTF-8 byte in
// a source can be.
bool isWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The whole word must match, so a macro name that merely ends in R does not start a raw literal.
bool isLiteralPrefix(std::string_view word) {
    constexpr std::string_view prefixes[] = {"R", "L", "u", "U", "u8", "LR", "uR", "UR", "u8R"};
    return std::ranges::find(prefixes, word) != std::end(prefixes);
}

/// Reads a literal that opens at `at`, moving `at` past it.
std::string readLiteral(std::string_view source, size_t& at, bool raw) {
    std::string text;
    if (raw) {
        // What stands between the quote and the parenthesis is the delimiter, which must come
        // again at the end: R"x(a"b)x" closes at )x" and gives a"b.
        const size_t open = source.find('(', at);
        if (open == std::string_view::npos) {
            at = source.size();
            return text;
        }
        const std::string close = ")" + std::string(source.substr(at + 1, open - at - 1)) + "\"";
        // Without a closing sequence the find gives npos, which the min turns into the end of the
        // source, so the rest is taken as text.
        const size_t end = std::min(source.find(close, open), source.size());
        text = source.substr(open + 1, end - open - 1);
        at = std::min(end + close.size(), source.size());
        return text;
    }
    // Escapes are not translated: the backslash is dropped and the next character taken as it is,
    // so \" gives a quote and \n the letter n. A bare newline ends an unclosed literal.
    for (++at; at < source.size() && source[at] != '"' && source[at] != '\n'; ++at) {
        if (source[at] == '\\' && at + 1 < source.size())
            ++at;
        text += source[at];
    }
    ++at;
    return text;
}

/// Whether the line so far holds only blanks, and from here on an #include.
bool isInclude(std::string_view source, size_t lineStart, size_t at) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!std::all_of(source.begin() + lineStart, source.begin() + at, blank))
        return false;
    // Blanks may stand between the sign and the word, as in "#  include".
    size_t word = at + 1;
    while (word < source.size() && blank(source[word]))
        ++word;
    return source.substr(word).starts_with("include");
}

/// The hole of a format that opens the text, as a piece, and its length; a length of 0 when there is none.
std::pair<Piece::Kind, size_t> holeAt(std::string_view text) {
    const auto skip = [&](size_t at, std::string_view characters) {
        while (at < text.size() && characters.find(text[at]) != std::string_view::npos)
            ++at;
        return at;
    };
    constexpr std::string_view numbers = "0123456789";
    if (text.starts_with('%')) {
        // Follows the printf order of flags, width, precision, length and conversion. In "%02d"
        // the 0 is skipped as a flag and the 2 as a width, and d gives a digits hole of length 4.
        size_t at = skip(skip(1, "-+ #0"), numbers);
        if (at < text.size() && text[at] == '.')
            at = skip(at + 1, numbers);
        at = skip(at, "hlzjt");
        if (at >= text.size())
            return {Piece::plain, 0};
        switch (text[at]) {
        case 'd':
        case 'i':
        case 'u':
            return {Piece::digits, at + 1};
        case 'x':
        case 'X':
            return {Piece::hex, at + 1};
        case 'c':
            return {Piece::one, at + 1};
        case 's':
        case 'f':
        case 'g':
            return {Piece::any, at + 1};
        // "%%" ends here too, since its second sign is no conversion; piecesOf then reads it as
        // plain text.
        default:
            return {Piece::plain, 0};
        }
    }
    if (text.starts_with('{') && !text.starts_with("{{")) {
        const size_t close = text.find('}');
        // Without a specification colon and close meet, as in {} and {0}. A name or a nested brace
        // makes the text plain.
        const size_t colon = skip(1, numbers);
        if (close == std::string_view::npos || text.substr(0, close).find('{', 1) != std::string_view::npos ||
            (colon != close && text[colon] != ':'))
            return {Piece::plain, 0};
        const std::string_view conversion = colon < close ? text.substr(colon + 1, close - colon - 1) : "";
        // A bare width counts as a number: in {:02} the digits reach the closing brace. {0:x}
        // gives hex, while {} and {:.2f} stand for any text.
        const bool isNumber = conversion.ends_with('d') || (!conversion.empty() && skip(colon + 1, numbers) == close);
        return {conversion.ends_with('x') ? Piece::hex : isNumber ? Piece::digits : Piece::any, close + 1};
    }
    return {Piece::plain, 0};
}

// Neighbouring plain characters share one piece, so a literal without holes yields a single plain
// piece, which the direct lookup in findMisses relies on. "frame%02d.png" becomes "frame", a
// digits hole and ".png".
std::vector<Piece> piecesOf(std::string_view pattern) {
    std::vector<Piece> pieces;
    const auto addText = [&](char c) {
        if (pieces.empty() || pieces.back().kind != Piece::plain)
            pieces.push_back({});
        pieces.back().text += c;
    };
    for (size_t at = 0; at < pattern.size();) {
        const std::string_view rest = pattern.substr(at);
        if (const auto [kind, length] = holeAt(rest); length > 0) {
            pieces.push_back({kind});
            at += length;
        } else {
            const bool doubled = rest.starts_with("%%") || rest.starts_with("{{") || rest.starts_with("}}");
            addText(rest[0]);
            at += doubled ? 2 : 1;
        }
    }
    return pieces;
}

// The index counts from the start of the hole: a minus fits only first, and a hole of kind one
// ends after one character. A hole of kind any also runs across slashes.
bool fitsHole(Piece::Kind kind, char c, size_t index) {
    switch (kind) {
    case Piece::digits:
        return std::isdigit(static_cast<unsigned char>(c)) || (index == 0 && c == '-');
    case Piece::hex:
        return std::isxdigit(static_cast<unsigned char>(c));
    case Piece::one:
        return index == 0;
    default:
        return true;
    }
}

/// Whether the pieces spell the start of the text, or all of it when `toEnd`.
bool spells(std::span<const Piece> pieces, std::string_view text, bool toEnd) {
    if (pieces.empty())
        return !toEnd || text.empty();
    const Piece& piece = pieces.front();
    if (piece.kind == Piece::plain)
        return text.starts_with(piece.text) && spells(pieces.subspan(1), text.substr(piece.text.size()), toEnd);
    // A hole takes at least one character and grows while the rest fails to match. For
    // "equip_%sbg.png" against "equip_hat_bg.png" it grows to "hat_" before "bg.png" fits.
    for (size_t length = 1; length <= text.size() && fitsHole(piece.kind, text[length - 1], length - 1); ++length)
        if (spells(pieces.subspan(1), text.substr(length), toEnd))
            return true;
    return false;
}

// Levenshtein distance in a single row: after i characters of from, row[j] is the cost of turning
// them into the first j of to. diagonal saves the older value that each write replaces. "clsoe" to
// "close" costs 2, because a swap counts as two changes.
size_t distance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 0; i < from.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i + 1;
        for (size_t j = 0; j < to.size(); ++j)
            diagonal = std::exchange(row[j + 1], std::min({row[j + 1] + 1, row[j] + 1, diagonal + (from[i] != to[j])}));
    }
    return row.back();
}

/// The part of a path that a literal of this claim would spell, to measure how near it comes.
std::string_view comparedPart(Part part, std::string_view path, size_t length) {
    // Keeps the subtraction for the end part from wrapping around when the literal is longer than
    // the path.
    length = std::min(length, path.size());
    return part == Part::start ? path.substr(0, length) : part == Part::end ? path.substr(path.size() - length) : path;
}

std::string nearest(const Claim& claim, std::string_view literal, const std::vector<bake::Entry>& baked) {
    const bake::Entry* best = nullptr;
    size_t bestDistance = 0;
    // The strict comparison keeps the first of equally near entries, so the report depends on the
    // order of baked.
    for (const auto& entry : baked)
        if (const size_t d = distance(literal, comparedPart(claim.part, entry.path, literal.size()));
            !best || d < bestDistance) {
            best = &entry;
            bestDistance = d;
        }
    return best ? best->path + " (" + best->origin + ")" : "none";
}

} // namespace

std::vector<Literal> literalsOf(std::string_view source) {
    std::vector<Literal> literals;
    int line = 1;
    size_t lineStart = 0;
    bool joins = false; // the last token was a literal, so that a literal next continues it
    bool raw = false;   // a prefix that makes the next literal raw was just read
    // A quote at this position separates digits: in 1'000 the word "1" ends right at the quote, so
    // no character literal opens there.
    size_t numberEnd = std::string_view::npos;
    for (size_t at = 0; at < source.size();) {
        const char c = source[at];
        const std::string_view rest = source.substr(at);
        if (c == '\n') {
            ++line;
            lineStart = ++at;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (rest.starts_with("//") || (c == '#' && isInclude(source, lineStart, at))) {
            // Stops on the newline and not behind it, so that the newline branch still counts the
            // line.
            at = std::min(source.find('\n', at), source.size());
        } else if (rest.starts_with("/*")) {
            const size_t end = std::min(source.find("*/", at + 2), source.size());
            line += int(std::count(source.begin() + at, source.begin() + end, '\n'));
            at = std::min(end + 2, source.size());
        } else if (isWordCharacter(c)) {
            const size_t end = std::ranges::find_if_not(rest, isWordCharacter) - rest.begin();
            if (std::isdigit(static_cast<unsigned char>(c)))
                numberEnd = at + end;
            if (at + end < source.size() && source[at + end] == '"' && isLiteralPrefix(rest.substr(0, end))) {
                raw = rest[end - 1] == 'R';
                at += end;
                continue;
            }
            at += end;
        } else if (c == '"') {
            // Noted before reading, since a raw literal can span lines. A joined literal keeps the
            // line of its first part.
            const int startLine = line;
            const size_t start = at;
            std::string text = readLiteral(source, at, std::exchange(raw, false));
            line += int(std::count(source.begin() + start, source.begin() + at, '\n'));
            if (joins)
                literals.back().text += text;
            else
                literals.push_back({startLine, std::move(text)});
            joins = true;
            // Goes round the update of joins below, which would clear the flag for this very
            // literal.
            continue;
        } else if (c == '\'' && at != numberEnd) {
            // A character literal; a quote within a number separates its digits instead.
            for (++at; at < source.size() && source[at] != '\'' && source[at] != '\n'; ++at)
                at += source[at] == '\\';
            ++at;
        } else {
            ++at;
        }
        // Only whitespace and comments keep a literal open for joining, so "a" "b" becomes one and
        // "a" + "b" stays two.
        joins =
            joins && (std::isspace(static_cast<unsigned char>(c)) || rest.starts_with("/*") || rest.starts_with("//"));
    }
    return literals;
}

std::optional<Claim> claimOf(std::string_view literal, const std::set<std::string>& roots) {
    const size_t slash = literal.find('/');
    // The text before the first slash must be a root as a whole. "/icon/A1.png" has nothing there
    // and claims by its ending alone.
    const bool startsAtRoot = slash != std::string_view::npos && roots.contains(std::string(literal.substr(0, slash)));
    const bool endsAsAsset =
        std::ranges::any_of(assetEndings, [&](std::string_view ending) { return literal.ends_with(ending); });
    if (!startsAtRoot && !endsAsAsset)
        return std::nullopt;
    // Root and ending together claim the whole path, a root alone its start ("res/num/start_"), an
    // ending alone its end ("back.png").
    return Claim{startsAtRoot ? endsAsAsset ? Part::whole : Part::start : Part::end, piecesOf(literal)};
}

bool fits(const Claim& claim, std::string_view path) {
    if (claim.part != Part::end)
        return spells(claim.pieces, path, claim.part == Part::whole);
    // Each offset is tried, not just those behind a slash, so "Bg.png" fits "res/story/winBg.png".
    for (size_t start = 0; start < path.size(); ++start)
        if (spells(claim.pieces, path.substr(start), true))
            return true;
    return false;
}

std::vector<Miss> findMisses(const std::map<std::string, std::string>& sources, const std::vector<bake::Entry>& baked) {
    std::set<std::string> roots;
    for (const auto& entry : baked)
        if (const size_t slash = entry.path.find('/'); slash != std::string::npos)
            roots.insert(entry.path.substr(0, slash));
    // Holds views into baked, which must stay unchanged while the set is used.
    std::unordered_set<std::string_view> paths;
    for (const auto& entry : baked)
        paths.insert(entry.path);
    const auto isBaked = [&](const Claim& claim) {
        // A full path without holes needs one lookup. Other claims have to be tried against the
        // entries one after the other.
        if (claim.part == Part::whole && claim.pieces.size() == 1 && claim.pieces[0].kind == Piece::plain)
            return paths.contains(claim.pieces[0].text);
        return std::ranges::any_of(baked, [&](const bake::Entry& entry) { return fits(claim, entry.path); });
    };
    std::vector<Miss> misses;
    for (const auto& [file, source] : sources)
        for (const auto& literal : literalsOf(source)) {
            const auto claim = claimOf(literal.text, roots);
            if (claim && !isBaked(*claim))
                misses.push_back(
                    {file + ':' + std::to_string(literal.line), literal.text, nearest(*claim, literal.text, baked)});
        }
    return misses;
}

} // namespace named_paths
