#include "bench/screen_routes.h"

#include <stdexcept>

#include "core/features.h"
#include "core/scenes.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

using namespace QZgameFunctionType;

constexpr int slideInMs = 320;

double make(TestGame& game, const Move& move) {
    const auto* name = std::get_if<std::string>(&move);
    const Stopwatch stopwatch = name ? timedTap(game, *name) : Stopwatch(game);
    if (!name)
        QZgameOpenOneFunction(std::get<int>(move), {.isMove = false});
    game.step(slideInMs);
    return stopwatch.client();
}

} // namespace

std::span<const ScreenRoute> screenRoutes() {
    static const std::string chapter = "第九章 赤壁鏖兵";
    static const std::string head = "res/icon/head/sima_yi.png";
    static const ScreenRoute routes[] = {
        {"hub", {"点将台", "主城"}},
        {"hub's fold-out box", {"更多"}, {"收起"}},
        {"card bag", {"点将台"}},
        {"card details", {"点将台", "res/icon/head/lv_bu.png"}, {"关闭"}},
        {"card sale", {"点将台", "出售"}, {"武将"}},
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
    };
    return routes;
}

double follow(TestGame& game, const ScreenRoute& route) {
    if (QZGameGetNowSceneType() != QZSceneType::menuScene)
        make(game, openMenu);
    double time = 0;
    for (const Move& move : route.moves) {
        const std::string before = describeScreen();
        time = make(game, move);
        if (describeScreen() == before)
            throw std::runtime_error("a move towards " + route.name + " shows nothing new");
    }
    game.screen().drawScene();
    for (const Move& move : route.closingMoves)
        make(game, move);
    return time;
}
