#pragma once

#include "bake/expression.h"
#include "bake/oven.h"
#include "bake/palette.h"

namespace bake {

/// A line of a template: SVG, or a directive with the lines that it governs.
struct Statement {
    enum class Kind { Svg, Param, Let, View, Use, If, For };
    Kind kind = Kind::Svg;
    int line = 0;
    std::string text;
    std::vector<Statement> body;
    std::vector<Statement> otherwise;
};

/// A finished SVG document and the sources that went into it.
struct Drawing {
    std::string svg;
    Dependencies dependencies;
};

/// The templates and the palette: all that turns a manifest entry into SVG. The language is in docs/art.md.
class Templates {
public:
    /// `files` are keyed by name with ".svg"; `extras` are functions that templates may call beside the standard ones.
    Templates(const std::map<std::string, std::string>& files, Palette palette, Functions extras = {});

    /// Expands an entry.
    Drawing draw(const Entry& entry) const;
    /// The hash of a template or colour that a drawing depends on; 0 when it is gone.
    uint64_t hashSource(const std::string& name) const;

private:
    class Expansion;
    struct Template {
        std::vector<Statement> statements;
        uint64_t hash = 0;
    };

    std::map<std::string, Template> templates;
    Palette palette;
    Functions functions;
};

} // namespace bake
