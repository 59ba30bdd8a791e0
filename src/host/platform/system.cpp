#include "host/bridge/system.h"

#include "base/game_state.h"
#include "host/bridge/storage.h"
#include "host/platform/context.h"
#include "host/platform/http_request.h"

using host::platform::context;
using host::platform::deviceIdentityKey;

namespace {

GameState<Callback> backKeyHandler;
GameState<std::vector<std::string>> listenerNames;

std::string baseAddress(const std::string& chosen) {
    std::string address = chosen.empty() ? context().settings.accountServer : chosen;
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

std::string makeDeviceIdentity() {
    if (const auto seed = context().environment.randomSeed)
        return fmt::format("{:032x}", *seed);
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

std::string CQZNSLocalizedString(std::string_view text, std::string_view /*context*/) {
    return std::string(text);
}

std::string CQZGetGameVersion() {
    return FIVE_BANNERS_VERSION;
}

std::string CQZGetGameName() {
    return "五旌";
}

int CQZGetMarketCid() {
    return context().settings.channelId;
}

bool CQZJudgePlatform() {
    return context().environment.system == host::platform::OperatingSystem::Ios;
}

std::string CQZgetDeviceIdentification() {
    // A guest's account is reached by this alone, so it is kept twice, in the storage and in the owner-only credentials
    // file (never the keyring, which may fail to answer once, and which would outlast the data folder): when either
    // file is damaged and set aside, the other still holds it.
    auto& platform = context();
    std::string identity = platform.storage.find(deviceIdentityKey).value_or("");
    if (identity.empty())
        identity = platform.secrets.getFromFile(deviceIdentityKey);
    if (identity.empty())
        identity = makeDeviceIdentity();
    platform.storage.set(deviceIdentityKey, identity);
    if (platform.secrets.getFromFile(deviceIdentityKey) != identity)
        platform.secrets.setInFile(deviceIdentityKey, identity);
    return identity;
}

std::string accountServerAddress() {
    return baseAddress(context().settings.accountServer);
}

std::string noticeServerAddress() {
    return baseAddress(context().settings.noticeServer);
}

std::string paymentServerAddress() {
    return baseAddress(context().settings.paymentServer);
}

void CQZGameOpenLinks(const std::string& url) {
    if (!host::isWebAddress(url))
        logWarning("refused to open a link that is not http(s)");
    else if (const auto& openLink = context().environment.openLink)
        openLink(url);
}

void CQZOpenLinks() {
    const std::string& page = context().settings.updatePage;
    CQZGameOpenLinks(page.empty() ? noticeServerAddress() + '/' : page);
}

void CQZExitGame() {
    context().exitRequested = true;
}

void CQZAndroidExitGameHandle() {
    CQZExitGame();
}

void CQZReConnectHandle() {
    context().reconnecting = !CQZGetReconnectData().ip.empty();
    context().restartRequested = true;
}

void switchAccount() {
    context().reconnecting = false;
    context().switchingAccount = true;
    context().restartRequested = true;
}

void setBackKeyHandler(Callback handler) {
    *backKeyHandler = std::move(handler);
}

void host::platform::pressBackKey() {
    if (const Callback handler = *backKeyHandler)
        handler();
}

void addProtListener(std::string name) {
    listenerNames->push_back(std::move(name));
}

void CQZGetAllProtListener(const std::function<void(const std::string& name)>& visit) {
    for (const std::string& name : std::vector(*listenerNames))
        visit(name);
}
