#pragma once

#include "host/scene/canvas.h"

namespace host {

class HtmlLayout;
class HttpRequest;

/// A page from the web or from the pages folder. It runs no script and fetches nothing but its own address; a local
/// page may also use style sheets of the pages folder and pictures of the art folder.
class HtmlPage : public Page {
public:
    HtmlPage(Media& media, const std::string& address, double width);
    ~HtmlPage() override;

    double height() const override;
    bool poll() override;
    std::string linkAt(Point point) override;
    std::string plainText() const override;

    /// Draws the stretch from `top` down. The transform's origin is the page's top left corner, with y upwards.
    void draw(Canvas& canvas, const Affine& transform, double top, double visibleHeight);

private:
    void show(const std::optional<std::string>& html);

    Media& media_;
    std::string address_;
    int width_;
    std::unique_ptr<HttpRequest> request_;
    std::unique_ptr<HtmlLayout> layout_;
};

} // namespace host
