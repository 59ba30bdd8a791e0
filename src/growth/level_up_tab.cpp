#include "growth/level_up_tab.h"

#include <algorithm>

#include "account/guide_targets.h"
#include "core/feature_ids.h"
#include "core/network.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "growth/card_figures.h"
#include "growth/level_up_pickers.h"
#include "growth/upgrade_frame.h"
#include "growth/upgrade_results.h"
#include "hub/shared_widgets.h"
#include "ui/toolkit.h"

namespace {

constexpr Point mainCardAt{312, 484};
constexpr Point firstSlotAt{65, 480};
constexpr Point slotPitch{394, -132};
constexpr size_t slotsPerColumn = 3;

constexpr Point barAt{312, 346};
constexpr BarWidths previewBarWidths{187, 5, 7, 5};
constexpr double barWidth = 190;

constexpr Point figuresAt{312, 270};
constexpr Size figuresSize{272, 116};
constexpr const char* figureHeadings[] = {figure_pic::level, figure_pic::life, figure_pic::attack};
constexpr double figureRowsY[] = {93, 58, 23};
constexpr double headingX = 40;
constexpr double valueRight = 146;
constexpr double arrowX = 170;
constexpr double previewX = 192;
constexpr double valueWidth = 72;
constexpr double arrowScale = 0.75;

constexpr Point totalsAt{312, 150};
constexpr Size totalsSize{560, 92};
constexpr Point silverAt{22, 65};
constexpr Point gainedExpAt{22, 27};
constexpr Point nextLevelAt{280, 65};
constexpr Point fullLevelAt{280, 27};
constexpr double totalWidth = 256;

constexpr Point upgradeAt{422, 56};
constexpr Point upgradeAloneAt{312, 56};
constexpr Point autoSelectAt{202, 56};

constexpr int textStyle = 2;
constexpr int previewStyle = 12;

struct LevelUpTab {
    MaterialList cardSwallowInfo;
    /// The main card as it was drawn last: the store has the grown one by the time of the reply.
    RoleCard snapshot;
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
    const size_t column = index / slotsPerColumn;
    const Point at = firstSlotAt + Point{slotPitch.x * static_cast<double>(column),
                                         slotPitch.y * static_cast<double>(index % slotsPerColumn)};
    HeadOptions options{.at = at, .anchor = Anchor::bottomLeft, .onTap = QZSelectSwallow};
    std::optional<int> id;
    if (index < tab->cardSwallowInfo.size()) {
        id = tab->cardSwallowInfo[index].id;
        if (const RoleCard* material = findRoleCard(tab->cardSwallowInfo[index].dynamicId))
            options.level = material->level;
    }
    const NodeId slot = QZDrawCardHead(tab->content, id, false, options);
    CQZButtonEnable(slot, !usable);
    if (usable && !id)
        QZSpriteAnimation(_uiCreatePicture(slot, "newRes/ui/upgrade/add.png", {.at = centreOf(slot)}), "cardUpFade");
    QZGuideRegTargetWithObjId(slot, GuideTargetId::levelUpMaterialSlot);
}

void drawFigure(NodeId box, double y, int value, int preview) {
    _uiCreateQZLabelTTF(box, std::to_string(value), textStyle,
                        {.at = {valueRight, y}, .anchor = Anchor::right, .maxWidth = valueWidth});
    if (tab->cardSwallowInfo.empty())
        return;
    QZSpriteAnimation(_uiCreatePicture(box, public_pic::green_arrow, {.at = {arrowX, y}, .scale = arrowScale}),
                      "cardUpFade");
    QZSpriteAnimation(_uiCreateQZLabelTTF(box, std::to_string(preview), previewStyle,
                                          {.at = {previewX, y}, .anchor = Anchor::left, .maxWidth = valueWidth}),
                      "cardUpFade");
}

void drawFigures(NodeId box, const RoleCard& card) {
    const int reached = previewLevel(card, tab->cardSwallowInfo);
    const CardFigures now = cardFigures(card.id, card.level);
    const CardFigures then = cardFigures(card.id, reached);
    drawFigure(box, figureRowsY[0], card.level, reached);
    drawFigure(box, figureRowsY[1], now.life, then.life);
    drawFigure(box, figureRowsY[2], now.attack, then.attack);
}

void drawTotal(NodeId box, Point at, std::string_view caption, int64_t value) {
    _uiCreateQZLabelTTF(box, NSLocalizedString(caption) + std::to_string(std::max<int64_t>(value, 0)), textStyle,
                        {.at = at, .anchor = Anchor::left, .maxWidth = totalWidth});
}

void drawExperience(NodeId totalsBox, const RoleCard& card) {
    const int64_t gained = QZGetTotalExp(tab->cardSwallowInfo);
    const int step = QZGetCardDataExpSrcLvToDesLv(card.level, card.level + 1, card.id);
    drawTotal(totalsBox, silverAt, "消耗银两：", gained);
    drawTotal(totalsBox, gainedExpAt, "获得经验：", gained);
    drawTotal(totalsBox, nextLevelAt, "下级需要经验：", int64_t{step} - card.exp);
    drawTotal(totalsBox, fullLevelAt, "满级需要经验：", expToLevelCap(card));

    const bool capped = isAtLevelCap(card);
    const auto fraction = [step](int64_t exp) { return std::min(ratio(static_cast<double>(exp), step), 1.0); };
    const ProgressBar bar =
        QZCreateProgress(tab->content, fraction(capped ? step : card.exp), {.at = barAt, .width = barWidth});
    CQZSpriteReSetZorder(bar.fill, 1);
    const NodeId preview =
        QZShowProgressBarWith3Part(bar.border, "newRes/ui/upgrade/progress_preview.png", previewBarWidths,
                                   capped ? 0 : fraction(card.exp + gained), {.at = centreOf(bar.border)});
    QZSpriteAnimation(preview, "cardUpFade");
}

/// Draws all that depends on the main card and its materials.
void QZRefreshCardUpUI() {
    const RoleCard* card = mainCard();
    QZRenderDeleteSpriteOnId(tab->content);
    tab->content = _uiCreateNode(upgradeFrame->cardUpgradeObject, {.anchor = Anchor::bottomLeft});
    for (size_t index = 0; index < materialSlotCount; ++index)
        drawSlot(index, card != nullptr);
    const NodeId figuresBox =
        _uiCreateScale9SpriteP(tab->content, public_pic::trans_black1, figuresSize, {.at = figuresAt});
    const NodeId totalsBox =
        _uiCreateScale9SpriteP(tab->content, public_pic::trans_black1, totalsSize, {.at = totalsAt});
    QZSetButtonGray(tab->upgradeButton, !card || isAtLevelCap(*card));
    for (size_t row = 0; row < std::size(figureHeadings); ++row)
        _uiCreatePicture(figuresBox, figureHeadings[row], {.at = {headingX, figureRowsY[row]}, .gray = !card});
    if (!card) {
        _uiCreateCentredLabel(totalsBox, "吞噬卡牌或经验丹，提升武将等级", textStyle);
        return;
    }
    tab->snapshot = *card;
    drawFigures(figuresBox, *card);
    drawExperience(totalsBox, *card);
}

void QZAutoSelect() {
    const RoleCard* card = mainCard();
    if (!card || tab->cardSwallowInfo.size() >= materialSlotCount)
        return;
    if (isAtLevelCap(*card)) {
        showLevelCapBox();
        return;
    }
    autoSelectMaterials(*card, tab->cardSwallowInfo);
    QZRefreshCardUpUI();
    if (tab->cardSwallowInfo.empty())
        QZMsgBoxCreateWithString("没有可选材料卡\n请手动选择材料卡");
}

void QZRequestCardUp() {
    const RoleCard* card = mainCard();
    if (!card)
        return;
    if (QZGetGlobalCharMoney() < QZGetTotalExp(tab->cardSwallowInfo))
        QZMsgBoxCreateWithString("银两不够");
    else if (isAtLevelCap(*card))
        showLevelCapBox();
    else if (tab->cardSwallowInfo.empty())
        QZMsgBoxCreateWithString("请选择一张卡牌");
    else
        lockTouchAndSend(levelUpRequest(card->dynamicId, tab->cardSwallowInfo));
}

void QZConfirmCardUpBox() {
    if (const RoleCard* card = mainCard(); card && wastesExp(*card, tab->cardSwallowInfo)) {
        QZMsgBoxCreateWithStringExtra(
            "选入的材料卡总经验超出升级所需经验值",
            {.kind = BoxKind::OkCancel, .handler = onOk(QZRequestCardUp), .style = textStyle});
    } else {
        QZRequestCardUp();
    }
}

void drawButtons(NodeId panel, bool hasCard) {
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
    const RoleCard* card = mainCard();
    tab->cardSwallowInfo = card ? selectTab : MaterialList{};

    const NodeId slot = createCardSlot(panel, mainCardAt, QZSelectMainHero);
    QZGuideRegTargetWithObjId(slot, GuideTargetId::levelUpMainCard);
    if (card)
        fillCardSlot(slot, card->id);
    drawButtons(panel, card != nullptr);
    QZRefreshCardUpUI();
}

void QZResponeCardUpResult(const CardLevelUpReply& reply) {
    unlockTouch();
    if (reply.result != 0) {
        showErrorText(reply.result);
        return;
    }
    if (!mainCard())
        return;
    const RoleCard& before = tab->snapshot;
    const UpgradeRecord record{
        .srcTMId = before.id, .dynamicId = before.dynamicId, .srcLv = before.level, .srcExp = before.exp};
    const std::vector<UpgradeMaterial> consumed = upgradeMaterialsOf(tab->cardSwallowInfo);
    tab->cardSwallowInfo.clear();
    QZRefreshCardUpUI();
    QZPlayCardUpgradeAnim(record, consumed, QZHandleCardUpCallBack);
}
