/*
 * Holds the ways from the hub to the screens and plays them on a game. follow() first returns to
 * the menu scene if another one shows, then has make() play each move and compares the screen's
 * description before and after it, so that a route that has gone dead throws instead of giving a
 * fine short time. The game must have gone through prepareForRoutes() before, since some routes
 * need a guild and room in the bags.
 */
#include "bench/screen_routes.h"

#include <stdexcept>

#include "core/feature.h"
#include "core/features.h"
#include "core/scenes.h"
#include "server/frame/context.h"
#include "server/model/player.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using namespace QZgameFunctionType;

// Game time that make() lets pass after a move, so that the frames in which the new screen slides
// in are part of the measured time.
constexpr int slideInMs = 320;
constexpr int spareSlots = 20;
// Lines of the journey language, played by prepareForRoutes(): they give the player guild 2 and
// post 2, which the guild routes build on.
constexpr const char* guildLeader = "server guild 2\nserver post 2";

// Plays the move by the kind that the variant holds. A tap brings the stopwatch that timedTap()
// started as the finger came down; for the other kinds one is started here, before anything opens.
// A door that opens makes its condition false, so the chain goes on to the Line test, which a Door
// does not match; only a name that openSideDoor() does not know throws.
Stopwatch startMove(TestGame& game, const Move& move) {
    if (const auto* name = std::get_if<std::string>(&move))
        return timedTap(game, *name);
    const Stopwatch stopwatch(game);
    if (const auto* id = std::get_if<int>(&move))
        QZgameOpenOneFunction(*id, {.isMove = false});
    else if (const auto* door = std::get_if<Door>(&move); door && !openSideDoor(door->name, door->number))
        throw std::runtime_error("no side door is called " + door->name);
    else if (const auto* line = std::get_if<Line>(&move))
        playJourney(game, line->text, "bench");
    return stopwatch;
}

// Reads the stopwatch only after the frames have run, so the time covers the move and its 320 ms
// of game time, without the server's share.
double make(TestGame& game, const Move& move) {
    const Stopwatch stopwatch = startMove(game, move);
    game.step(slideInMs);
    return stopwatch.client();
}

} // namespace

// The table is built on the first call and lives until the program ends, so the span, and a
// reference to one of its routes, stay valid for every caller. In each row the first list holds
// the moves and the second, if there is one, the closing moves. A quoted text is a name to tap; a
// constant such as openLeader is the id of a feature.
std::span<const ScreenRoute> screenRoutes() {
    static const std::string chapter = "第九章 赤壁鏖兵";
    static const std::string head = "res/icon/head/sima_yi.png";
    // This and the other reveal lines scroll a list until the named row is in sight, so that the
    // next move of the route can tap it.
    static const Line toDailyRecharge{"reveal \"每日充值\""};
    static const Line toRechargeRanking{"reveal \"充值排行\""};
    static const Line toPrizeWheel{"reveal \"首充转盘\""};
    static const Line toTreasureBox{"reveal \"百宝箱\""};
    static const Line toQuiz{"reveal \"足球竞猜\""};
    static const Line toBeastRegions{"reveal \"圣兽探索\""};
    static const Line toMilestones{"reveal \"战力比拼\""};
    static const Line toLadderLog{"reveal \"战报\""};
    // Taps a place instead of a name. As the last move of its route it must change the screen,
    // unlike a Line on the way.
    static const Line firstMatch{"tap 319 358"};
    // The hub's own route goes to the card bag and comes back, because follow() times only the
    // last move and that move has to build the hub.
    static const ScreenRoute routes[] = {
        {"hub", {"newRes/building/cards.png", "主城"}},
        {"hub's fold-out box", {"更多"}, {"收起"}},
        {"card bag", {"newRes/building/cards.png"}},
        {"card details", {"newRes/building/cards.png", "res/icon/head/lv_bu.png"}, {"关闭"}},
        {"card sale", {"newRes/building/cards.png", "出售"}, {"武将"}},
        {"team members", {head}},
        {"team leader", {openLeader}},
        {"team presets", {"援军"}},
        {"formation", {openFormation}},
        {"level-up", {"升级"}},
        {"level-up: cards", {"升级", "点击选择"}},
        {"level-up: materials", {"升级", "点击选择", "诸葛亮", "添加材料"}},
        {"star-up", {"升星"}},
        {"star-up: cards", {"升星", "点击选择"}},
        {"campaign: chapters", {"征战"}},
        {"campaign: stages", {"征战", chapter}},
        {"campaign: assistants", {"征战", chapter, "华容道", "简单"}},
        {"fragments", {openFrag}},
        {"equipment", {openEquip}},
        {"equipment: heroes", {openEquip, "点击选择武将"}},
        {"equipment: strengthening", {openEquip, "强化"}},
        {"equipment: rank-up", {openEquip, "升阶"}},
        {"furnace", {openFurnace}},
        {"furnace: cards", {openFurnace, "添加武将"}},
        {"mystery shop", {openFurnace, "神秘商店"}},
        {"furnace: rebirth", {Door{"FurnaceRebirthFunc::enter"}}},
        {"equipment bag", {Door{"QZEquipBagUICreate"}}},
        {"tower", {openPve}},
        {"tower: floors", {openPve, "城池列表"}},
        {"studies", {openSkill}},
        {"skill upgrade", {openSkill, "技能升级"}},
        {"tasks", {"更多", "任务"}},
        {"help pages", {openStrategy}},
        {"settings", {openSystemSetting}},
        {"VIP rewards", {openVipReward}},
        {"VIP", {openVip}},
        {"daily list", {openDaily}},

        {"shop", {"商城"}},
        {"shop: card pack", {"商城", "魏国卡包"}},
        {"shop: friendship draw", {"商城", "友情抽卡"}},
        {"shop: resource packs", {"商城", "资源礼包"}},
        {"recharge", {"充值"}},
        {"recharge: showcase", {"充值", "热门活动"}},
        {"recharge rewards", {"充值", "充值奖励"}},
        {"recharge gifts", {Door{"shop_rechargeGiftFunc::enter"}}},
        {"activities", {"活动"}},
        {"activities: seven-day login", {"活动", "七日登录"}},
        {"activities: week card welfare", {"活动", "周卡福利"}},
        {"activities: points shop", {"活动", "积分商城"}},
        {"activities: daily recharge", {"活动", toDailyRecharge, "每日充值"}},
        {"activities: recharge ranking", {"活动", toRechargeRanking, "充值排行"}},
        {"activities: recharge ranking list", {"活动", toRechargeRanking, "充值排行", "查看排名"}},
        {"activities: own recharge ranking", {"活动", toRechargeRanking, "充值排行", "查看排名", "我的排名"}},
        {"activities: prize wheel", {"活动", toPrizeWheel, "首充转盘"}, {"关闭"}},
        {"activities: power milestones", {"活动", toMilestones, "战力比拼"}},
        {"activities: chip collection", {"活动", "碎片收集"}},
        {"activities: a chip set", {"活动", "碎片收集", "传国玉玺"}},
        {"campaign: activity battles", {"征战", "活动"}},
        {"campaign: silver vault", {"征战", "活动", "银库夺宝"}},
        {"campaign: beast regions", {"征战", "活动", toBeastRegions, "圣兽探索"}},
        {"campaign: a beast region", {"征战", "活动", toBeastRegions, "圣兽探索", "东海龙渊"}},
        {"daily activities", {"每日活动"}},
        {"daily activities: stamina buns", {"每日活动", "吃包子"}},
        {"friends", {"更多", "好友"}},
        {"friends: requests", {"更多", "好友", "加为好友"}},
        {"friends: invitation", {"更多", "好友", "邀请"}},
        {"mail", {"更多", "邮件"}},
        {"achievements", {"更多", "成就"}},
        {"customer service", {"更多", "设置", "联系客服"}},
        {"chat", {Door{"QZChatEnter", 1}}},
        {"guild", {openGuild}},
        {"guild: donation", {openGuild, "捐献"}},
        {"guild: members", {openGuild, "军务"}},
        {"guild: chat", {openGuild, "聊天"}},
        {"guild: shop", {openGuild, "商会"}},
        {"guild: auction", {openGuild, "商会", "拍卖行"}},
        {"guild: exchange", {Door{"QZRequestOrganExchange"}}},
        {"guild: worship", {openOrganPray}},
        {"guild: management", {Door{"GuildManageFunc::create"}}},
        {"guild: mail", {Door{"GuildEmailFunc::enter"}}},
        {"guild: founding", {Door{"GuildCreateSceneFunc::create"}}},
        {"guild raid", {openYW}},
        {"guild raid: map", {openYW, "黄巾之乱"}},
        {"arena", {"竞技场"}},
        {"arena: shop", {"竞技场", "兵符兑换"}},
        {"old arena", {Door{"arena_func::QZEnterArena"}}},
        {"hero ladder", {openHero}},
        {"hero ladder: ranking", {openHero, "排名"}},
        {"hero ladder: rewards", {openHero, "奖励"}},
        {"hero ladder: log", {openHero, toLadderLog, "战报"}},
        {"holy beasts", {openBeast}},
        {"holy beasts: growth", {openBeast, "青龙"}},
        {"holy beasts: details", {openBeast, "青龙", "res/card/azure_dragon.png"}},
        {"secret area", {openBeast, "秘境"}},
        {"invasion", {openBoss}},
        {"invasion: ranking", {openBoss, "排行"}},
        {"invasion: soul exchange", {openBoss, "武魂兑换"}},
        {"invasion: bosses", {openBoss, "乱党列表"}},
        {"gift boxes", {openPresent}},
        {"gift boxes: giving", {openPresent, "赠送礼盒"}},
        {"gift boxes: received", {openPresent, "收到礼盒"}},
        {"treasure box", {"活动", toTreasureBox, "百宝箱"}},
        {"mid-autumn", {Door{"QZMDayMainUICreate"}}},
        {"mid-autumn: exchange", {Door{"QZMDayMainUICreate"}, "兑换"}},
        {"mid-autumn: rewards", {Door{"QZMDayMainUICreate"}, "奖励"}},
        {"football quiz", {"活动", toQuiz, "足球竞猜"}},
        {"football quiz: a match", {"活动", toQuiz, "足球竞猜", firstMatch}},
        {"football quiz: records", {"活动", toQuiz, "足球竞猜", "记录"}},
        {"football quiz: ranking", {"活动", toQuiz, "足球竞猜", "记录", "排行"}},
    };
    return routes;
}

void prepareForRoutes(TestGame& game) {
    // Full bags would bar the way to battles and to the equipment.
    game.server().editPlayer(game.player().charId, [](server::Context& context) {
        server::Player& player = context.player;
        player.profile().boughtBagSlots += spareSlots;
        // The first item is looked up afresh in each pass, since the one before it has just been
        // removed. If the bag has room already, nothing is taken out.
        while (player.isEquipBagFull())
            player.removeEquip(player.equips().begin()->first);
    });
    // Comes after the edit of the save and runs on the game itself, so the guild and post are
    // given by the same server that the routes then talk to.
    playJourney(game, guildLeader, "bench");
}

// Gives the time of the last move alone: each pass of the loop overwrites the one before, and
// neither the return to the hub nor the closing moves count. For a route of three moves the first
// two are played and checked, and the third gives the figure.
double follow(TestGame& game, const ScreenRoute& route) {
    // Goes by the scene's type alone. When the menu scene shows already this move is left out, and
    // whatever lies open in that scene stays open.
    if (QZGameGetNowSceneType() != QZSceneType::menuScene)
        make(game, openMenu);
    double time = 0;
    for (const Move& move : route.moves) {
        // Both descriptions are taken outside make(), so what they cost does not enter the
        // measured time.
        const std::string before = describeScreen();
        time = make(game, move);
        // A scroll to a row that is in sight already moves nothing.
        const bool mayChangeNothing = std::holds_alternative<Line>(move) && &move != &route.moves.back();
        // The loop takes the moves by reference, so the address tells the last one apart. That one
        // has to show something new even when it is a Line.
        if (!mayChangeNothing && describeScreen() == before)
            throw std::runtime_error("a move towards " + route.name + " shows nothing new");
    }
    // Drawn before the closing moves, while the screen still shows, and after the time was taken,
    // so the drawing is not part of it.
    game.screen().drawScene();
    for (const Move& move : route.closingMoves)
        make(game, move);
    return time;
}
