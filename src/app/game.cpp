#include "app/game.h"

#include "base/game_state.h"
#include "base/localise.h"
#include "base/log.h"
#include "core/channel.h"
#include "core/handshake.h"
#include "core/login_state.h"
#include "core/net_client.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "host/bridge/clock.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "host/bridge/sound.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "ui/animation.h"
#include "ui/exit_dialog.h"
#include "ui/toolkit.h"

namespace {

constexpr const char* loginMusic = "audio/music/login.mp3";

/// The host's own start screen, which the game's first screens cover: the start background, and the login music
/// unless a reconnect resumes.
void showStartScreen() {
    CQZDrawInitBg();
    if (!CQZGetIfReconnect())
        CQZplayBgSound(loginMusic);
}

/// A host that tears its start screen down for a change of account has the game draw it again.
void openLoginScreen() {
    if (CQZGetIfSwitch()) {
        CQZDrawInitBg();
        CQZplayBgSound(loginMusic);
    }
    QZgameOpenOneFunction(QZgameFunctionType::openLogin);
}

void resumeSavedLogin() {
    restoreLoginData();
    CQZStartRequestRunning();
    connectToGateway();
}

/// The start-up work of the layers below the features.
void loadCore() {
    setTextLookup([](std::string_view text, std::string_view context) { return CQZNSLocalizedString(text, context); });
    initToolkit();
    initUnlockGate();
    initPlayer();
    initExitDialog();
    initHandshake();
    setPayUrlProvider(QZgetPayUrlByCid);
}

/// Reports each name that an animation step calls and no feature has bound.
void checkAnimationCallbacks() {
    for (const std::string& name : unboundAnimationCallbacks())
        logError("Nothing is bound to the animation callback {}", name);
}

void loop() {
    runFrameSteps(CQZUtilGetSysTick());
}

} // namespace

Game::Game(host::Media& media) : media_(media) {
    setGameFeatures(allFeatures());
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
    showStartScreen();
    loadCore();
    loadFeatures();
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
