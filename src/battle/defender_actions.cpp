/*
 * Plays on a defender's card what one battle action does to it: numbers, reactions, drops,
 * multipliers and buff movies. Each public call checks that someone stands at the place and queues
 * a closure, which looks the character up afresh when its turn comes and changes it there. Records
 * are captured by copy because the closures run after the call has returned.
 */
#include "battle/defender_actions.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/battle_movie.h"
#include "battle/battle_state.h"
#include "battle/entrances.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/numbers.h"
#include "battle/opening_buffs.h"
#include "battle/replay.h"
#include "data/tables/resconf/buff.h"
#include "data/tables/skill.h"
#include "host/bridge/battle_gestures.h"
#include "host/bridge/nodes.h"
#include "ui/placement.h"

namespace {

constexpr double batConst_charResponseDuration = 170;
constexpr Point dropLift{0, 50};

BatPlace defenderOf(const BattleActionReply& record) {
    return {record.deferSide, record.deferForm};
}

double valueOf(const ProtBattleEffect& effect) {
    return effect.buffValue / 100.0;
}

/// Queues an action that needs the defender's card; false when nobody stands there.
bool queueFor(BatPlace defender, BatActType actType, double startTick, std::function<void(BatChar&)> play) {
    // Presence is tested at queueing time, so that the caller can tell whether to allow time for
    // the action. Whether a card is drawn is tested only at play time, since that can change in
    // between.
    if (!mBatCharGet(defender))
        return false;
    // Only the place is captured, not a BatChar pointer, because the character there may be
    // replaced or removed before the action's turn.
    _batInsertWaitingQueque(actType, startTick, [defender, play = std::move(play)] {
        if (BatChar* character = mBatCharGetDrawn(defender))
            play(*character);
    });
    return true;
}

BuffLine lineOf(const ProtBattleEffect& effect) {
    if (QZBatDataGetBuffAppear(effect.effectId) != BuffLook::appearsBeforeBattle)
        return {QZBatDataGetBuffNums(effect.effectId), valueOf(effect)};
    logWarning("【Warning】战前buff出现在了战中");
    return {{}, valueOf(effect)};
}

void _batPlayDeferJumpNumAction(BatChar& defender, const BattleActionReply& record) {
    BattleNumber number{.ctype = record.actionType == BattleCode::heal ? LifeChange::heal : LifeChange::damage,
                        .hit = record.isHit != 0,
                        .crit = record.crit == 1,
                        .restrain = static_cast<Restraint>(record.restrain)};
    std::ranges::transform(record.effectList, std::back_inserter(number.buffSrcs), lineOf);
    if (record.damage >= 0) {
        number.hurtCount = record.skillId > 0 ? QZBatDataGetSkillHurtNum(record.skillId) : 1;
        // Each hit shows its share rounded up, while the life changes once by the whole amount:
        // 100 over 3 hits shows 34 each but passes 100 to the life bar.
        number.num = ceilToInt(ratio(record.damage, number.hurtCount));
        QZBatCharChangeHpBlood(defender, number.ctype, record.damage);
    }
    QZBatNumberCreate(number, defender.objectId);
}

// The order of the tests decides: death wins over a miss, and a miss over healing. A record with
// deferDead 1 and isHit 0 is therefore Death, and a heal becomes a Revival as soon as one of its
// effects is of the Revive type.
Response responseTo(const BattleActionReply& record) {
    if (record.deferDead == 1)
        return Response::Death;
    if (record.isHit == 0)
        return Response::Dodge;
    if (record.actionType != BattleCode::heal)
        return Response::Hit;
    const bool revives = std::ranges::any_of(record.effectList, [](const ProtBattleEffect& effect) {
        return QZBatDataGetSkillEffectType(effect.effectId) == EffectType::Revive;
    });
    return revives ? Response::Revival : Response::Heal;
}

void _batPlayDeferResponseAction(BatChar& defender, const BattleActionReply& record) {
    const Response response = responseTo(record);
    // In milliseconds, stretched by the play-speed multiple: 170 at 1, 340 at 2. The response call
    // takes seconds, hence the division, while the drop step takes the value as it is.
    const double duration = batConst_charResponseDuration * batVar_playSpeedMultiple();
    CQZBattleDefenderPlayResponseAction(defender.objectId, response, duration / 1000, defender.place.side);
    if (record.dropType > 0 && record.dropCount > 0) {
        scheduleBattleStep(duration, [at = defender.pos + dropLift, type = record.dropType, count = record.dropCount] {
            QZBatAnimDropCreate(at, type, count);
        });
    }
    if (response == Response::Death) {
        defender.isdead = true;
        // The exchange empties the map as the movies go, so the character keeps no slot that names
        // a deleted node. A buff removed after this finds no slot, and removeBuffMovie only logs
        // its warning.
        for (const auto& [animId, slot] : std::exchange(defender.buffAnims, {}))
            CQZSpriteDelete(slot.objectId);
        QZBatAnimGhostCreate(defender);
    } else if (response == Response::Revival) {
        defender.isdead = false;
        CQZSpriteDelete(defender.ghostId);
    }
}

void _batPlayDeferBuffValueAction(BatChar& defender, const std::vector<ProtBattleEffect>& effectList) {
    for (const ProtBattleEffect& effect : effectList) {
        const double value = valueOf(effect);
        if (value < 0) {
            logWarning("【Warning】_batPlayDeferBuffValueAction buffValue为负值！！buffValue={}", value);
            continue;
        }
        // A kind met for the first time starts at 1, the neutral multiplier. Most kinds add up, so
        // 0.2 and then 0.3 give 1.5; the Boss kind multiplies, so 1.5 twice gives 2.25.
        double& total = defender.buffAccuValues.try_emplace(effect.ctype, 1).first->second;
        total = effect.ctype == static_cast<int>(batConst_Attrs::Boss) ? total * value : total + value;
        QZBatAnimCharBuffCreate(defender, total);
    }
}

// Uses are counted by movie, not by buff: two buffs with the same movie share one node, which
// lasts until removeBuffMovie has run twice.
void addBuffMovie(BatChar& bearer, int animId) {
    BuffAnimSlot& slot = bearer.buffAnims[animId];
    if (++slot.count > 1)
        return;
    // The movie is a child of the card and takes on its scale, so the inverse cancels it: at 0.66
    // the child gets about 1.52 and shows at its own size.
    slot.objectId = playBattleMovie(animId, {.at = centreOf(bearer.objectId),
                                             .z = batConst_charBuffAnimZOrder,
                                             .parent = bearer.objectId,
                                             .scale = 1 / bearer.scale,
                                             .loops = true,
                                             .followsSpeed = false});
    CQZSetSpriteOpacity(slot.objectId, CQZGetSpriteOpacity(bearer.objectId));
}

void removeBuffMovie(BatChar& bearer, int animId) {
    const auto slot = bearer.buffAnims.find(animId);
    if (slot == bearer.buffAnims.end()) {
        logWarning("【Warning】删除buff动画时,动画槽中不存在该动画,side and form={} {}", bearer.place.side,
                   bearer.place.form);
    } else if (--slot->second.count == 0) {
        CQZSpriteDelete(slot->second.objectId);
        bearer.buffAnims.erase(slot);
    }
}

} // namespace

void _batCreateDeferJumpNumAction(const BattleActionReply& record, double startTick) {
    queueFor(defenderOf(record), BatActType::enum_deferJumpNumAct, startTick,
             [record](BatChar& defender) { _batPlayDeferJumpNumAction(defender, record); });
}

double _batCreateDeferResponseAction(const BattleActionReply& record, double startTick) {
    const bool queued = queueFor(defenderOf(record), BatActType::enum_deferResponseAct, startTick,
                                 [record](BatChar& defender) { _batPlayDeferResponseAction(defender, record); });
    // The end is reckoned without the play-speed multiple: from tick 1000 it is 1170 plus
    // batConst_nextFrameTime. With nobody there the start comes back unchanged, so the action
    // takes up no time.
    return queued ? startTick + batConst_charResponseDuration + batConst_nextFrameTime : startTick;
}

void _batCreateDeferBuffValueAction(BatPlace defender, const std::vector<ProtBattleEffect>& effectList,
                                    double startTick) {
    queueFor(defender, BatActType::enum_deferBuffValueAct, startTick,
             [effectList](BatChar& character) { _batPlayDeferBuffValueAction(character, effectList); });
}

void _batCreateBuffAnimAction(BatPlace bearer, bool added, int buffId, double startTick) {
    queueFor(bearer, BatActType::enum_buffAnimAct, startTick, [added, buffId](BatChar& character) {
        if (const auto animId = QZBatDataGetBuffAnim(buffId))
            (added ? addBuffMovie : removeBuffMovie)(character, *animId);
    });
}

void _batCreateDeleteDeferAction(BatPlace defender, double startTick) {
    if (!mBatCharGet(defender))
        return;
    // The count falls whether or not a card is drawn there.
    _batInsertWaitingQueque(BatActType::enum_deleteDeferAct, startTick, [defender] {
        _batDeleteDefendersOne(defender);
        mBatCharRecoverStatus(defender);
    });
}
