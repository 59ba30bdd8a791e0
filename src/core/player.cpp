/*
 * Holds the local copy of the character record between pushes from the server. A push overwrites
 * the copied fields, signals the listeners and, the first time after a flag reset, reports the
 * character to the channel kit. Getters read the copy, the adders change it ahead of the next
 * push, and experience gains go through the level table, which can raise level and leadership
 * together. VIP times are worked out on demand from the stored purchase times and the server
 * clock.
 */
#include "core/player.h"

#include <algorithm>
#include <utility>

#include "base/durations.h"
#include "base/numbers.h"
#include "core/hooks.h"
#include "core/login_state.h"
#include "core/network.h"
#include "data/tables/playerlv.h"
#include "host/bridge/clock.h"
#include "host/bridge/kits.h"
#include "protocol/messages/character.h"

GameState<CharData> globalCharData;
GameState<PlayerSignals> playerSignals;

namespace {

constexpr int64_t weekCardLength = 7 * secondsPerDay;
constexpr int64_t monthCardLength = 30 * secondsPerDay;

GameState<bool> reportedToChannel;

// Leaves maxControl, maxCalibration and maxExp as they are.
void copyRecord(const CharDetailPush& push, CharData& record) {
    record.name = push.charName;
    record.lv = push.charLevel;
    record.control = push.charcontrol;
    record.calibration = push.charVP;
    record.exp = push.charExp;
    record.money = push.charGold;
    record.diamond = push.charDiamond;
    record.power = push.BattleEff;
    record.friendPoint = push.friendPoint;
    record.bagCount = push.bagCount;
    record.battleSpeedLv = push.battleSpeed;
    record.charisvip = push.charisvip;
    record.charWeekVipBuyTime = push.charWeekVipBuyTime;
    record.charMonthVipBuyTime = push.charMonthVipBuyTime;
    record.charHourVipBuyTime = push.charHourVipBuyTime;
    record.charHourVipHaveTime = push.charHourVipHaveTime;
    record.title = push.charTitle;
    record.guildId = push.charGuildId;
}

void reportToChannel() {
    if (login_register->serverDesc.empty())
        login_register->serverDesc = login_register->servername;
    CQZSendCharInfo({
        .servername = login_register->servername,
        .serverDesc = login_register->serverDesc,
        .charId = loginGlobals->globalCharId,
        .charName = loginGlobals->globalCharName,
        .lv = globalCharData->lv,
        .charisvip = globalCharData->charisvip,
        .diamond = globalCharData->diamond,
        .guildId = globalCharData->guildId,
    });
}

void QZInitCharInfo(const CharDetailPush& push) {
    // Must come before copyRecord, which overwrites the old level that the comparison needs. While
    // the level is still the initial -1, a push does not count as a level-up.
    if (globalCharData->lv != -1 && push.charLevel > globalCharData->lv)
        coreHooks->QZGuideSetStatusWithLevel(push.charLevel);
    copyRecord(push, *globalCharData);
    coreHooks->setBattlePlaySpeed(push.battleSpeed);
    playerSignals->changed.emit();
    // The flag is set as it is read, so later pushes skip the report until QZCharInitInfoFlag
    // clears it.
    if (!std::exchange(*reportedToChannel, true))
        reportToChannel();
}

VipTimeLeft timeLeft(int64_t cardLength, int64_t buyTime, VipTimeUnit unit) {
    const int64_t left = cardLength - (CQZUtilGetServerTime() - buyTime);
    if (left <= 0)
        return {};
    const bool inHours = unit == VipTimeUnit::daysOrHours && left <= secondsPerDay;
    // Rounds up to whole units, so a started day or hour counts in full. A week card with 129600
    // seconds left gives 2 days; with 82800 left it gives 23 hours, or 1 day when the caller asked
    // for days.
    const int64_t step = inHours ? secondsPerHour : secondsPerDay;
    return {clampToInt((left + step - 1) / step), inHours};
}

void addAndRedraw(int& figure, int value) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped; 50 with -80 gives 0.
    figure = std::max(0, clampToInt(int64_t{figure} + value));
    playerSignals->changed.emit();
}

int capacityAt(int lv) {
    const PlayerLevelRow* row = meskar_playerlv.playerlv.find(lv);
    return row ? row->capacity : 0;
}

} // namespace

void initPlayer() {
    QZProtRegHandler(QZInitCharInfo);
}

void QZCharInitInfoFlag() {
    *reportedToChannel = false;
}

const std::string& QZGetCharName() {
    return globalCharData->name;
}

int QZGetGlobalCharLv() {
    return globalCharData->lv;
}

int QZGetGlobalCharExp() {
    return globalCharData->exp;
}

int QZGetGlobalCharMoney() {
    return globalCharData->money;
}

int QZGetGlobalCharDiamond() {
    return globalCharData->diamond;
}

int QZGetGlobalCharPower() {
    return globalCharData->power;
}

int QZGetGlobalCharControl() {
    return globalCharData->control;
}

int QZGetCharControlLimit() {
    return globalCharData->control;
}

int QZGetCharCalibration() {
    return globalCharData->calibration;
}

int QZGetCharMaxCalibration() {
    return globalCharData->maxCalibration;
}

int QZGetCharPointFriendPoint() {
    return globalCharData->friendPoint;
}

int QZGetCardBagLimitCount() {
    return globalCharData->bagCount;
}

int QZGetCahrVipLevel() {
    return globalCharData->charisvip;
}

int QZGetGuildId() {
    return globalCharData->guildId;
}

int QZGetGlobalCharTitle() {
    return globalCharData->title;
}

void QZSetGlobalCharTitle(int title) {
    globalCharData->title = title;
}

int QZGetGlobalCharMaxExp() {
    return QZGetUpgradeExp(globalCharData->lv);
}

int QZGetUpgradeExp(int lv) {
    const PlayerLevelRow* row = meskar_playerlv.playerlv.find(std::max(lv, 1));
    return row ? row->exp : -1;
}

int QZGetPlayerMaxLv() {
    return meskar_playerlv.playerlv.back().id;
}

VipTimeLeft QZGetWeekVipEndTime(VipTimeUnit psType) {
    return timeLeft(weekCardLength, globalCharData->charWeekVipBuyTime, psType);
}

VipTimeLeft QZGetMonthVipEndTime(VipTimeUnit psType) {
    return timeLeft(monthCardLength, globalCharData->charMonthVipBuyTime, psType);
}

int64_t QZGetHourVipEndTime() {
    // The length comes from the record, not from a constant: 7200 seconds bought 1800 seconds ago
    // leave 5400.
    return globalCharData->charHourVipHaveTime - (CQZUtilGetServerTime() - globalCharData->charHourVipBuyTime);
}

void QZAddGlobalCharMoney(int value) {
    addAndRedraw(globalCharData->money, value);
}

void QZAddGlobalCharDiamond(int value) {
    addAndRedraw(globalCharData->diamond, value);
}

void QZAddGlobalCharControl(int value) {
    addAndRedraw(globalCharData->control, value);
}

void QZAddGlobalCharPower(int value) {
    addAndRedraw(globalCharData->power, value);
}

void QZAddGlobalCharExp(int value) {
    CharData& record = *globalCharData;
    record.exp = clampToInt(int64_t{record.exp} + value);
    if (value < 0 && record.exp < 0) {
        record.exp = 0;
        return;
    }
    // Experience is a running total that a level-up does not use up. At the top level it is pinned
    // to that row's figure; below it, reaching the next row's figure triggers QZUpgradeLv. Testing
    // `needed > 0` shuts out the -1 of a missing row.
    if (record.lv >= QZGetPlayerMaxLv())
        record.exp = QZGetUpgradeExp(QZGetPlayerMaxLv());
    else if (const int needed = QZGetUpgradeExp(record.lv + 1); needed > 0 && needed <= record.exp)
        QZUpgradeLv();
    playerSignals->changed.emit();
}

int QZGetLvByExp() {
    int lv = 1;
    // The last row that qualifies wins, so the rows must ascend. With levels 1, 2 and 3 at 0, 100
    // and 250, a total of 280 gives 3, so one gain can skip a level.
    for (const PlayerLevelRow& row : meskar_playerlv.playerlv) {
        if (row.exp <= globalCharData->exp)
            lv = row.id;
    }
    return lv;
}

void QZUpgradeLv() {
    const int lv = QZGetLvByExp();
    // Must run before lv is overwritten, since it compares the capacities of the old and new
    // level. Only the difference is added: going from 20 to 26 adds 6 to whatever control holds.
    globalCharData->control += std::max(0, capacityAt(lv) - capacityAt(globalCharData->lv));
    globalCharData->lv = lv;
    playerSignals->changed.emit();
}
