#pragma once

#include "host/bridge/kits.h"

#include <memory>
#include <string_view>

/// What a store channel's own kits must do to stand behind the bridge.
namespace host::platform {

/// Who plays, as far as the game has told the kits.
struct Customer {
    std::string account;
    std::string displayName;
    int64_t charId = -1;
    std::string serverName;
};

class StoreKit {
public:
    virtual ~StoreKit() = default;

    virtual void prepare() = 0;
    virtual std::string currency() const = 0;
    /// Takes the payment and reports it to the payment server, which has the game server deliver.
    virtual void purchase(const RechargeProduct& product, const Customer& customer, const std::string& payUrl) = 0;
};

class ChannelLoginKit {
public:
    using SignedIn = std::function<void(const std::string& name, const std::string& passwordDigest)>;

    virtual ~ChannelLoginKit() = default;

    virtual void loginScreenReady() = 0;
    virtual void signIn(SignedIn onSignedIn) = 0;
    virtual void signOut() = 0;
    virtual std::string userName() const = 0;
    virtual bool isChangingUser() const = 0;
    virtual void openUserCentre(const Customer& customer) = 0;
    virtual void openFeedback() = 0;
};

enum class ShareService { Microblog, Messenger, SocialNetwork };

class ShareKit {
public:
    virtual ~ShareKit() = default;

    virtual void setCharacter(int64_t charId) = 0;
    /// The secret is "" for a service that issues none. It must never reach the log.
    virtual void registerApp(ShareService service, const std::string& appId, const std::string& secret) = 0;
    /// Calls `onPosted` once the post has gone out, and nothing when it fails or the player cancels it.
    virtual void share(const SharePost& post, Callback onPosted) = 0;
    virtual void dropRecord(int shareType, int shareValue) = 0;
};

class AnalyticsKit {
public:
    virtual ~AnalyticsKit() = default;

    virtual void record(std::string_view event, std::string_view details) = 0;
};

struct Kits {
    std::unique_ptr<StoreKit> store;
    std::unique_ptr<ChannelLoginKit> login;
    std::unique_ptr<ShareKit> share;
    std::unique_ptr<AnalyticsKit> analytics;
};

/// Kits that need no third party: they ask in a message box and call the stand-in server. No money moves.
Kits makeLocalKits();

} // namespace host::platform
