/*
 * Draws a whole number as a row of digit pictures and counts it from the value on show to a target
 * within a set time. countTo records the start of a run and wakes the node; advance then works out
 * the value due at each tick, shows it and reports it until the target is reached. Values pass
 * through show, which also measures the pictures, so the node's size follows its digits. Starting
 * values and targets below 0 become 0.
 */
#include "base/format.h"
#include "host/bridge/labels.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <cmath>

using namespace host;

namespace {

class JumpNumber : public Node {
public:
    // A negative duration counts as 0, which makes countTo jump straight to its target.
    explicit JumpNumber(const JumpNumberOptions& options)
        : digits_(options.digits), countMs_(std::max(0.0, options.seconds * 1000)) {
        show(std::max<int64_t>(options.value, 0));
    }

    std::function<void(NodeId, int64_t)> onValue;

    void countTo(int64_t target) {
        // Starts from the value on show, so a new target in the middle of a run carries on without
        // a jump.
        from_ = value_;
        target_ = std::max<int64_t>(target, 0);
        since_ = stage().now();
        counting_ = true;
        stage().wake(*this);
        // Advances at once, so a run with nothing to count finishes, and reports, inside this
        // call.
        advance(since_);
    }

    bool advance(int64_t now) override {
        if (!counting_)
            return false;
        // Taking 1 for a zero duration avoids the division; an unchanged target also ends the run
        // at once.
        const double part =
            countMs_ > 0 && target_ != from_ ? std::min(1.0, static_cast<double>(now - since_) / countMs_) : 1;
        counting_ = part < 1;
        // From 100 to 200 in 1000 ms, 250 ms gives 125. The last step takes target_ itself, so
        // rounding cannot miss it.
        const int64_t due = counting_ ? from_ + std::llround(static_cast<double>(target_ - from_) * part) : target_;
        // Ticks that leave the value unchanged stay silent, but the end of a run is always
        // reported.
        if (due != value_ || !counting_) {
            show(due);
            // Calls a copy, because the callback may set a new onValue while it runs.
            if (const auto report = onValue)
                report(id, due);
        }
        // Read after the report, since the callback may have started another run through countTo.
        return counting_;
    }

    bool isMoving() const override { return counting_; }

    void draw(const Brush& brush) override {
        double x = 0;
        for (const auto& [path, picture] : pictures()) {
            const Rect whole{0, 0, picture.width, picture.height};
            brush.canvas.drawPicture(path, whole, {x, 0, picture.width, picture.height}, brush.transform, brush.paint);
            x += picture.width;
        }
    }

    std::string shownText() const override { return digits_.empty() ? std::string() : std::to_string(value_); }

    /// All ten digits, since any may come as it counts.
    void namePictures(std::vector<std::string>& names) const override {
        if (!digits_.empty())
            for (int digit = 0; digit <= 9; ++digit)
                names.push_back(formatText(digits_, digit));
    }

private:
    std::vector<std::pair<std::string, Size>> pictures() const {
        std::vector<std::pair<std::string, Size>> shown;
        if (!digits_.empty())
            for (const char digit : std::to_string(value_)) {
                // The character becomes a number from 0 to 9 for the path. Values are never
                // negative, so no minus sign can turn up here.
                std::string path = formatText(digits_, digit - '0');
                const Size picture = stage().pictureSize(path);
                shown.emplace_back(std::move(path), picture);
            }
        return shown;
    }

    void show(int64_t value) {
        value_ = value;
        Size drawn;
        // Widths add up and the tallest picture sets the height; without digit pictures the size
        // is zero.
        for (const auto& [path, picture] : pictures())
            drawn = {drawn.width + picture.width, std::max(drawn.height, picture.height)};
        size = drawn;
        if (!digits_.empty())
            stage().redraw(*this);
    }

    std::string digits_;
    double countMs_;
    int64_t value_ = 0;
    int64_t from_ = 0;
    int64_t target_ = 0;
    int64_t since_ = 0;
    bool counting_ = false;
};

} // namespace

NodeId CQZCreateJumpNumBmp(const JumpNumberOptions& options) {
    return stage().make<JumpNumber>(options).id;
}

void CQZSetJumpNumBmpWithoutBmpCall(NodeId number, std::function<void(NodeId, int64_t)> onValue) {
    if (auto* found = stage().find<JumpNumber>(number))
        found->onValue = std::move(onValue);
}

void CQZSetJumpNumBmpValue(NodeId number, int64_t target) {
    if (auto* found = stage().find<JumpNumber>(number))
        found->countTo(target);
}
