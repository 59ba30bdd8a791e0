#include <stdexcept>

#include <fmt/core.h>

#include "bench/figures.h"
#include "core/scenes.h"
#include "support/journey.h"
#include "support/test_game.h"

Figures measureStart() {
    constexpr int runs = 7;
    std::vector<double> built;
    std::vector<double> drawn;
    for (int run = 0; run < runs; ++run) {
        TestGame game;
        const server::LoginData player = game.server().createPlayer(server::StartingSave::Hoarder);
        playJourney(game, fmt::format("player new\n"
                                      "tap \"请输入帐号\"\ntype \"{}\"\ntap \"请输入密码\"\ntype \"{}\"\n"
                                      "tap \"登录\"\ntap \"确认\"",
                                      player.accountName, player.password));
        const Stopwatch stopwatch = timedTap(game, "开始游戏");
        if (!game.runUntil([] { return QZGameGetNowSceneType() == QZSceneType::menuScene; }))
            throw std::runtime_error("Start did not lead to the hub");
        built.push_back(stopwatch.withServer());
        game.screen().drawScene();
        drawn.push_back(stopwatch.withServer());
    }
    return {{"Start tapped to the hub built, 300 cards, server included", median(built), "ms", 100},
            {"... and drawn, with cold caches", median(drawn), "ms"}};
}
