/*
 * Schedules the steps of an attacker's turn, from the skill name through run, cast and run back to
 * the removal of the card. Each step is put in the waiting queue under a start tick in
 * milliseconds, and the timed ones return at once the ticks from which a caller can start what
 * follows. Milliseconds become seconds at the present play speed only when the action plays. The
 * run leaves its target in batReplay->batVar_atkerCastPos and the run back measures its way from
 * there, so the run must be created first.
 */
#include "battle/attacker_actions.h"

#include <cmath>

#include "base/log.h"
#include "battle/banners.h"
#include "battle/hud.h"
#include "battle/replay.h"
#include "host/bridge/battle_gestures.h"
#include "host/bridge/nodes.h"
#include "ui/animation.h"
#include "ui/placement.h"

using namespace Anim;

namespace {

// Points a second.
constexpr double batConst_charRunSpeed = 2700;
constexpr double batConst_charRunBackSpeed = 5000;
// Milliseconds.
constexpr double batConst_charCastDuration = 230;
constexpr double batConst_charLungeDuration = 260;
constexpr double batConst_charPreRunDuration = 30;
constexpr double batConst_charAfterRunDuration = 160;
constexpr double batConst_charPreMultipleRunDuration = 30;
constexpr double batConst_charAfterMultipleRunDuration = 260;
// Milliseconds for which a lunging attacker counts as busy after arrival; far longer than the 260
// of the lunge itself.
constexpr double untilGestureEnds = 3000;

constexpr double lungeDistance = 180;
/// Seconds: the cast end's first zoom is at once.
constexpr double castEndSnap = 0.00001;

// Where a run ends and its times in milliseconds: windUp comes before the travel, settling delays
// the reported arrival, and busyAfter runs from that arrival until the attacker is free.
struct Run {
    Point target;
    double windUp = 0;
    double busyAfter = 0;
    double settling = 0;
};

// Picks the target and times for a run type. The lunges stop lungeDistance away from their row or
// column, need no wind-up and settle for two frames; a run before the front row has no extra times
// at all.
Run planRun(const BatChar& defender, RunType type) {
    const BatPlace place = defender.place;
    switch (type) {
    case RunType::alongRow:
        return {QZBatFormationGetCenterBeforeTeamRow(place), batConst_charPreMultipleRunDuration,
                batConst_charAfterMultipleRunDuration};
    case RunType::beforeFrontRow:
        return {QZBatFormationGetCenterBeforeFirstRow(place.side)};
    case RunType::lungeAtColumn:
        return {QZBatFormationGetBeforeTeamRank(place, lungeDistance), 0, untilGestureEnds, 2 * batConst_nextFrameTime};
    case RunType::lungeAtCentre:
        return {QZBatFormationGetCenterBeforeFirstRow(place.side, lungeDistance), 0, untilGestureEnds,
                2 * batConst_nextFrameTime};
    case RunType::toDefender:
        // Leaves the switch for the return below, which aims at the defender's own position.
        break;
    }
    return {defender.pos, batConst_charPreRunDuration, batConst_charAfterRunDuration};
}

/// The seconds that so many milliseconds of the run's clock take at the present speed.
double playSeconds(double milliseconds) {
    // The multiple stretches time rather than speed: 500 ms at a multiple of 0.5 plays in 0.25 s.
    return milliseconds / 1000 * batVar_playSpeedMultiple();
}

/// Queues an action that needs the attacker's card.
void queueFor(BatPlace attacker, BatActType actType, double startTick, std::function<void(const BatChar&)> play) {
    // Only the place is captured, and the card is looked up when the action plays; if none is
    // drawn there by then, the action does nothing.
    _batInsertWaitingQueque(actType, startTick, [attacker, play = std::move(play)] {
        if (const BatChar* character = mBatCharGetDrawn(attacker))
            play(*character);
    });
}

// Runs when the queued action plays. Only the run along a row hands busyAfter to its animation;
// for the other types it counts in the returned ticks alone.
void _batPlayAtkerRunAction(const BatChar& attacker, const Run& run, double travel, RunType type) {
    if (type == RunType::alongRow)
        CQZBattleCharPlayMultipleAttackRunAction(attacker.objectId, run.target, playSeconds(travel),
                                                 playSeconds(run.windUp), playSeconds(run.busyAfter));
    else
        CQZBattleCharPlayRunAction(attacker.objectId, type == RunType::toDefender ? RunStyle::Charge : RunStyle::Plain,
                                   run.target, playSeconds(travel), playSeconds(run.windUp));
    QZBatCharShowBloodAndName(attacker, false);
}

void _batPlayAtkerCastAction(const BatChar& attacker, Gesture gesture, double duration) {
    const double t = playSeconds(duration);
    if (gesture != Gesture::vanish) {
        // The gesture's number is carried over unchanged, so the values of Gesture and CastGesture
        // must agree for all but vanish, which is animated below.
        CQZBattleAttackerPlayCastAction(attacker.objectId, static_cast<CastGesture>(gesture), attacker.place.side,
                                        attacker.place.form, t);
        return;
    }
    // Written afresh for each play, since its times follow the speed and its sizes the card.
    conf_animation("batCharCast4") = {zoomTo(0.66 * attacker.scale, 0.3 * t),
                                      zoomTo(1.1 * attacker.scale, 0.7 * t).after(1), fadeOut(t)};
    QZSpriteAnimation(attacker.objectId, "batCharCast4");
    QZBatCharShowBloodAndName(attacker, false);
}

void _batPlayAtkerCastEndAction(const BatChar& attacker) {
    const double t = playSeconds(batConst_charCastDuration);
    // Ends what the sprite is still playing, so that it does not work against the fade and zooms
    // that follow.
    CQZSpriteStopAction(attacker.objectId);
    // Set anew at each play, as the times depend on the speed and the sizes on the card. The last
    // two zooms share t: at a multiple of 1, 0.65 and 0.35 of 0.23 s.
    conf_animation("batCharCastEnd") = {fadeIn(0.8 * t), zoomTo(0.7 * attacker.scale, castEndSnap),
                                        zoomTo(1.28 * attacker.scale, 0.65 * t).after(2),
                                        zoomTo(attacker.scale, 0.35 * t).after(3)};
    QZSpriteAnimation(attacker.objectId, "batCharCastEnd");
}

} // namespace

double _batCreateSkillNameAction(double startTick, const std::string& nameSrc) {
    if (nameSrc.empty()) {
        logWarning("【Warning】技能名称图片为空");
        // Nothing is queued and the tick comes back unchanged, so the steps after it follow
        // without a gap.
        return startTick;
    }
    // The name is captured by value, because the action plays after this call has returned.
    _batInsertWaitingQueque(BatActType::enum_skillNameAct, startTick, [nameSrc] { QZBatAnimSkillNameCreate(nameSrc); });
    // The duration is in seconds, the ticks in milliseconds.
    return startTick + QZBatAnimGetSkillNameDuration() * 1000;
}

double _batCreateBeastSkillAction(double startTick, int beastId) {
    _batInsertWaitingQueque(BatActType::enum_beastSkillAct, startTick,
                            [beastId] { QZBatAnimBeastSkillCreate(beastId); });
    return startTick + QZBatAnimGetBeastSkillDuration() * 1000;
}

RunTicks _batCreateAtkerRunAction(const BatChar& attacker, const BatChar& defender, double startTick,
                                  RunType playType) {
    // Planned from where the cards stand now, not when the run plays, since the caller needs the
    // ticks at once.
    const Run run = planRun(defender, playType);
    const double travel =
        std::ceil(QZRenderGetDistanceIn2Point(attacker.pos, run.target) / batConst_charRunSpeed * 1000);
    // Written on creation, not on play, so a run back created next already measures from the right
    // point.
    batReplay->batVar_atkerCastPos = run.target;
    queueFor(attacker.place, BatActType::enum_atkerRunAct, startTick,
             [=](const BatChar& runner) { _batPlayAtkerRunAction(runner, run, travel, playType); });
    // Starting at 1000 toward a defender 1350 points away: 30 of wind-up and 500 of travel give
    // 1530, and the attacker is free at 1690.
    const double arrival = startTick + run.windUp + travel + run.settling;
    // Only a run straight at the defender has an angle to pass on; the other types report 0.
    const double hitAngle = playType == RunType::toDefender ? QZRenderGetAngleIn2Point(attacker.pos, defender.pos) : 0;
    return {arrival, arrival + run.busyAfter, hitAngle};
}

double _batCreateAtkerRunBackAction(const BatChar& attacker, double startTick) {
    const double travel =
        QZRenderGetDistanceIn2Point(batReplay->batVar_atkerCastPos, attacker.pos) / batConst_charRunBackSpeed * 1000;
    queueFor(attacker.place, BatActType::enum_atkerRunBackAct, startTick, [travel](const BatChar& runner) {
        // The vanish gesture fades the card out, so it must be made opaque again before it is seen
        // running back.
        CQZSetSpriteOpacity(runner.objectId, 255);
        CQZBattleCharPlayRunAction(runner.objectId, RunStyle::Plain, runner.pos, playSeconds(travel));
    });
    return startTick + travel + 2 * batConst_nextFrameTime;
}

StepTicks _batCreateAtkerCastAction(BatPlace attacker, double startTick, Gesture effectType) {
    const bool isShort = effectType == Gesture::rise || effectType == Gesture::hurl;
    const double duration = isShort ? batConst_charCastDuration : batConst_charLungeDuration;
    // The share of the gesture at which its key moment falls: 46 of 230 ms for rise and hurl, 182
    // of 260 for lunge, and the full 260 for the rest.
    const double keyShare = isShort ? 0.2 : effectType == Gesture::lunge ? 0.7 : 1;
    // Without a card at the place nothing is queued and both ticks equal the start, so no time is
    // spent on the step.
    if (!mBatCharGet(attacker))
        return {startTick, startTick};
    queueFor(attacker, BatActType::enum_atkerCastAct, startTick,
             [=](const BatChar& caster) { _batPlayAtkerCastAction(caster, effectType, duration); });
    return {startTick + keyShare * duration, startTick + duration + batConst_nextFrameTime};
}

double _batCreateAtkerCastEndAction(BatPlace attacker, double startTick) {
    if (!mBatCharGet(attacker))
        return startTick;
    queueFor(attacker, BatActType::enum_atkerCastEndAct, startTick, _batPlayAtkerCastEndAction);
    return startTick + batConst_charCastDuration;
}

void _batCreateDeleteAtkerAction(BatPlace attacker, double startTick) {
    if (!mBatCharGet(attacker))
        return;
    // The steps run in this order when the action plays: the attacker is deleted, its status
    // recovered, and the old prompt removed before a new one is created.
    _batInsertWaitingQueque(BatActType::enum_deleteAtkerAct, startTick, [attacker] {
        _batDeleteAttackersOne(attacker);
        mBatCharRecoverStatus(attacker);
        // Looked up afresh after the two calls above, instead of keeping a pointer from before the
        // deletion.
        if (const BatChar* character = mBatCharGet(attacker))
            QZBatNextRoundSkillPromptDelete(*character);
        QZBatNextRoundSkillPromptCreate(attacker);
    });
}
