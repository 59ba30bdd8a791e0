/*
 * Turns text into SVG path data fitted to a box, and emoji into embedded PNG pictures, and offers
 * both as functions for templates to call. For a path, Pango shapes each run at a fixed size,
 * cairo collects the outlines around y = 0, and the finished outline is measured, scaled and moved
 * into the box. Sizes are thus settled only at the end, from the real extent of the letters. Cairo
 * and Pango objects are held by own(), which pairs each with its release function.
 */
#include "art/lettering.h"

#include "art/owned.h"
#include "bake/manifest.h"

#include <algorithm>
#include <fmt/core.h>
#include <pango/pangocairo.h>

namespace bake {
namespace {

/// Text is laid out at this size and scaled afterwards.
constexpr double em = 100;
constexpr double linePitch = 1.12 * em;
/// How far the middle of a Chinese character or a digit lies above the baseline.
constexpr double middleHeight = 0.355 * em;
constexpr int emojiSide = 136;

const std::map<std::string, std::string> fonts = {
    {"brush", "LXGW WenKai Bold"}, {"serif", "Noto Serif CJK SC Bold"}, {"sans", "Noto Sans CJK SC Bold"}};

auto makeLayout(cairo_t* context, const std::string& text, const std::string& font) {
    // Pango expects valid UTF-8, so bad text stops here with an error.
    if (!g_utf8_validate(text.c_str(), -1, nullptr))
        throw Error("the text is not valid UTF-8");
    auto layout = own(pango_cairo_create_layout(context), g_object_unref);
    const auto description = own(pango_font_description_from_string(font.c_str()), pango_font_description_free);
    // An absolute size is in device units, so the em is 100 whatever the font resolution.
    pango_font_description_set_absolute_size(description.get(), em * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

/// Adds a run's outline to the path. `anchor` is the part of its width that lies left of x.
void addRun(cairo_t* context, const std::string& text, const std::string& font, double x, double y, double anchor) {
    const auto layout = makeLayout(context, text, font);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    // Pango starts the outline on the baseline, while y is the middle of the characters. As y
    // grows downwards, the baseline lies 35.5 below it.
    cairo_move_to(context, x - width * anchor, y + middleHeight);
    pango_cairo_layout_line_path(context, pango_layout_get_line_readonly(layout.get(), 0));
}

/// Lays the text out with the block's middle at y = 0.
void addText(cairo_t* context, const std::string& text, const TextBox& box, double anchor) {
    const auto font = fonts.find(box.font);
    if (font == fonts.end())
        throw Error(fmt::format("unknown font {}", box.font));
    const auto lines = split(text, '|');
    // Centres the block: three lines stand at -112, 0 and 112.
    double across = -linePitch * double(lines.size() - 1) / 2;
    for (const auto& line : lines) {
        if (box.vertical) {
            // Each character is a run of its own, one em apart, so three stand at -100, 0 and 100.
            // The negated across puts the first column rightmost.
            double y = -em * double(g_utf8_strlen(line.c_str(), -1) - 1) / 2;
            for (const char* at = line.c_str(); at < line.c_str() + line.size(); at = g_utf8_next_char(at), y += em)
                addRun(context, std::string(at, g_utf8_next_char(at) - at), font->second, -across, y, 0.5);
        } else {
            addRun(context, line, font->second, 0, across, anchor);
        }
        across += linePitch;
    }
}

std::string pathData(const cairo_path_t& path, const cairo_matrix_t& placement) {
    constexpr std::string_view commands = "MLCZ"; // in the order of cairo_path_data_type_t
    std::string data;
    for (int at = 0; at < path.num_data; at += path.data[at].header.length) {
        data += commands[path.data[at].header.type];
        // The length counts the header too, so points start at index 1 and a close command has
        // none.
        for (int index = 1; index < path.data[at].header.length; ++index) {
            // The point is copied, so the transform leaves the cairo path as it was.
            auto [x, y] = path.data[at + index].point;
            cairo_matrix_transform_point(&placement, &x, &y);
            data += fmt::format("{:.2f} {:.2f} ", x, y);
        }
    }
    return data;
}

/// librsvg draws colour emoji as black shapes, so Pango draws them into a picture.
std::string emojiAddress(const std::string& text) {
    const auto surface =
        own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, emojiSide, emojiSide), cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    const auto layout = makeLayout(context.get(), text, "Noto Color Emoji");
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
    // The 1 avoids a division by zero when nothing is drawn.
    const double scale = double(emojiSide) / std::max({ink.width, ink.height, 1});
    cairo_translate(context.get(), emojiSide / 2.0, emojiSide / 2.0);
    cairo_scale(context.get(), scale, scale);
    // Moves the middle of the ink, not of the layout box, to the centre of the picture.
    cairo_move_to(context.get(), -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    pango_cairo_show_layout(context.get(), layout.get());
    std::string png;
    const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(target)->append(bytes, bytes + length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return dataAddress(png, "image/png");
}

bool isEmoji(const std::string& text) {
    // Only the first character counts. For invalid text GLib returns a value above both ranges, so
    // the answer is false.
    const gunichar first = g_utf8_get_char_validated(text.c_str(), -1);
    return (first >= 0x1f000 && first < 0x20000) || (first >= 0x2300 && first < 0x2c00);
}

bool isName(const std::string& text) {
    return text.size() > 1 && g_ascii_islower(text.front());
}

} // namespace

std::string textPath(const std::string& text, const TextBox& box) {
    const auto surface = own(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    const double anchor = box.align == "left" ? 0 : box.align == "right" ? 1 : 0.5;
    addText(context.get(), text, box, anchor);

    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(context.get(), &left, &top, &right, &bottom);
    // Text without an outline, such as spaces, gives no path, and stopping here avoids dividing by
    // a zero width.
    if (right <= left || box.width <= 0 || box.height <= 0)
        return "";
    // Fitted to at least a whole character's height, so that the members of a family share one size and baseline.
    const double height = 2 * std::max({-top, bottom, 0.46 * em});
    // Text too wide for its box is first squeezed sideways to 85 percent, and only then made
    // smaller. An outline 1000 wide at size 10 gets scales of 0.09 across and 0.1 down in a box 90
    // wide, but 0.068 and 0.08 in one 68 wide, if the box is high enough.
    const double scaleY = std::min({box.size / em, box.height / height, box.width / (right - left) / 0.85});
    const double scaleX = std::min(scaleY, box.width / (right - left));
    // Shares the spare width out by the anchor and takes off the outline's own left edge, so that
    // the ink itself meets the box's side.
    const double x = (box.width - (right - left) * scaleX) * anchor - left * scaleX;
    const auto path = own(cairo_copy_path(context.get()), cairo_path_destroy);
    return pathData(*path, {scaleX, 0, 0, scaleY, x, box.height / 2});
}

std::string dataAddress(std::string_view bytes, std::string_view type) {
    const auto encoded = own(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return fmt::format("data:{};base64,{}", type, encoded.get());
}

Functions letteringFunctions() {
    const auto path = [](const Values& v) {
        return textPath(v[0].text(),
                        {v[1].number(), v[2].number(), v[3].number(), v[4].text(), v[5].isTrue(), v[6].text()});
    };
    // The number beside each function is how many values it reads; textPath takes the text and
    // then the box's fields in order.
    return {{"textPath", {7, path}},
            {"emoji", {1, [](const Values& v) { return emojiAddress(v[0].text()); }}},
            {"isEmoji", {1, [](const Values& v) { return isEmoji(v[0].text()); }}},
            {"isName", {1, [](const Values& v) { return isName(v[0].text()); }}}};
}

} // namespace bake
