#include "kept_game.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "cards/cards.h"
#include "core/feature_ids.h"
#include "core/features.h"
#include "core/scenes.h"
#include "host/bridge/clock.h"
#include "host/bridge/layers.h"
#include "host/platform/context.h"
#include "host/scene/driver.h"
#include "support/test_game.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array allLayers = {Layer::Bg,    Layer::Scene,  Layer::Char,    Layer::Effect, Layer::UI, Layer::Menu,
                                  Layer::Popup, Layer::MsgBox, Layer::MsgText, Layer::BarBox, Layer::Bar};

std::map<fs::path, std::string> filesOf(const std::string& folder) {
    std::map<fs::path, std::string> files;
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(folder, absent)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path()] = bytes.str();
    }
    return files;
}

} // namespace

struct KeptHost {
    std::mt19937_64 random;
    host::KeyValueFile storage;
    host::ProtectedStore secrets;
    std::optional<int64_t> serverEpoch;
    bool touchEnabled;
};

std::shared_ptr<const KeptHost> keepHost() {
    const host::platform::Context& context = host::platform::context();
    return std::make_shared<const KeptHost>(
        KeptHost{context.random, context.storage, context.secrets, context.serverEpoch, CQZGetLayerTouchEnabled()});
}

void putBackHost(const KeptHost& kept) {
    host::platform::Context& context = host::platform::context();
    context.random = kept.random;
    context.storage = kept.storage;
    context.secrets = kept.secrets;
    context.serverEpoch = kept.serverEpoch;
    context.reconnecting = context.switchingAccount = context.restartRequested = context.exitRequested = false;
    CQZSetLayerTouchEnabled(kept.touchEnabled);
}

void emptyEveryLayer() {
    host::scene::touchCancelled();
    for (const Layer layer : allLayers)
        CQZResetLayer(layer);
}

void buildHubOnBareScene(TestGame& game) {
    QZGameSetNowSceneType();
    cardSlots->QZsetCreateMenuFlag(true);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
    game.settle();
}

KeptGame::KeptGame(TestGame& game) : game_(game), folder_(host::platform::settings().dataFolder) {
    game_.settle();
    emptyEveryLayer();
    buildHubOnBareScene(game_);
    keep();
    // The first input starts from the same hub as every later one: built anew on the kept states.
    if (!restore())
        throw std::logic_error("the game cannot be put back in place");
}

KeptGame::~KeptGame() = default;

void KeptGame::keep() {
    game_.server().keepState();
    states_ = takeGameStateSnapshot();
    host_ = keepHost();
    elapsed_ = game_.elapsed();
    files_ = filesOf(folder_);
}

bool KeptGame::restore() {
    game_.settle();
    // The input's screens go while its states still stand, which their destructors may touch.
    emptyEveryLayer();
    if (!restoreGameState(states_))
        return false;
    putBackHost(*host_);
    game_.rewindTo(elapsed_);
    // The hub's movies count their frames from the scene's clock.
    host::scene::advanceTo(CQZUtilGetSysTick());
    if (!game_.server().restoreState())
        return false;
    if (filesOf(folder_) != files_) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
        fs::create_directories(folder_, ignored);
        fs::permissions(folder_, fs::perms::owner_all, ignored);
        for (const auto& [path, bytes] : files_) {
            fs::create_directories(path.parent_path(), ignored);
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }
    // Built on the same states, clock, randomness and saves, the hub comes out the same each time, and so it is not
    // kept again: a copy of every state costs more than the building.
    emptyEveryLayer();
    buildHubOnBareScene(game_);
    return true;
}
