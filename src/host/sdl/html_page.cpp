/*
 * Loads a page, lays it out and passes questions and drawing on to the layout. A local page is
 * ready when the constructor ends, either taken from the shared layouts or read and laid out on
 * the spot. A web page starts a request and stays empty until a poll finds it finished. Both ways
 * end in the same step, which puts a failure text in place of a page that didn't load.
 */
#include "host/sdl/html_page.h"

#include "base/assets.h"
#include "base/log.h"
#include "base/numbers.h"
#include "host/platform/http_request.h"
#include "host/sdl/html_layout.h"

namespace host {

namespace {

constexpr const char* failurePage =
    R"(<p style="text-align:center; color:#888; margin-top:80px">页面加载失败，请稍后重试</p>)";

/// The address that a link on the page at `base` leads to.
std::string resolveLink(const std::string& base, const std::string& link) {
    if (link.empty() || link.starts_with('#'))
        return "";
    if (link.find(':') != std::string::npos)
        return link;
    const size_t pathStart = isWebAddress(base) ? base.find('/', base.find("//") + 2) : 0;
    if (link.starts_with('/'))
        return base.substr(0, pathStart) + link;
    // A web address with no slash after its host needs one added; the last slash found would
    // otherwise be one of the two before the host.
    return pathStart == std::string::npos ? base + '/' + link : base.substr(0, base.rfind('/') + 1) + link;
}

} // namespace

std::shared_ptr<HtmlLayout> PageLayouts::find(const std::string& address, int width) const {
    const auto found = layouts_.find({address, width});
    return found == layouts_.end() ? nullptr : found->second;
}

void PageLayouts::keep(const std::string& address, int width, std::shared_ptr<HtmlLayout> layout) {
    // Room is made by dropping everything at once. Pages still showing a dropped layout share its
    // ownership, so it lives on with them.
    if (layouts_.size() >= mostKept)
        layouts_.clear();
    layouts_[{address, width}] = std::move(layout);
}

HtmlPage::HtmlPage(Media& media, const std::string& address, double width, PageLayouts* layouts)
    : media_(media), address_(address), width_(floorToInt(width)) {
    if (isWebAddress(address)) {
        request_ = std::make_unique<HttpRequest>(address);
        return;
    }
    if (layouts)
        layout_ = layouts->find(address, width_);
    if (layout_)
        return;
    show(readFile(assetFile("pages", address).value_or("")));
    if (layouts)
        layouts->keep(address, width_, layout_);
}

// Defined here because the header only declares the types that the smart pointers own, and
// deleting a request needs the full type.
HtmlPage::~HtmlPage() = default;

// 0 means that nothing is laid out yet.
double HtmlPage::height() const {
    return layout_ ? layout_->height() : 0;
}

bool HtmlPage::poll() {
    if (!request_ || request_->state() == HttpRequest::State::Running)
        return false;
    // Moving the request out leaves the member null, so that true is returned only once for each
    // page.
    const auto request = std::move(request_);
    show(request->state() == HttpRequest::State::Succeeded ? std::optional(request->body()) : std::nullopt);
    return true;
}

std::string HtmlPage::linkAt(Point point) {
    return layout_ ? resolveLink(address_, layout_->linkAt(point)) : "";
}

std::string HtmlPage::plainText() const {
    return layout_ ? layout_->plainText() : "";
}

void HtmlPage::draw(Canvas& canvas, const Affine& transform, double top, double visibleHeight) {
    if (layout_)
        layout_->draw(canvas, transform, top, visibleHeight);
}

void HtmlPage::show(const std::optional<std::string>& html) {
    if (!html)
        logWarning("cannot load the page {}", address_);
    // "help/index.html" gives "help/". Without a slash, the missing position plus one wraps to 0
    // and the folder is empty, which still marks the page as local; only a web page has none.
    const auto folder =
        isWebAddress(address_) ? std::nullopt : std::optional(address_.substr(0, address_.rfind('/') + 1));
    layout_ = layOutHtml(media_, html.value_or(failurePage), width_, folder);
}

} // namespace host
