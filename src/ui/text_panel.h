#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/labels.h"

/// A section of a detail page: a dark panel that grows downwards with each heading and line.
class TextPanel {
public:
    static constexpr double width = 570;

    TextPanel();

    /// A plate with a word picture, and a note at the right of its row.
    void heading(std::string_view word, std::string_view note = {}, LabelStyle noteStyle = 18);
    /// A text at the right end of the line that comes next.
    void aside(std::string_view text, LabelStyle style);
    /// A text, wrapped to the panel's width or to a narrower one.
    void line(std::string_view text, LabelStyle style = 3, std::optional<double> wrapWidth = {});
    void lines(const std::vector<std::string>& texts, std::optional<double> wrapWidth = {});

    /// The panel, as tall as all that has been written. Unattached.
    NodeId finish() const;

private:
    NodeId content_;
    double bottom_;
    bool endsWithLine_ = false; ///< Lines stand 5 apart, and the last has no gap below it.
};
