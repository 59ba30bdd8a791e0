#include "host/scene/picture.h"

#include "base/numbers.h"
#include "host/scene/geometry.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {

namespace {

constexpr double largestCorner = 32;
/// A loop this slow, such as a badge's sparkle, loses little at the frame rate of a still screen.
constexpr double idlingFrameMs = 80;

/// Where the three slices along one side begin and end, in the picture and in the box.
struct Cuts {
    std::array<double, 4> picture;
    std::array<double, 4> box;
};

Cuts cutsAlong(double picture, double box) {
    const double corner = std::min(largestCorner, std::floor(picture / 3));
    const double drawn = std::min(corner, box / 2);
    return {{0, corner, picture - corner, picture}, {0, drawn, box - drawn, box}};
}

} // namespace

void Picture::setSource(std::string path, std::optional<Rect> part) {
    path_ = std::move(path);
    const Size whole = path_.empty() ? Size{} : stage().pictureSize(path_);
    const Rect all{0, 0, whole.width, whole.height};
    source_ = part ? intersection(*part, all) : all;
}

void Picture::show(std::string path, std::optional<Rect> part) {
    setSource(std::move(path), part);
    if (isShown())
        stage().redraw();
}

void Picture::load(std::string path, std::optional<Rect> part) {
    playback_.reset();
    frames_.reset();
    show(std::move(path), part);
    size = {source_.width, source_.height};
}

void Picture::loadFrames(std::vector<std::string> frames) {
    loadFrames(std::make_shared<const std::vector<std::string>>(std::move(frames)));
}

void Picture::loadFrames(FrameList frames) {
    load(frames->empty() ? std::string() : frames->front());
    frames_ = std::move(frames);
    // So that every frame is decoded before it is due. A battle starts one movie over six cards on one frame, and
    // within a frame nothing lets a named picture go, so the frames of a list are named once a frame.
    static const Stage* namedOn = nullptr;
    static int64_t namedAt = 0;
    // Held, so that no other list takes its place in memory; never destroyed, as calls may come after the statics go.
    static FrameList& named = *new FrameList;
    if (named == frames_ && namedOn == &stage() && namedAt == stage().now())
        return;
    named = frames_;
    namedOn = &stage();
    namedAt = stage().now();
    for (const std::string& frame : *frames_)
        stage().preparePicture(frame);
}

const std::vector<std::string>& Picture::frames() const {
    static const std::vector<std::string> none;
    return frames_ ? *frames_ : none;
}

void Picture::pauseAt(size_t frame) {
    playback_.reset();
    if (frame < frames().size())
        show(frames()[frame]);
}

void Picture::play(double secondsPerFrame, bool once) {
    playback_ = {stage().now(), std::max(1.0, secondsPerFrame * 1000), once};
    stage().wake(*this);
}

bool Picture::advance(int64_t now) {
    if (!playback_)
        return false;
    const int64_t frame = truncateToInt64(static_cast<double>(now - playback_->since) / playback_->frameMs);
    const std::vector<std::string>& frames = this->frames();
    if (playback_->once && frame >= std::ssize(frames))
        stage().destroy(*this);
    if (!alive || frames.empty())
        return false;
    if (const std::string& due = frames[static_cast<size_t>(floorMod(frame, std::ssize(frames)))]; due != path_)
        showFrame(due);
    return true;
}

void Picture::showFrame(const std::string& path) {
    const bool idles = !playback_->once && playback_->frameMs >= idlingFrameMs;
    if (!idles)
        return show(path);
    setSource(path, {});
    if (isShown())
        stage().drift(*this);
}

void Picture::namePictures(std::vector<std::string>& names) const {
    Node::namePictures(names);
    names.insert(names.end(), frames().begin(), frames().end());
}

void Picture::draw(const Brush& brush) {
    brush.canvas.drawPicture(path_, source_, pictureBox(), brush.transform, brush.paint);
}

Rect Picture::drawnBounds(const Affine& transform) const {
    return source_.empty() ? Rect{} : boundsOf(pictureBox(), transform);
}

void drawNineSlice(const Brush& brush, const std::string& path, Size picture, Size box) {
    const Cuts across = cutsAlong(picture.width, box.width);
    const Cuts down = cutsAlong(picture.height, box.height);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect source{across.picture[column], down.picture[row],
                              across.picture[column + 1] - across.picture[column],
                              down.picture[row + 1] - down.picture[row]};
            const Rect slice{across.box[column], box.height - down.box[row + 1],
                             across.box[column + 1] - across.box[column], down.box[row + 1] - down.box[row]};
            if (!source.empty() && !slice.empty())
                brush.canvas.drawPicture(path, source, slice, brush.transform, brush.paint);
        }
    }
}

NineSlice::NineSlice(std::string path) : path_(std::move(path)), pictureSize_(stage().pictureSize(path_)) {}

} // namespace host
