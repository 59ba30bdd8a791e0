#pragma once

#include "host/bridge/labels.h"
#include "host/scene/node.h"
#include "host/widgets/text_layout.h"

namespace host {

/// Text in one colour, which is the node's tint. Call layOut() after changing a field.
class Label : public Node {
public:
    std::string text;
    double fontSize = 24;
    Size frame; ///< the box to wrap in; a side of 0 follows the text
    double maxWidth = 0;
    LineBreaking breaking = LineBreaking::Full; ///< Even lines make the label as wide as its widest.
    TextAlign horizontal = TextAlign::Start;
    TextAlign vertical = TextAlign::Start;
    std::optional<Rgb> outline;
    std::optional<TextShadow> shadow;

    void setText(std::string_view newText);
    void layOut();

    void draw(const Brush& brush) override;
    std::string shownText() const override { return text; }

private:
    double lineHeight() const;
    double textHeight() const { return lineHeight() * static_cast<double>(lines_.size()); }
    double widestLine() const;
    void drawLines(const Brush& brush, Point offset, Paint linePaint) const;

    std::vector<TextLine> lines_;
    double fittedSize_ = 0;
};

} // namespace host
