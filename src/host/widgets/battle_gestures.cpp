/*
 * Plays the gestures of battle cards as timed tweens: runs, casts and the answers to a blow or
 * spell. Travel goes through moveTo, which changes the card's position, while leaning, recoil and
 * swelling go through perform, which writes shake, rotation and squeeze, so both can run at once.
 * The calls queue their steps with delays and return straight away.
 */
#include "host/bridge/battle_gestures.h"

#include "host/bridge/actions.h"
#include "host/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace host;

namespace {

constexpr int runningDepth = 2;
constexpr double reboundDistance = 110;
constexpr double reboundSeconds = 0.09;
constexpr double chargeLean = 14;

constexpr int flashDepth = 100;
constexpr int flashOpacity = 150;
constexpr double flashInset = 6;
constexpr Rgb hitFlash = 0xFF3018;
constexpr Rgb healFlash = 0x60FF80;

/// How a card departs from its rest at one moment.
struct Pose {
    Point offset;
    double tilt = 0;
    double size = 1;
};

/// 0 at both ends, 1 in the middle.
double arch(double part) {
    return std::sin(part * std::numbers::pi);
}

/// One swing to each side.
double wave(double part) {
    return std::sin(part * 2 * std::numbers::pi);
}

/// Rises to 1 at `peak` and falls back to 0.
double spike(double part, double peak) {
    // With a peak of 0.25, part 0.125 gives 0.5 on the way up and part 0.625 gives 0.5 on the way
    // down. The peak must stay below 1, or the end would divide zero by zero.
    return part < peak ? part / peak : (1 - part) / (1 - peak);
}

// Side 1 faces along positive y and every other value along negative y.
Point forwardOf(int side) {
    return {0, side == 1 ? 1.0 : -1.0};
}

/// Moves the card through poses; it ends at rest.
void perform(NodeId card, double delay, double seconds, std::function<Pose(double)> poseAt) {
    Node* node = stage().find(card);
    if (!node)
        return;
    CQZSpriteTween(card, {.start_time = delay, .duration = seconds}, [node, poseAt = std::move(poseAt)](double part) {
        // The last step ignores poseAt, since a pose need not end at rest: a death's would leave
        // the card tilted by 28 and at 0.75 of its size.
        const Pose pose = part >= 1 ? Pose{} : poseAt(part);
        node->shake = pose.offset;
        node->rotation = pose.tilt;
        node->squeeze = pose.size;
    });
}

void moveTo(NodeId card, Point to, double delay, double seconds, Ease ease) {
    CQZAnimSpriteMoveTo(card,
                        {.start_time = delay, .duration = seconds, .offset = to.x, .offset2 = to.y, .ease = ease});
}

/// Not for a card that fades: its opacity would make the veil a solid block.
void flash(NodeId card, Rgb colour, double seconds) {
    const Size size = CQZGetSpriteConSize(card);
    const NodeId light =
        CQZCreateColorBox({size.width - 2 * flashInset, size.height - 2 * flashInset}, colour, flashOpacity);
    CQZSetSpriteAnchorPoint(light, Anchor::centre);
    CQZSetSpritePosition(light, size.centre());
    CQZAddSpriteToSprite(card, light, flashDepth);
    CQZSpriteFade(light, {.duration = seconds});
    CQZSpriteCallAfter(light, seconds, CQZSpriteDelete);
}

// The card is hidden and not deleted, so that revive can show the same node again.
void die(NodeId card, double seconds, Point back) {
    perform(card, 0, seconds, [back](double part) { return Pose{back * (50 * part), 28 * part, 1 - 0.25 * part}; });
    CQZSpriteFade(card, {.duration = seconds, .ease = Ease::In});
    CQZSpriteCallAfter(card, seconds, [](NodeId node) { CQZSpriteVisible(node, false); });
}

void revive(NodeId card, double seconds) {
    // Stopping comes first, as a later stop would end the new fade and poses too.
    CQZSpriteStopAction(card);
    CQZSpriteVisible(card, true);
    CQZSpriteFade(card, {.action_type = 1, .duration = seconds});
    perform(card, 0, seconds, [](double part) { return Pose{{0, 60 * (1 - part)}, 0, 1.4 - 0.4 * part}; });
}

} // namespace

void CQZBattleCharPlayRunAction(NodeId card, RunStyle style, Point to, double travel, double windUp) {
    // Measured before any move is queued, so the card must already stand where its run begins.
    const Point way = to - CQZGetSpritePosition(card);
    CQZSpriteReSetZorder(card, runningDepth);
    moveTo(card, to, windUp, travel, style == RunStyle::Charge ? Ease::In : Ease::Out);
    const double length = std::hypot(way.x, way.y);
    if (style != RunStyle::Charge || length == 0)
        return;
    // The rebound starts as the run ends. A run of 400 goes back 110, while one of 100 goes back
    // only 50, because the share is capped at half the way. A zero length has returned above,
    // before this division.
    moveTo(card, to - way * std::min(reboundDistance / length, 0.5), windUp + travel, reboundSeconds, Ease::Out);
    const double lean = way.x * way.y < 0 ? -chargeLean : chargeLean;
    // The lean spans wind-up, run and rebound, and settles 0.09 seconds after the rebound ends.
    perform(card, 0, windUp + travel + 2 * reboundSeconds,
            [lean](double part) { return Pose{.tilt = lean * arch(part), .size = 1 + 0.14 * arch(part)}; });
}

void CQZBattleCharPlayMultipleAttackRunAction(NodeId card, Point to, double travel, double windUp, double swing) {
    // The plain style queues no poses of its own, so the swing that starts on arrival has shake,
    // rotation and squeeze to itself.
    CQZBattleCharPlayRunAction(card, RunStyle::Plain, to, travel, windUp);
    perform(card, windUp + travel, swing, [](double part) {
        return Pose{{-150 * wave(part), 0}, -22 * wave(part), 1 + 0.12 * arch(part)};
    });
}

void CQZBattleAttackerPlayCastAction(NodeId card, CastGesture gesture, int side, int slot, double seconds) {
    const Point forward = forwardOf(side);
    // Mirrors the tilt of a hurl for slots 0, 3, 6 and so on.
    const double inwards = slot % 3 == 0 ? -1 : 1;
    CQZSpriteReSetZorder(card, runningDepth);
    perform(card, 0, seconds, [=](double part) -> Pose {
        switch (gesture) {
        case CastGesture::Hurl:
            return {forward * (-20 * wave(part)), -11 * inwards * wave(part), 1 + 0.12 * arch(part)};
        // Draws back by up to 34 during the first 0.45 of the time, then darts forward to 80 at
        // about 0.7. Both branches are at zero where they meet, so the card does not jump.
        case CastGesture::Lunge:
            return {forward * (part < 0.45 ? -34 * arch(part / 0.45) : 80 * spike((part - 0.45) / 0.55, 0.45)), 0,
                    1 + 0.15 * arch(part)};
        case CastGesture::Rise:
            break;
        }
        return {forward * (18 * arch(part)), 0, 1 + 0.2 * arch(part)};
    });
}

void CQZBattleDefenderPlayResponseAction(NodeId card, Response response, double seconds, int side) {
    // Recoil and death push the card against its side's forward direction: for side 1, towards
    // negative y.
    const Point back = forwardOf(side) * -1;
    switch (response) {
    case Response::Hit:
        flash(card, hitFlash, seconds);
        perform(card, 0, seconds, [back](double part) {
            // The recoil peaks at 28 after a quarter of the time and eases off over the rest,
            // while the tilt rocks once to each side.
            return Pose{back * (28 * spike(part, 0.25)), 7 * wave(part), 1 - 0.08 * spike(part, 0.25)};
        });
        break;
    case Response::Death:
        die(card, seconds, back);
        break;
    case Response::Revival:
        revive(card, seconds);
        break;
    case Response::Heal:
        flash(card, healFlash, seconds);
        perform(card, 0, seconds, [](double part) { return Pose{.size = 1 + 0.08 * arch(part)}; });
        break;
    case Response::Dodge:
        perform(card, 0, seconds, [](double part) { return Pose{{64 * arch(part), 0}, 10 * arch(part)}; });
        break;
    }
}
