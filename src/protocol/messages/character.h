#pragma once

#include "protocol/message.h"

// The player's character (protchar).

/// Both ways: asks for the character of account `userid`; `charList` comes back as "id,name", or "" for none.
struct CharListMessage : Message<2> {
    int userid = -1;
    int result = -1;
    std::string charList;
    FIELDS(userid, result, charList)
};
inline constexpr int protCharListId = CharListMessage::protId;

/// Both ways: creates a character. `result` is 0 created, -1 failed, -2 name taken, -3 filtered word, -4 or -5 name not
/// allowed.
struct CharCreateMessage : Message<3> {
    int userid = -1;
    int charid = -1;
    std::string charname;
    std::string deviceIdentification;
    int platformcode = -1;
    int leader = -1;
    int result = 1;
    int bind = 0;
    FIELDS(userid, charid, charname, deviceIdentification, platformcode, leader, result, bind)
};

/// Both ways: enters the game. `sign` is the signature of `charid`, `accountid` and `cid` joined as text.
struct CharSelectMessage : Message<4> {
    int charid = -1;
    int accountid = -1;
    int cid = -1;
    std::string sign;
    int result = -1;
    FIELDS(charid, accountid, cid, sign, result)
};

/// Asks for a player record. Unused by the client.
struct CharDetailRequest : Message<12> {
    int charId = -1;
    FIELDS(charId)
};

/// The player's own record, at login and on every change. `charisvip` has bit 0 for the week card, 1 the month card, 2
/// the hour card; times are server seconds; `charGuildId` is -1 without a guild.
struct CharDetailPush : Message<13> {
    int charId = -1;
    std::string charName = "empty";
    int charLevel = -1;
    int BattleEff = -1;
    int charcontrol = -1;
    int charExp = -1;
    int charGold = -1;
    int charDiamond = -1;
    int charVP = -1;
    int friendPoint = -1;
    int bagCount = -1;
    int battleSpeed = -1;
    int charisvip = -1;
    int charWeekVipBuyTime = -1;
    int charMonthVipBuyTime = -1;
    int charHourVipBuyTime = -1;
    int charHourVipHaveTime = -1;
    int charTitle = -1;
    int charGuildId = -1;
    FIELDS(charId, charName, charLevel, BattleEff, charcontrol, charExp, charGold, charDiamond, charVP, friendPoint,
           bagCount, battleSpeed, charisvip, charWeekVipBuyTime, charMonthVipBuyTime, charHourVipBuyTime,
           charHourVipHaveTime, charTitle, charGuildId)
};
inline constexpr int protCharDetailInfo_S2C_Id = CharDetailPush::protId;

/// `cdtime` is the server time from which stamina recovery counts.
struct StaminaClockPush : Message<14> {
    int cdtime = -1;
    FIELDS(cdtime)
};

/// Asks to relive. Unused by the client.
struct ReliveRequest : Message<95> {
    int relivetype = -1;
    FIELDS(relivetype)
};

/// Answers a relive. Unused by the client.
struct ReliveReply : Message<94> {
    int result = -1;
    FIELDS(result)
};

/// Takes the daily stamina gift.
struct StaminaGiftRequest : Message<16> {};

/// `vp` is the stamina gained.
struct StaminaGiftReply : Message<17> {
    int vp = 0;
    int result = -1;
    FIELDS(vp, result)
};

/// Asks what the exit dialog shows; `comechaid` is the player's character id.
struct ComeBackRequest : Message<86001> {
    int comechaid = -1;
    FIELDS(comechaid)
};

/// The vigor and the arena challenges left.
struct ComeBackReply : Message<86002> {
    int energy = -1;
    int arenafrequency = -1;
    int result = -1;
    FIELDS(energy, arenafrequency, result)
};
