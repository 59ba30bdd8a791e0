#pragma once

#include <cstdint>
#include <string>

#include "base/game_state.h"
#include "core/signal.h"

/// The player character's own numbers. The server owns them and pushes the whole record on every change.
struct CharData {
    std::string name;
    int lv = -1;
    /// Leadership: the total card cost that teams may hold.
    int control = -1;
    int maxControl = -1;
    /// Stamina.
    int calibration = -1;
    int maxCalibration = 100;
    int exp = -1;
    int maxExp = -1;
    /// Silver.
    int money = -1;
    int diamond = -1;
    int power = -1;
    int friendPoint = 0;
    int bagCount = 0;
    int battleSpeedLv = 1;
    /// Bit 0 the week card, bit 1 the month card, bit 2 the hour card.
    int charisvip = 0;
    int64_t charWeekVipBuyTime = -1;
    int64_t charMonthVipBuyTime = -1;
    int64_t charHourVipBuyTime = -1;
    int64_t charHourVipHaveTime = -1;
    int title = 1;
    int guildId = -1;
};

extern GameState<CharData> globalCharData;

struct PlayerSignals {
    /// Each change of the record: the pushed record, and the local adjusters.
    Signal<> changed;
};

extern GameState<PlayerSignals> playerSignals;

/// Registers the handler of the pushed record.
void initPlayer();

/// Lets the next pushed record be reported to the channel kit again.
void QZCharInitInfoFlag();

const std::string& QZGetCharName();
int QZGetGlobalCharLv();
int QZGetGlobalCharExp();
int QZGetGlobalCharMoney();
int QZGetGlobalCharDiamond();
int QZGetGlobalCharPower();
/// Leadership, under both of its names.
int QZGetGlobalCharControl();
int QZGetCharControlLimit();
/// Stamina and its cap.
int QZGetCharCalibration();
int QZGetCharMaxCalibration();
int QZGetCharPointFriendPoint();
int QZGetCardBagLimitCount();
/// The VIP card bit set.
int QZGetCahrVipLevel();
int QZGetGlobalCharTitle();
void QZSetGlobalCharTitle(int title);
/// -1 without a guild.
int QZGetGuildId();

/// The full value of the experience bar.
int QZGetGlobalCharMaxExp();
/// The experience of a level; a level below 1 counts as 1, one above the table gives -1.
int QZGetUpgradeExp(int lv);
int QZGetPlayerMaxLv();

/// What is left of a VIP card: days, or hours on its last day. 0 days when it has run out.
struct VipTimeLeft {
    int value = 0;
    bool inHours = false;

    bool operator==(const VipTimeLeft&) const = default;
};

enum class VipTimeUnit { daysOrHours, days };

VipTimeLeft QZGetWeekVipEndTime(VipTimeUnit psType = VipTimeUnit::daysOrHours);
VipTimeLeft QZGetMonthVipEndTime(VipTimeUnit psType = VipTimeUnit::daysOrHours);
/// Seconds left of the hour card; negative once it has run out.
int64_t QZGetHourVipEndTime();

/// Each changes the local copy, never to below 0, and redraws the top bar.
void QZAddGlobalCharMoney(int value);
void QZAddGlobalCharDiamond(int value);
void QZAddGlobalCharControl(int value);
void QZAddGlobalCharPower(int value);
/// Adds experience to the local copy, with the level-up that it brings.
void QZAddGlobalCharExp(int value);
/// The highest level that the record's experience reaches, at least 1.
int QZGetLvByExp();
/// Moves the local copy to the level of its experience, with that level's leadership.
void QZUpgradeLv();
