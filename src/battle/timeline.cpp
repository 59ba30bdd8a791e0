/*
 * Translates one battle action record into queued effects by walking through the skill's phases in
 * order, with three running ticks that each phase moves on. A main record lays out the attacker's
 * part: banner, run, hand effect, gesture, cast and area effect. Projectile and impact follow, and
 * then the defender's number and response. Further records of the same action start from a tick
 * kept in the shared replay, so the order in which records come matters, and the first must have
 * set that tick.
 */
#include "battle/timeline.h"

#include <algorithm>

#include "base/log.h"
#include "battle/attacker_actions.h"
#include "battle/defender_actions.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/opening_buffs.h"
#include "battle/replay.h"
#include "battle/skill_actions.h"
#include "host/bridge/clock.h"

namespace {

constexpr double batConst_charAfterShortHandCastDuration = 230;
constexpr double castEndLead = 130;

struct Choreography {
    std::optional<RunType> run;
    std::optional<Gesture> gesture;
    bool lingers = false; ///< the attacker stays a while after its gesture
    CastType cast = CastType::plain;
    ExtraType extra = ExtraType::beforeFrontRow;
    FlyType fly = FlyType::single;
    HitType hit = HitType::onDefender;
    bool upright = false; ///< the cast effect is not turned towards a defender below
};

/// By `atype`, from 1.
constexpr std::array<Choreography, beastSkillAnimType> choreographies{{
    {.gesture = Gesture::rise, .upright = true},
    {.run = RunType::toDefender},
    {.run = RunType::alongRow},
    {.run = RunType::beforeFrontRow, .gesture = Gesture::rise, .lingers = true, .upright = true},
    {.gesture = Gesture::rise, .extra = ExtraType::spinning, .hit = HitType::everySlot, .upright = true},
    {.gesture = Gesture::rise},
    {.run = RunType::lungeAtColumn, .gesture = Gesture::lunge, .lingers = true, .cast = CastType::dark},
    {.gesture = Gesture::hurl},
    {.gesture = Gesture::vanish, .fly = FlyType::swift},
    {},
    {.gesture = Gesture::hurl},
    {.gesture = Gesture::hurl, .hit = HitType::sideCentre},
    {.gesture = Gesture::rise, .fly = FlyType::arrowRain, .hit = HitType::arrowRain},
    {.gesture = Gesture::hurl, .extra = ExtraType::wholeFire},
    {.run = RunType::lungeAtCentre, .gesture = Gesture::lunge, .lingers = true, .cast = CastType::shaking},
    {.run = RunType::beforeFrontRow, .gesture = Gesture::rise, .cast = CastType::hidingCaster},
    {.gesture = Gesture::vanish, .fly = FlyType::toSideCentre, .hit = HitType::sideCentre},
    {.gesture = Gesture::rise, .upright = true},
}};

/// The insertion of one action message.
class Timeline {
public:
    Timeline(const BattleActionReply& record, double start)
        : record_(record), mainTick_(start), skillTick_(start), attackerTick_(start) {}

    /// False when the record cannot be shown.
    bool addSkill() {
        const BatChar* attacker = mBatCharGet(attacker_);
        const int cardId = attacker ? attacker->mId : 0;
        // The skill's own row goes first, and the one for skill and card is the fallback, with
        // card 0 when there is no attacker.
        anim_ = QZBatDataGetSkillAnimIdOnSkillRes(record_.skillId);
        if (!anim_)
            anim_ = QZBatDataGetSkillAnim(record_.skillId, cardId);
        if (!anim_) {
            logWarning("【Warning】技能配置查找为空,skillId={} cardId={}", record_.skillId, cardId);
            return false;
        }
        // An atype below 1 plays as 1, and one above the table as its last row.
        moves_ = choreographies[std::clamp(anim_->atype, 1, beastSkillAnimType) - 1];
        if (isMain_) {
            const BatChar* defender = mBatCharGet(defender_);
            if (!attacker || !defender) {
                logWarning("【Warning】An action's attacker or defender is missing, actionId={}", record_.actionId);
                return false;
            }
            addAttacker(*attacker, *defender);
        }
        // The order counts: the impact starts at the tick where the flight lands, and the
        // attacker's end is reckoned from the tick that the impact leaves in mainTick_.
        addProjectile();
        addImpact();
        if (isMain_)
            addAttackerEnd();
        return true;
    }

    void addDefender() {
        const double numberTick = settleNumberTick();
        _batCreateDeferJumpNumAction(record_, numberTick);
        // Without a skill, a defender that lives on only gets its number; a death is still played
        // out.
        if (record_.skillId <= 0 && record_.deferDead != 1)
            return;
        _batAddDefendersOne(defender_);
        const double responded = _batCreateDeferResponseAction(record_, numberTick);
        // The later of the two, so that the defender is not released before both the effect and
        // its own response are over.
        _batCreateDeleteDeferAction(defender_, std::max(mainTick_, responded));
    }

    void addOpeningBuff() {
        // Called for what it stores: mBatInsertNewAction makes this tick the start of the action's
        // further records.
        settleNumberTick();
        // front() needs an effect in the list, which mBatInsertNewAction checks before it calls.
        QZBatAnimCenterBuffInsert(record_.effectList.front().effectId, skillTick_);
        _batCreateDeferBuffValueAction(defender_, record_.effectList, skillTick_);
    }

private:
    void addAttacker(const BatChar& attacker, const BatChar& defender) {
        // Projectiles start from here, those of the action's further records too, so it must be
        // set before addProjectile().
        replay_.batVar_atkerCastPos = attacker.pos;
        _batAddAttackersOne(attacker_);
        addBanner(attacker.mId);
        if (moves_.run) {
            const RunTicks run = _batCreateAtkerRunAction(attacker, defender, mainTick_, *moves_.run);
            mainTick_ = run.arrival;
            attackerTick_ = run.free;
            hitAngle_ = run.hitAngle;
        }
        if (anim_->hand > 0)
            mainTick_ = _batCreateSkillPreCastAction(attacker_, mainTick_, anim_->hand);
        if (moves_.gesture)
            addGesture(*moves_.gesture);
        // Turned by half when the attacker stands higher than the defender, say at y 700 against
        // 300, unless the choreography keeps it upright.
        addCastEffect(!moves_.upright && attacker.pos.y > defender.pos.y);
        // A beast skill has already used extraAnim in addBanner(), so it must not play again as an
        // area effect.
        if (anim_->atype != beastSkillAnimType && anim_->extraAnim > 0)
            skillTick_ = _batCreateSkillExtraAction(defender_.side, skillTick_, anim_->extraAnim, moves_.extra);
        // A card may not run back before the cast is over, even if its gesture ended sooner.
        attackerTick_ = std::max(attackerTick_, mainTick_);
        if (moves_.run)
            attackerTick_ = _batCreateAtkerRunBackAction(attacker, attackerTick_);
    }

    void addBanner(int cardId) {
        if (anim_->atype == beastSkillAnimType) {
            mainTick_ = _batCreateBeastSkillAction(mainTick_, anim_->extraAnim);
            return;
        }
        // Only our own side's skills show a name; for the others the sequence goes on with no
        // delay.
        const auto nameSrc = QZBatDataGetSkillNameSrc(record_.skillId, cardId);
        if (nameSrc && attacker_.side == BattleCode::ownSide)
            mainTick_ = _batCreateSkillNameAction(mainTick_, *nameSrc);
    }

    void addGesture(Gesture gesture) {
        const StepTicks ticks = _batCreateAtkerCastAction(attacker_, mainTick_, gesture);
        // The effects go on from the gesture's key moment, while the attacker stays busy to its
        // end.
        mainTick_ = ticks.key;
        attackerTick_ = ticks.end;
        // At a multiple of 0.5 the attacker stays 115 ms longer.
        if (moves_.lingers)
            attackerTick_ += batConst_charAfterShortHandCastDuration * batVar_playSpeedMultiple();
    }

    void addCastEffect(bool turned) {
        if (anim_->castAnim <= 0) {
            // With no cast effect there is no key moment to wait for, so the next effect starts
            // two frames on.
            skillTick_ = mainTick_ + 2 * batConst_nextFrameTime;
            return;
        }
        const StepTicks ticks = _batCreateSkillCastAction(attacker_, mainTick_, *anim_, turned, moves_.cast);
        // The next effect starts at the cast's key moment, so skillTick_ may lie before mainTick_,
        // which waits for the end of the movie.
        skillTick_ = ticks.key;
        mainTick_ = ticks.end;
    }

    void addProjectile() {
        auto& followTick = replay_.batVar_followSameActionTick;
        // Further records start from this tick. A main record with a projectile sets it to the
        // launch, so that the other projectiles leave at the same time; one without a projectile
        // only fills it when it is unset.
        if (isMain_ && (anim_->flyAnim > 0 || !followTick))
            followTick = skillTick_;
        // A rain or a flight to the side's centre is one effect for the whole side, so further
        // records must not launch it again.
        const bool fliesToEach = moves_.fly == FlyType::single || moves_.fly == FlyType::swift;
        if (anim_->flyAnim > 0 && (isMain_ || fliesToEach))
            skillTick_ = _batCreateSkillFlyAction(attacker_, defender_, skillTick_, *anim_, moves_.fly);
    }

    void addImpact() {
        const bool hitsEach = moves_.hit == HitType::onDefender;
        if (anim_->hitAnim <= 0 || (!isMain_ && !hitsEach))
            return;
        const StepTicks ticks = _batCreateSkillHitAction(defender_, skillTick_, *anim_, hitAngle_, moves_.hit);
        skillTick_ = ticks.key;
        mainTick_ = ticks.end;
        // When one impact serves the whole side, further records start at its key moment and not
        // at the launch, so their numbers come with the hit.
        if (!hitsEach)
            replay_.batVar_followSameActionTick = skillTick_;
    }

    void addAttackerEnd() {
        // A vanished attacker's end starts shortly before the impact is over: with mainTick_ at
        // 2000 and a multiple of 1, at 1870.
        if (moves_.gesture == Gesture::vanish)
            attackerTick_ =
                _batCreateAtkerCastEndAction(attacker_, mainTick_ - castEndLead * batVar_playSpeedMultiple());
        _batCreateDeleteAtkerAction(attacker_, attackerTick_);
    }

    // Gives all records of an action one tick for their numbers, so that they jump together. The
    // main record sets it even over an earlier value; any other sets it only when it is unset.
    double settleNumberTick() {
        auto& numberTick = replay_.batVar_sameIdActionJumpHpTick;
        if (!numberTick || isMain_)
            numberTick = skillTick_;
        return *numberTick;
    }

    // Must stay above isMain_, attacker_ and defender_, whose initialisers read it. It is a
    // reference, so the message must outlive the Timeline.
    const BattleActionReply& record_;
    const bool isMain_ = record_.bMain == 1;
    const BatPlace attacker_{record_.atkerSide, record_.atkerForm};
    const BatPlace defender_{record_.deferSide, record_.deferForm};
    Replay& replay_ = *batReplay;
    const SkillAnimRow* anim_ = nullptr;
    Choreography moves_;

    double mainTick_;     ///< the attacker's and the skill's sequence
    double skillTick_;    ///< where the next skill effect starts
    double attackerTick_; ///< when the attacker is free again
    double hitAngle_ = 0;
};

} // namespace

bool mBatInsertNewAction(const BattleActionReply& record) {
    Replay& replay = *batReplay;
    const bool isNewStream = record.actionId != replay.batVar_lastProtAcionId;
    // Told before the banner may hold the record back, and so each time that it is offered.
    if (record.round == 0 && record.effectList.empty())
        logWarning("【Warning】round==0的103战前buff为空");
    // Leaves before any of the replay's state has changed, so the same record can be offered again
    // later.
    if (isNewStream && QZBatAnimIsExistCenterBuff())
        return false;
    replay.batVar_playActionRound = record.round;
    if (isNewStream)
        replay.beginStream();

    if (!isNewStream && !replay.batVar_followSameActionTick)
        logWarning("【Warning】An action's further record comes before its start is known, actionId={}",
                   record.actionId);
    // The first record of an action starts now, and a further one at the tick that the earlier
    // ones left.
    Timeline timeline(record, replay.batVar_followSameActionTick.value_or(static_cast<double>(CQZUtilGetSysTick())));
    // True although nothing is shown: false would have the same record offered again.
    if (record.skillId > 0 && record.round > 0 && !timeline.addSkill())
        return true;
    if (record.round == 0 && !record.effectList.empty())
        timeline.addOpeningBuff();
    else
        timeline.addDefender();

    // An action that began without a skill has set no start for its further records, so they take
    // the tick of its numbers.
    if (isNewStream && !replay.batVar_followSameActionTick)
        replay.batVar_followSameActionTick = replay.batVar_sameIdActionJumpHpTick;
    replay.batVar_lastProtAcionId = record.actionId;
    return true;
}
