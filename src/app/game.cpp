#include "app/game.h"

#include "app/wiring.h"
#include "base/game_state.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "core/not_built_yet.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/bridge/sound.h"
#include "host/bridge/storage.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"

namespace {

void openLoginScreen() {
    CQZDrawInitBg();
    CQZplayBgSound("audio/music/login.mp3");
    QZgameOpenOneFunction(QZgameFunctionType::openLogin);
}

void resumeSavedLogin() {
    restoreLoginData();
    CQZDrawInitBg();
    CQZStartRequestRunning();
    connectToGateway();
}

void loop() {
    const UnpromptedWork unprompted;
    const int64_t tick = CQZUtilGetSysTick();
    for (const FrameStep step : frameSteps())
        step(tick);
}

} // namespace

Game::Game(host::Media& media) : media_(media) {
    start();
}

Game::~Game() {
    stop();
}

void Game::frame() {
    host::platform::poll();
    host::scene::advanceTo(CQZUtilGetSysTick());
    loop();
    if (host::platform::takeRestartRequest()) {
        stop();
        start();
    }
}

void Game::start() {
    host::scene::open(media_);
    host::scene::advanceTo(CQZUtilGetSysTick());
    const UnpromptedWork unprompted;
    wireHooks();
    wireToolkitHooks();
    runSteps(includeOrder());
    checkAnimationCallbacks();
    if (CQZGetIfReconnect())
        resumeSavedLogin();
    else
        openLoginScreen();
    loop();
}

void Game::stop() {
    host::scene::close();
    resetGameState();
}
