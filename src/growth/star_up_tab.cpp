/*
 * Runs the star-up tab in its two forms, for an owned card and for an item. Opening either form
 * replaces one shared state with the new choice, matches its materials and draws the panel from
 * that state. A confirm tap checks the state before a request is sent; the card form may first ask
 * about leadership. The reply removes the panel and plays the animation, provided the tab still
 * shows a subject in the same form. The tap that closes the animation draws that form again with
 * nothing chosen and the result on the right.
 */
#include "growth/star_up_tab.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "cards/cards.h"
#include "core/localisation.h"
#include "core/player.h"
#include "data/card_formulas.h"
#include "data/star_up.h"
#include "growth/star_up_list.h"
#include "growth/star_up_materials.h"
#include "growth/upgrade_frame.h"
#include "growth/upgrade_results.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/tutorial/guide_targets.h"
#include "ui/buttons.h"
#include "ui/card_figures.h"
#include "ui/labels.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/requests.h"
#include "ui/shared_pictures.h"
#include "ui/shared_widgets.h"
#include "ui/slots.h"

namespace {

constexpr Point chosenAt{158, 500};
constexpr Point resultAt{466, 500};
constexpr Point arrowAt{312, 500};

constexpr Point beforeAt{158, 300};
constexpr Point afterAt{466, 300};
constexpr Size statsSize{230, 144};
// Level, life, attack and capacity from the top, 32 apart, which leaves 24 above and below in a
// box 144 high.
constexpr double statsRowsY[] = {120, 88, 56, 24};
constexpr double statsHeadingX = 58;
constexpr double statsValueX = 116;

constexpr Point firstMaterialAt{90, 164};
// The five heads stand at x 90, 201, 312, 423 and 534, so the third is in line with the arrow.
constexpr Point materialPitch{111, 0};

constexpr Point costCaptionAt{96, 58};
constexpr Point costIconAt{172, 58};
constexpr Point costAt{196, 58};
constexpr Point confirmAt{466, 58};

constexpr int textStyle = 2;
constexpr int resultStyle = 12;
constexpr int levelShortStyle = 22;
constexpr int silverShortStyle = 27;

constexpr std::string_view context = "卡牌升星";

struct StarUpTab {
    StarUpChoice choice;
    /// The chosen card as it was drawn; of an item only the template.
    std::optional<RoleCard> subject;
    // Matched when the tab is drawn and kept until the next draw. Holds at most
    // `starMaterialSlotCount` entries, and none without a subject or a higher star.
    std::vector<StarUpMaterial> materialInfo;
};

GameState<StarUpTab> tab;

bool isCardForm() {
    return tab->choice.form == StarUpForm::card;
}

// A box's OK or a reply may arrive after the panel has gone. The subject alone would not show
// that, as it stays in the state.
bool isShownWithSubject() {
    return tab->subject && CQZSpriteExists(upgradeFrame->cardUpgradeRenObject);
}

void refuse(std::string_view text) {
    QZMsgBoxCreateWithString(NSLocalizedString(text, context));
}

/// The first of the checks that come before a request that the chosen card fails; nothing when it passes them all.
std::optional<std::string> starUpRefusal() {
    const auto isHeld = [](const StarUpMaterial& material) { return material.enought != MaterialSupply::found; };
    if (const std::string missing = missingMaterialNames(tab->materialInfo); !missing.empty())
        return NSLocalizedString("升星材料不足，还缺少：\n", context) + missing;
    // Missing materials have been refused above, so what fails here is locked or in a team.
    if (std::ranges::any_of(tab->materialInfo, isHeld))
        return NSLocalizedString("正在出战或保护的卡牌不能作为材料卡", context);
    if (isCardForm() && !isAtLevelCap(*tab->subject))
        return NSLocalizedString("等级不够", context);
    // The silver is read afresh, while the materials and the level are those of the last draw.
    // Exactly the cost is enough.
    if (QZGetGlobalCharMoney() < starUpCost(tab->subject->id))
        return NSLocalizedString("银两不够", context);
    return {};
}

/// The checks that come before a request. Shows the first that fails.
bool passesChecks() {
    if (!isShownWithSubject())
        return false;
    const std::optional<std::string> refusal = starUpRefusal();
    if (refusal)
        QZMsgBoxCreateWithString(*refusal);
    return !refusal;
}

// Declared ahead because the requests name these handlers, whose own code needs the drawing
// functions further down.
void QZResponeCardStarUpResult(const CardStarUpReply&);
void QZResponeCardStarUpItemResult(const ItemStarUpReply&);

void QZStarUpRen() {
    if (passesChecks())
        request<CardStarUpReply>(CardStarUpRequest{.cardDynamicId = tab->subject->dynamicId},
                                 QZResponeCardStarUpResult);
}

void QZStarUpItem() {
    if (passesChecks())
        request<ItemStarUpReply>(ItemStarUpRequest{.cardTmdId = tab->subject->id}, QZResponeCardStarUpItemResult);
}

/// The leadership warning goes on to the request on OK only.
void QZUpgradeRenConfirmBox(NodeId, BoxResult result) {
    if (result == BoxResult::Ok)
        QZStarUpRen();
}

// Only the card form comes here. Materials, level and silver are left to `QZStarUpRen`, which
// checks them whether or not the warning was shown.
void QZUpgradeRenConfirm() {
    if (!tab->subject) {
        refuse("请选择一张卡牌");
    } else if (!QZGetCardNextTMId(tab->subject->id)) {
        // Reached by a tap because the button looks only at the level cap, not at whether a higher
        // star exists.
        refuse("星级已最高");
    } else if (starUpExceedsLeadership(*tab->subject)) {
        // With a team at 95 and a limit of 100, a rise of 5 goes straight on and a rise of 6 asks
        // first.
        QZMsgBoxCreateWithStringExtra(
            NSLocalizedString("升级已经在列队的卡牌星级时，统御力将超过主角统御力上限", "卡牌升级"),
            {.kind = BoxKind::OkCancel,
             .handler = QZUpgradeRenConfirmBox,
             .okPicture = button_pic::ok,
             .cancelPicture = "newRes/nb/word/quxiao.png"});
    } else {
        QZStarUpRen();
    }
}

void QZClickUpgradeRen() {
    upgradeFrame->cardShowAnimation = false;
    card_up_starFunc::enter(tab->choice);
}

/// Fills a stats box with a card template's figures at a level.
void QZCreateRoleScale(NodeId box, int TMId, int level, int style, int levelStyle) {
    const auto drawRow = [box](double y, std::string_view heading, const std::string& value, int valueStyle) {
        _uiCreatePicture(box, heading, {.at = {statsHeadingX, y}});
        _uiCreateQZLabelTTF(box, value, valueStyle, {.at = {statsValueX, y}, .anchor = Anchor::left});
    };
    const CardFigures figures = cardFigures(TMId, level);
    // Only this row takes `levelStyle`, so a chosen card below its cap stands out here alone.
    drawRow(statsRowsY[0], figure_pic::level, fmt::format("{}/{}", level, QZGetCardDataLevelLimit(TMId)), levelStyle);
    drawRow(statsRowsY[1], figure_pic::life, std::to_string(figures.life), style);
    drawRow(statsRowsY[2], figure_pic::attack, std::to_string(figures.attack), style);
    drawRow(statsRowsY[3], figure_pic::capacity, std::to_string(QZGetCardDataCapacity(TMId)), style);
}

// The slot and the stats box are drawn even with nothing chosen: the empty slot is still the way
// to the list. An item fills the slot but leaves the box empty.
void drawChosen(NodeId panel) {
    const NodeId slot = _uiCreateCardSlot(panel, chosenAt, QZClickUpgradeRen);
    QZGuideRegTargetWithObjId(slot, GuideTargetId::starUpCardSlot);
    const NodeId stats = _uiCreateScale9SpriteP(panel, public_pic::trans_black1, statsSize, {.at = beforeAt});
    if (!tab->subject)
        return;
    const RoleCard& subject = *tab->subject;
    _uiFillCardSlot(slot, subject.id);
    if (isCardForm())
        QZCreateRoleScale(stats, subject.id, subject.level, textStyle,
                          isAtLevelCap(subject) ? textStyle : levelShortStyle);
}

void drawResult(NodeId panel, std::optional<int> TMId) {
    const NodeId slot = _uiCreateCardSlot(panel, resultAt);
    const NodeId stats = _uiCreateScale9SpriteP(panel, public_pic::trans_black1, statsSize, {.at = afterAt});
    if (!TMId)
        return;
    _uiFillCardSlot(slot, *TMId);
    if (isCardForm())
        QZCreateRoleScale(stats, *TMId, QZGetCardDataBaseLv(*TMId), resultStyle, resultStyle);
}

// Meant for any supply but `found`, which would get the picture for a card in a team;
// `drawMaterial` returns before asking for it.
std::string_view supplyMark(MaterialSupply supply) {
    if (supply == MaterialSupply::missing)
        return "newRes/uiWord/cailiaobuzu.png";
    return supply == MaterialSupply::locked ? "newRes/uiWord/baohu.png" : "newRes/uiWord/suoding.png";
}

void drawMaterial(NodeId panel, size_t index) {
    const Point at = firstMaterialAt + materialPitch * static_cast<double>(index);
    if (index >= tab->materialInfo.size()) {
        QZDrawCardHead(panel, {}, false, {.at = at});
        return;
    }
    const StarUpMaterial& material = tab->materialInfo[index];
    // The id is copied because `material` refers into the shared state, which the next draw
    // replaces.
    const auto QZLookMaterial = [id = material.id] { QZCreateAttrUI(id, bareTemplate); };
    const NodeId head = QZDrawCardHead(panel, material.id, false, {.at = at, .onTap = QZLookMaterial});
    if (material.enought == MaterialSupply::found)
        return;
    const NodeId shade = _uiShadeHead(head);
    _uiCreatePicture(shade, supplyMark(material.enought), {.at = centreOf(shade)});
}

void drawCostAndConfirm(NodeId panel) {
    _uiCreateQZLabelTTF(panel, NSLocalizedString("消耗", context), textStyle,
                        {.at = costCaptionAt, .anchor = Anchor::left});
    _uiCreatePicture(panel, public_pic::money, {.at = costIconAt});
    if (tab->subject) {
        const int cost = starUpCost(tab->subject->id);
        _uiCreateQZLabelTTF(panel, std::to_string(cost), QZGetGlobalCharMoney() < cost ? silverShortStyle : textStyle,
                            {.at = costAt, .anchor = Anchor::left});
    }
    // Short materials or silver leave the button enabled, so that a tap can tell what is lacking.
    // Only a missing subject or a card below its level cap disables it.
    const bool enabled = tab->subject && (!isCardForm() || isAtLevelCap(*tab->subject));
    const NodeId confirm =
        _creatUi_Button(panel, "newRes/nb/button_pyellow_0.png", "newRes/nb/word/shengxing.png",
                        isCardForm() ? QZUpgradeRenConfirm : QZStarUpItem, {.at = confirmAt, .enabled = enabled});
    QZGuideRegTargetWithObjId(confirm, GuideTargetId::starUpButton);
}

/// `cardUpgradeRenAfterId` is what the last star-up made, shown while nothing is chosen.
void drawTab(StarUpChoice choice, std::optional<int> cardUpgradeRenAfterId = {}) {
    *tab = {.choice = choice};
    if (choice.id)
        tab->subject = isCardForm() ? QZGetRoleCardDataTag(*choice.id) : RoleCard{.id = *choice.id};
    // The template made last counts only without a subject. A subject at its highest star leaves
    // `next` empty, and the result slot with it.
    const std::optional<int> next = tab->subject ? QZGetCardNextTMId(tab->subject->id) : cardUpgradeRenAfterId;
    if (tab->subject && next) {
        // Without a dynamic id, the item being raised takes one unit for itself. An item that
        // needs two of itself, with 2 owned, finds the first (1 < 2) and misses the second (2 < 2
        // fails).
        tab->materialInfo = matchStarUpMaterials(tab->subject->id, isCardForm() ? choice.id : std::nullopt);
        // The minimum keeps this from growing the list, since added entries would count as missing
        // materials: 7 entries become 5, but 3 stay 3.
        tab->materialInfo.resize(std::min(tab->materialInfo.size(), starMaterialSlotCount));
    }

    const NodeId panel = createUpgradePanel(UpgradeTab::starUp);
    drawChosen(panel);
    _uiCreatePicture(panel, "newRes/ui/upgrade/arrow.png", {.at = arrowAt});
    drawResult(panel, next);
    for (size_t index = 0; index < starMaterialSlotCount; ++index)
        drawMaterial(panel, index);
    drawCostAndConfirm(panel);
}

/// The tap that closes a star-up's animation shows the card form again, empty, with the card's new template.
void QZClickCardUpRenAnimation(std::optional<int> made) {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeTotal))
        drawTab({.form = StarUpForm::card}, made);
}

/// The same for the item form, with the item that the star-up made.
void QZClickItemUpRenAnimation(std::optional<int> made) {
    if (CQZSpriteExists(upgradeFrame->cardUpgradeTotal))
        drawTab({.form = StarUpForm::item}, made);
}

/// On a star-up's success: plays the upgrade animation, while the tab is shown with the form that asked.
void playStarUp(StarUpForm form) {
    // The reply is matched by form, so a card's reply that arrives over the item form plays
    // nothing.
    if (!isShownWithSubject() || tab->choice.form != form)
        return;
    // This copy from the last draw still has the template and level from before the star-up, which
    // the record needs.
    const RoleCard& before = *tab->subject;
    const UpgradeRecord record{.upgrade_type =
                                   isCardForm() ? card_upgrade_type::upgradeRen : card_upgrade_type::itemUpgradeRen,
                               .srcTMId = before.id,
                               .dynamicId = before.dynamicId,
                               .srcLv = isCardForm() ? before.level : QZGetCardDataStar(before.id)};
    // A card keeps its dynamic id, so its new template is looked up under that id. An item has
    // none, so its next template is worked out from the old one.
    const std::optional<int> made = isCardForm() ? QZGetRoleCardTMId(before.dynamicId) : QZGetCardNextTMId(before.id);
    // With the panel gone, `isShownWithSubject` fails, and a further reply plays nothing until a
    // subject is drawn again.
    QZRenderDeleteSpriteOnId(upgradeFrame->cardUpgradeRenObject);
    QZPlayCardUpgradeAnim(record, upgradeMaterialsOf(tab->materialInfo), QZHandleCardRenCallBack, [form, made] {
        if (form == StarUpForm::card)
            QZClickCardUpRenAnimation(made);
        else
            QZClickItemUpRenAnimation(made);
    });
}

void QZResponeCardStarUpResult(const CardStarUpReply&) {
    playStarUp(StarUpForm::card);
}

void QZResponeCardStarUpItemResult(const ItemStarUpReply&) {
    playStarUp(StarUpForm::item);
}

} // namespace

void QZCreateUpgradeRen(std::optional<int> card) {
    drawTab({StarUpForm::card, card});
}

void QZCreateUpItem(std::optional<int> item) {
    drawTab({StarUpForm::item, item});
}
