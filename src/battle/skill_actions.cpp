/*
 * Turns the parts of a skill's show into entries of the battle's waiting queue. Each public
 * function works out at once when its effect takes hold, from the animation tables or the length
 * of a flight, and queues a lambda that draws it. The returned ticks are in milliseconds, so a
 * caller can chain the next effect before the first has been drawn. Flights and impact points are
 * fixed on queueing, while a caster is looked up again when its effect runs.
 */
#include "battle/skill_actions.h"

#include <cmath>

#include "battle/battle_movie.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/replay.h"
#include "battle/stage.h"
#include "core/sound_effects.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "protocol/messages/battle.h"
#include "ui/animation.h"
#include "ui/placement.h"

namespace {

/// Points a second.
constexpr double batConst_skillFlySpeed = 3300;
// A flight of 1650 points takes 0.5 s at the full 3300 a second, and a swift one 0.2 s.
constexpr double swiftFlightShare = 0.4;
constexpr double projectileShortfall = 20;
constexpr int castDepth = 888;
constexpr double halfTurn = 180;

// How long a mask outlasts its effect, in seconds.
constexpr double castMaskTail = 0.05;
constexpr double extraMaskTail = 0.15;
constexpr double arrowMaskTail = 0.2;

// How far before the defenders' front row an area effect lies.
constexpr double areaOffset = 60;
constexpr double wholeFireOffset = -110;
constexpr double spinningOffset = -98;
constexpr int wholeFireHold = 4;
constexpr int spinningHold = 7;
constexpr double wholeFireStartScale = 0.33;

constexpr double arrowLandingOffset = -40;
/// How far behind the archers each volley starts, and the row that it lands on.
constexpr std::array<std::pair<double, int>, 2> volleys{{{150, 2}, {335, 1}}};

struct Flight {
    Point from;
    Point to;
};

/// The attacker whose card is drawn; a hand or cast effect without one draws nothing, and says nothing of it.
const BatChar* casterOf(BatPlace attacker) {
    const BatChar* caster = mBatCharGet(attacker);
    // This runs later than the queueing, so the card's sprite may be gone though the place still
    // has its character.
    return caster && CQZSpriteExists(caster->objectId) ? caster : nullptr;
}

// The movie is a child of the card and takes on its scale, which 1 / caster.scale cancels: on a
// card at 0.5 the movie gets 2 and shows at full size. The scale must not be 0.
NodeId playOnCard(const BatChar& caster, int animId, double angle = 0) {
    return playBattleMovie(animId, {.at = centreOf(caster.objectId),
                                    .z = castDepth,
                                    .parent = caster.objectId,
                                    .scale = 1 / caster.scale,
                                    .angle = angle});
}

void _batPlaySkillCastAction(const BatChar& caster, const SkillAnimRow& skill, bool bRotated, CastType type) {
    if (type == CastType::hidingCaster)
        CQZSetSpriteOpacity(caster.objectId, 0);
    playOnCard(caster, skill.castAnim, bRotated ? halfTurn : 0);
    QZAudioSoundPlaying(skill.castSound);
    const double seconds = battleMovieTime(skill.castAnim);
    // A dark cast dims the field for 0.05 s longer than the movie and does not shake it. A shaking
    // or hidingCaster cast dims and shakes it for just the movie's time, and a plain one does
    // neither.
    if (type == CastType::dark) {
        QZBatAnimTimingMaskCreate(seconds + castMaskTail);
    } else if (type != CastType::plain) {
        QZBatAnimTimingMaskCreate(seconds);
        CQZBatSceneShock(seconds);
    }
}

/// Plays an area effect, and gives the seconds for which the field shakes.
double playArea(int defSide, int animId, ExtraType type) {
    const double angle = defSide == BattleCode::ownSide ? halfTurn : 0;
    const auto before = [defSide](double offset) { return QZBatFormationGetCenterBeforeFirstRow(defSide, offset); };
    if (type == ExtraType::wholeFire) {
        // A looping movie has no end of its own, so the time given back is that of the spreading
        // animation's first step.
        const NodeId fire = playBattleMovie(
            animId, {.at = before(wholeFireOffset), .angle = angle, .loops = true, .frameHold = wholeFireHold});
        CQZSpriteSetScale(fire, wholeFireStartScale);
        Sequence spreading = conf_animation("batWholeFire");
        // One held frame long: at 0.05 s a frame, the spread takes 4 * 0.05 = 0.2 s.
        spreading.step(1).action.duration = wholeFireHold * battleFrameTime(animId);
        QZSpriteAnimation(fire, spreading);
        return spreading.step(1).action.duration;
    }
    // Unlike the other two kinds, this one is not turned for the side, and its time is one frame
    // held seven times as long.
    if (type == ExtraType::spinning) {
        QZSpriteAnimation(playBattleMovie(animId, {.at = before(spinningOffset), .frameHold = spinningHold}),
                          "rotateSelf");
        return spinningHold * battleFrameTime(animId);
    }
    playBattleMovie(animId, {.at = before(areaOffset), .angle = angle});
    return battleMovieTime(animId);
}

void _batPlaySkillExtraAction(int defSide, int animId, ExtraType type) {
    const double seconds = playArea(defSide, animId, type);
    // The mask outlasts the shaking by the tail, and only the tail is scaled here: at a multiple
    // of 0.5 it is 0.075 s.
    QZBatAnimTimingMaskCreate(seconds + extraMaskTail * batVar_playSpeedMultiple());
    CQZBatSceneShock(seconds);
}

// Pairs starts with landings by index, so both lists must have the same length and order. The
// flights of the first volley come first, which _batCreateSkillFlyAction counts on when it
// measures the distance.
std::vector<Flight> arrowRain(BatPlace archer, int defSide) {
    std::vector<Flight> flights;
    for (const auto& [behind, row] : volleys) {
        const ArrowPoints from = QZBatFormationGetArrowsRainOrgPos(archer, behind);
        const ArrowPoints to = QZBatFormationGetArrowsRainDesPos(defSide, row, arrowLandingOffset);
        for (size_t i = 0; i < from.size(); ++i)
            flights.push_back({from[i], to[i]});
    }
    return flights;
}

// `duration` is in seconds before the play speed is applied; the multiple stretches both the
// flight and the mask.
void _batPlaySkillFlyAction(const std::vector<Flight>& flights, double duration, const SkillAnimRow& skill,
                            FlyType type) {
    const double multiple = batVar_playSpeedMultiple();
    for (const auto& [from, to] : flights) {
        // Played once, the movie goes by itself when its frames are done, on its way or after it has come. Our
        // projectiles are drawn pointing up, so each is turned towards where it flies.
        const NodeId projectile =
            playBattleMovie(skill.flyAnim, {.at = from, .angle = QZRenderGetAngleIn2Point(from, to)});
        QZSpriteAnimation(projectile, {Anim::moveTo(to, duration * multiple)});
        if (skill.flyAction == 1 && type != FlyType::arrowRain)
            QZSpriteAnimation(projectile, "batSkillFlyRotate");
    }
    // Outside the loop, so a whole rain makes one mask and one sound, however many arrows it has.
    if (type == FlyType::arrowRain)
        QZBatAnimTimingMaskCreate((duration + arrowMaskTail) * multiple);
    QZAudioSoundPlaying(skill.flySound);
}

// Called when the hit is queued, so the points are those of that moment, and the queued effect
// needs no defender when it runs.
std::vector<Point> impactPoints(const BatChar& defender, HitType type) {
    const int side = defender.place.side;
    std::vector<Point> points;
    switch (type) {
    case HitType::onDefender:
        return {defender.pos};
    case HitType::sideCentre:
        return {QZBatFormationGetSideCentre(side)};
    case HitType::everySlot:
        for (int slot = 1; slot <= BattleCode::slotCount; ++slot)
            points.push_back(QZBatFormationGetPos({side, slot}));
        break;
    case HitType::arrowRain:
        // The same volleys and offset as in arrowRain(), so that the impacts lie where the arrows
        // come down. Change them together.
        for (const auto& [behind, row] : volleys) {
            const ArrowPoints landings = QZBatFormationGetArrowsRainDesPos(side, row, arrowLandingOffset);
            points.insert(points.end(), landings.begin(), landings.end());
        }
        break;
    }
    return points;
}

void _batPlaySkillHitAction(const std::vector<Point>& points, const SkillAnimRow& skill, double angle, HitType type) {
    for (const Point at : points)
        playBattleMovie(skill.hitAnim, {.at = at, .angle = angle});
    // A rain of arrows has brought its own mask with the flight, and a hit on one defender does
    // not darken the field.
    if (type == HitType::everySlot || type == HitType::sideCentre)
        QZBatAnimTimingMaskCreate(battleMovieTime(skill.hitAnim));
    QZAudioSoundPlaying(skill.hitSound);
}

} // namespace

double _batCreateSkillPreCastAction(BatPlace attacker, double startTick, int animId) {
    // With nobody at the place nothing is queued and the start tick comes back, so the caller's
    // sequence goes on without a gap.
    if (!mBatCharGet(attacker))
        return startTick;
    _batInsertWaitingQueque(BatActType::enum_skillPreCastAct, startTick, [=] {
        if (const BatChar* caster = casterOf(attacker))
            playOnCard(*caster, animId);
    });
    return startTick + QZBatDataGetBaseAnim(animId).keyMs();
}

StepTicks _batCreateSkillCastAction(BatPlace attacker, double startTick, const SkillAnimRow& skill, bool bRotated,
                                    CastType playType) {
    if (!mBatCharGet(attacker))
        return {startTick, startTick};
    // Capturing by value copies the row that `skill` refers to, so the queued effect does not need
    // the caller's row to live on.
    _batInsertWaitingQueque(BatActType::enum_skillCastAct, startTick, [=] {
        if (const BatChar* caster = casterOf(attacker))
            _batPlaySkillCastAction(*caster, skill, bRotated, playType);
    });
    const BaseAnimRow& anim = QZBatDataGetBaseAnim(skill.castAnim);
    return {startTick + anim.keyMs(), startTick + anim.durationMs()};
}

double _batCreateSkillExtraAction(int defSide, double startTick, int animId, ExtraType playType) {
    _batInsertWaitingQueque(BatActType::enum_skillExtraAct, startTick,
                            [=] { _batPlaySkillExtraAction(defSide, animId, playType); });
    return startTick + QZBatDataGetBaseAnim(animId).keyMs();
}

double _batCreateSkillFlyAction(BatPlace attacker, BatPlace defender, double startTick, const SkillAnimRow& skill,
                                FlyType playType) {
    const BatChar* shooter = mBatCharGet(attacker);
    const BatChar* target = mBatCharGet(defender);
    // Both must be there, even for a flight to the side's centre, which does not use the target's
    // own position.
    if (!shooter || !target)
        return startTick;
    std::vector<Flight> flights;
    double distance = 0;
    if (playType == FlyType::arrowRain) {
        flights = arrowRain(attacker, defender.side);
        // Measured on the second arrow of the first volley, and only up and down. All arrows share
        // the resulting duration, whatever their own distance, and the list must hold at least two
        // flights.
        distance = std::abs(flights[1].to.y - flights[1].from.y);
    } else {
        const Point to = playType == FlyType::toSideCentre
                             ? QZBatFormationGetSideCentre(defender.side)
                             : target->pos + QZBatFormationForward(defender.side, projectileShortfall);
        // The timeline sets batVar_atkerCastPos on an action's main record, so that record must
        // come before any flight of the action is queued.
        flights = {{batReplay->batVar_atkerCastPos, to}};
        distance = QZRenderGetDistanceIn2Point(shooter->pos, to);
    }
    const bool isSwift = playType == FlyType::swift || playType == FlyType::toSideCentre;
    const double duration = distance / batConst_skillFlySpeed * (isSwift ? swiftFlightShare : 1);
    _batInsertWaitingQueque(BatActType::enum_skillFlyAct, startTick,
                            [=] { _batPlaySkillFlyAction(flights, duration, skill, playType); });
    // Rounded up to a whole millisecond: 1000 points take 303.03 ms and count as 304.
    return startTick + std::ceil(duration * 1000);
}

StepTicks _batCreateSkillHitAction(BatPlace defender, double startTick, const SkillAnimRow& skill, double skillHitAngle,
                                   HitType playType) {
    const BatChar* target = mBatCharGet(defender);
    if (!target)
        return {startTick, startTick};
    _batInsertWaitingQueque(BatActType::enum_skillHitAct, startTick, [=, points = impactPoints(*target, playType)] {
        _batPlaySkillHitAction(points, skill, skillHitAngle, playType);
    });
    const BaseAnimRow& anim = QZBatDataGetBaseAnim(skill.hitAnim);
    // The end lies a full movie length after the key tick, not after the start: a key of 200 and a
    // length of 500 give 200 and 700.
    return {startTick + anim.keyMs(), startTick + anim.keyMs() + anim.durationMs()};
}
