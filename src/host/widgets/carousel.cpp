/*
 * Sets cards on a ring seen from the front and turns it by drag, wheel or a timed step. One
 * ScrollAxis offset holds the ring's position, and dragPerCard_ units of it make one card. The
 * input methods only change that axis; advance moves it on each tick, and place turns the offset
 * into each card's position, scale, opacity and order. After a rest the ring moves on by one card
 * by itself, so it must be woken at creation and then keeps asking for ticks.
 */
#include "host/bridge/scene.h"
#include "host/scene/stage.h"
#include "host/widgets/scroll_axis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

using namespace host;

namespace {

constexpr double smallestScale = 0.5;
/// How far round the ring, as the cosine of a card's angle, cards still show: a little behind its middle.
constexpr double farthestShown = -0.35;
/// Where cards begin to fade on their way round.
constexpr double nearestFaded = 0.3;
// Depth runs from -1 to 1 and orders are whole numbers, so this factor spreads the cards over
// -1000 to 1000.
constexpr int depthSteps = 1000;
constexpr int64_t restMs = 2500;
/// How far a released ring would coast, in seconds of its speed.
constexpr double coastSeconds = 0.3;

class Carousel : public Node, public Scroller {
public:
    // The value is a divisor in place and release, hence the minimum of 1. The axis has no limits
    // because a ring has no ends.
    explicit Carousel(double dragPerCard) : dragPerCard_(std::max(1.0, dragPerCard)) {
        axis_.lowest = -std::numeric_limits<double>::infinity();
        axis_.highest = std::numeric_limits<double>::infinity();
        anchor = Anchor::bottomLeft;
    }

    void add(NodeId card) {
        CQZAddSpriteToSprite(id, card);
        // Only a card that really became a child joins the ring.
        if (CQZSpriteGetParent(card) == id)
            cards_.push_back(card);
        place();
    }

    bool advance(int64_t now) override {
        // The exchange yields the time since the previous tick and stores the present one in a
        // single step.
        const double seconds = static_cast<double>(now - std::exchange(lastTick_, now)) / 1000;
        const double before = axis_.offset;
        moving_ = !held_ && axis_.advance(seconds);
        if (axis_.offset != before)
            place();
        // Movement, a finger on the ring or fewer than two cards keep pushing the start of the
        // rest forward, so the full 2500 ms count from the last of these. Gliding by a negative
        // card length brings the next higher card number to the front.
        if (moving_ || held_ || cards_.size() < 2)
            restingSince_ = now;
        else if (now - restingSince_ >= restMs)
            axis_.glideBy(-dragPerCard_);
        return true;
    }

    bool isMoving() const override { return moving_; }
    Scroller* scroller() override { return this; }

    bool takesDragAt(Point local) const override { return box().contains(local); }
    bool followsDrag(Point direction) const override { return std::abs(direction.x) > std::abs(direction.y); }

    bool hold() override {
        held_ = true;
        // While held_ is set, advance leaves the axis alone and the offset changes by dragBy.
        return axis_.hold();
    }

    void dragBy(Point offset) override {
        axis_.dragBy(offset.x);
        place();
    }

    void release(Point velocity) override {
        held_ = false;
        // Adds the coasting distance, then settles on the nearest whole card. With 200 per card,
        // offset 130 and velocity 400, reach is 250, or 1.25 cards, and the ring glides to 200.
        const double reach = axis_.offset + velocity.x * coastSeconds;
        axis_.glideTo(std::round(reach / dragPerCard_) * dragPerCard_);
        stage().wake(*this);
    }

    bool turnWheel(double notches) override {
        // Only the sign of notches counts: three notches in one event still turn one card.
        axis_.glideBy(std::copysign(dragPerCard_, notches));
        return true;
    }

private:
    /// Card n stands at the angle 2 pi (n + turn) / count round the ring, where turn counts cards.
    void place() {
        // Cards that have left this parent drop out first, so the rest spread evenly and the steps
        // below handle only cards still on the ring.
        std::erase_if(cards_, [this](NodeId card) { return CQZSpriteGetParent(card) != id; });
        if (cards_.empty())
            return;
        const auto count = static_cast<double>(cards_.size());
        const double turn = axis_.offset / dragPerCard_;
        // The front card is the one whose number plus turn is a multiple of count. fmod can give a
        // negative result, so count is added and the remainder taken again: with 5 cards and turn
        // 2, -2 becomes 3, and card 3 is in front.
        const double front = std::fmod(std::fmod(-std::round(turn), count) + count, count);
        for (size_t number = 0; number < cards_.size(); ++number) {
            const double angle = 2 * std::numbers::pi * (static_cast<double>(number) + turn) / count;
            const double depth = std::cos(angle);
            const NodeId card = cards_[number];
            // Full size in front, 0.75 at the sides where depth is 0, and half size at the very
            // back.
            const double scale = std::lerp(smallestScale, 1.0, (1 + depth) / 2);
            // Each card keeps within the carousel's width.
            const double reach = std::max(0.0, (size.width - CQZSpriteWidth(card) * scale) / 2);
            CQZSetSpritePosition(card, {size.width / 2 + reach * std::sin(angle), size.height / 2});
            CQZSpriteSetScale(card, scale);
            // Opaque down to a depth of 0.3 and gone at -0.35. At depth 0 this is 0.35 / 0.65,
            // about 0.54, which gives opacity 137.
            const double shown = std::clamp((depth - farthestShown) / (nearestFaded - farthestShown), 0.0, 1.0);
            CQZSpriteVisible(card, shown > 0);
            if (CQZGetSpriteOpacity(card) != static_cast<int>(255 * shown))
                CQZSetSpriteOpacity(card, static_cast<int>(255 * shown));
            // The order is set again only when the rounded depth has changed.
            if (const int z = static_cast<int>(std::lround(depth * depthSteps)); stage().find(card)->z != z)
                CQZSpriteReSetZorder(card, z);
            // Only the front card shows its caption.
            CQZSpriteVisible(CQZGetSpriteByTag(card, carouselCaptionTag), static_cast<double>(number) == front);
        }
    }

    double dragPerCard_;
    ScrollAxis axis_;
    std::vector<NodeId> cards_;
    int64_t lastTick_ = stage().now();
    int64_t restingSince_ = stage().now();
    bool held_ = false;
    bool moving_ = false;
};

} // namespace

NodeId CQZCreateUISliderLoop(NodeId parent, Size size, double dragPerCard) {
    auto& carousel = stage().make<Carousel>(dragPerCard);
    carousel.size = size;
    stage().wake(carousel);
    CQZAddSpriteToSprite(parent, carousel.id);
    return carousel.id;
}

void CQZAddToUISliderLoop(NodeId carousel, NodeId card) {
    if (auto* found = stage().find<Carousel>(carousel))
        found->add(card);
}
