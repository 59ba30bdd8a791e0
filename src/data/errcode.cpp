/*
 * Keeps two lookups for server error codes: from a name to its code, and from a code to the
 * message shown to the player. The tables of registrations are compile-time data; the first call
 * that needs the registry copies them into two maps, pass by pass, with later entries replacing
 * earlier ones. The public functions then read or extend those same maps, so a registration made
 * at run time overrides a built-in one. A caller that holds a name asks for its code first and
 * then for that code's message.
 */
#include "data/errcode.h"

#include <map>
#include <optional>
#include <span>

#include "base/localise.h"
#include "base/log.h"

namespace {

using namespace errcode;

/// One registration: a name with its code and the code's message, or, without a message, one more name for a code
/// that already has its message.
struct Registration {
    // The key that QZGetErrcode looks for, spelled exactly as registered. It views a string
    // literal, which lives as long as the program, so the table owns no text.
    std::string_view name;
    // Need not be unique. Two names may lead to one code, and they then share the one message kept
    // for it, which is that of the latest registration that had one.
    int code;
    // Absent is not the same as empty: an absent message leaves the code's present message alone,
    // while an empty one would replace it.
    std::optional<std::string_view> message;
};

// Writes the identifier once and uses it twice, as the text of the name and as the constant from
// errcode. REG(Login_Stop, "禁止登录") becomes the entry "Login_Stop", the value of Login_Stop,
// "禁止登录". A misspelled identifier therefore fails to compile instead of registering a name that
// nobody finds. An entry whose name and constant differ cannot use this macro and has to be
// written out, as the one for TheBeast_WrongCardCount is.
#define REG(name, message)                                                                                             \
    Registration {                                                                                                     \
#name, name, message                                                                                           \
    }
// For a name whose code gets its message from another registration. NAME(Vip_BagFull) adds that
// name to the codes and touches no message. It may stand before or after the entry that brings the
// message, because the two maps are filled independently of each other.
#define NAME(name)                                                                                                     \
    Registration {                                                                                                     \
#name, name, std::nullopt                                                                                      \
    }

/// The registrations of the features from the system's own to the guild raid.
constexpr Registration kRegistrations[] = {
    // System and general
    REG(SystemData_RequestInfoError, "请求数据失败"),
    REG(ZENRO_SYS_ERROR, "系统繁忙，请稍后再试"),
    REG(ZENRO_ITEM_NOT_ENOUGH, "道具数量不足"),
    REG(ZENRO_SHOP_RANGE_ERROR, "商品不在出售范围内"),
    REG(ZENRO_SYS_PARAM_ERROR, "请求参数有误"),
    REG(ZENRO_DIAMOND_NOT_ENOUGH, "元宝数量不足"),
    REG(ZENRO_VIPLEVEL_NOT_ENOUGH, "VIP等级不足"),
    REG(ZENRO_VERSION, "游戏版本过低，请更新后再试"),
    REG(ZENRO_ABNORMAL, "操作异常，请重试"),
    REG(ZENRO_BAGISFULL, "背包已满"),
    REG(ZENRO_DATAILLEGAL, "数据不合法"),
    REG(ZENRO_EQUIPBAGISFULL, "装备背包已满"),
    REG(ZENRO_PROTISNOTLEGAL, "请求不合法"),
    REG(ZENRO_POWERISNOTENOUGH, "体力不足"),
    REG(ZENRO_LEVELISNOTENOUGH, "等级不足"),
    REG(ZENRO_MEMORYISNOTENOUGH, "银两不足"),
    REG(ZENRO_PLAYERISNOTEXIST, "该玩家不存在"),
    REG(ZENRO_CAPACITYEXCEED, "统御力超出上限"),
    REG(ZENRO_CONFIGERROR, "游戏配置有误"),
    REG(CharVP_Buy_MAX, "今日体力购买次数已达上限"),
    REG(ZENRO_JINGLIHAVEFULL, "精力已满"),
    REG(ZENRO_BattleNoSameCard, "同名武将不能同时上阵"),
    REG(ZENRO_RENYUBUZU, "荣誉不足"),
    REG(ZENRO_FETCHGIFTVP_ERROR, "领取体力失败"),
    REG(ZENRO_NOGIFTVP, "当前没有可领取的体力"),
    REG(ZENRO_NOTENOUGHPOWER, "体力不够，请稍作休整"),
    // Arena and hero ladder
    REG(Arena_QueryPlayerNotExist, "查询玩家不存在"),
    REG(Arena_QueryArenaNotExist, "查询竞技场数据不存在"),
    REG(Arena_QueryDataNotExist, "查询数据不存在"),
    REG(Arena_QueryRankNotExist, "该排名不存在玩家"),
    REG(Arena_NotEnoughDiamond, "元宝不足"),
    REG(Arena_SrcPlayerNotExist, "玩家不存在"),
    REG(Arena_DestPlayerNotExist, "对方玩家不存在"),
    REG(Arena_LeftTimeLimit, "你今日的挑战次数已达到上限"),
    REG(Arena_ArenaFinishError, "战斗结束回调错误"),
    REG(Arena_MaxTimes, "超过增加挑战次数上限最大值"),
    REG(Arena_NotEnoughMagatama, "没有足够的兵符"),
    REG(Arena_NotEnoughHonour, "没有足够的荣誉"),
    REG(Arena_NotEnoughSoul, "武魂不足"),
    REG(Arena_NotEnoughCardBag, "卡牌背包满"),
    REG(Arena_NotEnoughEquipBag, "装备卡牌背包满"),
    REG(Arena_NotEnoughLevel, "等级不足"),
    REG(Arena_SYS_ERROR, "系统错误"),
    REG(Arena_DuelListNotExist, "改玩家不在挑战列表中"),
    REG(Arena_NotEnoughMoney, "货币不足"),
    REG(Arena_DuelListIsCharged, "玩家排名发生变化，重新刷新排行榜"),
    REG(Arena_CapacityIsOk, "主队统御力超过上限"),
    REG(Arena_CapacityReinforcementIsOk, "援军统御力超过上限"),
    REG(Arena_HasMaxTitle, "您的称号已经达到最高等级"),
    REG(Arena_NotEnoughTitle, "称号未达到，不能兑换"),
    REG(Arena_NotEnoughExchangeTimes, "没有兑换次数"),
    REG(Arena_HasClearTime, "冷却时间未到"),
    REG(Arena_NotChallengeSelf, "不能挑战自己"),
    REG(Arena_NotClearTime, "没有冷却时间，不需要冷却"),
    // Arena challenges
    REG(NewArena_NotChallengeSelf, "不能挑战自己"),
    REG(NewArena_QueryArenaNotExist, "查询竞技场数据不存在"),
    REG(NewArena_LeftTimeLimit, "你今日的挑战次数已达到上限"),
    REG(NewArena_HadChallenge, "你挑战过该对手"),
    REG(NewArena_DuelListNotExist, "该玩家不在挑战列表中"),
    REG(NewArena_CapacityIsOk, "主队统御力超过上限"),
    REG(NewArena_CapacityReinforcementIsOk, "援军统御力超过上限"),
    REG(NewArena_NeedCostDelTime, "刷新次数用完，需要花费198冷却刷新时间"),
    REG(NewArena_QueryPlayerNotExist, "查询玩家不存在"),
    REG(NewArena_NotEnoughLevel, "等级不足"),
    REG(NewArena_NotEnoughTitle, "称号未达到要求"),
    REG(NewArena_NotEnoughExchangeTimes, "兑换次数已用完"),
    REG(NewArena_NotEnoughMagatama, "没有足够的兵符"),
    REG(NewArena_MaxTimes, "购买次数已达上限"),
    REG(NewArena_NotEnoughDiamond, "元宝不足"),
    REG(NewArena_NotClearTime, "当前无需清除冷却时间"),
    REG(NewArena_NotEnoughRenhun, "武魂不足"),
    // Tutorial, story and assist friends
    REG(GuideAndStory_RecvProtDataError, "引导数据有误"),
    REG(BattleHelper_RecvProtDataError, "助战好友数据有误"),
    // Prize wheel
    REG(Lottery_RecvProtDataError, "抽奖数据有误"),
    REG(Lottery_PlayerIsNotExist, "该玩家不存在"),
    REG(Lottery_LevelNotReward, "当前等级没有抽奖机会"),
    REG(Lottery_RewardIsFailed, "奖励发放失败"),
    REG(Lottery_PlayerHaveReward, "已经抽过奖了"),
    // Achievement points
    REG(AchievePoint_RecvProtDataError, "收发协议错误"),
    REG(AchievePoint_GetAchieveDataError, "获取成就配置数据错误"),
    REG(AchievePoint_AchieveNotFinish, "成就未完成"),
    REG(AchievePoint_AchieveHaveCollect, "成就已领取"),
    // Fragments
    REG(Chip_RecvProtDataError, "碎片请求有误"),
    REG(Chip_CardCanNotResolve, "该武将不能分解"),
    REG(Chip_ResolveError, "分解失败"),
    REG(Chip_PlayerIsNotExist, "该玩家不存在"),
    REG(Chip_ChipIsNotEnough, "碎片数量不足"),
    REG(Chip_ChipIsNotExist, "该碎片不存在"),
    REG(Chip_CharHaveNoChip, "尚未拥有该碎片"),
    REG(Chip_CharTitleNotEnough, "称号未达到合成要求"),
    REG(Chip_CharBagIsFull, "武将背包已满，无法合成"),
    REG(Chip_CharEquipBagIsFull, "装备背包已满，无法合成"),
    // Campaign
    REG(Instance_RecvProtDataError, "关卡请求有误"),
    REG(Instance_GetInstanceError, "获取关卡信息失败"),
    REG(Instance_PlayerNotFound, "未找到玩家"),
    REG(Instance_VpNotEnough, "体力不足"),
    REG(Instance_DeductVpError, "扣除体力失败"),
    REG(Instance_HaveUpdateHelper, "助战好友已刷新"),
    REG(Instance_PackageHaveEnough, "背包已满，请先整理"),
    REG(Instance_InstanceHavePass, "该关卡已经通关"),
    REG(Instance_PlayerLevelNotReach, "等级不足，无法进入该关卡"),
    REG(Instance_InstanceHaveStart, "战斗已经开始"),
    REG(Instance_CharIsNotVIP, "开通VIP后才能使用"),
    REG(Instance_InstanceFirstPass, "首次挑战不能跳过战斗"),
    REG(Instance_CharLevelNotEnough, "主公等级不足"),
    REG(Instance_CharPowerExceedLimit, "队伍超出统御力上限"),
    REG(Instance_LastInstanceNotPass, "请先通关上一关卡"),
    REG(Instance_InstancePassLevelNotEnough, "请先通关较低的难度"),
    REG(Instance_BattleFriendIsMe, "不能邀请自己助战"),
    REG(Instance_RewardNotAchieve, "星数不足，还不能领取"),
    REG(Instance_RewardHaveCollect, "该奖励已领取"),
    REG(Instance_LevelNotReachOrNotVip, "等级不足或未开通VIP"),
    REG(Instance_BattleAgainLevelNotReach, "等级不足，还不能再战"),
    // Daily activeness
    REG(activitylive_RewardHaveCollect, "该活跃奖励已领取"),
    REG(activitylive_LiveNotReach, "活跃度不足"),
    // Furnace
    REG(Stove_StaticTableError, "炼化配置有误"),
    REG(Stove_ShopIdNotInList, "该商品已下架，请刷新"),
    REG(Stove_RebornCosttype, "该武将不能重生"),
    REG(Stove_RebornCostlv, "1级武将无需重生"),
    // Pet exploration
    REG(PetAnimal_PlaceNotGood, "该地点无法探索"),
    REG(PetAnimal_PlaceNotExplore, "尚未探索该地点"),
    REG(PetAnimal_PlaceNotHaveGateway, "此处没有传送门"),
    REG(PetAnimal_PlayerHaveEscape, "已经逃离该区域"),
    // Mail
    REG(Mail_MsgFormatError, "客户端消息格式错"),
    REG(Mail_MailNotExist, "读取信件失败"),
    REG(Mail_MailFormatError, "邮件格式错误"),
    REG(Mail_MailLengthError, "标题或内容长度不合法"),
    REG(Mail_ReceiverIlligal, "收信人不合法(不存在或是自己)"),
    REG(Mail_GetMailListFail, "获取邮件列表失败"),
    REG(Mail_GetMailFail, "获取邮件失败"),
    REG(Mail_DelMailFail, "删除邮件失败,没有该邮件"),
    REG(Mail_GetMailAttachFail, "获取邮件附件失败,没有附件"),
    REG(Mail_SendSysMailFail, "发送系统邮件失败"),
    REG(Mail_getAllMailAttachFail, "提取附件失败"),
    REG(Mail_FrddGridLess, "背包空格数不足"),
    REG(Mail_MailHasAttach, "此邮件有附件，请先提取"),
    REG(Mail_TitleOrContentIsNull, "标题或内容为空"),
    REG(Mail_TargetMailBoxHaveFull, "对方邮箱已满"),
    REG(Mail_PleaseReadBefore, "请先阅读邮件"),
    REG(Mail_PacketIsFull, "背包已满"),
    // Gift codes
    REG(GiftBag_GetPlayerError, "系统错误-没有该玩家信息"),
    REG(GiftBag_hadGeted, "已领取过礼包"),
    REG(GiftBag_VerificationCodeError, "验证码错误或已用"),
    REG(GiftBag_GetDBError, "系统错误-获取DB信息错误"),
    REG(GiftBag_SendMailError, "系统错误-发送礼包邮件失败"),
    REG(GiftBag_ActivationCodeWrong, "激活码错误"),
    REG(GiftBag_ActivationCodeUsed, "激活码已经被使用过"),
    REG(GiftBag_BagIsFull, "背包空间不足，请先整理一下背包吧"),
    REG(GiftBag_GiftCannotRepeat, "此激活码礼包不能重复领取"),
    REG(GiftBag_Abnormal, "异常"),
    REG(GiftBag_CodeOverTime, "此激活码礼包已经过期"),
    // Stamina purchase and stamina items
    REG(CharVP_Buy_NotEnoughDiamond, "元宝不足，无法购买体力"),
    REG(CharVP_Buy_NoTimes, "今日体力购买次数已用完"),
    REG(Bag_VPMaxOverUse, "已使用%s%d个,体力已达上限！"),
    // Friends
    REG(Friend_LevelNotEnough, "对方尚未达到相应的等级"),
    REG(Friend_MyLevelNotEnough, "判断自己是否超过18级"),
    REG(Friend_AlreadyYourFriend, "对方已经是你的好友"),
    REG(Friend_Limit, "好友人数已达上限"),
    REG(Friend_PlayerNotExist, "角色不存在"),
    REG(Friend_DelFriendLessThanTime, "删除好友后1小时内无法再次添加对方为好友"),
    REG(Friend_NORepeatApply, "请求信息已经发送了哟"),
    REG(Friend_Limit_2, "对方好友列表已满"),
    REG(Friend_NotYourFriend, "对方不是你的好友"),
    REG(Friend_NoSendVpToday, "今天不能发VP,请先判断再请求"),
    REG(Friend_NoReceiveVpToday, "今天没有VP,请先判断再请求"),
    REG(Friend_VPIsFull, "体力已满,请先判断再请求"),
    REG(Friend_CodeWrong, "好友码错误,玩家不存在"),
    REG(Friend_CodeNoMore, "已经使用过好友码,不能再使用这个功能"),
    REG(Friend_NoMoreVpReceive, "今天体力领取次数用完"),
    REG(Friend_NoAddYourself, "不可以添加自己"),
    // Tasks
    REG(TaskEx_NoBuyRewardTimes, "奖励购买次数已用完"),
    REG(TaskEx_NoThisTask, "该任务不存在"),
    REG(TaskEx_NotEnoughBuyTimes, "购买次数不足"),
    // Warehouse
    REG(BigBag_BagIsFull, "仓库已满"),
    REG(BigBag_ItemIdNotExist, "仓库中没有该物品"),
    REG(BigBag_ItemCountWrong, "物品数量有误"),
    REG(BigBag_PickUpPageWrong, "仓库页码有误"),
    // Login
    REG(Login_Faild, "登录失败"),
    REG(Login_Stop, "禁止登录"),
    REG(Login_OverMaxPlayer, "服务器人数爆满，请稍后再试"),
    // Battle
    REG(BattleReplay_NotExsit, "res/nui/pet/atk.png"),
    REG(BattleReplay_Expire, "战报已过期"),
    REG(BattleReplay_SystemError, "战报读取失败"),
    NAME(BattleStart_Error),
    REG(BattleSetSpeed_Error, "尚不能使用该战斗速度"),
    // Cards
    REG(CardSys_Error, "武将数据有误"),
    REG(CardSys_UpStarNoMateral, "升星材料不足"),
    REG(CardSys_NoGold, "银两不足"),
    REG(CardSys_NotEnoughLv, "武将等级不足"),
    REG(CardSys_NoUpStarAnyMore, "已达最高星级"),
    REG(CardSys_TeamCapacityOver, "队伍超出统御力上限"),
    REG(CardSys_LVLimit, "武将等级已达上限"),
    REG(CardSys_SetTeamFalse, "队伍设置失败"),
    REG(CardSys_NoDeleteLockOrInTeam, "已锁定或已上阵的武将不能消耗"),
    REG(CardSys_ErrorFindPellan, "未找到经验丹"),
    REG(CardSys_UpLvNoMateral, "请先选择升级材料"),
    // Equipment
    REG(CardEquip_PosNo, "该位置不可穿装备"),
    REG(CardEquip_RoleCardLvNo, "卡牌等级不足"),
    REG(CardEquip_CanNotSell, "此装备无法出售"),
    REG(CardEquip_Error, "错误"),
    REG(CardEquip_UpStarNoMateral, "材料不够"),
    REG(CardEquip_NoGold, "银两不够"),
    REG(CardEquip_StarOver, "升阶后装备将无法被现有武将装备，请先卸下装备"),
    REG(CardEquip_NoUpStarAnyMore, "不能再升星"),
    REG(CardEquip_CantUpStar, "此装备无法升价"),
    REG(CardEquip_NoStar, "无法装备,装备星级超过卡牌星级"),
    // Skill study
    REG(StudiesStudy_Error, "修行失败，请重试"),
    NAME(StudiesStudy_LessGold),
    REG(StudiesStudy_NoFreePos, "兵书已放满，请先整理"),
    REG(StudiesStudy_NotMonthVIP, "开通VIP后才能一键修行"),
    REG(StudiesClearUp_BagFull, "背包已满，无法收取兵书"),
    REG(StudiesClearUp_NoMoreItems, "没有可收取的兵书"),
    REG(StudiesUpgradeSkill_Error, "技能升级失败"),
    REG(StudiesUpgradeSkill_LessItem, "兵书数量不足"),
    REG(StudiesUpgradeSkill_OverLevel, "技能已达最高等级"),
    REG(StudiesUpgradeSkill_OverStarLv, "请先提升武将星级"),
    // Boss invasion
    REG(randboss_jingli_max, "精力已满不能继续购买"),
    REG(randboss_no_dawninvade, "你还没有遇到乱党"),
    REG(randboss_dawninvade_escaped, "BOSS已被击杀或逃跑"),
    REG(randboss_dawninvade_killed, "BOSS已被击杀或逃跑"),
    REG(randboss_no_first_rank, "该玩家未进榜首"),
    REG(randboss_praised, "今日已赞该玩家"),
    REG(randboss_no_kill, "乱党首领尚未伏诛，暂不能领取奖励"),
    REG(randboss_reward_expect, "奖励已过期,不可领取"),
    REG(randboss_no_enough_jingli, "精力不够"),
    REG(randboss_invited, "BOSS已分享"),
    REG(randboss_zhanji_exchanged, "已兑换该进度奖励"),
    REG(randboss_zhanji_exchanged_not_enough, "战绩不够兑换,请继续努力"),
    REG(randboss_zhanji_fetched, "讨伐这股乱党的奖励已经领取过了"),
    REG(randboss_praised_rankchange, "排名发生变更"),
    REG(randboss_praised_self, "太自恋了,不能赞自己"),
    // Shop
    REG(Shop_NotEnoughDiamond, "元宝不足"),
    REG(Shop_NotEnoughCardBag, "卡牌背包空间已达上限"),
    REG(Shop_NotEnoughBuyTimes, "没有购买次数"),
    REG(Shop_IsMaxVP, "当前体力已达上限"),
    REG(Shop_CardBagFull, "背包满了"),
    REG(Shop_IsMaxDraw, "抽卡次数已达上限"),
    REG(Shop_NotEnoughFriendShip, "友情点不足"),
    REG(Shop_isDown, "活动已经结束"),
    REG(Shop_NotEnoughLevel, "等级不够，不能进行抽该卡包"),
    // VIP
    REG(Vip_NoAward, "没有可领取的VIP奖励"),
    NAME(Vip_BagFull),
    // Gift boxes
    REG(Present_hadGeted, "已领取过宝箱"),
    REG(Present_BagIsFull, "背包空间不足"),
    REG(Present_DelGift, "该礼盒已经过期"),
    REG(Present_NotEnoughRecharge, "没有足够的充值额度"),
    REG(Present_NotYourFriend, "对方不是你的好友"),
    REG(Present_PlayerNotExist, "该玩家不存在"),
    REG(Present_NotExistGift, "该玩家没有可领取的礼盒"),
    REG(Present_NotExistSendGift, "该玩家没有这个可赠送的礼盒"),
    REG(Present_hadSendGift, "该礼盒已经赠送出去了"),
    // Login and daily rewards
    REG(QZLoginReward_HasReward, "今日登录奖励已领取"),
    REG(QZRewardForEveryDay_hadGeted, "今日奖励已领取"),
    REG(QZRewardForEveryDay_NotEnoughRecharge, "今日充值未达到要求"),
    // Feedback
    REG(QZFeedback_NotExistQuestion, "该问题不存在"),
    REG(QZFeedback_NotReplyQuestion, "该问题尚未得到回复"),
    REG(QZFeedback_HadDelQuestion, "该问题已删除"),
    // Milestone activities
    REG(QZActGrpBuyNotExist, "团购活动不存在"),
    REG(QZActGrpBuyNotVipOK, "开通指定VIP后才能领取"),
    REG(QZActGrpBuyNotNumOK, "团购人数尚未达到"),
    REG(QZActGrpBuyAlreadyGet, "团购奖励已领取"),
    REG(QZActRushLvNotExist, "冲级活动不存在"),
    REG(QZActRushLvNotFinish, "尚未达到目标等级"),
    REG(QZActRushLvNotFinishOverTime, "冲级活动已结束"),
    REG(QZActRushLvAlreadyGet, "冲级奖励已领取"),
    REG(QZActChipRegisterIsInfoLegal, "登记信息有误"),
    REG(QZActChipRegisterNotAchieve, "碎片尚未集齐"),
    REG(QZActChipRegisterAlreadyAchieve, "已经登记过了"),
    REG(QZActChipRegisterOverMan, "登记名额已满"),
    REG(QZActChipRegisterOverTime, "登记时间已过"),
    REG(QZVipWelFareNotVip, "开通VIP后才能领取福利"),
    REG(QZVipWelFareNotOpen, "VIP福利尚未开放"),
    REG(QZVipWelFareAlreadyGet, "VIP福利已领取"),
    REG(QZBatEffNotEnough, "战力未达到要求"),
    REG(QZBatAlreadyGet, "战力奖励已领取"),
    REG(QZBatActOverTime, "战力活动已结束"),
    // Activity dungeons
    REG(activityinstance_enter_instance, "进入活动副本失败"),
    REG(activityinstance_player_level_not_enough, "等级不足，无法进入该副本"),
    REG(activityinstance_player_vp_not_enough, "体力不足"),
    REG(activityinstance_not_opened, "该活动副本尚未开放"),
    REG(activityinstance_times_not_enough, "今日挑战次数不足"),
    REG(activityinstance_battle_finish_reward, "副本奖励结算失败"),
    REG(activityinstance_monster_not_killed, "尚未击败全部敌人"),
    REG(activityinstance_not_auto, "该副本不能扫荡"),
    REG(activityinstance_not_start, "副本战斗尚未开始"),
    REG(activityinstance_not_pass, "请先通关该副本"),
    REG(activityinstance_not_lefttimes, "剩余次数已用完"),
    // Settings and store rating
    REG(MeskarSystemSet, "获取系统设置失败"),
    REG(appstore_grade_error, "评价奖励领取失败"),
    // Resource purchase
    REG(shop_buyitem_error, "购买失败"),
    REG(shop_buyitem_ini_error, "商品配置有误"),
    REG(shop_buyitem_diamond_error, "元宝不足"),
    REG(shop_buyitem_lessbuycount_error, "剩余购买次数不足"),
    // Guild
    REG(guild_required_again, "无法重复申请同一个盟会。"),
    REG(guild_required_outofcount, "盟会申请申请列表已满，请选择其他盟会。"),
    REG(guild_required_player_outofcount, "只能同时申请5个盟会。"),
    REG(guild_required_norequire, "没有申请过该盟会。"),
    REG(guild_required_no_guild, "该盟会不存在。"),
    REG(guild_search_no_guild, "搜索的盟会不存在。"),
    REG(guild_create_already_exist, "盟会已经存在。"),
    REG(guild_create_blankname, "尚未输入盟会名称。"),
    REG(guild_create_tolong, "盟会名称过长。"),
    REG(guild_inguld_already, "您已加入一个盟会,想创建盟会,需先退出当前盟会。"),
    REG(guild_notin_guild, "尚未加入盟会。"),
    REG(guild_no_permission, "操作权限不足。"),
    REG(guild_handler_require_notin, "尚未加入盟会。"),
    REG(guild_handler_require_morecount, "盟会成员已满。"),
    REG(guild_handler_require_in_other, "该玩家已加入其他盟会。"),
    REG(guild_alertnotice_toolong, "公告字数过长，请重新提交。"),
    REG(guild_alertnotice_err, "公告修改异常，请重新提交。"),
    REG(guild_exitguild_notleader, "操作权限不足。"),
    REG(guild_exitguild_cantself, "无法请离自己。"),
    REG(guild_exitguild_notinyourguild, "尚未加入盟会。"),
    REG(guild_exitguildself_notinguild, "尚未加入盟会。"),
    REG(guild_exitguildself_leader, "盟会还有其他成员，请先移交盟主职位。"),
    REG(guild_setjob_cantdoself, "设置职位无法对自己操作。"),
    REG(guild_setjob_notleader, "盟主方有权限操作。"),
    REG(guild_setjob_notinyourguild, "尚未加入盟会。"),
    REG(guild_setjob_manmore, "副盟主已满。"),
    REG(guild_setjob_faild, "职位设置错误。"),
    REG(guild_loadpray_notinguild, "尚未加入盟会。"),
    REG(guild_pray_notinguild, "尚未加入盟会。"),
    REG(guild_pray_outlevel, "盟会等级已满。"),
    REG(guild_pray_today_already, "每日仅能祈祷一次。"),
    REG(guild_pray_notype, "未知祈祷。"),
    REG(guild_loadshop_notinguild, "尚未加入盟会。"),
    REG(guild_shopbuy_notinguild, "尚未加入盟会。"),
    REG(guild_shopbuy_nocount, "该商品已售罄。"),
    REG(guild_shopbuy_lessmoney, "军功余额不足。"),
    REG(guild_shopbuy_noshop, "您选择的商品已售罄。"),
    REG(guild_exists_for_apply, "您已加入盟会。"),
    REG(guild_auctionbuy_priceerror, "价格范围不对"),
    REG(guild_auctionbuy_shoperror, "商品异常"),
    REG(guild_auctionbuy_timerover, "时间已过"),
    REG(guild_auctionbuy_no_permision, "没权限押注"),
    // Activity rewards
    REG(activity_firstrecharge_error, "首充抽奖失败"),
    REG(activity_firstrecharge_nocount, "没有抽奖次数"),
    REG(activity_firstrecharge_overtime, "首充活动已结束"),
    REG(activity_cantalert, "当前不能修改"),
    REG(activity_online_overtime, "在线奖励活动已结束"),
    REG(activity_online_errorid, "该在线奖励不存在"),
    REG(activity_online_alreadyget, "该在线奖励已领取"),
    REG(activity_online_nottime, "在线时间还不够"),
    // Account binding
    REG(accountbind_invalid, "账号或密码不符合要求"),
    REG(accountbind_accountexists, "该账号已存在"),
    REG(accountbind_idfaerror, "设备信息有误"),
    REG(accountbind_binded, "已经绑定过账号"),
    // Points shop
    REG(shopintegral_no_open, "积分商城尚未开放"),
    REG(shopintegral_buy_nogood, "该商品不存在"),
    REG(shopintegral_buy_lessintegral, "积分不足"),
    // Wealth tree
    REG(WealthTreeGrow, "摇钱树正在生长"),
    REG(WealthTreeHarvesTime, "还没到收获的时间"),
    REG(WTGrowState, "摇钱树当前不能进行此操作"),
    REG(WTAllDiamondNot, "累计充值不足，无法种植"),
    REG(WealthTreeSmallerPlantLv, "等级不足，还不能收获"),
    REG(WealthTreeBiggerLv, "已超过可种植的等级"),
    // Football betting
    REG(WorldCup_NoMatch, "没有该赛事"),
    REG(WorldCup_OverTime, "竞猜时间已过"),
    REG(WorldCup_NoOpen, "活动未开放"),
    REG(WorldCup_AlreadyBet, "已经竞猜该赛事"),
    REG(WorldCup_SystemError, "系统错误"),
    REG(activity_worldcup_getranklist_noranklist, "没有排行榜"),
    REG(activity_worldcup_getranklist_norank, "没进入排行榜"),
    // Tower
    REG(Maze_NotEnoughResetCount, "没有重置次数"),
    REG(Maze_OverMaxFloor, "超过关卡数限制"),
    REG(Maze_SystemError, "挑战出错"),
    REG(Maze_TargetError, "挑战目标出错"),
    REG(Maze_FloorError, "挑战关卡出错"),
    REG(Maze_ConfError, "挑战关卡配置错误"),
    REG(Maze_ChallengeIsOver, "挑战关卡已经结束"),
    REG(Maze_ChallengeIsNotOver, "挑战还没结束"),
    REG(Maze_CharPowerExceedLimit, "携带出战的卡牌统御力之和超过当前统御力上限"),
    REG(Maze_CantAutoWhenInMaxFloor, "当前关卡已经是最高关卡,无法扫荡"),
    REG(Maze_CaptureWrongFloor, "此关卡不能被占领"),
    REG(Maze_AlreadyCaptureFloor, "已经占领该关卡"),
    REG(Maze_CapacityReinforcementIsOk, "援军统御力超过上限"),
    REG(Maze_AlreadyInAuto, "关卡扫荡中"),
    REG(Maze_NotInAuto, "未在扫荡中"),
    // Chat
    REG(chat_message_toolong, "发送内容超出限制"),
    REG(chat_message_empty, "输入内容不能为空"),
    REG(chat_prohibit_to_speak, "当前已被禁言"),
    REG(chat_have_no_guild, "已不在当前盟会"),
    // Guild raid
    REG(GuildInstance_NoPermission, "操作权限不足"),
    REG(GuildInstance_AlreayPass, "当前关卡已通关，请移步其他战场"),
    REG(GuildInstance_PreNotPass, "上一关卡还没通关"),
    REG(GuildInstance_GroupNotExist, "副本不存在"),
    REG(GuildInstance_NotExist, "关卡不存在"),
    REG(GuildInstance_GroupNoOpen, "当前副本已关闭，请等待下次开启"),
    REG(GuildInstance_GroupAlreayPass, "副本已经通关"),
    REG(GuildInstance_Opening, "关卡在开战中"),
    REG(GuildInstance_NoBuff, "不存在该助威BUFF"),
    REG(GuildInstance_NoOpen, "关卡尚未开战，需要盟主或副盟主开战闯关"),
    REG(GuildInstance_NotEnoughTreasure, "盟会财富不足，无法购买"),
    REG(GuildInstance_HaveBuff, "每场战斗，相同功能的助威只能使用一次"),
    REG(GuildInstance_NoGuild, "尚未加入盟会"),
    REG(GuildInstance_AlreayBattle, "您已光荣战死，请等待下拨团战"),
    REG(GuildInstance_BossHasKilled, "守关大将已被击败，请前往其他关卡挑战"),
    REG(GuildInstance_NoReward, "没有该战利品"),
    REG(GuildInstance_RewardOverTime, "已经超过战利品领取时间"),
    REG(GuildInstance_RewardHasGet, "战利品已经领取"),
};

/// The holy beasts' first codes, which are registered twice: before the festivals and again after them.
constexpr Registration kBeastRegistrations[] = {
    REG(TheBeast_SystemIsNotOpen, "秘境尚未开放"),
    REG(TheBeast_PetWasUnlocked, "该圣兽已经解锁"),
    REG(TheBeast_UnknowStatus, "秘境状态异常"),
    REG(TheBeast_ChooseNoOne, "请至少选择一名武将"),
    // Registered under the name that a later registration binds to 24000034.
    {"TheBeast_CardCntError", TheBeast_WrongCardCount, "卡牌数量不对"},
    REG(TheBeast_PosRepeat, "上阵位置重复"),
    REG(TheBeast_UnknowAreaType, "该秘境不存在"),
    REG(TheBeast_UnknowIndex, "该位置不存在"),
    REG(TheBeast_TheIndexWasExplored, "该位置已经探索过"),
    REG(TheBeast_ForbidExplored, "该位置还不能探索"),
    REG(TheBeast_MonsterLocked, "请先击败附近的守卫"),
    REG(TheBeast_BossLocked, "请先击败本层首领"),
    REG(TheBeast_WearOtherPet, "已有其他圣兽出战"),
    REG(TheBeast_UnknowPet, "该圣兽不存在"),
    REG(TheBeast_WearNoPet, "当前没有圣兽出战"),
    REG(TheBeast_SoulNotEnough, "魂魄不足"),
    REG(TheBeast_UnknowEvent, "未知的秘境事件"),
    REG(TheBeast_NotExplored, "该位置尚未探索"),
    REG(TheBeast_Nothing, "这里什么也没有"),
    REG(TheBeast_ThingWasHandled, "该事件已经处理过"),
    REG(TheBeast_KeyNotEnough, "钥匙不足"),
    REG(TheBeast_FreeTimeEnough, "还有免费次数，无需购买"),
    REG(TheBeast_FreeTimeNotEnough, "免费次数已用完"),
    REG(TheBeast_BuyTimeLimit, "购买次数已达上限"),
};

// A table of its own because of its place in the order: it is applied between the two passes of
// the beast registrations. If a festival code has the same number as one of those beast codes, the
// festival message holds only until the second beast pass puts the beast's message back. Entries
// moved from here into the last table would win such a clash instead.
constexpr Registration kFestivalRegistrations[] = {
    // Magpie festival
    REG(actQixiActEnded, "七夕活动已结束"),
    REG(actQixiHadHatchEge, "已有鹊蛋正在孵化"),
    REG(actQixiNotEnoughEge, "鹊蛋数量不足"),
    REG(actQixiNotExistHatchEge, "没有正在孵化的鹊蛋"),
    REG(actQixiHasTimeToReward, "还没到领取的时间"),
    REG(actQixiNotComplete, "目标尚未完成"),
    REG(actQixiHadGetReward, "奖励已领取"),
    REG(actQixiNotEnoughExchangeTimes, "兑换次数已用完"),
    REG(actQixiNotEnoughScore, "积分不足"),
    REG(actQixiNoLeftTime, "剩余次数已用完"),
    // Mid-autumn event
    REG(actMidautumnNotEnoughVP, "次数不足"),
    REG(actMidautumnBossNoOpen, "BOSS还没开启"),
    REG(actMidautumnBossIsDead, "BOSS已被击杀"),
    REG(actMidautumnExchangeFailed, "兑换失败"),
    REG(actMidautumnActivityIsNotOpen, "活动已结束"),
};

// Must be applied after the last beast pass, because both tables register the name
// TheBeast_CardCntError. The beast table ties it to the constant TheBeast_WrongCardCount, and this
// one ties it to the constant of its own name. With this table last, QZGetErrcode gives the
// latter, and its message is "统御力不足". The message "卡牌数量不对" stays stored under
// TheBeast_WrongCardCount, whose own name no entry registers.
constexpr Registration kLaterBeastRegistrations[] = {
    // Holy beasts and secret area
    REG(TheBEast_WasExchanged, "已经交换过了"),
    REG(TheBeast_UnknowExchangeType, "未知的交换方式"),
    REG(TheBeast_HpNotEnough, "生命不足，无法交换"),
    REG(TheBeast_UnknowResetWay, "未知的重置方式"),
    REG(TheBeast_UnknowExchangeId, "该交换不存在"),
    REG(TheBeast_UnknowCard, "该武将不存在"),
    REG(TheBeast_NoFriend, "没有可助战的好友"),
    REG(TheBeast_TheTopFloor, "已到达最深一层"),
    REG(TheBeast_VipAndLevelLimit, "等级不足或未开通VIP"),
    REG(TheBeast_CardCntError, "统御力不足"),
    REG(TheBeast_SameNameCard, "同名武将不能同时上阵"),
    REG(TheBeast_ExpCardNotEnd, "经验加成尚未结束"),
    REG(TheBeast_FullLevel, "圣兽已达最高等级"),
    REG(TheBeast_UnknowThings, "未知的物品"),
};

#undef REG
#undef NAME

/// A message as the registry keeps it: looked up under the context "错误码" when it is registered.
std::string localised(std::string_view message) {
    // The result of the lookup is what gets stored, not the source text. Whatever lookedUp depends
    // on must therefore be ready before the first use of the registry, since that use fixes the
    // wording of all built-in messages. A later change in what the lookup gives does not reach
    // messages already stored; only registering them again does.
    return lookedUp(message, "错误码");
}

// The two maps are joined only by the code's number, and nothing forces them to agree. A name can
// lead to a code without a message, and a message can outlive the last name that led to its code.
// Callers have to expect a miss at either step.
struct Registry {
    // The transparent comparator std::less<> lets find take a string_view as it is. With the
    // default comparator each lookup would first have to build a std::string.
    std::map<std::string, int, std::less<>> codes;
    // Ordered by code, so a walk through errorMessages goes from the lowest number to the highest,
    // whatever the order of registration was.
    std::map<int, std::string> messages;
};

/// Filled by the registrations above when it is first read.
Registry& registry() {
    // A static inside a function is initialised on the first call, once, even when several threads
    // arrive together. This also lets code that runs before main register an error: its call fills
    // in the built-in entries first and adds its own afterwards. The guard covers only this first
    // fill. Callers that register later must not do so while another thread reads the maps.
    static Registry filled = [] {
        // The local variable hides the function of the same name. Nothing called during the fill,
        // the text lookup included, may come back to registry(), because entering the
        // initialisation of a static again from within itself is undefined behaviour.
        Registry registry;
        // In this order; where two give one name or one code, the later one holds.
        const std::span<const Registration> passes[] = {kRegistrations, kBeastRegistrations, kFestivalRegistrations,
                                                        kBeastRegistrations, kLaterBeastRegistrations};
        // Spans let tables of different lengths share one list. The beast table appears in it
        // twice, and its second pass is not redundant: it settles any code that the festivals have
        // in common with it. Swapping the last two passes would leave TheBeast_CardCntError tied
        // to TheBeast_WrongCardCount.
        for (const std::span<const Registration> pass : passes) {
            for (const Registration& entry : pass) {
                // Has to replace, not merely insert: a plain insert would keep the first code
                // given to a name, and the last pass could no longer rebind TheBeast_CardCntError.
                registry.codes.insert_or_assign(std::string(entry.name), entry.code);
                // Without this test, an entry such as BattleStart_Error, which brings no message,
                // would have nothing to store. Skipping it keeps the message that another entry
                // gave the same code.
                if (entry.message)
                    registry.messages.insert_or_assign(entry.code, localised(*entry.message));
            }
        }
        return registry;
    }();
    // Handed out by reference, so that what QZRegErrcode and QZReRegErrcode change is there for
    // each later reader.
    return filled;
}

} // namespace

// Adds an error or replaces one. If the name had another code before, only the name moves:
// rebinding a name from 5 to 7 leaves the message of 5 in place, along with any other names that
// lead to 5. If the code had a message before, the new one replaces it for all names that share
// the code.
void QZRegErrcode(std::string_view name, int code, std::string_view message) {
    // Fetching the registry first makes sure that the built-in entries are already in, so this
    // registration comes after them and wins.
    Registry& filled = registry();
    filled.codes.insert_or_assign(std::string(name), code);
    // Takes the same lookup as the built-in messages, so the caller passes the source text and not
    // one that is already translated.
    filled.messages.insert_or_assign(code, localised(message));
}

// Ties a name to a code and leaves the messages alone. The code should have its message from
// elsewhere; otherwise QZGetErrstr logs a warning for it and returns an empty string. The name may
// be new, in which case it is simply added, or known, in which case it drops its former code.
void QZReRegErrcode(std::string_view name, int code) {
    registry().codes.insert_or_assign(std::string(name), code);
}

// The optional keeps an unknown name apart from every possible code, 0 included. The match is
// exact and heeds case, so "TheBEast_WasExchanged" is found only with its capital E. A miss is not
// logged here; the caller decides what it means.
std::optional<int> QZGetErrcode(std::string_view name) {
    const Registry& filled = registry();
    const auto found = filled.codes.find(name);
    if (found == filled.codes.end())
        return std::nullopt;
    return found->second;
}

// This is the live map and not a copy, so messages registered later show up in it. A reference to
// it may be kept, and adding entries to a std::map leaves iterators to the others valid.
const std::map<int, std::string>& errorMessages() {
    return registry().messages;
}

// Returns a copy of the stored text with any placeholders still in it. The message of
// Bag_VPMaxOverUse, for one, holds %s and %d, in that order, and the caller has to fill them in
// before showing it.
std::string QZGetErrstr(int code) {
    const std::map<int, std::string>& messages = registry().messages;
    const auto found = messages.find(code);
    // Reached by a code that was never registered and also by one that was only given a name. The
    // caller gets an empty string in both cases and must be ready to show something else.
    if (found == messages.end()) {
        logWarning("Unregistered Errcode");
        return "";
    }
    return found->second;
}
