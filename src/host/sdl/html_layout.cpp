/*
 * Turns HTML into a page of fixed width by means of litehtml, which parses, styles and places the
 * elements and calls back for what it can't know itself. While the constructor runs, those
 * callbacks measure text and pictures through the Media and read imported style sheets. Later,
 * each draw notes the canvas, the transform and the visible stretch, then has litehtml walk the
 * finished layout and call the drawing callbacks, which read those notes. Litehtml counts whole
 * pixels with y downwards, the canvas has y upwards, so boxes are flipped on their way to the
 * canvas.
 */
#include "host/sdl/html_layout.h"

#include "base/assets.h"
#include "base/numbers.h"
#include "base/text.h"

#include <algorithm>
#include <litehtml/litehtml.h>
#include <set>

namespace host {

namespace {

using litehtml::position;
using litehtml::uint_ptr;

constexpr int defaultFontSize = 22;
constexpr int largestFontSize = 200;
constexpr int boldWeight = 600;
constexpr double boldOffset = 0.035;
constexpr double lineHeight = 1.45;
constexpr double ascentShare = 0.76;
constexpr int dotsPerInch = 96;
constexpr int pointsPerInch = 72;

// Takes the place of a browser's built-in style sheet. An element without a display rule here is
// inline, as CSS has it by default. Among rules of equal weight the later one wins, so the decimal
// rule for ol has to follow the one it shares with ul.
constexpr const char* defaultStyles = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, hr, pre, center, blockquote,
header, footer, main, section, article { display: block }
head, title, meta, link, style, script, template { display: none }
body { margin: 12px }
p, ul, ol, dl, pre { margin: 0.6em 0 }
h1, h2, h3, h4, h5, h6 { font-weight: bold; margin: 0.6em 0 0.4em 0 }
h1 { font-size: 1.5em }
h2 { font-size: 1.25em }
h3 { font-size: 1.1em }
b, strong, th { font-weight: bold }
small { font-size: 0.85em }
u { text-decoration: underline }
a { color: #1f5fa8; text-decoration: underline }
center, th { text-align: center }
pre { white-space: pre }
br { display: block }
hr { border-top: 1px solid #999; margin: 0.6em 0 }
img { display: inline-block }
ul, ol { padding-left: 1.5em; list-style-type: disc }
ol { list-style-type: decimal }
li { display: list-item }
dd, blockquote { margin-left: 1.5em }
table { display: table; border-collapse: separate; border-spacing: 2px }
thead, tbody, tfoot { display: table-row-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px; vertical-align: middle }
)";

bool isBlank(char32_t character) {
    return character <= U' ';
}

bool isWide(char32_t character) {
    return character >= U'\u2E80';
}

/// Chinese text may break between any two characters, except before a closing mark or after an opening one.
bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view closing = U"，。、；：！？）》」』】”’…,.;:!?)%";
    constexpr std::u32string_view opening = U"（《「『【“‘(";
    return (isWide(before) || isWide(after)) && closing.find(after) == closing.npos &&
           opening.find(before) == opening.npos;
}

// Only childless elements are asked for their text; the rest are walked child by child, so that a
// hidden element is left out with all it contains, however deep it stands.
void collectText(const litehtml::element::ptr& element, std::string& text) {
    if (element->get_display() == litehtml::display_none)
        return;
    if (element->get_children_count() == 0)
        element->get_text(text);
    for (size_t child = 0; child < element->get_children_count(); ++child)
        collectText(element->get_child(static_cast<int>(child)), text);
}

/// Measures with the Media and draws on a Canvas on behalf of the HTML library.
class LiteLayout final : public HtmlLayout, private litehtml::document_container {
public:
    LiteLayout(Media& media, const std::string& html, int width, std::optional<std::string> localFolder)
        : media_(media), width_(width), localFolder_(std::move(localFolder)) {
        // The order matters: the document takes its styles from the context while it is created,
        // and rendering needs the finished document. Creation already calls back into this object
        // for fonts and style sheets, so the members those callbacks use must be set before this
        // body runs.
        context_.load_master_stylesheet(defaultStyles);
        document_ = litehtml::document::createFromUTF8(html.c_str(), this, &context_);
        document_->render(width);
    }

    // At least 1 even for an empty text, so a finished layout never reports 0.
    double height() const override { return std::max(document_->height(), 1); }

    std::string linkAt(Point point) override {
        const int x = floorToInt(point.x);
        const int y = floorToInt(point.y);
        // The element hit is often a word or a tag inside the link, so the search climbs the
        // parents until one has an href. Both pairs of coordinates are the same because the page
        // is laid out from 0, 0 and doesn't scroll by itself.
        for (auto element = document_->root()->get_element_by_point(x, y, x, y); element; element = element->parent())
            if (const char* target = element->get_attr("href"))
                return target;
        return "";
    }

    std::string plainText() const override {
        std::string text;
        collectText(document_->root(), text);
        return text;
    }

    void draw(Canvas& canvas, const Affine& transform, double top, double visibleHeight) override {
        canvas_ = &canvas;
        transform_ = transform;
        // The extra pixel makes up for rounding the top down: a top of 10.6 and a height of 100
        // give 10 to 111, which still holds the end at 110.6.
        visible_ = position(0, floorToInt(top), width_, ceilToInt(visibleHeight) + 1);
        document_->draw(0, 0, 0, &visible_);
    }

private:
    struct Font {
        double size;
        bool bold;
        bool underlined;
    };

    static Rect boxOf(const position& place) {
        // The box's origin is its lower left corner with y upwards: y 20 and height 40 become -60,
        // and the box reaches from there up to -20.
        return {1.0 * place.x, -1.0 * place.y - place.height, 1.0 * place.width, 1.0 * place.height};
    }

    static Paint paintOf(const litehtml::web_color& colour) {
        return {.tint = static_cast<Rgb>(colour.red << 16 | colour.green << 8 | colour.blue), .opacity = colour.alpha};
    }

    void fill(const position& place, const litehtml::web_color& colour) {
        canvas_->fill(boxOf(place), transform_, paintOf(colour));
    }

    std::optional<Size> pictureSize(const std::string& path) {
        // Both measuring and drawing pass through here, so a page without a local folder gets no
        // picture in either.
        return localFolder_ && !path.empty() ? media_.pictureSize(path) : std::nullopt;
    }

    /// A font's handle is its place in the list, from 1.
    uint_ptr create_font(const char*, int size, int weight, litehtml::font_style, unsigned decoration,
                         litehtml::font_metrics* metrics) override {
        // With size 22 the line is 31.9, so 32 high, the ascent 24.32, so 25, the descent 7 and
        // the x-height 11. The descent is what remains, so that the two always add up to the
        // height. A size of 0 or less becomes 1.
        size = std::clamp(size, 1, largestFontSize);
        metrics->height = ceilToInt(size * lineHeight);
        metrics->ascent = ceilToInt(metrics->height * ascentShare);
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = size / 2;
        fonts_.push_back({1.0 * size, weight >= boldWeight, (decoration & litehtml::font_decoration_underline) != 0});
        // The handle is taken after the font is added, so the first one is 1 and 0 can mean no
        // font. Fonts are never removed from the list, which keeps earlier handles valid.
        return fonts_.size();
    }

    int text_width(const char* text, uint_ptr handle) override {
        double width = 0;
        for (const char32_t character : decodeUtf8(text))
            width += handle ? media_.advance(character, fonts_[handle - 1].size) : 0;
        // Rounds the sum once, not each character: three advances of 10.4 give 31, where rounding
        // each would give 30 and the error would grow with the text.
        return floorToInt(width + 0.5);
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        const std::u32string characters = decodeUtf8(text);
        // Each blank is a piece of its own; any other piece runs on to the next blank or permitted
        // break. "ab 你好，c" becomes "ab", a space, "你", "好，" and "c". A piece has at least one
        // character, so the loop always advances. The string handed over lives only until the
        // callback returns.
        for (size_t start = 0, end = 1; start < characters.size(); start = end++) {
            const bool blank = isBlank(characters[start]);
            while (!blank && end < characters.size() && !isBlank(characters[end]) &&
                   !mayBreakBetween(characters[end - 1], characters[end]))
                ++end;
            (blank ? onSpace : onWord)(encodeUtf8(characters.substr(start, end - start)).c_str());
        }
    }

    void draw_text(uint_ptr, const char* text, uint_ptr handle, litehtml::web_color colour,
                   const position& place) override {
        if (!handle)
            return;
        const Font& font = fonts_[handle - 1];
        Rect box = boxOf(place);
        canvas_->drawText(text, font.size, box, transform_, paintOf(colour));
        // The line lies below the middle of the box, 13.2 down at size 22, and is drawn before the
        // box is shifted for bold.
        if (font.underlined)
            canvas_->fill({box.x, box.centre().y - font.size * 0.6, box.width, 1.5}, transform_, paintOf(colour));
        // Bold is the same text drawn a second time a little to the right, 0.77 at size 22. The
        // measured width is that of plain text.
        if (font.bold) {
            box.x += font.size * boldOffset;
            canvas_->drawText(text, font.size, box, transform_, paintOf(colour));
        }
    }

    void draw_list_marker(uint_ptr, const litehtml::list_marker& marker) override {
        const Rect box = boxOf(marker.pos);
        canvas_->drawText("●", box.height, box, transform_, paintOf(marker.color));
    }

    void get_image_size(const char* path, const char*, litehtml::size& size) override {
        const Size found = pictureSize(path).value_or(Size{});
        size.width = floorToInt(found.width);
        size.height = floorToInt(found.height);
    }

    void draw_background(uint_ptr, const litehtml::background_paint& background) override {
        // The root's colour fills the whole visible stretch, so it also covers what lies below a
        // short page.
        fill(background.is_root ? visible_ : background.clip_box, background.color);
        if (const auto size = pictureSize(background.image)) {
            const position place(background.position_x, background.position_y, background.image_size.width,
                                 background.image_size.height);
            canvas_->drawPicture(background.image, {0, 0, size->width, size->height}, boxOf(place), transform_, {});
        }
    }

    void draw_borders(uint_ptr, const litehtml::borders& borders, const position& box, bool) override {
        const auto drawSide = [this](const litehtml::border& side, const position& place) {
            // The styles none and hidden come first in litehtml's list, so anything greater is a
            // visible line.
            if (side.style > litehtml::border_style_hidden)
                fill(place, side.color);
        };
        drawSide(borders.top, {box.x, box.y, box.width, borders.top.width});
        drawSide(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
        // The sides overlap at the corners. The left and right ones come last, so their colours
        // win there.
        drawSide(borders.left, {box.x, box.y, borders.left.width, box.height});
        drawSide(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
    }

    void import_css(std::string& text, const std::string& url, std::string&) override {
        // Each sheet is read once, so that one which imports itself comes to an end.
        if (localFolder_ && importedSheets_.insert(url).second)
            text = readFile(assetFile("pages", *localFolder_ + url).value_or("")).value_or("");
    }

    void get_client_rect(position& client) const override { client = position(0, 0, width_, 0); }

    void get_media_features(litehtml::media_features& features) const override {
        features.type = litehtml::media_type_screen;
        features.width = features.device_width = width_;
        features.height = features.device_height = floorToInt(designSize.height);
        features.resolution = dotsPerInch;
    }

    // At 96 dots an inch, 12 points give 16 pixels and 10 points give 13, the fraction being
    // dropped. The product is formed in 64 bits so that a huge size from a style sheet can't
    // overflow.
    int pt_to_px(int points) const override { return clampToInt(int64_t{points} * dotsPerInch / pointsPerInch); }
    int get_default_font_size() const override { return defaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    void get_language(std::string& language, std::string&) const override { language = "zh"; }

    // What a browser would do here, a page inside the game does without.
    void delete_font(uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null tells litehtml to make its own element for the tag.
        return nullptr;
    }

    Media& media_;
    int width_;
    std::optional<std::string> localFolder_;
    std::set<std::string> importedSheets_;
    std::vector<Font> fonts_;
    litehtml::context context_;
    // Declared after the context and the fonts, so it is destroyed before them.
    litehtml::document::ptr document_;

    // Of the drawing in progress.
    Canvas* canvas_ = nullptr;
    Affine transform_;
    position visible_;
};

} // namespace

// The layout is complete on return. It keeps a reference to the Media, which must outlive it.
std::unique_ptr<HtmlLayout> layOutHtml(Media& media, const std::string& html, int width,
                                       std::optional<std::string> localFolder) {
    return std::make_unique<LiteLayout>(media, html, width, std::move(localFolder));
}

} // namespace host
