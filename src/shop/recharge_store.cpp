/*
 * Keeps the recharge store's model and brings the catalogue from the server through the store kit
 * into a sorted list. A catalogue reply hands each record to the kit and keeps its first-purchase
 * state here; enumerateRechargeProducts later reads the products back from the kit. What should
 * follow a reply waits in `pending`, set by the request and taken by the reply's handler.
 * Purchases start with the kit, and a push from the server reports the credited diamonds.
 */
#include "shop/recharge_store.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "core/player.h"
#include "data/tables/resconf/recharge.h"
#include "host/bridge/kits.h"
#include "host/bridge/system.h"
#include "hub/hub.h"
#include "model/menu/red_dots.h"
#include "model/player/vip_gate.h"
#include "protocol/messages/recharge.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<RechargeStoreData> rechargeStore;

namespace {

using namespace QZgameFunctionType;

constexpr size_t recordFields = 8;
constexpr size_t storeFields = 7;
// Stands in for a state that cannot be read and for a product without a record; neither then
// offers a first purchase.
constexpr int plainState = 1;
constexpr int ownedWeekCardOrder = 100;
constexpr int ownedMonthCardOrder = 101;
constexpr std::string_view creditedText = "恭喜您成功获得%d元宝";

/// Hands one record to the store kit and keeps its first-purchase state. A record that is not eight fields, or whose
/// id is not a number, is skipped.
void takeRecord(std::string_view record) {
    const std::vector<std::string_view> fields = splitText(record, ',');
    if (fields.size() != recordFields)
        return;
    const std::optional<int> id = parseInt(fields[0]);
    if (!id)
        return;
    std::array<std::string, storeFields> texts;
    std::copy_n(fields.begin(), storeFields, texts.begin());
    // The kit gets the first seven fields and the eighth stays here: "5,a,b,c,d,e,f,0" hands over
    // "5" to "f" and sets state 0 for product 5, which offers its first purchase.
    CQZAddRechargeData({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]});
    rechargeStore->rechargeListState[*id] = parseInt(fields[recordFields - 1]).value_or(plainState);
}

void MsgOnRechargeListData(const RechargeListReply& reply) {
    rechargeStore->isFirst = reply.isFirst;
    // Emptied first, so that a product missing from the new catalogue does not keep its old state.
    rechargeStore->rechargeListState.clear();
    for (const std::string_view record : splitText(reply.rechargeList, ';')) {
        // An empty record ends the reading; records after it are not taken.
        if (record.empty())
            break;
        takeRecord(record);
    }
    // Emitted after flag and states are in place, because listeners redraw from them at once.
    rechargeStore->catalogueChanged.emit();
    VipSceneFunc::drawVipInfo();
    // Taken and emptied in one step, so it acts for one reply only. A reply that finds it empty
    // just refreshes the data.
    const std::optional<RechargeSendType> pending = std::exchange(rechargeStore->pending, std::nullopt);
    if (pending == RechargeSendType::openStore)
        shop_recharge_func::enter();
    else if (pending == RechargeSendType::drawVipScreen)
        VipSceneFunc::drawScene();
}

void MsgOnRechargeOver(const RechargeCreditedPush& push) {
    CQZStopRunning();
    QZMsgBoxCreateWithString(formatText(NSLocalizedString(creditedText), push.count));
    CQZGameAnalyticsOnChargeSuccess(push.orderNo);
}

// The sort key: a product's own id, except that a card the player holds moves behind all ids below
// 100. With products 1, 2 and 3, where 1 is a week card in force, the order becomes 2, 3, 1. A
// held week card comes before a held month card.
int orderOf(const RechargeEntry& entry) {
    const VipCards owned = QZPlayerGetCharVIPType(QZGetCahrVipLevel());
    if (entry.timeKey == RechargeTimeKey::week && owned.week)
        return ownedWeekCardOrder;
    if (entry.timeKey == RechargeTimeKey::month && owned.month)
        return ownedMonthCardOrder;
    return entry.id;
}

/// _meskar_shop_recharge_func_getData: a missing or malformed figure counts as 0.
void takeReportedProduct(const RechargeProduct& product) {
    RechargeEntry entry{
        .id = parseInt(product.id).value_or(0),
        .diamond = parseInt(product.count).value_or(0),
        .money = parseReal(product.money).value_or(0),
        .time = parseInt(product.time).value_or(0),
        .scale = parseInt(product.scale).value_or(0),
        .timeKey = parseInt(product.timeKey).value_or(RechargeTimeKey::plain),
    };
    entry.order = orderOf(entry);
    // A card goes into both lists, an ordinary product into the main one alone. The order is set
    // before, so both copies carry it.
    if (entry.timeKey != RechargeTimeKey::plain)
        rechargeStore->shop_recharge_viplist.push_back(entry);
    rechargeStore->shop_recharge_list.push_back(entry);
}

} // namespace

void initRechargeStore() {
    // The request is sent without locking touch, so its reply must not release a lock that another
    // request holds.
    onReply(MsgOnRechargeListData, {.unlocks = false});
    QZProtRegHandler(MsgOnRechargeOver);
}

void RequestRechargeData(std::optional<RechargeSendType> sendType) {
    // Overwritten by each request, also with none, so the latest one decides what the next reply
    // does.
    rechargeStore->pending = sendType;
    // raw send: the recharge catalogue leaves touch free
    QZNetSendProt(RechargeListRequest{.platformcode = std::to_string(CQZGetMarketCid()),
                                      .serverName = login_register->servername});
}

int msgOnRechargeIsFist() {
    return rechargeStore->isFirst;
}

bool offersFirstPurchase(int productId) {
    const auto found = rechargeStore->rechargeListState.find(productId);
    const int state = found == rechargeStore->rechargeListState.end() ? plainState : found->second;
    return state == 0 || state == 2;
}

void QZEnterRechargeScene(bool isFlag) {
    if (isFlag && QZGetNoticeFlag(openExcharge) != RedDot::none)
        QZgameOpenOneFunction(openRecharReward);
    else
        shop_recharge_func::create();
}

std::string QZGetRechargeCellName(int productId) {
    const auto& list = rechargeStore->shop_recharge_list;
    // The list is empty from create() until the store enumerates again, and the name is "" for
    // that time, even for a product on sale.
    if (std::ranges::find(list, productId, &RechargeEntry::id) == list.end())
        return {};
    const RechargeLook* look = meskar_resconf::recharge.find(productId);
    if (!look)
        return {};
    return offersFirstPurchase(productId) ? look->first_name : look->name;
}

void enumerateRechargeProducts() {
    rechargeStore->shop_recharge_list.clear();
    CQZGetRechargeData(takeReportedProduct);
    // The kit has to have reported its products by the time the call before returns, or they would
    // miss the sort. Equal orders keep the order of the report.
    std::ranges::stable_sort(rechargeStore->shop_recharge_list, {}, &RechargeEntry::order);
}

void buyRechargeProduct(const RechargeEntry& entry) {
    CQZMarketRecharge(entry.id);
    CQZGameAnalyticsOnChargeRequest(entry.money);
}

void shop_recharge_func::create() {
    rechargeStore->shop_recharge_list.clear();
    RequestRechargeData(RechargeSendType::openStore);
}
