/*
 * Keeps the server's last word on the festival boss and turns material lists into counts. A query
 * stores its drawing callbacks before it is sent; the reply then fills the shared state and runs
 * the stored callback, so the screens read that state and never the message. Bought tries reach an
 * open screen through a signal, while dropped materials wait in the state for the result screen.
 */
#include "events/mid_autumn.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/mid_autumn.h"
#include "protocol/messages/mid_autumn.h"
#include "ui/requests.h"

GameState<MidAutumnData> midAutumnData;

namespace {

constexpr int tryBought = 1;

void QZMDayLoadingS2C(const MidAutumnBossReply& reply) {
    MidAutumnData& data = *midAutumnData;
    data.QZMDayUIData = MidAutumnBoss{.bossId = reply.bossId,
                                      .remainHP = reply.remainHP,
                                      .totalHP = reply.totalHP,
                                      .bossLevel = reply.bossLevel,
                                      .bossStatus = reply.bossStatus,
                                      .playTime = reply.playTime,
                                      .nextTime = reply.nextTime};
    data.QZMDayCurrentBoss = reply.bossId;
    // The reset drawing replaces the stored one for good, so later replies use it too, until the
    // next query names new callbacks.
    if (reply.flag == 1 && data.QZMDayResetFunc)
        data.QZMDaytrunFunc = data.QZMDayResetFunc;
    // Kept, so that a later reply draws again, until the boss screen closes.
    if (const std::function<void()> draw = data.QZMDaytrunFunc)
        draw();
}

void QZMDayBuySome(const MidAutumnBuyTryMessage& reply) {
    midAutumnData->lastBuyResult = reply.result;
    if (reply.result != tryBought || !midAutumnData->QZMDayUIData)
        return;
    // The try must be counted before the signal goes out: the subscribed fight call reads
    // playTime, and at 0 it would offer another purchase instead of the battle.
    midAutumnData->QZMDayUIData->playTime = clampToInt(int64_t{midAutumnData->QZMDayUIData->playTime} + 1);
    // A late reply adds the try, and fights only from the boss screen.
    midAutumnData->tryBought.emit();
}

void QZMDayDropS2C(const MooncakeMaterialsPush& push) {
    midAutumnData->QZMdayRewardData = QZMDayDataCut(push.strMaterial);
}

} // namespace

const FestivalBossRow* festivalBossRow(int slot) {
    return meskar_activityMidAutumn.boss.find(slot);
}

// "3_2|5_1|3_4" gives 6 of material 3, then 1 of material 5. A piece "7" is dropped for want of a
// count, and in "7_1_9" the third part is ignored.
std::vector<MaterialCount> QZMDayDataCut(std::string_view text) {
    std::vector<MaterialCount> pieces;
    if (text.empty())
        return pieces;
    for (const std::string_view piece : splitText(text, '|')) {
        const std::vector<std::string_view> parts = splitText(piece, '_');
        const std::optional<int> id = parts.empty() ? std::nullopt : parseInt(parts[0]);
        const std::optional<int> count = parts.size() > 1 ? parseInt(parts[1]) : std::nullopt;
        if (id && count)
            pieces.push_back({.id = *id, .count = *count});
    }
    return QZMDayDataAdd(pieces);
}

std::vector<MaterialCount> QZMDayDataAdd(const std::vector<MaterialCount>& pieces) {
    std::vector<MaterialCount> list;
    for (const MaterialCount& piece : pieces) {
        if (const auto same = std::ranges::find(list, piece.id, &MaterialCount::id); same != list.end())
            same->count = clampToInt(int64_t{same->count} + piece.count);
        else
            list.push_back(piece);
    }
    return list;
}

// With 1 of 3 left this gives 33; with 1 of 1000 it gives 0 although the boss still lives.
int64_t festivalLifePercent(int64_t remain, int64_t total) {
    if (total == 0)
        return 0;
    return floorDiv(remain * 100, total);
}

void QZMDayRequireC2S(std::function<void()> continuation, std::function<void()> onReset) {
    midAutumnData->QZMDaytrunFunc = std::move(continuation);
    midAutumnData->QZMDayResetFunc = std::move(onReset);
    // raw send: the festival's queries leave touch free
    QZNetSendProt(MidAutumnBossRequest{});
}

void QZMDayRequireBuyC2S() {
    // raw send: buying a try leaves touch free
    QZNetSendProt(MidAutumnBuyTryMessage{.result = midAutumnData->lastBuyResult});
}

void loadMidAutumn() {
    // These queries go out without locking touch, so their replies must not release a lock that
    // another request may hold.
    onReply(QZMDayLoadingS2C, {.unlocks = false});
    onReply(QZMDayBuySome, {.unlocks = false});
    QZProtRegHandler(QZMDayDropS2C);
}
