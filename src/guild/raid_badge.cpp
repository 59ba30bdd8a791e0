#include "guild/raid_badge.h"

#include "base/game_state.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "guild/guild_screens.h"
#include "guild/raid.h"
#include "host/bridge/nodes.h"
#include "model/menu/red_dots.h"
#include "protocol/messages/guild_raid.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

namespace {

using namespace QZgameFunctionType;

constexpr Point cornerInset{5, 10};

/// The hall's buttons that the badges mark, numbered as the rules that gate them.
enum HallButton { worshipButton = 2, shopButton = 3, raidButton = 4 };

struct BadgeState {
    int auctionStatus = 0;
    /// Set by the game start's query until a reply finds something pending.
    bool fromLogin = false;
};

GameState<BadgeState> badgeState;

/// One more badge on a button of the hall, while the hall is shown.
void markHallButton(int index) {
    if (const NodeId button = GuildMainSceneFunc::button(index))
        QZCountWithoutNumber(button);
}

void QZYWCountIcon_S2C(const GuildBadgesReply& reply) {
    badgeState->auctionStatus = reply.auctionStatus;
    if (reply.auctionStatus == 1 || reply.rewardStatus == 1)
        points_func::countIcon();
    const bool raid = reply.rewardStatus == 1 || reply.instanceStatus == 1;
    if (raid)
        markHallButton(raidButton);
    if (reply.auctionStatus == 1)
        markHallButton(shopButton);
    if (reply.prayStatus == 1)
        markHallButton(worshipButton);
    const bool pending = raid || reply.auctionStatus == 1 || reply.prayStatus == 1;
    if (badgeState->fromLogin && pending) {
        const int flag =
            reply.rewardStatus == 1 || QZGetNoticeFlag(openGuild) == RedDot::reward ? RedDot::reward : RedDot::isNew;
        QZResetNoticeState(openGuild, flag, QZGetNoticeValue(openGuild).value);
        badgeState->fromLogin = false;
    }
}

} // namespace

void QZYWCountIcon_C2S(int pushType, bool fromLogin) {
    badgeState->fromLogin = fromLogin;
    // raw send: the badge query leaves touch free
    QZNetSendProt(GuildBadgesRequest{.pushType = pushType});
}

NodeId QZCountWithoutNumber(NodeId parent, std::optional<Point> at) {
    if (!CQZSpriteExists(parent))
        return {};
    const Point place = at.value_or(pointOf(parent, Anchor::topRight) - cornerInset);
    return _uiCreatePicture(parent, public_pic::superscript, {.at = place});
}

int auctionBadge() {
    return badgeState->auctionStatus;
}

void forgetAuctionBadge() {
    badgeState->auctionStatus = 0;
}

void initRaidBadge() {
    onReply(QZYWCountIcon_S2C, {.unlocks = false});
}
