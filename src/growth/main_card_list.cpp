/*
 * Shows the cards that can be levelled up and lets the player pick the main one.
 * QZCreateSelectMainHeroUI opens the scene, fills the shared cardHeroInfo and hands the picker
 * callbacks that look cards up in it by row index. A pick leaves the card's id in upgradeFrame
 * before the level-up screen opens, since that call carries materials alone; the scene's
 * destructor empties the list.
 */
#include <fmt/core.h>

#include "cards/cards.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "growth/level_up_pickers.h"
#include "growth/upgrade_frame.h"
#include "growth/upgrade_scene.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_rows.h"
#include "model/cards/card_sort.h"
#include "model/cards/item_store.h"
#include "model/tutorial/guide_targets.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/picker.h"
#include "ui/pictures.h"

namespace {

/// The rows fall from the view's top, 5 apart; the range is their fall less the view's height.
const PagedListOptions listOptions{
    .at = {c_ScorllPointX, c_ScorllPointY}, .size = public_size::slider, .rows = {.left = 35, .topGap = 0, .gap = 5}};

constexpr Point levelAt{290, 82};
constexpr Point inTeamAt{464, 34};
constexpr Point countPlateAt{312, 666};
constexpr int levelStyle = 38;
constexpr int cappedLevelStyle = 48;
constexpr int countStyle = 2;

// Row n of the picker is element n here, for drawing and for taps, so its order must not change
// while the list stands.
GameState<std::vector<CardEntry>> cardHeroInfo;

// Leaves cardUpgradeMainHero as it was, so going back keeps the earlier main card but starts with
// no materials.
void QZClickHeroBack() {
    QZCreateCardUp(MaterialList{});
}

void QZSelectHeroButton(size_t index) {
    const CardEntry& card = (*cardHeroInfo)[index];
    // A card at its cap is refused with a box, and neither the main card nor the screen changes.
    if (isAtLevelCap(card)) {
        showLevelCapBox();
        return;
    }
    upgradeFrame->cardUpgradeMainHero = card.dynamicId;
    QZCreateCardUp(MaterialList{});
}

/// A head of the list shows the card's details, without the protect button.
void QZClickMainHeroHead(const CardEntry& card) {
    QZCreateAttrUI(card.id, card.dID, false);
}

void drawRow(NodeId row, size_t index) {
    const CardEntry& card = (*cardHeroInfo)[index];
    // The tap holds its own copy of the card, so it doesn't depend on cardHeroInfo later.
    drawCardRow(row, card, [card] { QZClickMainHeroHead(card); });
    _uiCreateQZLabelTTF(
        row, fmt::format("{}{}/{}", NSLocalizedString("等级:"), card.level, QZGetCardDataLevelLimit(card.id)),
        isAtLevelCap(card) ? cappedLevelStyle : levelStyle, {.at = levelAt, .anchor = Anchor::left});
    if (card.isTeam)
        _uiCreatePicture(row, "newRes/uiWord/chuzhanzhong.png", {.at = inTeamAt});
    QZGuideRegTargetWithObjId(row, {NSLocalizedString(GuidePrefix::levelUpCard), card.id});
}

} // namespace

void QZCreateSelectMainHeroUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::card);
    if (!root)
        return;
    // The list is filled after the scene exists, so a clear run by an earlier scene's destructor
    // can't wipe the new rows.
    CQZsetNodeDestructor(root, [] { cardHeroInfo.clear(); });
    *cardHeroInfo = QZGetCanUpgradeCard(QZGetRoleCardDataTaTble());
    sortCards(*cardHeroInfo, QZCardRiseSort);

    const Frame frame =
        QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/nb/label/kapaishengji.png"}, .onBack = QZClickHeroBack});
    // The first number counts the listed cards, those that QZGetCanUpgradeCard returned.
    _uiCreateCentredLabel(
        _uiCreatePicture(frame.box, "newRes/np/black_bg3.png", {.at = countPlateAt}),
        fmt::format("{}{}/{}", NSLocalizedString("总数："), cardHeroInfo->size(), QZGetCardBagLimitCount()),
        countStyle);
    _uiCreatePicker(
        frame.box,
        {.rowCount = cardHeroInfo->size(), .drawRow = drawRow, .onTap = QZSelectHeroButton, .list = listOptions});
}
