/*
 * Builds the list of fragment stacks to compose into cards or equipment, and handles a tap on a
 * row. composeListOf sorts the stacks, drawComposeList makes rows of them, and a tap leads through
 * the checks of QZClickComposeBut and a question to the request. The number of universal fragments
 * and the flag for spending them first are shared through fragmentStore, so the rows have to be
 * drawn anew when either changes.
 */
#include <algorithm>
#include <tuple>

#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "data/conf_getters.h"
#include "growth/fragment_tabs.h"
#include "host/bridge/boxes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/equipment/equip_cache.h"
#include "model/tutorial/guide_targets.h"
#include "protocol/messages/chip.h"
#include "ui/common_popups.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"

namespace {

constexpr std::string_view rowPicture = "newRes/ui/fragment/cell_progress.png";
/// The middle of the dark field that the row's picture bakes for the progress.
constexpr Point progressAt{225, 34};
constexpr double plateWidth = 220;
constexpr Point stateAt{432, 57};
constexpr int nameStyle = 4;
constexpr int shortStyle = 10;
constexpr int completeStyle = 15;
constexpr int questionStyle = 2;

bool isComposable(const FragmentStack& stack) {
    return QZGetComposeDBMeterial(stack.id).canCompose(stack.count, fragmentStore->fragment_anychip_count);
}

// With the flag set, the amount comes from the allowance for the universal fragments owned,
// whatever the stack holds; otherwise it is worked out from the stack's own count.
int universalToSpend(const FragmentStack& stack) {
    const ComposeRow& row = QZGetComposeDBMeterial(stack.id);
    return fragmentStore->frag_any_ship_first ? row.allowance(fragmentStore->fragment_anychip_count)
                                              : row.universalNeeded(stack.count);
}

std::string progressText(const FragmentStack& stack) {
    if (fragmentStore->frag_any_ship_first)
        return NSLocalizedString("可使用万能碎片:") + std::to_string(universalToSpend(stack));
    return formatText("%s%d/%d", NSLocalizedString("进度:"), stack.count, QZGetComposeDBMeterial(stack.id).number);
}

std::string questionFor(const FragmentStack& stack) {
    std::string question = NSLocalizedString("你是否要合成") + QZGetResConfArticleName(QZGetTargetId(stack.id));
    if (const int universal = universalToSpend(stack); universal > 0)
        question += NSLocalizedString("，消耗万能碎片*") + std::to_string(universal);
    return question;
}

void QZComposeConfirm(const FragmentStack& stack) {
    // Both ids are needed; if either is missing, nothing is sent and no message appears. The flag
    // is read at the confirmation, not when the question was put.
    const std::optional<int> keyId = QZGetComposeIndexByMaterialId(stack.id);
    if (stack.itemId && keyId)
        request(
            ChipComposeRequest{.itemId = *stack.itemId, .keyId = *keyId, .flag = fragmentStore->frag_any_ship_first});
}

void QZClickComposeBut(const FragmentStack& stack) {
    // A stack without an itemId passes over the bag check and ends at the shortage message.
    if (stack.itemId && QZEquipCacheBagBeFull()) {
        QZCreateEquipBagFullBox();
    } else if (!stack.itemId || !isComposable(stack)) {
        QZMsgBoxCreateWithString("碎片不足");
    } else {
        QZMsgBoxCreateWithStringExtra(
            questionFor(stack),
            {.kind = BoxKind::OkCancel, .handler = onOk([stack] { QZComposeConfirm(stack); }), .style = questionStyle});
    }
}

/// A fragment's head shows what it composes into.
void QZClickComposeHead(int TMId) {
    QZCreateAttrUI(TMId);
}

NodeId createRow(const FragmentStack& stack) {
    const NodeId row = _uiCreateRow([stack] { QZClickComposeBut(stack); }, rowPicture);
    drawRowHeading(row, stack.id, [id = stack.id] { QZClickComposeHead(id); },
                   {.width = plateWidth, .style = nameStyle});
    const int needed = QZGetComposeDBMeterial(stack.id).number;
    // The style compares the stack's own count with the need, while the picture below follows
    // isComposable, which also weighs the universal fragments. The two can therefore differ.
    _uiCreateQZLabelTTF(row, progressText(stack), stack.count < needed ? shortStyle : completeStyle,
                        {.at = progressAt});
    _uiCreatePicture(row, isComposable(stack) ? public_pic::can_combine : "newRes/tips/weijiqi.png", {.at = stateAt});
    QZGuideRegTargetWithObjId(row, {GuidePrefix::fragment, stack.id});
    return row;
}

} // namespace

std::vector<FragmentStack> composeListOf(int frag_type) {
    std::vector<FragmentStack> stacks = QZGetFragInfo(frag_type);
    // Descending by composable, then quality, then count: a composable stack of quality 3 comes
    // before one of quality 5 that is not, however large. Ties keep the order of QZGetFragInfo.
    std::ranges::stable_sort(stacks, std::greater{}, [](const FragmentStack& stack) {
        return std::tuple(isComposable(stack), QZGetCardDataQuality(stack.id), stack.count);
    });
    return stacks;
}

void drawComposeList(NodeId panel, const std::vector<FragmentStack>& stacks) {
    _uiCreatePagedList(panel, stacks.size(), [stacks](size_t index) { return createRow(stacks[index]); },
                       {.rows = fragmentListRows});
}
