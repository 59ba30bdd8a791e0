/*
 * Keeps the treasure box's state and talks to the server about it. Requests go out from here, and
 * the handlers registered by loadTreasureBox write each answer into treasureboxData before they
 * emit a signal, because the subscribers take no data from most signals and read the store
 * instead. A drop list passes through treasureDropIds and treasureItemsOf on its way to the reveal
 * pop-up. The screen may be built only between a query's reply and the next forgetTreasureBox.
 */
#include "events/treasure_box.h"

#include "base/numbers.h"
#include "base/text.h"
#include "core/player.h"
#include "model/activities/drop_popup.h"
#include "protocol/messages/treasure_box.h"
#include "ui/drops.h"
#include "ui/requests.h"

GameState<TreasureBoxData> treasureboxData;
GameState<std::vector<TreasureItem>> treasureboxDropId;
GameState<bool> treasurebox_leftTimes;

namespace {

constexpr int oneOpening = 1;
constexpr int tenOpenings = 2;
constexpr int jackpotWon = 1;

void QZOpentreasureboxReceiveInfoS2C(const TreasureBoxReply& reply) {
    *treasurebox_leftTimes = true;
    treasureboxData->leftTimes = reply.leftTimes;
}

/// Reveals the goods of an opening in the shared pop-up; a jackpot's banner starts once the goods are shown.
void revealGoods(bool wonJackpot, int amount) {
    std::vector<DropPopupItem> items;
    for (const TreasureItem& item : *treasureboxDropId)
        items.push_back({.itemId = item.itemId, .itemCount = item.itemCount, .itemType = item.itemType.value_or(0)});
    // Stays empty without a jackpot, so the pop-up then has nothing to run at its end.
    Callback onFinished;
    if (wonJackpot)
        onFinished = [amount] { treasureboxData->jackpotWon.emit(amount); };
    QZCollectionPushCreateWithItemTable(items, {}, std::move(onFinished));
}

void QZPOpenTreasureboxS2C(const TreasureBoxOpenReply& reply) {
    TreasureBoxData& data = *treasureboxData;
    data.leftTimes = reply.leftTimes;
    data.Topgoodreward = reply.totalMoney;
    const std::vector<int> dropIds = treasureDropIds(reply.rewardList);
    *treasureboxDropId = treasureItemsOf(dropIds);
    // Each drop goes to the front in turn, so the drops 5 and 7 end up as 7, 5 ahead of the older
    // winners.
    for (const int dropId : dropIds)
        data.Reward_data.insert(data.Reward_data.begin(), {.charName = QZGetCharName(), .dropId = dropId});
    // The reply carries no pot of its own: the screen's label keeps the last one pushed.
    data.opened.emit();
    // The amount is the reply's, so that a later reply cannot change what this banner counts to.
    revealGoods(reply.flag == jackpotWon, reply.totalMoney);
}

void openTreasureboxgamernamelistS2C(const TreasureBoxLogPush& push) {
    std::vector<TreasureWinner>& winners = treasureboxData->Reward_data;
    winners.clear();
    // The push replaces the list whole, own openings included; an empty push leaves no winners and
    // so no ticker.
    for (const ProtBoxWinner& winner : push.rewardLogList)
        winners.push_back({.charName = winner.charName, .dropId = winner.dropId});
    treasureboxData->winnersChanged.emit();
}

void openTreasureboxtopgamerS2C(const TreasureBoxJackpotPush& push) {
    TreasureBoxData& data = *treasureboxData;
    data.totalMoney = push.totalMoney;
    data.lastMoney = push.lastMoney;
    data.lastCharName = push.lastCharName;
    data.limit = push.isUpperLimit;
    data.change = push.probability;
    data.jackpotChanged.emit();
}

} // namespace

std::vector<int> treasureDropIds(std::string_view rewardList) {
    std::vector<int> dropIds;
    if (rewardList.empty())
        return dropIds;
    // "12_x_7" gives 12 and 7.
    for (const std::string_view piece : splitText(rewardList, '_'))
        if (const std::optional<int> dropId = parseInt(piece))
            dropIds.push_back(*dropId);
    return dropIds;
}

// The result can be shorter than dropIds, so the two must not be matched by index; a drop id that
// comes twice adds its goods twice.
std::vector<TreasureItem> treasureItemsOf(const std::vector<int>& dropIds) {
    std::vector<TreasureItem> items;
    for (const int dropId : dropIds) {
        const std::vector<Goods> goods = QZGetDropDataDB(dropId);
        if (goods.empty())
            continue;
        const Goods& first = goods.front();
        if (first.id)
            items.push_back({.itemId = first.id, .itemCount = first.count});
        else
            items.push_back({.itemType = first.type, .itemCount = first.count});
    }
    return items;
}

void QZTreasureCreateUI(const Callback& onArrived) {
    *treasurebox_leftTimes = false;
    QZOpentreasureboxReceiveInfoC2S(onArrived);
}

void QZOpentreasureboxReceiveInfoC2S(const Callback& onArrived) {
    // The reply is ignored here because QZOpentreasureboxReceiveInfoS2C stores it.
    request<TreasureBoxReply>(TreasureBoxRequest{}, [onArrived](const TreasureBoxReply&) { onArrived(); });
}

void QZOpenoneTreasureboxC2S() {
    // raw send: openings leave touch free, and several may be on their way
    QZNetSendProt(TreasureBoxOpenRequest{.openType = oneOpening});
}

void QZOpenotenTreasureboxC2S() {
    // raw send: openings leave touch free, and several may be on their way
    QZNetSendProt(TreasureBoxOpenRequest{.openType = tenOpenings});
}

void forgetTreasureBox() {
    treasureboxData.clear();
    *treasurebox_leftTimes = false;
}

void loadTreasureBox() {
    onReply(QZOpentreasureboxReceiveInfoS2C);
    // The openings are sent without locking touch, so their reply must not release a lock that
    // another request holds.
    onReply(QZPOpenTreasureboxS2C, {.unlocks = false});
    QZProtRegHandler(openTreasureboxgamernamelistS2C);
    QZProtRegHandler(openTreasureboxtopgamerS2C);
}
