#pragma once

#include <array>
#include <map>
#include <string>

namespace bake {

/// Named colours, each in a light, a base and a dark tone.
class Palette {
public:
    using Tones = std::array<std::string, 3>;

    /// Reads lines of `name[,alias] #light #base #dark`.
    explicit Palette(const std::string& text);

    /// Whether a colour has this name.
    bool has(const std::string& name) const { return colours.contains(name); }
    /// The tones of a named colour, or tones worked out from `#rgb` or `#rrggbb`.
    Tones tones(const std::string& colour) const;

private:
    std::map<std::string, Tones> colours;
};

/// The `#rrggbb` that lies `part` of the way from one such colour to another.
std::string mixColours(const std::string& from, const std::string& to, double part);

} // namespace bake
