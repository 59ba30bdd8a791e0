/*
 * Sends the guild's requests and handles their replies. An s function records what the reply will
 * need, such as a continuation or the ids being dealt with, and then sends; the matching r
 * function stores the reply in the shared state first and afterwards runs the continuation, opens
 * a screen or emits a signal, so that drawing code finds the new data. Some replies lead to a
 * further request instead: leaving fetches the guild list, while a kick or a new post fetches the
 * members again. initGuildNet() has to run before replies can reach these handlers.
 */
#include "guild/guild_model.h"

#include <algorithm>
#include <utility>

#include "core/features.h"
#include "core/login_state.h"
#include "guild/guild_screens.h"
#include "guild/raid_badge.h"
#include "model/menu/red_dots.h"
#include "ui/guild_entry.h"
#include "ui/requests.h"

GameState<GuildHall> GuildMainLogicNo;
GameState<GuildListState> GuildListNO;
GameState<ApplyListState> ApplyListNO;
GameState<GuildMemberState> GuildMemberNO;
GameState<OtherGuildState> GuildMemShowNO;

namespace {

using namespace QZgameFunctionType;

constexpr int guildsPerPage = 20;

/// What the next replies continue with: one continuation of each kind, which the last request of that kind set.
struct NetState {
    bool hallMoves = true;
    // The rank handler passes on this stored kind, not one from the reply, so it is the kind asked
    // for last.
    int rankType = 1;
    std::function<void()> sGetGuildListCall;
    MemberListCall sGetMemListCall;
    RankCall sGetRankCall;
};

GameState<NetState> guildNet;

void rGetGuildList(const GuildListReply& reply) {
    GuildListNO->list = reply.guildList;
    GuildListNO->nowPage = reply.page;
    GuildListNO->allPage = reply.totalPageCount;
    // Runs a copy, because the continuation may itself call sGetGuildList() and so replace the
    // stored function while it is still executing. It stays stored afterwards and serves the next
    // list reply too, unless a new request sets another.
    if (const std::function<void()> call = guildNet->sGetGuildListCall)
        call();
}

void rFindGuild(const GuildSearchReply& reply) {
    // The result takes the place of the whole list as page 1 of 1, so the rows of the page shown
    // before are gone until a list is requested again.
    GuildListNO->nowPage = 1;
    GuildListNO->allPage = 1;
    GuildListNO->list = {{.guildId = reply.guildId,
                          .guildName = reply.guildName,
                          .guildLevel = reply.guildLevel,
                          .guildPlayerCount = reply.guildPlayerCount,
                          .isRequireGuild = reply.isRequireGuild}};
    GuildListNO->changed.emit();
}

void rAddGuild(const GuildApplyReply& reply) {
    auto& rows = GuildListNO->list;
    const auto row = std::ranges::find(rows, reply.guildId, &ProtGuildSummary::guildId);
    // The row may be missing if another page or a search result has replaced the list since the
    // request; then nothing is marked, but the screen is still told to redraw.
    if (row != rows.end())
        row->isRequireGuild = reply.requireType == 1 ? 1 : -1;
    GuildListNO->changed.emit();
}

void rCreateGuild() {
    // Goes through the openGuild entry of the feature table, the same way in as for any other
    // caller.
    QZgameOpenOneFunction(openGuild);
}

void rGetGuildData(const GuildHallReply& reply) {
    GuildHall& hall = *GuildMainLogicNo;
    hall.guildName = reply.guildName;
    hall.guildNotice = reply.guildNotice;
    hall.guildPlayerCount = reply.guildPlayerCount;
    hall.guildJob = reply.guildJob;
    hall.guildLeader = reply.guildLeader;
    hall.guildTreasure = reply.guildTreasure;
    // Level and total money are kept outside GuildHall, and like its fields they must be set
    // before the hall is created below.
    QZGuildPublicFunc::setLevel(reply.guildLevel);
    guildStanding->guildTotalMoney = reply.guildTotalMoney;
    GuildMainSceneFunc::create(guildNet->hallMoves);
}

void rExit() {
    QZGuildNetFunc::sGetGuildList();
}

void rGetRequiredList(const GuildApplicantsReply& reply) {
    ApplyListNO->list = reply.playerList;
    GuildApplyListFunc::create();
}

void rDealRequired() {
    QZResetNoticeState(openGuild, 0, QZGetNoticeValue(openGuild).value);
    auto& list = ApplyListNO->list;
    // The handler receives no reply data, so the ids come from the request. With 7, 8 and 9 listed
    // and 7 and 9 in dealing, 8 remains. Emptying dealing here keeps the ids from being applied
    // again by a later reply.
    const std::vector<int> dealt = std::exchange(ApplyListNO->dealing, {});
    std::erase_if(list, [&dealt](const ProtGuildApplicant& applicant) {
        // An empty SelectCharId equals no id, so without a selection the dealt ids alone decide.
        return ApplyListNO->SelectCharId == applicant.charId ||
               std::ranges::find(dealt, applicant.charId) != dealt.end();
    });
    ApplyListNO->changed.emit();
}

void rModifyNotice(const GuildNoticeReply& reply) {
    GuildMainLogicNo->guildNotice = reply.notice;
    GuildMainLogicNo->noticeChanged.emit();
}

void rGetMemList(const GuildMembersReply& reply) {
    GuildMemberNO->list = sortedMembers(reply.playerList, loginGlobals->globalCharId);
    if (const MemberListCall call = guildNet->sGetMemListCall)
        call(GuildMemberNO->list);
}

void rSetJob(const GuildSetPostReply& reply) {
    GuildMainLogicNo->guildJob = reply.guildJob;
    // Fetches the members again and redraws just their list through createScorll, not the whole
    // screen, which is the default continuation.
    QZGuildNetFunc::sGetMemList(GuildMemberFunc::createScorll);
}

void rGetRank(const GuildRankingReply& reply) {
    if (const RankCall call = guildNet->sGetRankCall)
        call(guildNet->rankType, reply.rankList);
}

void rGetMemShowList(const OtherGuildReply& reply) {
    OtherGuildState& other = *GuildMemShowNO;
    other.guildName = reply.guildName;
    other.guildLevel = reply.guildLevel;
    other.guildPlayerCount = reply.guildPlayerCount;
    other.list = reply.playerList;
    GuildMemShowFunc::create();
}

} // namespace

namespace QZGuildNetFunc {

void sGetGuildList(std::function<void()> call, int page) {
    // An empty call is replaced by the list screen, so after a request the stored continuation is
    // not empty.
    guildNet->sGetGuildListCall = call ? std::move(call) : std::function<void()>(GuildListSceneFunc::create);
    request(GuildListRequest{.page = page, .count = guildsPerPage});
}

void sFindGuild(const std::string& name) {
    request(GuildSearchRequest{.guildName = name});
}

void sAddGuild(int guildId, int nType) {
    request(GuildApplyRequest{.guildId = guildId, .requireType = nType});
}

void sCreateGuild(const std::string& name) {
    request(GuildCreateRequest{.guildName = name});
}

void sGetGuildData(bool isMove) {
    guildNet->hallMoves = isMove;
    request(GuildHallRequest{});
    QZYWCountIcon_C2S(1);
}

void sExit() {
    request(GuildLeaveRequest{});
}

void sGetRequiredList() {
    request(GuildApplicantsRequest{});
}

void sDealRequired(const std::vector<int>& charIds, int ntype) {
    // Overwrites the ids of an earlier request: the list holds the latest one's applicants, and
    // rDealRequired() removes them whether they were accepted or refused.
    ApplyListNO->dealing = charIds;
    GuildReviewRequest message{.agreeOrReject = ntype};
    for (const int charId : charIds)
        message.charIdList.push_back({.charId = charId});
    request(message);
}

void sModifyNotice(const std::string& notice) {
    request(GuildNoticeRequest{.notice = notice});
}

void sGetMemList(MemberListCall call) {
    guildNet->sGetMemListCall = call ? std::move(call) : MemberListCall(GuildMemberFunc::create);
    request(GuildMembersRequest{});
}

void sKickout(int charId) {
    request(GuildKickRequest{.charId = charId});
}

void sSetJob(int charId, int job) {
    request(GuildSetPostRequest{.charId = charId, .job = job});
}

void sGetRank(int nType, RankCall call) {
    guildNet->sGetRankCall = call ? std::move(call) : RankCall(GuildRankFunc::create);
    guildNet->rankType = nType;
    request(GuildRankingRequest{.rankType = nType});
}

void sGetMemShowList(int guildId) {
    request(OtherGuildRequest{.guildId = guildId});
}

} // namespace QZGuildNetFunc

std::vector<ProtGuildMember> sortedMembers(std::vector<ProtGuildMember> members, int ownCharId) {
    // Stable, so the others keep the order they came in: with own id 5, the members 3, 5, 8 become
    // 5, 3, 8. If the own id is absent, nothing moves.
    std::stable_partition(members.begin(), members.end(),
                          [ownCharId](const ProtGuildMember& m) { return m.charId == ownCharId; });
    return members;
}

void initGuildNet() {
    // The reply type follows from the handler's parameter; handlers without one need it named
    // explicitly, as for GuildCreateReply.
    onReply(rGetGuildList);
    onReply(rFindGuild);
    onReply(rAddGuild);
    onReply<GuildCreateReply>(rCreateGuild);
    onReply(rGetGuildData);
    onReply<GuildLeaveReply>(rExit);
    onReply(rGetRequiredList);
    onReply<GuildReviewReply>(rDealRequired);
    onReply(rModifyNotice);
    onReply(rGetMemList);
    onReply<GuildKickReply>([] { QZGuildNetFunc::sGetMemList(GuildMemberFunc::createScorll); });
    onReply(rSetJob);
    onReply(rGetRank);
    onReply(rGetMemShowList);
}
