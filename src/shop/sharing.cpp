/*
 * Posts shares through the share kits and remembers two things between calls: the kind of share
 * last started and the time of the last post let through. loadSharing registers the callbacks. A
 * share then runs from openExecutiveShare, which builds the link and texts, through the throttle
 * to the kit. When the kit reports success, QZShareSuccessHandle reads the remembered kind to
 * decide on the reward, so the kind has to be stored before the post goes out.
 */
#include "shop/sharing.h"

#include <algorithm>
#include <optional>

#include "base/format.h"
#include "core/channel.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/tables/platform.h"
#include "data/tables/share.h"
#include "data/tables/share_info.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/kits.h"
#include "host/bridge/system.h"
#include "model/activities/activity_slots.h"
#include "protocol/messages/share.h"

namespace {

constexpr int shareSpacingSeconds = 5;
constexpr int silentChannels[] = {102, 150};
constexpr std::string_view sharePagePort = "12004";
constexpr std::string_view sharePagePath = "/web/qolvindex.html";

/// Kept until the client stops: a reconnect does not touch them.
struct ShareState {
    std::optional<int> g_nowShareType;
    std::optional<int64_t> g_lastShareTime;
};

ShareState& shares() {
    // Built on the first call, so it does not depend on the order in which the program's globals
    // are set up.
    static ShareState state;
    return state;
}

void QZShareAchieveThrottled(const SharePost& post) {
    const int64_t now = deviceTime();
    std::optional<int64_t>& last = shares().g_lastShareTime;
    // An empty time means nothing was posted yet and skips the wait. The limit is inclusive: after
    // a post at 100, one at 105 is refused and one at 106 goes out. A refusal leaves the stored
    // time alone, so repeated taps do not lengthen the wait.
    if (last && now - *last <= shareSpacingSeconds) {
        CQZMsgBoxCreateWithString(NSLocalizedString("正在处理请稍后"));
        return;
    }
    last = now;
    CQZShareAchieve(post);
}

void ShareSuccessBack() {
    CQZMsgBoxCreateWithString(NSLocalizedString("分享成功！"));
    QZShareSuccessHandle();
}

void QZIintShareInfo() {
    const ShareKitRow& kit = meskar_shareInfo.forChannel(channelId());
    CQZShareInitWeibo(kit.weibo);
    CQZShareInitWeixin(kit.weixin);
    CQZShareInitFacebook(kit.facebook);
}

void RequestShareRecordsBack(const ShareRecordPush& push) {
    // A -1 in either field means there is no record to remove.
    if (push.shareType != -1 && push.shareValue != -1)
        CQZShareRemoveOneRecord(push.shareType, push.shareValue);
}

std::string withGameName(std::string_view pattern) {
    return formatText(NSLocalizedString(pattern), gameDisplayName());
}

} // namespace

std::string defaultSharePage(std::string_view noticeServer) {
    std::string_view site = noticeServer;
    const size_t hostStart = site.find("://");
    // Both searches start behind "://", or the scheme's own colon would be taken for the port:
    // with "http" the mark is at 4 and the search begins at 7. Without a scheme they start at 0.
    const size_t portAt = site.find(':', hostStart == std::string_view::npos ? 0 : hostStart + 3);
    const size_t pathAt = site.find('/', hostStart == std::string_view::npos ? 0 : hostStart + 3);
    // Cuts at whichever comes first, port or path. When neither is found both are npos, and substr
    // keeps the whole string.
    site = site.substr(0, std::min(portAt, pathAt));
    return std::string(site) + ":" + std::string(sharePagePort) + std::string(sharePagePath);
}

std::string gameDisplayName() {
    channelId(); // fills the record first
    return platform_info->gameName;
}

void openExecutiveShare(int shareType, int /*shareValue*/, std::string_view text) {
    if (std::ranges::find(silentChannels, channelId()) != std::end(silentChannels))
        return;
    std::string link = CQZreturnDownloadAddress();
    if (link.empty())
        link = defaultSharePage(noticeServerAddress());
    shares().g_nowShareType = shareType; // before the wait is checked: a refused share still changes it
    const ShareRow* kind = meskar_share.share.find(shareType);
    if (!kind)
        return;
    // The link goes out twice, at the end of the text and in its own field.
    QZShareAchieveThrottled({.text = std::string(text) + link,
                             .defaultText = withGameName(kind->defaultContent),
                             .title = withGameName(kind->title),
                             .picture = kind->pic,
                             .link = link});
}

void QZShareSuccessHandle() {
    // Before the first share the kind is empty, which equals no number, so nothing is unlocked.
    if (shares().g_nowShareType == static_cast<int>(ShareType::ChipReward))
        activitySlots->QZCollectionRewardSetIsShared(true);
}

void loadSharing() {
    setShareHandlers({.setUp = QZIintShareInfo, .onPosted = ShareSuccessBack});
    QZProtRegHandler(RequestShareRecordsBack);
}
