/*
 * Draws the level-up tab and carries a level-up from the choice of cards to the reply. The main
 * card is kept as an id in upgradeFrame, the materials in tab->cardSwallowInfo. QZCreateCardUpUI
 * builds the fixed parts; QZRefreshCardUpUI then draws what follows from the card and its
 * materials, and runs again after auto-select and after a success. Confirming passes through
 * QZConfirmCardUpBox and QZRequestCardUp, and QZResponeCardUpResult empties the choice and plays
 * the animation.
 */
#include "growth/level_up_tab.h"

#include <algorithm>

#include "core/feature_ids.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "data/card_formulas.h"
#include "growth/feeding_widgets.h"
#include "growth/level_up_pickers.h"
#include "growth/upgrade_frame.h"
#include "growth/upgrade_results.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/card_figures.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"
#include "ui/slots.h"

namespace {

constexpr Point mainCardAt{312, 484};

constexpr Point barAt{312, 346};
constexpr double barWidth = 190;

constexpr Point figuresAt{312, 270};
constexpr Size figuresSize{272, 116};
constexpr const char* figureHeadings[] = {figure_pic::level, figure_pic::life, figure_pic::attack};
constexpr double figureRowsY[] = {93, 58, 23};
constexpr double headingX = 40;
constexpr double valueRight = 146;
constexpr double arrowX = 170;
constexpr double previewX = 192;

constexpr Point upgradeAt{422, 56};
constexpr Point upgradeAloneAt{312, 56};
constexpr Point autoSelectAt{202, 56};

constexpr int textStyle = 2;
constexpr int previewStyle = 12;

struct LevelUpTab {
    // In the order of the slots: entry 0 is drawn in slot 0, and slots past the end are empty.
    MaterialList cardSwallowInfo;
    /// The main card as it was drawn last: the store has the grown one by the time of the reply.
    RoleCard snapshot;
    // Deleted and made anew on each refresh; the upgrade button lies outside it and is greyed in
    // place.
    NodeId content;
    NodeId upgradeButton;
};

GameState<LevelUpTab> tab;

/// Null while the tab is not shown, no card is chosen, or that card is gone.
const RoleCard* mainCard() {
    const std::optional<int> chosen = upgradeFrame->cardUpgradeMainHero;
    return chosen && CQZSpriteExists(upgradeFrame->cardUpgradeObject) ? findRoleCard(*chosen) : nullptr;
}

void leaveForList() {
    // Both flags are set before the list opens; QZCreateCardUpUI takes isSaveDynamicId back when
    // the tab is built again.
    upgradeFrame->isSaveDynamicId = true;
    upgradeFrame->cardShowAnimation = false;
}

void QZSelectMainHero() {
    leaveForList();
    QZCreateSelectMainHeroUI();
}

void QZSelectSwallow() {
    const RoleCard* card = mainCard();
    if (!card)
        return;
    if (isAtLevelCap(*card)) {
        showLevelCapBox();
        return;
    }
    leaveForList();
    meskar_card_upgradeFunc::enter(card->dynamicId, tab->cardSwallowInfo);
}

void drawSlot(size_t index, bool usable) {
    MaterialSlot slot{.usable = usable, .onTap = QZSelectSwallow};
    if (index < tab->cardSwallowInfo.size()) {
        slot.id = tab->cardSwallowInfo[index].id;
        // The level is filled in when the entry's card is found; otherwise the slot is drawn
        // without one.
        if (const RoleCard* material = findRoleCard(tab->cardSwallowInfo[index].dynamicId))
            slot.level = material->level;
    }
    QZGuideRegTargetWithObjId(drawMaterialSlot(tab->content, index, slot), GuideTargetId::levelUpMaterialSlot);
}

/// The arrows and the level, life and attack that the materials would bring, shown only while there are materials.
void QZHandlerRightInfo(NodeId box, const RoleCard& card) {
    if (tab->cardSwallowInfo.empty())
        return;
    const int reached = previewLevel(card, tab->cardSwallowInfo);
    const CardFigures then = cardFigures(card.id, reached);
    // The order level, life, attack is shared with figureHeadings and with the values in
    // drawFigures; the index also picks the height from figureRowsY.
    const int previews[] = {reached, then.life, then.attack};
    for (size_t row = 0; row < std::size(previews); ++row) {
        drawPreviewArrow(box, {arrowX, figureRowsY[row]});
        QZSpriteAnimation(_uiCreateQZLabelTTF(box, std::to_string(previews[row]), previewStyle,
                                              {.at = {previewX, figureRowsY[row]}, .anchor = Anchor::left}),
                          "cardUpFade");
    }
}

void drawFigures(NodeId box, const RoleCard& card) {
    const CardFigures now = cardFigures(card.id, card.level);
    const int values[] = {card.level, now.life, now.attack};
    for (size_t row = 0; row < std::size(values); ++row) {
        _uiCreateQZLabelTTF(box, std::to_string(values[row]), textStyle,
                            {.at = {valueRight, figureRowsY[row]}, .anchor = Anchor::right});
    }
    QZHandlerRightInfo(box, card);
}

void drawExperience(NodeId totalsBox, const RoleCard& card) {
    const int64_t gained = QZGetTotalExp(tab->cardSwallowInfo);
    // The experience between this level and the next. With a step of 1,000 and 300 held, 700 is
    // shown as needed for the next level.
    const int step = QZGetCardDataExpSrcLvToDesLv(card.level, card.level + 1, card.id);
    drawTotal(totalsBox, TotalsPlace::topLeft, "消耗银两：", gained);
    drawTotal(totalsBox, TotalsPlace::bottomLeft, "获得经验：", gained);
    drawTotal(totalsBox, TotalsPlace::topRight, "下级需要经验：", std::max<int64_t>(0, int64_t{step} - card.exp));
    drawTotal(totalsBox, TotalsPlace::bottomRight, "满级需要经验：", std::max<int64_t>(0, expToLevelCap(card)));

    // At the cap the held part is set to the whole step, so the bar shows full whatever experience
    // the card carries, provided the step is not 0.
    drawPreviewedBar(tab->content, barAt, barWidth,
                     {.held = isAtLevelCap(card) ? step : card.exp, .gained = gained, .step = step});
}

/// Draws all that depends on the main card and its materials.
void QZRefreshCardUpUI() {
    const RoleCard* card = mainCard();
    QZRenderDeleteSpriteOnId(tab->content);
    tab->content = _uiCreateNode(upgradeFrame->cardUpgradeObject, {.anchor = Anchor::bottomLeft});
    for (size_t index = 0; index < materialSlotCount; ++index)
        drawSlot(index, card != nullptr);
    const NodeId figuresBox = _uiCreateArea(tab->content, figuresSize, {.at = figuresAt});
    QZSetButtonGray(tab->upgradeButton, !card || isAtLevelCap(*card));
    for (size_t row = 0; row < std::size(figureHeadings); ++row)
        _uiCreatePicture(figuresBox, figureHeadings[row], {.at = {headingX, figureRowsY[row]}});
    if (!card)
        return;
    tab->snapshot = *card;
    drawFigures(figuresBox, *card);
    drawExperience(createTotalsBox(tab->content), *card);
}

void QZAutoSelect() {
    const RoleCard* card = mainCard();
    // Auto-select adds to what was picked by hand, and leaves a full choice alone without a
    // message.
    if (!card || tab->cardSwallowInfo.size() >= materialSlotCount)
        return;
    if (isAtLevelCap(*card)) {
        showLevelCapBox();
        return;
    }
    autoSelectMaterials(*card, tab->cardSwallowInfo);
    QZRefreshCardUpUI();
    // Tested after the fill, so the hint appears when neither the player nor auto-select has put
    // anything in the slots.
    if (tab->cardSwallowInfo.empty())
        QZMsgBoxCreateWithString("没有可选材料卡\n请手动选择材料卡");
}

/// On a level-up's success: redraws the panel, while the tab is shown, and plays the upgrade animation.
void QZResponeCardUpResult(const CardLevelUpReply&) {
    const RoleCard& before = tab->snapshot;
    // The record and the consumed materials must be taken before the two calls that follow:
    // `before` refers to tab->snapshot, which the refresh overwrites with the grown card, and
    // cardSwallowInfo is about to be emptied.
    const UpgradeRecord record{
        .srcTMId = before.id, .dynamicId = before.dynamicId, .srcLv = before.level, .srcExp = before.exp};
    const std::vector<UpgradeMaterial> consumed = upgradeMaterialsOf(tab->cardSwallowInfo);
    tab->cardSwallowInfo.clear();
    QZRefreshCardUpUI();
    QZPlayCardUpgradeAnim(record, consumed, QZHandleCardUpCallBack, QZClickCardUpAnimation);
}

void QZRequestCardUp() {
    const RoleCard* card = mainCard();
    if (!card)
        return;
    // The price is the materials' total experience. An empty choice costs 0, so it is the last
    // test that catches it.
    if (QZGetGlobalCharMoney() < QZGetTotalExp(tab->cardSwallowInfo))
        QZMsgBoxCreateWithString("银两不够");
    else if (isAtLevelCap(*card))
        showLevelCapBox();
    else if (tab->cardSwallowInfo.empty())
        QZMsgBoxCreateWithString("请选择一张卡牌");
    else
        request<CardLevelUpReply>(levelUpRequest(card->dynamicId, tab->cardSwallowInfo), QZResponeCardUpResult);
}

void QZSureCardUp(NodeId, BoxResult result) {
    // QZRequestCardUp looks the card up afresh, since it may have gone while the box was open. Any
    // answer but Ok sends nothing.
    if (result == BoxResult::Ok)
        QZRequestCardUp();
}

void QZConfirmCardUpBox() {
    // The question comes before the tests of QZRequestCardUp, so a player may accept the surplus
    // and still be told that silver is short. Without a card the else branch is taken, and
    // QZRequestCardUp returns at once.
    if (const RoleCard* card = mainCard(); card && wastesExp(*card, tab->cardSwallowInfo)) {
        QZMsgBoxCreateWithStringExtra("选入的材料卡总经验超出升级所需经验值",
                                      {.kind = BoxKind::OkCancel, .handler = QZSureCardUp, .style = textStyle});
    } else {
        QZRequestCardUp();
    }
}

void drawButtons(NodeId panel, bool hasCard) {
    // With auto-select open the two buttons stand at x 202 and 422; otherwise the upgrade button
    // takes the middle, (202 + 422) / 2 = 312.
    const bool offersAutoSelect = QZGetFunctionOpenState(QZgameFunctionType::openAutoSelect);
    tab->upgradeButton = _creatUi_Button(panel, "newRes/nb/button_pyellow_0.png", button_pic::title_lvup,
                                         QZConfirmCardUpBox, {.at = offersAutoSelect ? upgradeAt : upgradeAloneAt});
    QZGuideRegTargetWithObjId(tab->upgradeButton, GuideTargetId::levelUpButton);
    if (offersAutoSelect) {
        _creatUi_Button(panel, button_pic::bg, "newRes/nb/word/zidongxuanze.png", QZAutoSelect,
                        {.at = autoSelectAt, .enabled = hasCard});
    }
}

} // namespace

void QZCreateCardUpUI(const MaterialList& selectTab) {
    const NodeId panel = createUpgradePanel(UpgradeTab::levelUp);
    upgradeFrame->isSaveDynamicId = false;
    // Looked up after the panel is made, because mainCard gives null while cardUpgradeObject does
    // not exist. The materials handed in are dropped when there is no card to feed them to.
    const RoleCard* card = mainCard();
    tab->cardSwallowInfo = card ? selectTab : MaterialList{};

    const NodeId slot = _uiCreateCardSlot(panel, mainCardAt, QZSelectMainHero);
    QZGuideRegTargetWithObjId(slot, GuideTargetId::levelUpMainCard);
    if (card)
        _uiFillCardSlot(slot, card->id);
    // The upgrade button must exist before the refresh, which greys it.
    drawButtons(panel, card != nullptr);
    QZRefreshCardUpUI();
}

void QZClickCardUpAnimation() {
    // QZResponeCardUpResult hands this function to the upgrade animation, having emptied the list
    // itself before the animation starts.
    tab->cardSwallowInfo.clear();
}
