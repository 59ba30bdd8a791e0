#pragma once

#include "host/scene/canvas.h"

namespace host {

/// An HTML text, parsed and laid out. See HtmlPage for the meaning of each call.
class HtmlLayout {
public:
    virtual ~HtmlLayout() = default;

    virtual double height() const = 0;
    /// The link's target as the page spells it.
    virtual std::string linkAt(Point point) = 0;
    virtual std::string plainText() const = 0;
    virtual void draw(Canvas& canvas, const Affine& transform, double top, double visibleHeight) = 0;
};

/// `localFolder` is the page's place in the pages folder; nothing for a page from the web, which may use no file.
std::unique_ptr<HtmlLayout> layOutHtml(Media& media, const std::string& html, int width,
                                       std::optional<std::string> localFolder);

} // namespace host
