/*
 * Holds the state of the chip collection and the rules that turn it into badges and claimable
 * prizes. Replies and pushes arrive as text records, are split into whole numbers and stored in
 * collection_data; QZCollectionInitCheckStatus then derives from chip counts and claimed flags
 * which activities can be claimed. The status getters read the result, giving a waiting prize
 * precedence over new chips. The login's list and the list screen share one reply type, so
 * gCollectionLoginFlag decides how the next reply is read. The claimed flags must be in place
 * before the chips arrive, because the derivation needs them.
 */
#include "activities/chip_collection.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "core/localisation.h"
#include "core/network.h"
#include "data/tables/activity.h"
#include "data/tables/resconf/chip_activity.h"
#include "host/bridge/clock.h"
#include "model/activities/drop_popup.h"
#include "protocol/messages/chip_collection.h"
#include "shop/shop.h"
#include "ui/requests.h"

GameState<CollectionData> collection_data;

namespace {

constexpr int chipCollectionActivity = 39;
constexpr std::string_view textContext = "碎片活动";

// collectionText numbers these from 1 and the screens pass those numbers, so inserting or moving a
// text would shift the ones after it. A new text belongs at the end.
constexpr std::string_view texts[] = {
    "服务器剩余数量： ",
    "兑换失败！\n本项奖励您只能兑换一次",
    "兑换失败！\n您未集齐所有碎片",
    "恭喜你获得",
    "资格，向好友们分享",
    "这份幸运吧！",
    "分享后就可以点击兑换按钮领奖了！",
    "领奖信息",
    "请输入您的姓名",
    "请输入您的手机号",
    "请输入您的QQ号",
    "奖励兑换成功！",
    "联系资料填写不完整，请确认。",
    "拥有数量： ",
};

// Looks the chip up with find, because operator[] would add an entry for each chip that is merely
// asked about.
int heldCount(int chipId) {
    const auto found = collection_data->collectionItemData.find(chipId);
    return found == collection_data->collectionItemData.end() ? 0 : found->second;
}

// The member pointer picks the column, so one lookup serves all three pictures. The column's text
// is joined directly to "res", so "/a.png" would give "res/a.png".
std::optional<std::string> pictureOf(int actId, std::string ChipActivityLook::*column) {
    const ChipActivityLook* look = meskar_resconf::teskChip.find(actId);
    if (!look || (look->*column).empty())
        return std::nullopt;
    return "res" + look->*column;
}

/// The first activity of the sheet that lists a chip gains a new kind, the first time the chip is held; the count
/// that arrives does not matter.
void QZCollectionItemsNewChipStatus(int chipId, int /*itemCount*/) {
    // This works only while the old count still stands, so addCollectionChips calls it before it
    // raises the count.
    if (heldCount(chipId) > 0)
        return;
    for (const ChipCollectionRow& row : meskar_activity.teskChip) {
        const std::vector<int> chips = collectionChipsOf(row.id);
        if (std::ranges::find(chips, chipId) != chips.end()) {
            ++collection_data->gCollectionStatus[row.id].newChipCount;
            return;
        }
    }
}

/// The login's list: which collections have been redeemed.
void QZCollectionListOnGetListLogin(const CollectionsReply& reply) {
    for (const std::vector<int>& record : splitIntRecords(reply.str, 2)) {
        // Another flag than 0 or 1 leaves isChecked unset, which compares equal to neither true
        // nor false.
        if (record[1] == 0 || record[1] == 1)
            collection_data->gCollectionStatus[record[0]].isChecked = record[1] == 1;
    }
}

void QZCollectionListOnGetList(const CollectionsReply& reply) {
    CollectionData& data = *collection_data;
    // Reads the flag and lowers it in one step, so just one reply after each login query is taken
    // as the login's.
    if (std::exchange(data.gCollectionLoginFlag, false)) {
        QZCollectionListOnGetListLogin(reply);
        return;
    }
    // With no list screen listening, the reply is dropped and the stored rows stay as they are.
    if (!data.listArrived.isHeard())
        return;
    data.collectionActData.clear();
    for (const std::vector<int>& record : splitIntRecords(reply.str, 3))
        data.collectionActData.push_back({.actId = record[0], .isChecked = record[1] == 1, .leftCount = record[2]});
    std::ranges::stable_sort(data.collectionActData, {}, &CollectionActivity::actId);
    // Emitted last, so that the screen draws from rows that are complete and sorted.
    data.listArrived.emit();
}

void onChips(const CollectionChipsReply& reply) {
    // The reply carries whole counts, which replace the stored ones instead of adding to them.
    // Chips that it doesn't name are absent because the request cleared the map.
    for (const std::vector<int>& record : splitIntRecords(reply.str, 2))
        collection_data->collectionItemData[record[0]] = record[1];
    QZCollectionInitCheckStatus();
}

} // namespace

void initChipCollection() {
    onReply(QZCollectionListOnGetList, {.unlocks = false});
    onReply(onChips, {.unlocks = false});
    // A refused claim shows nothing; the claim stays marked as made until the next login.
    onReply<CollectionRedeemReply>({.refusal = Refusal::silent, .unlocks = false});
    QZProtRegHandler<CollectionChipsAddedPush>(
        [](const CollectionChipsAddedPush& push) { addCollectionChips(push.str); });
    QZProtRegHandler<CollectionChipsRemovedPush>(
        [](const CollectionChipsRemovedPush& push) { removeCollectionChips(push.str); });
}

void QZCollectionListGetListLogin() {
    // Clearing the records also forgets the new-chip counts and the claimable marks, which the
    // chips reply then builds again.
    collection_data->gCollectionStatus.clear();
    collection_data->gCollectionLoginFlag = true;
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(CollectionsRequest{});
}

void QZCollectionItemsGetList() {
    collection_data->collectionItemData.clear();
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(CollectionChipsRequest{});
}

bool QZCollectionListIsAcvited() {
    std::optional<WonderfulActivity> row;
    for (const WonderfulActivity& activity : activity_data->activity_wonderful_data) {
        // The loop doesn't stop at a match, so the last row with this id counts.
        if (activity.id == chipCollectionActivity)
            row = activity;
    }
    const int64_t now = CQZUtilGetServerTime();
    // A time of -1 on either side means not running, and both ends are exclusive: from 100 to 200,
    // the activity runs at 101 to 199.
    return row && row->start_time != -1 && row->end_time != -1 && now > row->start_time && now < row->end_time;
}

int QZCollectionGetActStatus(int actId) {
    const auto& statuses = collection_data->gCollectionStatus;
    const auto found = statuses.find(actId);
    if (!QZCollectionListIsAcvited() || found == statuses.end())
        return 0;
    if (found->second.isCheckAble == true)
        return -1;
    return found->second.newChipCount;
}

int QZCollectionGetListStatus() {
    if (!QZCollectionListIsAcvited())
        return 0;
    int total = 0;
    for (const auto& [actId, status] : collection_data->gCollectionStatus) {
        const int one = QZCollectionGetActStatus(actId);
        // One waiting prize outweighs all new chips, so the sum ends here. Without one, activities
        // with 2 and 1 new kinds give 3.
        if (one == -1)
            return -1;
        total += one;
    }
    return total;
}

std::vector<int> collectionChipsOf(int actId) {
    std::vector<int> chips;
    if (const ChipCollectionRow* row = meskar_activity.teskChip.find(actId)) {
        for (const std::vector<int>& entry : row->chipNum) {
            if (!entry.empty())
                chips.push_back(entry.front());
        }
    }
    return chips;
}

int QZCollectionGetItemsCount(int actId) {
    const std::vector<int> chips = collectionChipsOf(actId);
    // Counts kinds, not copies: three of one chip and one of another make 2.
    return static_cast<int>(std::ranges::count_if(chips, [](int chip) { return heldCount(chip) > 0; }));
}

int QZCollectionGetStaticChipCount(int actId) {
    const ChipCollectionRow* row = meskar_activity.teskChip.find(actId);
    return row ? static_cast<int>(row->chipNum.size()) : 0;
}

std::optional<std::string> QZCollectionGetTitle(int actId) {
    return pictureOf(actId, &ChipActivityLook::tagPic);
}

std::optional<std::string> QZCollectionGetTitleBg(int actId) {
    return pictureOf(actId, &ChipActivityLook::listPic);
}

std::optional<std::string> QZCollectionGetRewardPic(int actId) {
    return pictureOf(actId, &ChipActivityLook::adPic);
}

std::string QZCollectionGetRewardName(int actId) {
    const ChipActivityLook* look = meskar_resconf::teskChip.find(actId);
    return look ? look->name : "";
}

std::string collectionText(int index) {
    // Numbers outside 1 to 14 give an empty text instead of reading past the array.
    if (index < 1 || index > static_cast<int>(std::size(texts)))
        return "";
    return NSLocalizedString(texts[index - 1], textContext);
}

void QZCollectionInitCheckStatus() {
    for (const ChipCollectionRow& row : meskar_activity.teskChip) {
        const std::vector<int> chips = collectionChipsOf(row.id);
        const bool all = std::ranges::all_of(chips, [](int chip) { return heldCount(chip) >= 1; });
        CollectionStatus& status = collection_data->gCollectionStatus[row.id];
        // An unset isChecked is not equal to false, so an activity that the login's list left out
        // stays unclaimable even with every chip held.
        status.isCheckAble = all && status.isChecked == false;
    }
}

void addCollectionChips(std::string_view records) {
    for (const std::vector<int>& record : splitIntRecords(records, 2)) {
        QZCollectionItemsNewChipStatus(record[0], record[1]);
        // Added in 64 bits and then clamped, so that a large push can't overflow the int. From 0
        // held, records {7, 3} and {7, 2} leave 5 of chip 7 and count one new kind, at the first
        // record.
        collection_data->collectionItemData[record[0]] = clampToInt(int64_t{heldCount(record[0])} + record[1]);
        QZCollectionPushCreate(record[0], record[1]);
    }
    QZCollectionInitCheckStatus();
}

void removeCollectionChips(std::string_view records) {
    for (const std::vector<int>& record : splitIntRecords(records, 2))
        collection_data->collectionItemData[record[0]] =
            std::max(clampToInt(int64_t{heldCount(record[0])} - record[1]), 0);
}

void markCollectionClaimed(int actId) {
    // All three fields change together, so that the activity's badge status falls to 0 at once
    // instead of staying at -1 or showing new chips.
    CollectionStatus& status = collection_data->gCollectionStatus[actId];
    status.isChecked = true;
    status.isCheckAble = false;
    status.newChipCount = 0;
}
