/*
 * Passes the bridge's calls on payment, channel login, sharing and analytics to the four kits.
 * What the game tells it beforehand (products, customer, handlers) is held in one shared state and
 * handed over when a kit needs it. Results come back through callbacks, which look up the game's
 * handler only at the moment they run, so a handler set while a box is open still counts.
 */
#include "host/bridge/kits.h"

#include "base/game_state.h"
#include "host/bridge/buttons.h"
#include "host/bridge/nodes.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "host/platform/context.h"
#include "host/platform/kit_interfaces.h"

#include <algorithm>
#include <utility>

namespace {

// Lives in a GameState, so a restart of the game begins with new kits, no products and no
// handlers.
struct KitState {
    host::platform::Kits kits = host::platform::makeLocalKits();
    host::platform::Customer customer;
    std::vector<RechargeProduct> products;
    std::function<std::string()> payUrlProvider;
    ChannelLoginHandlers loginHandlers;
    ShareHandlers shareHandlers;
    // Whether the setUp handler has had its one run.
    bool shareSetUp = false;
};

GameState<KitState> state;

// Null when no product has the id. The pointer leads into the vector, so it holds only until a
// product is added.
RechargeProduct* findProduct(const std::string& id) {
    const auto found = std::ranges::find(state->products, id, &RechargeProduct::id);
    return found == state->products.end() ? nullptr : &*found;
}

void record(std::string_view event, std::string_view details = {}) {
    state->kits.analytics->record(event, details);
}

// Server "3" named "East" and character 42 named "Ann" give "server=3 (East) character=42 (Ann)".
std::string describeCharacter(const std::string& serverId, const std::string& serverName, int64_t charId,
                              const std::string& charName) {
    return fmt::format("server={} ({}) character={} ({})", serverId, serverName, charId, charName);
}

} // namespace

void setPayUrlProvider(std::function<std::string()> provider) {
    state->payUrlProvider = std::move(provider);
}

void CQZMarketInitMarket() {
    state->kits.store->prepare();
}

void CQZAddRechargeData(const RechargeProduct& product) {
    // A known id is overwritten in its place, so ids stay unique and the list keeps its order when
    // the game sends its products again.
    if (RechargeProduct* held = findProduct(product.id))
        *held = product;
    else
        state->products.push_back(product);
}

void CQZGetRechargeData(const std::function<void(const RechargeProduct&)>& report) {
    // Walks a copy, as report may add products, and a growing vector would invalidate the loop's
    // iterators.
    for (const RechargeProduct& product : std::vector(state->products))
        report(product);
}

std::string CQZMarketRechargeType() {
    return state->kits.store->currency();
}

void CQZMarketRecharge(int productId) {
    // Ids are held as texts: 7 finds the product "7", but not one whose id is "007".
    const RechargeProduct* product = findProduct(std::to_string(productId));
    if (!product) {
        logWarning("the store holds no product {}", productId);
        return;
    }
    // The kit appends its page name directly to this address, hence the slash on the fallback. A
    // provider's address is passed on as it is and has to end suitably itself.
    const std::string payUrl = state->payUrlProvider ? state->payUrlProvider() : paymentServerAddress() + '/';
    state->kits.store->purchase(*product, state->customer, payUrl);
}

void CQZMarketSetUserInfo(const std::string& account, const std::string& displayName) {
    state->customer.account = account;
    state->customer.displayName = displayName;
}

// Completes the customer along with CQZMarketSetUserInfo. Until this is called, charId is -1 and
// the server name is empty, and a purchase would carry just that.
void CQZsetCharIDandServerName(int64_t charId, const std::string& serverName) {
    state->customer.charId = charId;
    state->customer.serverName = serverName;
}

void setChannelLoginHandlers(ChannelLoginHandlers handlers) {
    state->loginHandlers = std::move(handlers);
}

void CQZOpenLoginInterface() {
    state->kits.login->signIn([](const std::string& name, const std::string& passwordDigest) {
        // The handler is copied before the call, so it may set new handlers without destroying the
        // function that is running.
        if (const auto onSignIn = state->loginHandlers.onSignIn)
            onSignIn(name, passwordDigest, CQZGetMarketCid());
    });
}

void CQZLoginViewIsFinish() {
    state->kits.login->loginScreenReady();
}

std::string CQZGetUserName() {
    return state->kits.login->userName();
}

bool CQZGetIfSDKSwitch() {
    return state->kits.login->isChangingUser();
}

void CQZMarketLogout() {
    state->kits.login->signOut();
    // With a scene flag above 0 the whole account switch runs. Otherwise the game is only told of
    // the logout, and not before the next poll(), so the handler never runs inside this call. A
    // reset of the game before then drops it.
    if (CQZGetSceneTypeFlag() > 0)
        switchAccount();
    else if (state->loginHandlers.onLoggedOut)
        host::platform::callNextFrame(state->loginHandlers.onLoggedOut);
}

NodeId CQZCreateSwitchBtn(NodeId parent, Point at, const std::string& background) {
    const NodeId button = CQZButtonNew(background, 1, switchAccount);
    CQZSetSpritePosition(button, at);
    CQZAddSpriteToSprite(parent, button);
    return button;
}

void CQZOpenMarketInterface() {
    state->kits.login->openUserCentre(state->customer);
}

void CQZOpenopenFeedback() {
    state->kits.login->openFeedback();
}

void CQZShareSetChatID(int64_t charId) {
    state->kits.share->setCharacter(charId);
}

void setShareHandlers(ShareHandlers handlers) {
    state->shareHandlers = std::move(handlers);
}

void CQZShareAchieve(const SharePost& post) {
    // The order of the two conditions matters: without a setUp handler the flag stays false, so a
    // handler set later still gets its run. The flag is raised before setUp() is called, so a
    // share made from within it does not start it again.
    if (const Callback setUp = state->shareHandlers.setUp; setUp && !std::exchange(state->shareSetUp, true))
        setUp();
    state->kits.share->share(post, [] {
        if (const Callback onPosted = state->shareHandlers.onPosted)
            onPosted();
    });
}

void CQZShareInitWeibo(const std::string& appKey) {
    state->kits.share->registerApp(host::platform::ShareService::Microblog, appKey,
                                   host::platform::settings().microblogSecret);
}

void CQZShareInitWeixin(const std::string& appId) {
    // This service is registered without a secret, which the kit sees as "".
    state->kits.share->registerApp(host::platform::ShareService::Messenger, appId, {});
}

void CQZShareInitFacebook(const std::string& appId) {
    state->kits.share->registerApp(host::platform::ShareService::SocialNetwork, appId,
                                   host::platform::settings().socialNetworkSecret);
}

void CQZShareRemoveOneRecord(int shareType, int shareValue) {
    state->kits.share->dropRecord(shareType, shareValue);
}

std::string CQZreturnDownloadAddress() {
    return host::platform::settings().updatePage;
}

void CQZGameAnalyticsSetAccount() {
    record("signed in");
}

void CQZGameAnalyticsSetAccountName(const std::string& name) {
    // A device account may be named after the device identity, which is a credential.
    record("account named", name.empty() ? "no" : "yes");
}

void CQZGameAnalyticsOnChargeRequest(double money) {
    record("charge requested", fmt::format("money={}", money));
}

void CQZGameAnalyticsOnChargeSuccess(const std::string& orderNo) {
    record("charge completed", orderNo);
}

void CQZSendServerSelected(const std::string& serverName) {
    record("server selected", serverName);
}

void CQZSendEnterGame(const std::string& serverId, const std::string& serverName, int64_t charId,
                      const std::string& charName) {
    record("game entered", describeCharacter(serverId, serverName, charId, charName));
}

void CQZSendCharCreate(const std::string& serverId, const std::string& serverName, int64_t charId,
                       const std::string& charName) {
    record("character created", describeCharacter(serverId, serverName, charId, charName));
}

void CQZSendCharInfo(const CharReport& report) {
    // In these reports servername goes where the other events put the server's id, and serverDesc
    // where they put its name.
    record("character",
           fmt::format("{} level={} vip={} diamond={} guild={}",
                       describeCharacter(report.servername, report.serverDesc, report.charId, report.charName),
                       report.lv, report.charisvip, report.diamond, report.guildId));
}
