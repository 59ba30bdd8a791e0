#include "host/sdl/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The row loops are compiled twice, and a processor with the newer instructions gets the quicker copy.
#if defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define FOR_EACH_PROCESSOR [[gnu::flatten, gnu::target_clones("avx2", "default")]]
#else
#define FOR_EACH_PROCESSOR [[gnu::flatten]]
#endif

namespace host {

namespace {

// Four pixels are worked on at once, in the compiler's portable vector types.
using Quad = uint32_t __attribute__((vector_size(16)));
using SignedQuad = int32_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
using SignedLanes = int16_t __attribute__((vector_size(16)));

constexpr int quadSize = 4;
constexpr uint32_t opaqueBlack = 0xFF000000;
constexpr int fractionBits = 16;
constexpr double fixedOne = 1 << fractionBits;

/// The channels of four pixels, each widened to 16 bits so that it can be multiplied by a weight of 0 to 256.
struct Channels {
    Lanes redBlue;
    Lanes alphaGreen;
};

inline Channels split(Quad pixels) {
    return {Lanes(pixels) & 0xFF, Lanes(pixels) >> 8};
}

inline Quad join(Channels channels) {
    return Quad(channels.redBlue | (channels.alphaGreen << 8));
}

/// Puts each pixel's value into both of its lanes.
inline Lanes spread(Quad values) {
    return Lanes(values | (values << 16));
}

/// Maps 0..255 to the weights 0..256.
template <class Value>
inline Value asWeight(Value byte) {
    return byte + (byte >> 7);
}

inline Channels scaled(Channels channels, Channels weights) {
    return {(channels.redBlue * weights.redBlue + 128) >> 8, (channels.alphaGreen * weights.alphaGreen + 128) >> 8};
}

inline Channels mixed(Channels from, Channels to, Lanes weight) {
    // The difference may wrap round, but the sum is in range again.
    const auto mix = [weight](Lanes a, Lanes b) { return ((a << 8) + (b - a) * weight) >> 8; };
    return {mix(from.redBlue, to.redBlue), mix(from.alphaGreen, to.alphaGreen)};
}

inline Channels summed(Channels first, Channels second) {
    const auto add = [](Lanes a, Lanes b) {
        const auto sum = SignedLanes(a + b);
        return Lanes(sum > 255 ? 255 : sum);
    };
    return {add(first.redBlue, second.redBlue), add(first.alphaGreen, second.alphaGreen)};
}

inline Quad toGrey(Quad pixels) {
    const Quad light = ((pixels >> 16 & 0xFF) * 77 + (pixels >> 8 & 0xFF) * 150 + (pixels & 0xFF) * 29) >> 8;
    return (pixels & opaqueBlack) | light << 16 | light << 8 | light;
}

inline bool isZero(Quad pixels) {
    return (Pairs(pixels)[0] | Pairs(pixels)[1]) == 0;
}

inline Quad loadQuad(const uint32_t* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

inline void storeQuad(uint32_t* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

inline uint64_t loadPair(const uint32_t* pixels) {
    uint64_t pair = 0;
    std::memcpy(&pair, pixels, sizeof pair);
    return pair;
}

/// Lays rows of source pixels over the surface in one paint.
class Compositor {
public:
    Compositor(Paint paint, bool opaqueSource)
        : grey_(paint.grey), additive_(paint.blend == Blend::Additive),
          tinted_(paint.tint != Paint{}.tint || paint.opacity != Paint{}.opacity), plain_(paint == Paint{}),
          copies_(opaqueSource && plain_) {
        const Lanes opacity = Lanes{} + asWeight<uint16_t>(paint.opacity);
        const Channels colour = scaled(split(Quad{} + (paint.tint | opaqueBlack)), {opacity, opacity});
        weights_ = {asWeight(colour.redBlue), asWeight(colour.alphaGreen)};
    }

    /// Whether rows are only copied.
    bool copies() const { return copies_; }

    /// Reads the source in whole quads, so up to three pixels beyond `count`.
    FOR_EACH_PROCESSOR void layRow(uint32_t* target, const uint32_t* source, int count) const {
        if (copies_) {
            std::copy_n(source, count, target);
            return;
        }
        const Compositor local = *this; // Stores to the target cannot alias a copy, so it stays in registers.
        int x = 0;
        for (; x + quadSize <= count; x += quadSize) {
            const Quad above = loadQuad(source + x);
            if (local.plain_ && isZero(~above & opaqueBlack))
                storeQuad(target + x, above);
            else if (!isZero(above))
                storeQuad(target + x, local.lay(above, loadQuad(target + x)));
        }
        for (; x < count; ++x)
            target[x] = local.lay(Quad{source[x]}, Quad{target[x]})[0];
    }

    /// Lays one source pixel over a whole row, as a plain box does: its colour is worked out once.
    FOR_EACH_PROCESSOR void fillRow(uint32_t* target, uint32_t source, int count) const {
        const Channels top = coloured(Quad{} + source);
        const Lanes through = 256 - asWeight(spread(Quad(top.alphaGreen) >> 16));
        const bool additive = additive_;
        const auto lay = [&](Quad below) {
            return join(additive ? summed(top, split(below)) : summed(top, scaled(split(below), {through, through})));
        };
        int x = 0;
        for (; x + quadSize <= count; x += quadSize)
            storeQuad(target + x, lay(loadQuad(target + x)));
        for (; x < count; ++x)
            target[x] = lay(Quad{} + target[x])[0];
    }

private:
    Channels coloured(Quad above) const {
        Channels top = split(grey_ ? toGrey(above) : above);
        return tinted_ ? scaled(top, weights_) : top;
    }

    Quad lay(Quad above, Quad below) const {
        const Channels top = coloured(above);
        if (additive_)
            return join(summed(top, split(below)));
        const Lanes through = 256 - asWeight(spread(Quad(top.alphaGreen) >> 16));
        return join(summed(top, scaled(split(below), {through, through})));
    }

    bool grey_;
    bool additive_;
    bool tinted_;
    bool plain_;
    bool copies_;
    Channels weights_{};
};

/// One coordinate of four successive samples, in fixed point.
class Axis {
public:
    Axis(double start, double step, int first, int end)
        : least_(SignedQuad{} + (first << fractionBits)), most_(SignedQuad{} + ((end - 1) << fractionBits)),
          stride_(Quad{} + toFixed(step) * quadSize), at_(toFixed(start - 0.5) + Quad{0, 1, 2, 3} * toFixed(step)) {}

    Quad next() {
        const auto at = SignedQuad(at_);
        at_ += stride_;
        const SignedQuad notBelow = at < least_ ? least_ : at;
        return Quad(notBelow > most_ ? most_ : notBelow);
    }

private:
    static uint32_t toFixed(double value) {
        constexpr double limit = 1 << 14;
        return static_cast<uint32_t>(static_cast<int32_t>(std::clamp(value, -limit, limit) * fixedOne));
    }

    SignedQuad least_;
    SignedQuad most_;
    Quad stride_;
    Quad at_;
};

struct Neighbours {
    Quad left;
    Quad right;
};

inline Neighbours gather(const uint32_t* pixels, Quad at) {
    const auto first = Quad(Pairs{loadPair(pixels + at[0]), loadPair(pixels + at[1])});
    const auto second = Quad(Pairs{loadPair(pixels + at[2]), loadPair(pixels + at[3])});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

/// Reads an image along a line with bilinear filtering, never beyond the pixels of `source`.
class Sampler {
public:
    Sampler(const Image& image, PixelBox source, Point step) : image_(image), source_(source), step_(step) {}

    /// Writes whole quads, so up to three pixels beyond `count`.
    FOR_EACH_PROCESSOR void sampleRow(uint32_t* out, Point start, int count) const {
        Axis x(start.x, step_.x, source_.left, source_.right);
        Axis y(start.y, step_.y, source_.top, source_.bottom);
        const uint32_t* pixels = image_.row(0);
        const auto stride = static_cast<uint32_t>(image_.width());
        // Places are in the whole picture's pixels, and the box read lies within those held.
        const auto left = static_cast<uint32_t>(image_.left());
        const auto top = static_cast<uint32_t>(image_.top());
        for (int done = 0; done < count; done += quadSize) {
            const Quad u = x.next();
            const Quad v = y.next();
            const Quad at = ((v >> fractionBits) - top) * stride + ((u >> fractionBits) - left);
            const Neighbours upper = gather(pixels, at);
            const Neighbours lower = gather(pixels + stride, at);
            if (isZero(upper.left | upper.right | lower.left | lower.right)) {
                storeQuad(out + done, Quad{});
                continue;
            }
            const Lanes across = spread(u >> 8 & 0xFF);
            storeQuad(out + done,
                      join(mixed(mixed(split(upper.left), split(upper.right), across),
                                 mixed(split(lower.left), split(lower.right), across), spread(v >> 8 & 0xFF))));
        }
    }

private:
    const Image& image_;
    PixelBox source_;
    Point step_;
};

/// The same for an image that is not turned, at half the cost: every row reads the same columns, and the two source
/// rows can be mixed before they are stretched.
class UprightSampler {
public:
    UprightSampler(const Image& image, PixelBox source, double startX, double stepX, int count)
        : image_(image), source_(source), columns_((count + quadSize - 1) / quadSize) {
        Axis x(startX, stepX, source.left, source.right);
        uint32_t last = 0;
        for (Columns& columns : columns_) {
            const Quad u = x.next();
            columns = {u >> fractionBits, spread(u >> 8 & 0xFF)};
            for (int sample = 0; sample < quadSize; ++sample) {
                first_ = std::min(first_, columns.at[sample]);
                last = std::max(last, columns.at[sample]);
            }
        }
        mixedRow_.resize(last - first_ + 1 + quadSize);
        for (Columns& columns : columns_)
            columns.at -= first_;
        for (int sample = 0; sample < count && straight_; ++sample) {
            const Columns& columns = columns_[sample / quadSize];
            straight_ = columns.at[sample % quadSize] == static_cast<uint32_t>(sample) &&
                        columns.across[2 * (sample % quadSize)] == 0;
        }
    }

    /// Gives the row of samples: written to `out` in whole quads, or, where each sample falls on a pixel of its own
    /// column (a picture stretched only up and down, or flipped over), the mixed or unmixed source row itself.
    FOR_EACH_PROCESSOR const uint32_t* sampleRow(uint32_t* out, double y) {
        const Quad v = Axis(y, 0, source_.top, source_.bottom).next();
        const uint32_t* line = image_.row(static_cast<int>(v[0] >> fractionBits) - image_.top()) +
                               (static_cast<int>(first_) - image_.left());
        if (const Quad down = v >> 8 & 0xFF; !isZero(down))
            line = mixRows(line, line + image_.width(), spread(down));
        if (straight_)
            return line;
        const uint32_t* samples = out;
        for (const Columns& columns : columns_) {
            const Neighbours pixels = gather(line, columns.at);
            storeQuad(out, join(mixed(split(pixels.left), split(pixels.right), columns.across)));
            out += quadSize;
        }
        return samples;
    }

private:
    /// Four successive samples: the pixels to their left, and the weights of those to their right.
    struct Columns {
        Quad at;
        Lanes across;
    };

    const uint32_t* mixRows(const uint32_t* upper, const uint32_t* lower, Lanes down) {
        uint32_t* out = mixedRow_.data();
        for (size_t x = 0, end = mixedRow_.size(); x + quadSize <= end; x += quadSize)
            storeQuad(out + x, join(mixed(split(loadQuad(upper + x)), split(loadQuad(lower + x)), down)));
        return out;
    }

    const Image& image_;
    PixelBox source_;
    std::vector<Columns> columns_;
    uint32_t first_ = UINT32_MAX;
    bool straight_ = true;
    std::vector<uint32_t> mixedRow_;
};

std::optional<Affine> inverted(const Affine& m) {
    const double determinant = m.a * m.d - m.b * m.c;
    if (!std::isnormal(determinant))
        return std::nullopt;
    const Affine linear{m.d / determinant, -m.b / determinant, -m.c / determinant, m.a / determinant};
    const Affine inverse = linear * Affine{.tx = -m.tx, .ty = -m.ty};
    // An overflow in any of the figures shows in the translation.
    return std::isfinite(inverse.tx + inverse.ty) ? std::optional(inverse) : std::nullopt;
}

/// The steps along a row, from `first` up to `end`, that land inside the source.
struct Span {
    double first;
    double end;

    void keepWithin(double start, double step, double least, double most) {
        if (step == 0) {
            end = start >= least && start < most ? end : 0;
            return;
        }
        const auto [enters, leaves] = std::minmax({(least - start) / step, (most - start) / step});
        first = std::max(first, std::ceil(enters));
        end = std::min(end, std::ceil(leaves));
    }
};

/// In the whole picture's pixels, within those held: beyond them it is transparent.
PixelBox touchedPixels(Rect source, const Image& image) {
    const auto within = [](double edge, int least, int most) {
        return static_cast<int>(std::clamp<double>(edge, least, most));
    };
    const int right = image.left() + image.width();
    const int bottom = image.top() + image.height();
    return {within(source.x, image.left(), right), within(source.y, image.top(), bottom),
            within(std::ceil(source.x + source.width), image.left(), right),
            within(std::ceil(source.y + source.height), image.top(), bottom)};
}

/// A box of pixels with a transparent margin of at least two around it, from even places, within a picture: so that
/// bilinear filtering and halving at its edges read transparent pixels there, as in the whole picture.
PixelBox withMargins(PixelBox content, int width, int height) {
    constexpr int margin = 2;
    return {std::max(0, (content.left - margin) & ~1), std::max(0, (content.top - margin) & ~1),
            std::min(width, content.right + margin), std::min(height, content.bottom + margin)};
}

bool isWholeShift(const Affine& m) {
    return m == Affine{.tx = std::floor(m.tx), .ty = std::floor(m.ty)};
}

/// The white pixel, premultiplied, that a byte of coverage stands for.
constexpr uint32_t whiteOf(uint8_t coverage) {
    return coverage * 0x01010101U;
}

} // namespace

void premultiply(Image& image) {
    uint32_t* pixels = image.row(0);
    const int count = image.width() * image.height();
    image.opaque = std::all_of(pixels, pixels + count, [](uint32_t pixel) { return pixel >= opaqueBlack; });
    for (int at = 0; at < count && !image.opaque; at += quadSize) {
        const Quad quad = loadQuad(pixels + at);
        const Lanes alpha = asWeight(spread(quad >> 24));
        storeQuad(pixels + at, (join(scaled(split(quad), {alpha, alpha})) & ~opaqueBlack) | (quad & opaqueBlack));
    }
}

Image halved(const Image& image) {
    if (image.holdsCoverage())
        return halved(expanded(image));
    constexpr uint32_t everyOther = 0x00FF00FF;
    const int wholeWidth = (image.wholeWidth() + 1) / 2;
    const int wholeHeight = (image.wholeHeight() + 1) / 2;
    // The half of a picture held without its margins is held without them too: each of its pixels is worked out from
    // the whole picture's, which are transparent outside the pixels held.
    const PixelBox held{image.left() / 2, image.top() / 2, (image.left() + image.width() + 1) / 2,
                        (image.top() + image.height() + 1) / 2};
    const PixelBox box =
        image.isCut() ? withMargins(held, wholeWidth, wholeHeight) : PixelBox{0, 0, wholeWidth, wholeHeight};
    const auto pixelAt = [&](int x, int y) {
        x -= image.left();
        y -= image.top();
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() ? image.row(y)[x] : 0;
    };
    Image half(box.right - box.left, box.bottom - box.top);
    half.placeIn(wholeWidth, wholeHeight, box.left, box.top);
    half.opaque = image.opaque;
    for (int y = box.top; y < box.bottom; ++y) {
        const int upper = 2 * y;
        const int lower = std::min(upper + 1, image.wholeHeight() - 1);
        for (int x = box.left; x < box.right; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, image.wholeWidth() - 1);
            uint32_t redBlue = 0;
            uint32_t alphaGreen = 0;
            for (const uint32_t pixel :
                 {pixelAt(left, upper), pixelAt(right, upper), pixelAt(left, lower), pixelAt(right, lower)}) {
                redBlue += pixel & everyOther;
                alphaGreen += pixel >> 8 & everyOther;
            }
            half.row(y - box.top)[x - box.left] = (redBlue >> 2 & everyOther) | (alphaGreen >> 2 & everyOther) << 8;
        }
    }
    if (!half.opaque)
        findOpaqueCore(half);
    return half;
}

Image withoutMargins(Image image) {
    PixelBox content{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        const uint32_t* row = image.row(y);
        int first = 0;
        int end = image.width();
        while (first < end && row[first] == 0)
            ++first;
        while (end > first && row[end - 1] == 0)
            --end;
        if (first < end)
            content = content.joinedWith({first, y, end, y + 1});
    }
    if (content.empty())
        return image;
    const PixelBox box = withMargins(content, image.width(), image.height());
    if (box == PixelBox{0, 0, image.width(), image.height()})
        return image;
    Image held(box.right - box.left, box.bottom - box.top);
    held.placeIn(image.width(), image.height(), box.left, box.top);
    for (int y = box.top; y < box.bottom; ++y)
        std::copy_n(image.row(y) + box.left, held.width(), held.row(y - box.top));
    return held;
}

void findOpaqueCore(Image& image) {
    // Smaller boxes save too little painting to be worth their place among the changes.
    constexpr int leastSide = 16;
    image.opaqueCore = {};
    if (image.holdsCoverage() || image.empty())
        return;
    const auto isOpaque = [](uint32_t pixel) { return pixel >= opaqueBlack; };
    const int middle = image.height() / 2;
    const uint32_t* row = image.row(middle);
    int left = 0;
    int right = 0;
    for (int x = 0; x < image.width();) {
        const int start = static_cast<int>(std::find_if(row + x, row + image.width(), isOpaque) - row);
        const int end = static_cast<int>(std::find_if_not(row + start, row + image.width(), isOpaque) - row);
        if (end - start > right - left) {
            left = start;
            right = end;
        }
        x = std::max(end, x + 1);
    }
    if (right - left < leastSide)
        return;
    const auto isOpaqueRow = [&](int y) { return std::all_of(image.row(y) + left, image.row(y) + right, isOpaque); };
    int top = middle;
    int bottom = middle + 1;
    while (top > 0 && isOpaqueRow(top - 1))
        --top;
    while (bottom < image.height() && isOpaqueRow(bottom))
        ++bottom;
    if (bottom - top >= leastSide)
        image.opaqueCore = {left, top, right, bottom};
}

Image greyed(const Image& image) {
    if (image.holdsCoverage())
        return greyed(expanded(image));
    Image grey(image.width(), image.height());
    for (int at = 0; at < image.width() * image.height(); at += quadSize)
        storeQuad(grey.row(0) + at, toGrey(loadQuad(image.row(0) + at)));
    return grey;
}

Image expanded(const Image& image) {
    Image full(image.width(), image.height());
    full.placeIn(image.wholeWidth(), image.wholeHeight(), image.left(), image.top());
    for (int y = 0; y < image.height(); ++y)
        std::transform(image.coverageRow(y), image.coverageRow(y) + image.width(), full.row(y), whiteOf);
    return full;
}

void stampCoverage(Image& image, const std::vector<uint8_t>& coverage, int width, int left, int top) {
    const int height = width > 0 ? static_cast<int>(coverage.size()) / width : 0;
    const PixelBox box = PixelBox{left, top, left + width, top + height}.cutTo({0, 0, image.width(), image.height()});
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            uint8_t& pixel = image.coverageRow(y)[x];
            pixel = std::max(pixel, coverage[(y - top) * width + x - left]);
        }
    }
}

MemorySurface::MemorySurface(uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels), bounds_{0, 0, width, height}, stride_(stride), samples_(width + quadSize) {}

void MemorySurface::clear(PixelBox box) {
    box = box.cutTo(bounds_);
    if (box.empty())
        return;
    uint32_t* first = row(box.top) + box.left;
    std::fill_n(first, box.right - box.left, opaqueBlack);
    for (int y = box.top + 1; y < box.bottom; ++y)
        std::copy_n(first, box.right - box.left, row(y) + box.left);
}

const uint32_t* MemorySurface::widened(const uint8_t* coverage, int count) {
    std::transform(coverage, coverage + count, samples_.data(), whiteOf);
    return samples_.data();
}

void MemorySurface::draw(Image& image, Rect source, const Affine& toSurface, Paint paint, PixelBox clip) {
    // Coverage is laid row by row as white where it stands on whole pixels, as text mostly does; sampled, it is
    // widened whole for the drawing.
    if (image.holdsCoverage() && !isWholeShift(toSurface)) {
        Image full = expanded(image);
        draw(full, source, toSurface, paint, clip);
        return;
    }
    const PixelBox area = coveredPixels(source, toSurface).cutTo(clip).cutTo(bounds_);
    const auto toImage = inverted(toSurface);
    if (area.empty() || !toImage)
        return;
    const PixelBox readable = touchedPixels(source, image);
    if (readable.empty())
        return;

    const Compositor compositor(paint, image.opaque);
    const int width = area.right - area.left;
    if (isWholeShift(toSurface)) {
        const auto dx = static_cast<int>(toSurface.tx);
        const auto dy = static_cast<int>(toSurface.ty);
        const PixelBox box =
            area.cutTo({readable.left + dx, readable.top + dy, readable.right + dx, readable.bottom + dy});
        const int count = box.right - box.left;
        for (int y = box.top; y < box.bottom && !box.empty(); ++y) {
            const int sourceY = y - dy - image.top();
            const int sourceX = box.left - dx - image.left();
            // The source's next row is fetched while this one is laid: a picture's rows lie a page or more apart, and
            // a painted box is too small for the processor to foresee them.
            if (y + 1 < box.bottom && !image.holdsCoverage()) {
                const uint32_t* next = image.row(sourceY + 1) + sourceX;
                for (int x = 0; x < count; x += 16)
                    __builtin_prefetch(next + x);
            }
            compositor.layRow(row(y) + box.left,
                              image.holdsCoverage() ? widened(image.coverageRow(sourceY) + sourceX, count)
                                                    : image.row(sourceY) + sourceX,
                              count);
        }
        return;
    }

    const Point step{toImage->a, toImage->b};
    const auto startOfRow = [&](int y) { return toImage->apply({area.left + 0.5, y + 0.5}); };
    const bool upright = toSurface.b == 0 && toSurface.c == 0;
    // A single pixel stretched, which is how boxes are filled, samples to itself everywhere.
    if (upright && image.wholeWidth() == 1 && image.wholeHeight() == 1 && !compositor.copies()) {
        for (int y = area.top; y < area.bottom; ++y)
            compositor.fillRow(row(y) + area.left, *image.row(0), width);
        return;
    }
    if (upright) {
        UprightSampler sampler(image, readable, startOfRow(area.top).x, step.x, width);
        const uint32_t* samples = samples_.data();
        for (int y = area.top; y < area.bottom; ++y) {
            // Every row of a stretched single row, and so of a plain fill, is the same.
            if (readable.bottom - readable.top > 1 || y == area.top)
                samples = sampler.sampleRow(samples_.data(), startOfRow(y).y);
            compositor.layRow(row(y) + area.left, samples, width);
        }
        return;
    }

    const Sampler sampler(image, readable, step);
    for (int y = area.top; y < area.bottom; ++y) {
        const Point start = startOfRow(y);
        Span span{0, static_cast<double>(width)};
        span.keepWithin(start.x, step.x, source.x, source.x + source.width);
        span.keepWithin(start.y, step.y, source.y, source.y + source.height);
        if (span.end <= span.first)
            continue;
        const auto count = static_cast<int>(span.end - span.first);
        sampler.sampleRow(samples_.data(), start + step * span.first, count);
        compositor.layRow(row(y) + area.left + static_cast<int>(span.first), samples_.data(), count);
    }
}

} // namespace host
