#pragma once

#include "host/bridge/layers.h"
#include "host/bridge/types.h"

#include <string>

// The store, channel login, share and analytics kits. Handlers given to them last until resetGameState().

/// One product of the store: the first seven fields of a record of the server's product list, as texts.
struct RechargeProduct {
    std::string id;
    std::string count;
    std::string money;
    std::string time;
    std::string scale;
    std::string timeKey;
    std::string storeCode;
};

/// Where the store asks for the payment address, which ends in a slash: QZgetPayUrlByCid.
void setPayUrlProvider(std::function<std::string()> provider);
/// Prepares the store.
void CQZMarketInitMarket();
/// Has the store hold a product, in place of an earlier one of the same id.
void CQZAddRechargeData(const RechargeProduct& product);
/// Calls `report` with each product that the store holds, before it returns.
void CQZGetRechargeData(const std::function<void(const RechargeProduct&)>& report);
/// The currency text that follows a price.
std::string CQZMarketRechargeType();
/// Starts the purchase of a product. Its outcome arrives as a push from the game server.
void CQZMarketRecharge(int productId);
/// Ends the busy indicator that a store shows while it takes a payment, as CQZStopRequestRunning does.
inline void CQZStopRunning() {
    CQZStopRequestRunning();
}
/// Tells the kits who plays.
void CQZMarketSetUserInfo(const std::string& account, const std::string& displayName);
void CQZsetCharIDandServerName(int64_t charId, const std::string& serverName);

/// What the channel's login kit calls in the game.
struct ChannelLoginHandlers {
    /// Sends the login request for the kit's user: QZPrettyLogin.
    std::function<void(const std::string& name, const std::string& psw, int cid)> onSignIn;
    /// Runs in the frame after CQZMarketLogout, while no hub has been built: QZCancelsuccess.
    Callback onLoggedOut;
};
void setChannelLoginHandlers(ChannelLoginHandlers handlers);

/// Opens the kit's sign-in view.
void CQZOpenLoginInterface();
/// Tells the kit that the login screen is ready.
void CQZLoginViewIsFinish();
/// The name of the kit's user; "" while nobody is signed in.
std::string CQZGetUserName();
/// Whether the kit itself is changing to another user.
bool CQZGetIfSDKSwitch();
/// Logs out of the kit. Once a hub has been built this switches account, as switchAccount() does.
void CQZMarketLogout();
/// A button that switches account, for channels without a login kit.
NodeId CQZCreateSwitchBtn(NodeId parent, Point at, const std::string& background);

/// Open the kit's user centre and its feedback view.
void CQZOpenMarketInterface();
void CQZOpenopenFeedback();

/// Gives the share kits the character's id.
void CQZShareSetChatID(int64_t charId);

/// What the share kits call in the game.
struct ShareHandlers {
    /// Registers the game with the kits; called once, before the first share: QZIintShareInfo.
    Callback setUp;
    /// A share has gone out: ShareSuccessBack.
    Callback onPosted;
};
void setShareHandlers(ShareHandlers handlers);

struct SharePost {
    std::string text;
    std::string defaultText;
    std::string title;
    std::string picture; ///< the file name of a picture of the share kits
    std::string link;
};

/// Offers the post to the player through the share kits. Only a post that goes out is reported; one that fails or that
/// the player cancels is not.
void CQZShareAchieve(const SharePost& post);
/// Register the game with the three kits: a microblog, a messenger and a social network. Their app secrets are the
/// deployment's settings, which game code never sees.
void CQZShareInitWeibo(const std::string& appKey);
void CQZShareInitWeixin(const std::string& appId);
void CQZShareInitFacebook(const std::string& appId);
/// Has the share kits drop the record that they keep of a share of that type and value.
void CQZShareRemoveOneRecord(int shareType, int shareValue);
/// Where the game can be downloaded, for the link of a share: the update page of the settings, "" when none is set.
std::string CQZreturnDownloadAddress();

/// What the channel is told about a character once per game start.
struct CharReport {
    std::string servername;
    std::string serverDesc;
    int64_t charId = -1;
    std::string charName;
    int lv = 0;
    int charisvip = 0;
    int64_t diamond = 0;
    int64_t guildId = 0;
};

// Reports to the analytics kit.
void CQZGameAnalyticsSetAccount();
void CQZGameAnalyticsSetAccountName(const std::string& name);
void CQZGameAnalyticsOnChargeRequest(double money);
void CQZGameAnalyticsOnChargeSuccess(const std::string& orderNo);
void CQZSendServerSelected(const std::string& serverName);
void CQZSendEnterGame(const std::string& serverId, const std::string& serverName, int64_t charId,
                      const std::string& charName);
void CQZSendCharCreate(const std::string& serverId, const std::string& serverName, int64_t charId,
                       const std::string& charName);
void CQZSendCharInfo(const CharReport& report);
