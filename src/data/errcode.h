/*
 * Gives server refusals compile-time numbers and declares a registry, shared by its callers, that
 * links names to numbers and numbers to the player's text. The two halves meet only in the value:
 * defining a constant registers no text. QZRegErrcode fills both links and QZReRegErrcode only the
 * one from a name; QZGetErrcode reads that first link, errorMessages and QZGetErrstr the second.
 * Registration therefore has to run before the lookups, or a name yields no code and a code yields
 * an empty string. Because the text hangs on the number, names that share a number also share one
 * message.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The codes with which the game server refuses a request.
namespace errcode {

// System and general
inline constexpr int SystemData_RequestInfoError = 100;
// These values must equal what the server sends, so renumbering one breaks the match even though
// everything still compiles. A new refusal needs a number that is not yet taken, since the
// compiler accepts two constants with the same value. No constant in this list is 0. Being inline
// constexpr, they can be included in many source files without clashing at link time and can serve
// as case labels.
inline constexpr int ZENRO_SYS_ERROR = 1;
inline constexpr int ZENRO_ITEM_NOT_ENOUGH = 2;
inline constexpr int ZENRO_SHOP_RANGE_ERROR = 3;
inline constexpr int ZENRO_SYS_PARAM_ERROR = 4;
// Diamond shortages have separate codes by feature: 5 here, 1300004 and 1300064 for the two arena
// families, 200000 for CharVP_Buy, 901000 for Shop and 2010003 for shop_buyitem. A handler that
// should react to a shortage in each of them must name each code, because testing for 5 catches
// only this one.
inline constexpr int ZENRO_DIAMOND_NOT_ENOUGH = 5;
inline constexpr int ZENRO_VIPLEVEL_NOT_ENOUGH = 6;
inline constexpr int ZENRO_VERSION = 7;
inline constexpr int ZENRO_ABNORMAL = 8;
// Vip_BagFull is defined from this constant, so a change here moves both. GiftBag_BagIsFull
// (2400007), Present_BagIsFull (902001) and BigBag_BagIsFull (50000000) have numbers of their own
// and do not match a comparison with 9.
inline constexpr int ZENRO_BAGISFULL = 9;
inline constexpr int ZENRO_DATAILLEGAL = 10;
inline constexpr int ZENRO_EQUIPBAGISFULL = 11;
inline constexpr int ZENRO_PROTISNOTLEGAL = 12;
inline constexpr int ZENRO_POWERISNOTENOUGH = 13;
inline constexpr int ZENRO_LEVELISNOTENOUGH = 14;
// StudiesStudy_LessGold takes its value from this constant, so a reply of 15 may stand for either
// name. Text registered for 15 has to suit both uses.
inline constexpr int ZENRO_MEMORYISNOTENOUGH = 15;
inline constexpr int ZENRO_PLAYERISNOTEXIST = 16;
inline constexpr int ZENRO_CAPACITYEXCEED = 17;
inline constexpr int ZENRO_CONFIGERROR = 18;
// This one sits in the general run as 19, while the other CharVP_Buy_ codes are 200000 and 200001.
// A range test around 200000 therefore does not cover the whole prefix.
inline constexpr int CharVP_Buy_MAX = 19;
inline constexpr int ZENRO_JINGLIHAVEFULL = 20;
inline constexpr int ZENRO_BattleNoSameCard = 21;
inline constexpr int ZENRO_RENYUBUZU = 22;
inline constexpr int ZENRO_FETCHGIFTVP_ERROR = 23;
inline constexpr int ZENRO_NOGIFTVP = 24;
inline constexpr int ZENRO_NOTENOUGHPOWER = 25;

// Arena and hero ladder
inline constexpr int Arena_QueryPlayerNotExist = 1300000;
// The Arena_ codes run without a gap from 1300000 to 1300027, and the NewArena_ codes start at
// 1300050. Integer division by 10000 gives 130 for both families, so telling them apart takes a
// comparison with 1300050.
inline constexpr int Arena_QueryArenaNotExist = 1300001;
inline constexpr int Arena_QueryDataNotExist = 1300002;
inline constexpr int Arena_QueryRankNotExist = 1300003;
inline constexpr int Arena_NotEnoughDiamond = 1300004;
inline constexpr int Arena_SrcPlayerNotExist = 1300005;
inline constexpr int Arena_DestPlayerNotExist = 1300006;
inline constexpr int Arena_LeftTimeLimit = 1300007;
inline constexpr int Arena_ArenaFinishError = 1300008;
inline constexpr int Arena_MaxTimes = 1300009;
inline constexpr int Arena_NotEnoughMagatama = 1300010;
inline constexpr int Arena_NotEnoughHonour = 1300011;
inline constexpr int Arena_NotEnoughSoul = 1300012;
inline constexpr int Arena_NotEnoughCardBag = 1300013;
inline constexpr int Arena_NotEnoughEquipBag = 1300014;
inline constexpr int Arena_NotEnoughLevel = 1300015;
inline constexpr int Arena_SYS_ERROR = 1300016;
inline constexpr int Arena_DuelListNotExist = 1300017;
inline constexpr int Arena_NotEnoughMoney = 1300018;
inline constexpr int Arena_DuelListIsCharged = 1300019;
inline constexpr int Arena_CapacityIsOk = 1300020;
inline constexpr int Arena_CapacityReinforcementIsOk = 1300021;
inline constexpr int Arena_HasMaxTitle = 1300022;
inline constexpr int Arena_NotEnoughTitle = 1300023;
inline constexpr int Arena_NotEnoughExchangeTimes = 1300024;
inline constexpr int Arena_HasClearTime = 1300025;
inline constexpr int Arena_NotChallengeSelf = 1300026;
inline constexpr int Arena_NotClearTime = 1300027;

// Arena challenges
inline constexpr int NewArena_NotChallengeSelf = 1300050;
// Several conditions appear in both arena families, but in a different order, so no fixed offset
// turns one code into the other. NotChallengeSelf goes from 1300026 to 1300050, a step of 24,
// while LeftTimeLimit goes from 1300007 to 1300052, a step of 45. Code that serves both families
// has to compare with both constants.
inline constexpr int NewArena_QueryArenaNotExist = 1300051;
inline constexpr int NewArena_LeftTimeLimit = 1300052;
inline constexpr int NewArena_HadChallenge = 1300053;
inline constexpr int NewArena_DuelListNotExist = 1300054;
inline constexpr int NewArena_CapacityIsOk = 1300055;
inline constexpr int NewArena_CapacityReinforcementIsOk = 1300056;
inline constexpr int NewArena_NeedCostDelTime = 1300057;
inline constexpr int NewArena_QueryPlayerNotExist = 1300058;
inline constexpr int NewArena_NotEnoughLevel = 1300059;
inline constexpr int NewArena_NotEnoughTitle = 1300060;
inline constexpr int NewArena_NotEnoughExchangeTimes = 1300061;
inline constexpr int NewArena_NotEnoughMagatama = 1300062;
inline constexpr int NewArena_MaxTimes = 1300063;
inline constexpr int NewArena_NotEnoughDiamond = 1300064;
inline constexpr int NewArena_NotClearTime = 1300065;
inline constexpr int NewArena_NotEnoughRenhun = 1300066;

// Tutorial, story and assist friends
inline constexpr int GuideAndStory_RecvProtDataError = 1310001;
inline constexpr int BattleHelper_RecvProtDataError = 1350001;

// Prize wheel
inline constexpr int Lottery_RecvProtDataError = 1360001;
inline constexpr int Lottery_PlayerIsNotExist = 1360002;
inline constexpr int Lottery_LevelNotReward = 1360003;
inline constexpr int Lottery_RewardIsFailed = 1360004;
inline constexpr int Lottery_PlayerHaveReward = 1360005;

// Achievement points
inline constexpr int AchievePoint_RecvProtDataError = 1400001;
inline constexpr int AchievePoint_GetAchieveDataError = 1400002;
inline constexpr int AchievePoint_AchieveNotFinish = 1400003;
inline constexpr int AchievePoint_AchieveHaveCollect = 1400004;

// Fragments
inline constexpr int Chip_RecvProtDataError = 1450001;
inline constexpr int Chip_CardCanNotResolve = 1450002;
inline constexpr int Chip_ResolveError = 1450003;
inline constexpr int Chip_PlayerIsNotExist = 1450004;
inline constexpr int Chip_ChipIsNotEnough = 1450005;
inline constexpr int Chip_ChipIsNotExist = 1450006;
inline constexpr int Chip_CharHaveNoChip = 1450007;
inline constexpr int Chip_CharTitleNotEnough = 1450008;
inline constexpr int Chip_CharBagIsFull = 1450009;
inline constexpr int Chip_CharEquipBagIsFull = 1450010;

// Campaign
inline constexpr int Instance_RecvProtDataError = 1500000;
// This run counts from 0, whereas Lottery_, AchievePoint_ and Chip_ count from 1. The last digits
// alone therefore identify nothing: 1500001 is Instance_GetInstanceError, but 1450001 is
// Chip_RecvProtDataError. Compare whole values, or subtract the base of the right block first.
inline constexpr int Instance_GetInstanceError = 1500001;
inline constexpr int Instance_PlayerNotFound = 1500002;
// Other features report their own VP shortage: activityinstance_player_vp_not_enough is 700003 and
// actMidautumnNotEnoughVP is 24000300. Handling 1500003 alone covers the Instance_ case and not
// those.
inline constexpr int Instance_VpNotEnough = 1500003;
inline constexpr int Instance_DeductVpError = 1500004;
inline constexpr int Instance_HaveUpdateHelper = 1500005;
inline constexpr int Instance_PackageHaveEnough = 1500006;
inline constexpr int Instance_InstanceHavePass = 1500007;
inline constexpr int Instance_PlayerLevelNotReach = 1500008;
inline constexpr int Instance_InstanceHaveStart = 1500009;
inline constexpr int Instance_CharIsNotVIP = 1500010;
inline constexpr int Instance_InstanceFirstPass = 1500011;
inline constexpr int Instance_CharLevelNotEnough = 1500012;
inline constexpr int Instance_CharPowerExceedLimit = 1500013;
inline constexpr int Instance_LastInstanceNotPass = 1500014;
inline constexpr int Instance_InstancePassLevelNotEnough = 1500015;
inline constexpr int Instance_BattleFriendIsMe = 1500016;
inline constexpr int Instance_RewardNotAchieve = 1500017;
inline constexpr int Instance_RewardHaveCollect = 1500018;
inline constexpr int Instance_LevelNotReachOrNotVip = 1500019;
inline constexpr int Instance_BattleAgainLevelNotReach = 1500020;

// Daily activeness
inline constexpr int activitylive_RewardHaveCollect = 1600000;
inline constexpr int activitylive_LiveNotReach = 1600001;

// Furnace
inline constexpr int Stove_StaticTableError = 1650000;
inline constexpr int Stove_ShopIdNotInList = 1650001;
inline constexpr int Stove_RebornCosttype = 1650002;
inline constexpr int Stove_RebornCostlv = 1650003;

// Pet exploration
inline constexpr int PetAnimal_PlaceNotGood = 1660000;
// PetAnimal_ starts 10000 above Stove_, so dividing by 10000 separates the two blocks: 1650001
// gives 165 and 1660001 gives 166. This spacing is not uniform across the list; some later blocks
// lie only 50 or 100 apart.
inline constexpr int PetAnimal_PlaceNotExplore = 1660001;
inline constexpr int PetAnimal_PlaceNotHaveGateway = 1660002;
inline constexpr int PetAnimal_PlayerHaveEscape = 1660003;

// Mail
inline constexpr int Mail_MsgFormatError = 1700000;
inline constexpr int Mail_MailNotExist = 1700001;
inline constexpr int Mail_MailFormatError = 1700002;
inline constexpr int Mail_MailLengthError = 1700003;
inline constexpr int Mail_ReceiverIlligal = 1700004;
inline constexpr int Mail_GetMailListFail = 1700005;
inline constexpr int Mail_GetMailFail = 1700006;
inline constexpr int Mail_DelMailFail = 1700007;
inline constexpr int Mail_GetMailAttachFail = 1700008;
inline constexpr int Mail_SendSysMailFail = 1700009;
inline constexpr int Mail_getAllMailAttachFail = 1700010;
inline constexpr int Mail_FrddGridLess = 1700011;
inline constexpr int Mail_MailHasAttach = 1700012;
inline constexpr int Mail_TitleOrContentIsNull = 1700013;
inline constexpr int Mail_TargetMailBoxHaveFull = 1700014;
inline constexpr int Mail_PleaseReadBefore = 1700015;
inline constexpr int Mail_PacketIsFull = 1700016;

// Gift codes
inline constexpr int GiftBag_GetPlayerError = 2400000;
// Present_hadGeted (902000) and QZRewardForEveryDay_hadGeted (902100) end in the same word but are
// different codes. Each needs its own registered message, and a check on one does not match the
// others.
inline constexpr int GiftBag_hadGeted = 2400001;
inline constexpr int GiftBag_VerificationCodeError = 2400002;
inline constexpr int GiftBag_GetDBError = 2400003;
// Distinct from Mail_SendSysMailFail (1700009), so a handler for the Mail_ codes does not see this
// one.
inline constexpr int GiftBag_SendMailError = 2400004;
inline constexpr int GiftBag_ActivationCodeWrong = 2400005;
inline constexpr int GiftBag_ActivationCodeUsed = 2400006;
inline constexpr int GiftBag_BagIsFull = 2400007;
inline constexpr int GiftBag_GiftCannotRepeat = 2400008;
inline constexpr int GiftBag_Abnormal = 2400009;
inline constexpr int GiftBag_CodeOverTime = 2400010;

// Stamina purchase and stamina items
inline constexpr int CharVP_Buy_NotEnoughDiamond = 200000;
inline constexpr int CharVP_Buy_NoTimes = 200001;
// Seven digits, and only one zero away from BigBag_ItemCountWrong, which is 50000002. Using the
// constants instead of typed numbers keeps the two from being swapped unnoticed.
inline constexpr int Bag_VPMaxOverUse = 5000002;

// Friends
inline constexpr int Friend_LevelNotEnough = 1800003;
// The Friend_ run begins at 1800003, so an index into a table for this block is the code minus
// 1800003, not minus 1800000. For example, Friend_MyLevelNotEnough gives 1800004 - 1800003 = 1.
inline constexpr int Friend_MyLevelNotEnough = 1800004;
inline constexpr int Friend_AlreadyYourFriend = 1800005;
inline constexpr int Friend_Limit = 1800006;
inline constexpr int Friend_PlayerNotExist = 1800007;
inline constexpr int Friend_DelFriendLessThanTime = 1800008;
inline constexpr int Friend_NORepeatApply = 1800009;
// Has its own number next to Friend_Limit (1800006), so the two can carry different messages. A
// handler that treats both limits alike must test for both.
inline constexpr int Friend_Limit_2 = 1800010;
inline constexpr int Friend_NotYourFriend = 1800011;
inline constexpr int Friend_NoSendVpToday = 1800012;
inline constexpr int Friend_NoReceiveVpToday = 1800013;
inline constexpr int Friend_VPIsFull = 1800014;
inline constexpr int Friend_CodeWrong = 1800015;
inline constexpr int Friend_CodeNoMore = 1800016;
inline constexpr int Friend_NoMoreVpReceive = 1800017;
inline constexpr int Friend_NoAddYourself = 1800018;

// Tasks
inline constexpr int TaskEx_NoBuyRewardTimes = 10000000;
inline constexpr int TaskEx_NoThisTask = 10000001;
inline constexpr int TaskEx_NotEnoughBuyTimes = 10000002;

// Warehouse
inline constexpr int BigBag_BagIsFull = 50000000;
// This block holds the largest values in the list, up to 50000003. They fit a 32-bit int but not a
// 16-bit field, and a single-precision float cannot hold them exactly: near 50 million its steps
// are 4 wide, so 50000001 would round to 50000000 and turn into BigBag_BagIsFull. Keep codes in
// integers when storing or passing them on.
inline constexpr int BigBag_ItemIdNotExist = 50000001;
inline constexpr int BigBag_ItemCountWrong = 50000002;
inline constexpr int BigBag_PickUpPageWrong = 50000003;

// Login
inline constexpr int Login_Faild = 40001;
inline constexpr int Login_Stop = 40002;
inline constexpr int Login_OverMaxPlayer = 40003;

// Battle
inline constexpr int BattleReplay_NotExsit = 100001;
inline constexpr int BattleReplay_Expire = 100002;
inline constexpr int BattleReplay_SystemError = 100003;
// An alias with the value 100, outside the numbers of the other battle codes. Registering a
// message under this name replaces the one for SystemData_RequestInfoError, and the reverse;
// QZReRegErrcode can bind the second name without touching the text. The two constants cannot both
// be case labels in one switch, because their values are equal.
inline constexpr int BattleStart_Error = SystemData_RequestInfoError;
inline constexpr int BattleSetSpeed_Error = 112003;

// Cards
inline constexpr int CardSys_Error = 202001;
inline constexpr int CardSys_UpStarNoMateral = 202002;
inline constexpr int CardSys_NoGold = 202003;
inline constexpr int CardSys_NotEnoughLv = 202004;
inline constexpr int CardSys_NoUpStarAnyMore = 202005;
inline constexpr int CardSys_TeamCapacityOver = 202006;
inline constexpr int CardSys_LVLimit = 202007;
inline constexpr int CardSys_SetTeamFalse = 202008;
inline constexpr int CardSys_NoDeleteLockOrInTeam = 202009;
inline constexpr int CardSys_ErrorFindPellan = 202010;
inline constexpr int CardSys_UpLvNoMateral = 202011;

// Equipment
inline constexpr int CardEquip_PosNo = 205001;
inline constexpr int CardEquip_RoleCardLvNo = 205002;
inline constexpr int CardEquip_CanNotSell = 205003;
inline constexpr int CardEquip_Error = 205004;
inline constexpr int CardEquip_UpStarNoMateral = 205005;
// A gold shortage also has several numbers: 205006 here, 202003 for CardSys_NoGold and 15 for
// StudiesStudy_LessGold. The feature that made the request decides which constant to compare with.
inline constexpr int CardEquip_NoGold = 205006;
inline constexpr int CardEquip_StarOver = 205007;
inline constexpr int CardEquip_NoUpStarAnyMore = 205008;
inline constexpr int CardEquip_CantUpStar = 205009;
inline constexpr int CardEquip_NoStar = 205010;

// Skill study
inline constexpr int StudiesStudy_Error = 802001;
// An alias with the value 15, so the run steps from 802001 to 802003 and 802002 has no constant.
// QZGetErrstr receives only the number and cannot tell this name from ZENRO_MEMORYISNOTENOUGH;
// both get the same text. A range test on 802001 to 802004 does not catch this code.
inline constexpr int StudiesStudy_LessGold = ZENRO_MEMORYISNOTENOUGH;
inline constexpr int StudiesStudy_NoFreePos = 802003;
inline constexpr int StudiesStudy_NotMonthVIP = 802004;
// The thousands separate the three prefixes in this block: dividing by 1000 gives 802 for
// StudiesStudy_, 804 for StudiesClearUp_ and 806 for StudiesUpgradeSkill_. StudiesStudy_LessGold
// is the exception, as 15 / 1000 is 0.
inline constexpr int StudiesClearUp_BagFull = 804001;
inline constexpr int StudiesClearUp_NoMoreItems = 804002;
inline constexpr int StudiesUpgradeSkill_Error = 806001;
inline constexpr int StudiesUpgradeSkill_LessItem = 806002;
inline constexpr int StudiesUpgradeSkill_OverLevel = 806003;
inline constexpr int StudiesUpgradeSkill_OverStarLv = 806004;

// Boss invasion
inline constexpr int randboss_jingli_max = 900001;
inline constexpr int randboss_no_dawninvade = 900002;
inline constexpr int randboss_dawninvade_escaped = 900003;
inline constexpr int randboss_dawninvade_killed = 900004;
inline constexpr int randboss_no_first_rank = 900005;
inline constexpr int randboss_praised = 900006;
inline constexpr int randboss_no_kill = 900007;
inline constexpr int randboss_reward_expect = 900008;
inline constexpr int randboss_no_enough_jingli = 900009;
inline constexpr int randboss_invited = 900010;
inline constexpr int randboss_zhanji_exchanged = 900011;
inline constexpr int randboss_zhanji_exchanged_not_enough = 900012;
inline constexpr int randboss_zhanji_fetched = 900013;
inline constexpr int randboss_praised_rankchange = 900014;
inline constexpr int randboss_praised_self = 900015;

// Shop
inline constexpr int Shop_NotEnoughDiamond = 901000;
inline constexpr int Shop_NotEnoughCardBag = 901001;
inline constexpr int Shop_NotEnoughBuyTimes = 901002;
inline constexpr int Shop_IsMaxVP = 901003;
inline constexpr int Shop_CardBagFull = 901004;
inline constexpr int Shop_IsMaxDraw = 901005;
inline constexpr int Shop_NotEnoughFriendShip = 901006;
inline constexpr int Shop_isDown = 901007;
inline constexpr int Shop_NotEnoughLevel = 901008;

// VIP
inline constexpr int Vip_NoAward = 20006001;
// An alias with the value 9, far from Vip_NoAward. Text registered for it is also the text of
// ZENRO_BAGISFULL, so wording that mentions only VIP rewards would appear for the general case
// too. A switch can list only one of the two names.
inline constexpr int Vip_BagFull = ZENRO_BAGISFULL;

// Gift boxes
inline constexpr int Present_hadGeted = 902000;
inline constexpr int Present_BagIsFull = 902001;
inline constexpr int Present_DelGift = 902002;
inline constexpr int Present_NotEnoughRecharge = 902003;
inline constexpr int Present_NotYourFriend = 902004;
inline constexpr int Present_PlayerNotExist = 902005;
inline constexpr int Present_NotExistGift = 902006;
inline constexpr int Present_NotExistSendGift = 902007;
inline constexpr int Present_hadSendGift = 902008;

// Login and daily rewards
inline constexpr int QZLoginReward_HasReward = 902050;
// Gift boxes, login rewards, daily rewards and feedback all lie in the 902000s, so dividing by
// 1000 yields 902 for each and does not separate them. Present_ ends at 902008, the login reward
// is 902050, this block starts at 902100 and feedback at 902800. A new code must stay below the
// start of the next block.
inline constexpr int QZRewardForEveryDay_hadGeted = 902100;
inline constexpr int QZRewardForEveryDay_NotEnoughRecharge = 902101;

// Feedback
inline constexpr int QZFeedback_NotExistQuestion = 902800;
inline constexpr int QZFeedback_NotReplyQuestion = 902801;
inline constexpr int QZFeedback_HadDelQuestion = 902802;

// Milestone activities
inline constexpr int QZActGrpBuyNotExist = 207000;
inline constexpr int QZActGrpBuyNotVipOK = 207001;
inline constexpr int QZActGrpBuyNotNumOK = 207002;
inline constexpr int QZActGrpBuyAlreadyGet = 207003;
inline constexpr int QZActRushLvNotExist = 208000;
inline constexpr int QZActRushLvNotFinish = 208001;
inline constexpr int QZActRushLvNotFinishOverTime = 208002;
inline constexpr int QZActRushLvAlreadyGet = 208003;
// The activities that share 208 are separated by their hundreds and are not listed in numeric
// order: 208000 for QZActRushLv, 208800 here, then 208300 and 208600. Dividing by 100 tells them
// apart, for example 208801 / 100 = 2088 and 208301 / 100 = 2083. Look through the whole block
// before choosing a number for a new activity.
inline constexpr int QZActChipRegisterIsInfoLegal = 208800;
inline constexpr int QZActChipRegisterNotAchieve = 208801;
inline constexpr int QZActChipRegisterAlreadyAchieve = 208802;
inline constexpr int QZActChipRegisterOverMan = 208803;
inline constexpr int QZActChipRegisterOverTime = 208804;
inline constexpr int QZVipWelFareNotVip = 208300;
inline constexpr int QZVipWelFareNotOpen = 208301;
inline constexpr int QZVipWelFareAlreadyGet = 208302;
inline constexpr int QZBatEffNotEnough = 208600;
inline constexpr int QZBatAlreadyGet = 208601;
inline constexpr int QZBatActOverTime = 208602;

// Activity dungeons
inline constexpr int activityinstance_enter_instance = 700001;
inline constexpr int activityinstance_player_level_not_enough = 700002;
inline constexpr int activityinstance_player_vp_not_enough = 700003;
inline constexpr int activityinstance_not_opened = 700004;
// The run steps from 700004 to 700006. From here on the suffix is one more than the position in
// the list: this is the fifth name but ends in 6. A table indexed by code has to leave an entry
// for 700005, or each later lookup lands on the wrong text.
inline constexpr int activityinstance_times_not_enough = 700006;
inline constexpr int activityinstance_battle_finish_reward = 700007;
inline constexpr int activityinstance_monster_not_killed = 700008;
inline constexpr int activityinstance_not_auto = 700009;
inline constexpr int activityinstance_not_start = 700010;
inline constexpr int activityinstance_not_pass = 700011;
inline constexpr int activityinstance_not_lefttimes = 700012;

// Settings and store rating
inline constexpr int MeskarSystemSet = 1900000;
inline constexpr int appstore_grade_error = 33100001;

// Resource purchase
inline constexpr int shop_buyitem_error = 2010001;
inline constexpr int shop_buyitem_ini_error = 2010002;
inline constexpr int shop_buyitem_diamond_error = 2010003;
inline constexpr int shop_buyitem_lessbuycount_error = 2010004;

// Guild
inline constexpr int guild_required_again = 1002001;
// Guild codes are grouped by thousands, for example 1002002 / 1000 = 1002 for guild_required_. The
// guild span from 1002001 to 1066004 is not exclusive, though: shopintegral_ (1043001, 1047001)
// and the wealth tree (1048001) lie inside it. A plain range test would take those for guild
// codes, so compare the group or the constant.
inline constexpr int guild_required_outofcount = 1002002;
inline constexpr int guild_required_player_outofcount = 1002003;
inline constexpr int guild_required_norequire = 1002004;
inline constexpr int guild_required_no_guild = 1002005;
inline constexpr int guild_search_no_guild = 1004001;
inline constexpr int guild_create_already_exist = 1006001;
inline constexpr int guild_create_blankname = 1006002;
inline constexpr int guild_create_tolong = 1006003;
inline constexpr int guild_inguld_already = 1006004;
inline constexpr int guild_notin_guild = 1008001;
inline constexpr int guild_no_permission = 1010001;
inline constexpr int guild_handler_require_notin = 1012001;
inline constexpr int guild_handler_require_morecount = 1012002;
inline constexpr int guild_handler_require_in_other = 1012003;
inline constexpr int guild_alertnotice_toolong = 1014001;
inline constexpr int guild_alertnotice_err = 1014002;
inline constexpr int guild_exitguild_notleader = 1018002;
inline constexpr int guild_exitguild_cantself = 1018003;
inline constexpr int guild_exitguild_notinyourguild = 1018004;
inline constexpr int guild_exitguildself_notinguild = 1040001;
inline constexpr int guild_exitguildself_leader = 1040002;
inline constexpr int guild_setjob_cantdoself = 1020001;
inline constexpr int guild_setjob_notleader = 1020002;
inline constexpr int guild_setjob_notinyourguild = 1020003;
inline constexpr int guild_setjob_manmore = 1020004;
inline constexpr int guild_setjob_faild = 1020005;
inline constexpr int guild_loadpray_notinguild = 1022001;
inline constexpr int guild_pray_notinguild = 1024001;
inline constexpr int guild_pray_outlevel = 1024002;
inline constexpr int guild_pray_today_already = 1024003;
inline constexpr int guild_pray_notype = 1024004;
inline constexpr int guild_loadshop_notinguild = 1036001;
inline constexpr int guild_shopbuy_notinguild = 1038001;
inline constexpr int guild_shopbuy_nocount = 1038002;
inline constexpr int guild_shopbuy_lessmoney = 1038003;
inline constexpr int guild_shopbuy_noshop = 1038004;
// Shares group 1038 with the guild_shopbuy_ codes although its name lacks that prefix. Code that
// picks out shop purchases by 1038 would include this one as well.
inline constexpr int guild_exists_for_apply = 1038005;
inline constexpr int guild_auctionbuy_priceerror = 1066001;
inline constexpr int guild_auctionbuy_shoperror = 1066002;
inline constexpr int guild_auctionbuy_timerover = 1066003;
inline constexpr int guild_auctionbuy_no_permision = 1066004;

// Activity rewards
inline constexpr int activity_firstrecharge_error = 712001;
inline constexpr int activity_firstrecharge_nocount = 712002;
inline constexpr int activity_firstrecharge_overtime = 712003;
// Numbered in the 712 group directly after activity_firstrecharge_overtime, so a test on that
// group also matches this code.
inline constexpr int activity_cantalert = 712004;
inline constexpr int activity_online_overtime = 722001;
inline constexpr int activity_online_errorid = 722002;
inline constexpr int activity_online_alreadyget = 722003;
inline constexpr int activity_online_nottime = 722004;

// Account binding
inline constexpr int accountbind_invalid = 2170001;
inline constexpr int accountbind_accountexists = 2170002;
inline constexpr int accountbind_idfaerror = 2170003;
inline constexpr int accountbind_binded = 2170004;

// Points shop
inline constexpr int shopintegral_no_open = 1043001;
inline constexpr int shopintegral_buy_nogood = 1047001;
inline constexpr int shopintegral_buy_lessintegral = 1047002;

// Wealth tree
inline constexpr int WealthTreeGrow = 1048001;
inline constexpr int WealthTreeHarvesTime = 1048002;
// This code and the next use the prefix WT but belong to the same run, 1048001 to 1048006.
// Searching for WealthTree alone does not find 1048003 and 1048004.
inline constexpr int WTGrowState = 1048003;
inline constexpr int WTAllDiamondNot = 1048004;
inline constexpr int WealthTreeSmallerPlantLv = 1048005;
inline constexpr int WealthTreeBiggerLv = 1048006;

// Football betting
inline constexpr int WorldCup_NoMatch = 732001;
inline constexpr int WorldCup_OverTime = 732002;
inline constexpr int WorldCup_NoOpen = 732003;
inline constexpr int WorldCup_AlreadyBet = 732004;
inline constexpr int WorldCup_SystemError = 732005;
// The two ranking-list codes are in group 741, apart from the WorldCup_ codes in 732. A range test
// on 732001 to 732005 does not cover them.
inline constexpr int activity_worldcup_getranklist_noranklist = 741004;
inline constexpr int activity_worldcup_getranklist_norank = 741005;

// Tower
inline constexpr int Maze_NotEnoughResetCount = 35101001;
inline constexpr int Maze_OverMaxFloor = 35101002;
inline constexpr int Maze_SystemError = 35101003;
inline constexpr int Maze_TargetError = 35101004;
inline constexpr int Maze_FloorError = 35101005;
inline constexpr int Maze_ConfError = 35101006;
// This code and the next describe opposite states, as do Maze_AlreadyInAuto and Maze_NotInAuto
// below. Each pair needs separate messages and handling; merging them would tell the player the
// reverse of what the server reported.
inline constexpr int Maze_ChallengeIsOver = 35101007;
inline constexpr int Maze_ChallengeIsNotOver = 35101008;
inline constexpr int Maze_CharPowerExceedLimit = 35101009;
inline constexpr int Maze_CantAutoWhenInMaxFloor = 35101010;
inline constexpr int Maze_CaptureWrongFloor = 35101011;
inline constexpr int Maze_AlreadyCaptureFloor = 35101012;
inline constexpr int Maze_CapacityReinforcementIsOk = 35101013;
inline constexpr int Maze_AlreadyInAuto = 35101014;
inline constexpr int Maze_NotInAuto = 35101015;

// Chat
inline constexpr int chat_message_toolong = 5701001;
inline constexpr int chat_message_empty = 5701002;
inline constexpr int chat_prohibit_to_speak = 5701003;
// Group 5703, unlike the other chat codes in 5701. It also differs from guild_notin_guild
// (1008001) and GuildInstance_NoGuild (1250013), so handling for a player without a guild has to
// list each code it wants to cover.
inline constexpr int chat_have_no_guild = 5703001;

// Guild raid
inline constexpr int GuildInstance_NoPermission = 1250001;
inline constexpr int GuildInstance_AlreayPass = 1250002;
inline constexpr int GuildInstance_PreNotPass = 1250003;
inline constexpr int GuildInstance_GroupNotExist = 1250004;
inline constexpr int GuildInstance_NotExist = 1250005;
inline constexpr int GuildInstance_GroupNoOpen = 1250006;
// Three conditions exist both with and without Group in the name: already passed (1250007 and
// 1250002), not existing (1250004 and 1250005) and not open (1250006 and 1250010). The distance
// between the two forms varies, so one cannot be computed from the other.
inline constexpr int GuildInstance_GroupAlreayPass = 1250007;
inline constexpr int GuildInstance_Opening = 1250008;
inline constexpr int GuildInstance_NoBuff = 1250009;
inline constexpr int GuildInstance_NoOpen = 1250010;
inline constexpr int GuildInstance_NotEnoughTreasure = 1250011;
inline constexpr int GuildInstance_HaveBuff = 1250012;
inline constexpr int GuildInstance_NoGuild = 1250013;
inline constexpr int GuildInstance_AlreayBattle = 1250014;
inline constexpr int GuildInstance_BossHasKilled = 1250015;
inline constexpr int GuildInstance_NoReward = 1250016;
inline constexpr int GuildInstance_RewardOverTime = 1250017;
inline constexpr int GuildInstance_RewardHasGet = 1250018;

// Holy beasts and secret area
inline constexpr int TheBeast_SystemIsNotOpen = 24000001;
inline constexpr int TheBeast_PetWasUnlocked = 24000002;
inline constexpr int TheBeast_UnknowStatus = 24000003;
inline constexpr int TheBeast_ChooseNoOne = 24000004;
inline constexpr int TheBeast_WrongCardCount = 24000005;
inline constexpr int TheBeast_PosRepeat = 24000006;
inline constexpr int TheBeast_UnknowAreaType = 24000007;
inline constexpr int TheBeast_UnknowIndex = 24000008;
inline constexpr int TheBeast_TheIndexWasExplored = 24000009;
inline constexpr int TheBeast_ForbidExplored = 24000010;
inline constexpr int TheBeast_MonsterLocked = 24000011;
inline constexpr int TheBeast_BossLocked = 24000012;
inline constexpr int TheBeast_WearOtherPet = 24000013;
inline constexpr int TheBeast_UnknowPet = 24000014;
inline constexpr int TheBeast_WearNoPet = 24000015;
inline constexpr int TheBeast_SoulNotEnough = 24000016;
inline constexpr int TheBeast_UnknowEvent = 24000017;
inline constexpr int TheBeast_NotExplored = 24000018;
inline constexpr int TheBeast_Nothing = 24000019;
inline constexpr int TheBeast_ThingWasHandled = 24000020;
inline constexpr int TheBeast_KeyNotEnough = 24000021;
inline constexpr int TheBeast_FreeTimeEnough = 24000022;
inline constexpr int TheBeast_FreeTimeNotEnough = 24000023;
// The TheBeast_ run does not end here: it goes on at 24000025 in the last block, after the two
// festival blocks. The number after this one is therefore already taken.
inline constexpr int TheBeast_BuyTimeLimit = 24000024;

// Magpie festival
inline constexpr int actQixiActEnded = 24000200;
// The festival blocks share the leading 24000 with the TheBeast_ codes, so dividing by 1000 does
// not separate them. Dividing by 100 does: 24000201 gives 240002, 24000301 gives 240003 and
// 24000001 gives 240000.
inline constexpr int actQixiHadHatchEge = 24000201;
inline constexpr int actQixiNotEnoughEge = 24000202;
inline constexpr int actQixiNotExistHatchEge = 24000203;
inline constexpr int actQixiHasTimeToReward = 24000204;
inline constexpr int actQixiNotComplete = 24000205;
inline constexpr int actQixiHadGetReward = 24000206;
inline constexpr int actQixiNotEnoughExchangeTimes = 24000207;
inline constexpr int actQixiNotEnoughScore = 24000208;
inline constexpr int actQixiNoLeftTime = 24000209;

// Mid-autumn event
inline constexpr int actMidautumnNotEnoughVP = 24000300;
inline constexpr int actMidautumnBossNoOpen = 24000301;
inline constexpr int actMidautumnBossIsDead = 24000302;
inline constexpr int actMidautumnExchangeFailed = 24000303;
inline constexpr int actMidautumnActivityIsNotOpen = 24000304;

// Holy beasts and secret area
inline constexpr int TheBEast_WasExchanged = 24000025;
// Continues the earlier TheBeast_ run and takes it to 24000038. In this list 24000039 is the next
// free number, and the run has to stay below 24000200, where the actQixi codes start. Reusing a
// taken number would still compile, but both names would then share one message.
inline constexpr int TheBeast_UnknowExchangeType = 24000026;
inline constexpr int TheBeast_HpNotEnough = 24000027;
inline constexpr int TheBeast_UnknowResetWay = 24000028;
inline constexpr int TheBeast_UnknowExchangeId = 24000029;
inline constexpr int TheBeast_UnknowCard = 24000030;
inline constexpr int TheBeast_NoFriend = 24000031;
inline constexpr int TheBeast_TheTopFloor = 24000032;
inline constexpr int TheBeast_VipAndLevelLimit = 24000033;
inline constexpr int TheBeast_CardCntError = 24000034;
inline constexpr int TheBeast_SameNameCard = 24000035;
inline constexpr int TheBeast_ExpCardNotEnd = 24000036;
inline constexpr int TheBeast_FullLevel = 24000037;
inline constexpr int TheBeast_UnknowThings = 24000038;

} // namespace errcode

/// Stores a name's code and the code's message, looked up under the context "错误码"; a later call with the same name
/// rebinds it, with the same code replaces the message.
void QZRegErrcode(std::string_view name, int code, std::string_view message);

/// Binds one more name to a code, whose message stays as it was registered.
void QZReRegErrcode(std::string_view name, int code);

/// The code that a name is bound to, or none. The code's own logic uses the constants above.
std::optional<int> QZGetErrcode(std::string_view name);

/// Every code that has a message, with that message as registered.
const std::map<int, std::string>& errorMessages();

/// The player's message for a code, as it was looked up when it was registered; "" and a log line when it has none.
/// Show it as it is, never as a format.
std::string QZGetErrstr(int code);
