#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "growth/level_up_materials.h"
#include "growth/skill_pickers.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_rows.h"
#include "model/cards/card_sort.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/local_text.h"
#include "ui/message_boxes.h"
#include "ui/picker.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"

namespace {

/// The rows fall from this height of the page, 10 between two; the range is what lies below its foot.
constexpr double rowsTop = 612;

constexpr Point skillAt{285, 82};
constexpr double skillWidth = 220;
constexpr Point levelAt{118, 34};
constexpr std::string_view rowPicture = "newRes/ui/study/cell_skill_card.png";
/// The middle of the dark field that the row's picture bakes for the status.
constexpr Point statusAt{375, 34};
constexpr int skillStyle = 7;
constexpr int levelStyle = 42;
constexpr int readyStyle = 3;
constexpr int refusalStyle = 28;
constexpr int longRefusalStyle = 26;

constexpr std::string_view skillContext = "技能升级";
constexpr std::string_view upgradeContext = "卡牌升级";

struct Status {
    LocalText text;
    int style = 0;
};

struct CardPicker {
    std::vector<CardEntry> publicCheckHeroInfo;
    bool hasBooks = false;
    std::function<void(int dynamicId)> click_event;
};

GameState<CardPicker> picker;

Status statusOf(const CardEntry& card) {
    if (!picker->hasBooks)
        return {{"兵书不足", skillContext}, refusalStyle};
    switch (skillBarrier(card.id, card.skillLevel)) {
    case SkillBarrier::levelCap:
        return {{"技能等级已达到上限", upgradeContext}, refusalStyle};
    case SkillBarrier::star:
        return {{"技能等级不能超过卡牌星级", upgradeContext}, longRefusalStyle};
    case SkillBarrier::none:
        break;
    }
    return {{"可提升技能等级", skillContext}, readyStyle};
}

void QZClickCellButton(size_t index) {
    if (index >= picker->publicCheckHeroInfo.size())
        return;
    const CardEntry& card = picker->publicCheckHeroInfo[index];
    const SkillBarrier barrier = skillBarrier(card.id, card.skillLevel);
    if (barrier == SkillBarrier::levelCap) {
        showSkillCapBox();
    } else if (barrier == SkillBarrier::star) {
        QZMsgBoxCreateWithString(LocalText{"技能等级不能超过卡牌星级", skillContext});
    } else {
        const auto choose = picker->click_event; // a copy, since it closes the picker
        choose(card.dynamicId);
    }
}

/// A card's head shows its details, without the protect button.
void QZClickHeadInfo(const CardEntry& card) {
    QZCreateAttrUI(card.id, card.dID, false);
}

/// Each page reads the cards and the books as they stand, so a push while the list is shown shows on the next page.
void QZCheckHeroMoveCallBack() {
    picker->publicCheckHeroInfo = QZGetCanUpgradeCard(QZGetRoleCardDataTaTble());
    sortCards(picker->publicCheckHeroInfo, QZCardListSort);
    picker->hasBooks = !QZGetRollInfo().empty();
}

void drawRow(NodeId row, size_t index) {
    // A card gone since the list was opened leaves its row empty.
    if (index >= picker->publicCheckHeroInfo.size())
        return;
    const CardEntry& card = picker->publicCheckHeroInfo[index];
    drawRowHeading(row, card.id, [card] { QZClickHeadInfo(card); }, {.level = card.level});
    QZDrawScollCellName(row, QZGetCardSkillName(card.id), {.at = skillAt, .width = skillWidth, .style = skillStyle});
    _uiCreateQZLabelTTF(
        row, formatText("%s%d/%d", NSLocalizedString("等级:", upgradeContext), card.skillLevel, QZGetSkillLimit()),
        levelStyle, {.at = levelAt, .anchor = Anchor::left});
    const Status status = statusOf(card);
    _uiCreateQZLabelTTF(row, status.text.localised(), status.style, {.at = statusAt});
    if (index % rowsPerPage == 0)
        QZGuideRegTargetWithObjId(row, GuideTargetId::skillFirstCardRow);
}

/// The rows and the callback go with the list.
void QZCheckCardDestructor() {
    picker.clear();
}

} // namespace

std::optional<PickerScreen> QZCreateCheckCardUI(std::function<void(int dynamicId)> click_event, Callback onBack) {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::checkCardUI);
    if (!root)
        return {};
    CQZsetNodeDestructor(root, QZCheckCardDestructor);
    *picker = {.click_event = std::move(click_event)};
    QZCheckHeroMoveCallBack();
    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/jinengshengji.png"}, .onBack = std::move(onBack)});
    PagedListOptions list = bothwayList(frame.box);
    list.rows = {.left = 35, .topGap = list.size.height - rowsTop, .gap = 10, .bottomGap = -10};
    list.indexAt = Point{};
    list.onPage = [](int) { QZCheckHeroMoveCallBack(); };
    _uiCreatePicker(frame.box, {.rowCount = picker->publicCheckHeroInfo.size(),
                                .drawRow = drawRow,
                                .onTap = QZClickCellButton,
                                .rowPicture = rowPicture,
                                .list = list});
    return PickerScreen{root, frame.box};
}

void showSkillCapBox() {
    QZMsgBoxCreateWithString(LocalText{"技能等级已经达到上限", skillContext});
}
