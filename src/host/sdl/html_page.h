#pragma once

#include "host/scene/canvas.h"

#include <map>
#include <memory>
#include <utility>

namespace host {

class HtmlLayout;
class HttpRequest;

/// The layouts of local pages by address and width, laid out once: the pages folder does not change while the game
/// runs, and laying out a page costs more than a whole screen.
class PageLayouts {
public:
    std::shared_ptr<HtmlLayout> find(const std::string& address, int width) const;
    void keep(const std::string& address, int width, std::shared_ptr<HtmlLayout> layout);

private:
    static constexpr size_t mostKept = 16;
    std::map<std::pair<std::string, int>, std::shared_ptr<HtmlLayout>> layouts_;
};

/// A page from the web or from the pages folder. It runs no script and fetches nothing but its own address; a local
/// page may also use style sheets of the pages folder and pictures of the art folder.
class HtmlPage : public Page {
public:
    /// Takes a local page's layout from `layouts` when it has one, and leaves it there.
    HtmlPage(Media& media, const std::string& address, double width, PageLayouts* layouts = nullptr);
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
    std::shared_ptr<HtmlLayout> layout_;
};

} // namespace host
