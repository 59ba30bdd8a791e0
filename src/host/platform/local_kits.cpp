/*
 * Stands in for a store channel with message boxes, the debug log and requests to the account and
 * payment servers. Purchase and sign-in follow one path: build the address, ask the player, and
 * send the request only on a confirmation. A share ends at the confirmation, and analytics ends at
 * the log.
 */
#include "base/log.h"
#include "host/bridge/http.h"
#include "host/bridge/system.h"
#include "host/platform/account_requests.h"
#include "host/platform/dialogs.h"
#include "host/platform/kit_interfaces.h"

#include <array>

namespace host::platform {

namespace {

// Keeps no state: all that a confirmed purchase needs is in its address.
class LocalStore : public StoreKit {
public:
    void prepare() override { logDebug("the local store is ready; it takes no money"); }

    std::string currency() const override { return "元"; }

    void purchase(const RechargeProduct& product, const Customer& customer, const std::string& payUrl) override {
        const int cid = CQZGetMarketCid();
        // The sign covers character, product and cid joined without separators: character 42,
        // product "7" and cid 3 sign the text "4273". It takes the product id as it is, while the
        // query carries it escaped.
        const std::string url =
            fmt::format("{}pay?charid={}&servername={}&productid={}&cid={}&sign={}", payUrl, customer.charId,
                        escapeQueryValue(customer.serverName), escapeQueryValue(product.id), cid,
                        CQZgameEncryption(fmt::format("{}{}{}", customer.charId, product.id, cid)));
        // The box outlives this call, so the address is captured by value.
        askToConfirm(fmt::format("确认支付{}{}？\n（模拟支付，不会扣款）", product.money, currency()),
                     [url] { sendAccountRequest(url, reportFailure); });
    }

private:
    // A reply can arrive and still refuse the payment, so the body must begin with "result=0" as
    // well. Success shows nothing here.
    static void reportFailure(const HttpRequest& request) {
        if (request.state() != HttpRequest::State::Succeeded || !request.body().starts_with("result=0"))
            showNotice("支付失败，请稍后重试");
    }
};

/// Its one user is derived from the device identity.
class LocalChannelLogin : public ChannelLoginKit {
public:
    void loginScreenReady() override { logDebug("the login screen is ready"); }

    void signIn(SignedIn onSignedIn) override {
        constexpr size_t nameDigits = 8;
        // The two prefixes give the name and the password different digests of one identity. The
        // same device thus gets the same user each time, with a name of ten characters: "qd" and
        // eight hex digits.
        const std::string device = CQZgetDeviceIdentification();
        const std::string name = "qd" + CQZMD5Digest("name" + device).substr(0, nameDigits);
        const std::string digest = CQZMD5Digest("password" + device);
        // A real channel vouches for its users. This one registers its user, which does nothing the second time.
        const std::string url = fmt::format("{}/register?account={}&password={}&type=client&cid={}",
                                            accountServerAddress(), name, digest, CQZGetMarketCid());
        // The reply is not looked at, so signing in does not depend on what the registration
        // returned. The name is stored first, so that a handler asking for userName() already gets
        // it.
        const auto finish = [=, this](const HttpRequest&) {
            userName_ = name;
            onSignedIn(name, digest);
        };
        askToConfirm(fmt::format("使用渠道账号 {} 登录？", name), [=] { sendAccountRequest(url, finish); });
    }

    void signOut() override { userName_.clear(); }
    std::string userName() const override { return userName_; }
    bool isChangingUser() const override { return false; }

    void openUserCentre(const Customer& customer) override {
        // Without a channel sign-in, the name that the game gave for the customer is shown.
        showNotice("当前账号：" + (userName_.empty() ? customer.displayName : userName_));
    }

    void openFeedback() override { showNotice("本渠道没有反馈页面"); }

private:
    std::string userName_;
};

/// Posts nothing: the player confirms, and that counts as the post.
class LocalShare : public ShareKit {
public:
    void setCharacter(int64_t charId) override { logDebug("sharing as character {}", charId); }

    void registerApp(ShareService service, const std::string& appId, const std::string&) override {
        // In the order of ShareService, whose values index it; at() throws for a value beyond the
        // three. The secret stays unnamed and is not logged.
        constexpr std::array names{"microblog", "messenger", "social network"};
        logDebug("the {} knows the game as {}", names.at(static_cast<size_t>(service)), appId);
        registered_ = true;
    }

    void share(const SharePost& post, Callback onPosted) override {
        if (!registered_)
            return showNotice("暂时无法分享");
        // The link leads to this machine's own pages, which no one else could open: the player is not shown it.
        std::string text = post.text;
        // Cuts out the first occurrence only. A post without a link, or whose text does not
        // contain it, is shown unchanged.
        if (const size_t at = post.link.empty() ? std::string::npos : text.find(post.link); at != std::string::npos)
            text.erase(at, post.link.size());
        askToConfirm(fmt::format("{}\n{}\n（模拟分享，不会发出）", post.title, text), std::move(onPosted));
    }

    void dropRecord(int shareType, int shareValue) override {
        logDebug("share record {} {} dropped", shareType, shareValue);
    }

private:
    // One flag for all services: registering any of them lets every post through.
    bool registered_ = false;
};

/// Nothing leaves the machine: events go to the debug log.
class LocalAnalytics : public AnalyticsKit {
public:
    void record(std::string_view event, std::string_view details) override {
        logDebug("analytics: {} {}", event, details);
    }
};

} // namespace

Kits makeLocalKits() {
    return {.store = std::make_unique<LocalStore>(),
            .login = std::make_unique<LocalChannelLogin>(),
            .share = std::make_unique<LocalShare>(),
            .analytics = std::make_unique<LocalAnalytics>()};
}

} // namespace host::platform
