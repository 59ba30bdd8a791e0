#pragma once

#include "bake/manifest.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Finds the picture and sound paths that the code spells and that no manifest bakes.
namespace named_paths {

/// A string literal of a source file, with the literals that directly follow it joined on.
struct Literal {
    int line = 0;
    std::string text;
};

/// The string literals of a C++ source, outside comments and #include lines.
std::vector<Literal> literalsOf(std::string_view source);

/// Which part of a baked path a literal spells.
enum class Part { whole, start, end };

/// A run of a pattern: plain text, or a hole of a format that stands for one or more characters of a kind.
struct Piece {
    enum Kind { plain, digits, hex, one, any } kind = plain;
    std::string text;
};

/// What a literal says of the path that it goes into.
struct Claim {
    Part part = Part::whole;
    std::vector<Piece> pieces;
};

/// What a literal claims, or nothing when it names no asset. `roots` are the top folders of the baked paths.
std::optional<Claim> claimOf(std::string_view literal, const std::set<std::string>& roots);

/// Whether a path fits a claim. The holes of a format (%d, %02d, %s, {}, {:02}) stand for digits or any text.
bool fits(const Claim& claim, std::string_view path);

/// A literal that no baked path fits.
struct Miss {
    std::string where; ///< file:line
    std::string literal;
    std::string nearest; ///< the most similar baked path, and the manifest line that gives it
};

/// Every literal of the sources, keyed by file name, that claims an asset which no entry fits.
std::vector<Miss> findMisses(const std::map<std::string, std::string>& sources, const std::vector<bake::Entry>& baked);

} // namespace named_paths
