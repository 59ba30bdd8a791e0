#include "host/bridge/system.h"

#include "base/game_state.h"
#include "host/bridge/storage.h"
#include "host/platform/context.h"
#include "host/platform/http_request.h"

#include <algorithm>

using host::platform::context;
using host::platform::deviceIdentityKey;

namespace {

GameState<Callback> backKeyHandler;
GameState<std::vector<std::string>> listenerNames;

std::string withoutClosingSlash(std::string address) {
    while (address.ends_with('/'))
        address.pop_back();
    return address;
}

/// The address with the port added where its host names none.
std::string withPort(std::string address, int port) {
    const size_t hostBegins = address.find("://");
    if (hostBegins == std::string::npos)
        return address;
    const size_t hostEnds = std::min(address.find_first_of("/?#", hostBegins + 3), address.size());
    const std::string_view host = std::string_view(address).substr(hostBegins + 3, hostEnds - hostBegins - 3);
    // An IPv6 host stands in brackets, with colons of its own.
    const size_t bracket = host.rfind(']');
    if (host.substr(bracket == std::string_view::npos ? 0 : bracket).find(':') == std::string_view::npos)
        address.insert(hostEnds, ':' + std::to_string(port));
    return address;
}

/// A server's base address; where none is chosen, the account server's.
std::string baseAddress(const std::string& chosen) {
    return chosen.empty() ? accountServerAddress() : withoutClosingSlash(chosen);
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
    const host::Settings& settings = context().settings;
    if (settings.accountServer.empty())
        return {};
    return withPort(withoutClosingSlash(settings.accountServer), settings.accountPort);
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
