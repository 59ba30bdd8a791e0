/*
 * Builds the full-screen details of one pet, either an owned one found in the equip cache or a
 * bare template for a preview. Both entries hand a ProtEquip to showPet, which makes the backdrop,
 * stacks the panels into one scrolling page and lets finishDetailPage close the work with the
 * buttons. The panels are created unattached and gain their parent when they are stacked. A pet
 * has no picture or description of its own here: those come from the card that
 * QZGetBeastCardIdByBeastId picks, while its name, stars and attributes come from the pet.
 */
#include "equipment/pet_popup.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "data/tables/resconf/equip.h"
#include "equipment/detail_page.h"
#include "equipment/equip_widgets.h"
#include "equipment/strengthening.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/equipment/equip_cache.h"
#include "ui/bars.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr double overviewHeight = 316;
constexpr Point nameAt{TextPanel::width / 2, 278};
constexpr Point cardAt{104, 128};
// Stars run to the right from here: the first three stand at x 211, 242 and 273. The row lies
// above the value box, whose top edge is at y 20 + 178 = 198.
constexpr Point firstStarAt{211, 220};
constexpr double starPitch = 31;
constexpr Point valuesAt{196, 20};

// Inside the value box.
constexpr Size valuesSize{360, 178};
constexpr Point titleAt{180, 150};
constexpr Point soulsCaptionAt{22, 108};
// The bar ends at x 90 + 160 = 250, which leaves 10 before the figure at 260. A wider bar needs
// the figure moved too.
constexpr Point soulsBarAt{90, 108};
constexpr double soulsBarWidth = 160;
constexpr Point soulsFigureAt{260, 108};
constexpr Point firstAttributeAt{22, 68};
// Puts the number box at x 22 + 68 = 90, in line with the left end of the souls bar.
constexpr Point attributeBoxOffset{68, 0};
constexpr Size attributeBoxSize{160, 32};
// Rows stand at y 68 and 28. A third would be centred at -12, below the box's foot, so the box has
// room for two attributes.
constexpr double attributePitch = 40;

constexpr int titleStyle = 4;
constexpr int figureStyle = 2;
constexpr int sourceStyle = 23;
constexpr int noteStyle = 15;
constexpr int textStyle = 3;
constexpr double fetterWrap = 400;
constexpr double descriptionWrap = 545;

// The pet's own page: one page from the canvas's foot to the top border, whose foot the bar covers. The panels stand
// from its top, and it scrolls only as far as brings the last one's foot clear of the bar.
constexpr double topBorderHeight = 36;
constexpr double barHeight = 96;
// The page starts at the canvas's foot, so its height loses the top border alone. The bar is
// allowed for in the bottom gap of the stacked rows instead.
constexpr Size pageSize{designSize.width, designSize.height - topBorderHeight};
constexpr double pageTopGap = 12;

// Draws an empty star in all places and lays a lit one over the first `lv` of them. At level 2,
// stars 0 and 1 are lit; a level above maxPetLevel lights the whole row and adds no more.
void QZDrawBeastStar(NodeId panel, int lv) {
    for (int star = 0; star < maxPetLevel; ++star) {
        const Point at = firstStarAt + Point{starPitch * star, 0};
        _uiCreatePicture(panel, "res/public/small_start_back.png", {.at = at});
        if (star < lv)
            _uiCreatePicture(panel, "res/public/small_start_Icon.png", {.at = at});
    }
}

void drawSouls(NodeId box, const NextLevel& next) {
    _uiCreateQZLabelTTF(box, "魂魄:", figureStyle, {.at = soulsCaptionAt, .anchor = Anchor::left});
    // A cost of 0 gives a full bar and avoids a division by zero. The clamp holds the bar at full
    // when more souls are owned than needed: 30 of 20 fills it, though the figure still reads
    // 30/20.
    QZCreateProgress(box, next.cost > 0 ? std::clamp(ratio(next.owned, next.cost), 0.0, 1.0) : 1,
                     {.at = soulsBarAt, .anchor = Anchor::left, .width = soulsBarWidth});
    _uiCreateQZLabelTTF(box, formatText("%d/%d", next.owned, next.cost), figureStyle,
                        {.at = soulsFigureAt, .anchor = Anchor::left});
}

void QZDrawHpAndAttackValue(NodeId panel, const ProtEquip& pet) {
    const NodeId box = _uiCreateScale9SpriteP(panel, public_pic::public_trans_2, valuesSize,
                                              {.at = valuesAt, .anchor = Anchor::bottomLeft});
    // Null when no card wears the pet; the title then ends in the word for none instead of a
    // card's name.
    const RoleCard* wearer = wearerOf(pet);
    _uiCreateQZLabelTTF(box,
                        formatText("%s•%s•%s", QZGetResConfArticleName(pet.TMId), NSLocalizedString("圣兽使"),
                                   wearer ? QZGetResConfArticleName(wearer->id) : NSLocalizedString("无")),
                        titleStyle, {.at = titleAt});
    // The cache decides which figures are shown. A pet that it doesn't hold, such as a preview,
    // has no souls to count, so just the cost is looked up. That lookup is given the level after
    // the pet's own, not a template id.
    drawSouls(box, QZEquipCacheGetEquip(pet.dynamicId) ? nextLevelOf(pet)
                                                       : NextLevel{.cost = QZGetBeastRiseNeedStoneByTMId(pet.lv + 1)});
    Point at = firstAttributeAt;
    for (const EquipAttribute& attribute : QZGetCardDataEquipMainAttrNameAndValueOnTMId(pet.TMId, true, pet.lv)) {
        _uiCreateQZLabelTTF(box, attribute.name + ":", figureStyle, {.at = at, .anchor = Anchor::left});
        const NodeId plate =
            QZCreateNumBox(box, attributeBoxSize, {.at = at + attributeBoxOffset, .anchor = Anchor::left});
        _uiCreateCentredLabel(plate, std::to_string(attribute.value), figureStyle);
        // Moves down one row for the next attribute; y grows upwards.
        at.y -= attributePitch;
    }
}

void QZDrawBeastName(NodeId panel, int TMId) {
    QZCreateBorderTitle(panel, QZGetResConfArticleName(TMId), TitleKind::Text, {.at = nameAt});
}

NodeId createOverview(const ProtEquip& pet) {
    const NodeId panel = createDetailPanel(overviewHeight);
    QZDrawBeastName(panel, pet.TMId);
    // The card's id goes in here, not the pet's, as the picture belongs to the card.
    CQZAddSpriteToSprite(panel, QZCharCardCreate(QZGetBeastCardIdByBeastId(pet.TMId), {.at = cardAt}));
    QZDrawBeastStar(panel, pet.lv);
    QZDrawHpAndAttackValue(panel, pet);
    return panel;
}

NodeId QZDrawBeastAttrSource(int TMId) {
    return createDetailSection("res/nui/hunpo_source.png", QZGetCardSource(QZGetBeastCardIdByBeastId(TMId)),
                               sourceStyle);
}

NodeId QZDrawBeastAttrFetter() {
    TextPanel panel;
    panel.heading("res/nui/beast_fetter.png", "圣兽使为羁绊角色时生效", noteStyle);
    panel.line("功能还在开发中，敬请期待。。。。", textStyle, fetterWrap);
    return panel.finish();
}

NodeId QZDrawBeastDesc(int TMId) {
    TextPanel panel;
    panel.heading("res/nui/card_desc.png");
    panel.line(QZGetCardDataDesc(QZGetBeastCardIdByBeastId(TMId)), textStyle, descriptionWrap);
    return panel.finish();
}

NodeId createBackdrop() {
    const NodeId root = _uiCreateNode(CQZLayerNode(Layer::Popup));
    _uiCreatePicture(root, "res/public/viewBg2.jpg", {.at = globalWinTop, .anchor = Anchor::top});
    // Both borders have z 1 to stay above the background and above the page, which is added
    // afterwards with no z of its own. The scrolled panels therefore pass beneath them.
    _uiCreatePicture(root, "res/nui/public_up_down.png", {.at = globalWinTop, .anchor = Anchor::top, .z = 1});
    _uiCreatePicture(root, "res/public/navBar.png", {.at = globalWinBottom, .anchor = Anchor::bottom, .z = 1});
    return root;
}

/// The popup's panels, top to bottom. Unattached.
std::vector<NodeId> QZCreateBeastAttrObject(const ProtEquip& pet) {
    return {createOverview(pet), QZDrawBeastAttrSource(pet.TMId), QZDrawBeastAttrFetter(), QZDrawBeastDesc(pet.TMId)};
}

/// Fills the popup's one page with the panels, and lets it scroll as far as their foot.
void QZBeastAttrMoveBack(NodeId view, const ProtEquip& pet) {
    // The left margin centres panels of TextPanel::width on the page. The bottom gap and one
    // detailPanelGap add up to barHeight, so a change to either constant keeps that sum.
    _uiStackRows(view, QZCreateBeastAttrObject(pet),
                 {.left = (pageSize.width - TextPanel::width) / 2,
                  .topGap = pageTopGap,
                  .gap = detailPanelGap,
                  .bottomGap = barHeight - detailPanelGap});
}

void showPet(const ProtEquip& pet, const DetailButtons& buttons) {
    // The backdrop's root is the parent of all that follows, and finishDetailPage comes last, when
    // the panels are in place.
    const NodeId page = createBackdrop();
    QZBeastAttrMoveBack(_uiCreateUiSlide(page, pageSize), pet);
    finishDetailPage(page, buttons);
}

} // namespace

void QZCreateBeastAttrUI(int dynamicId, bool isShowChange) {
    if (const ProtEquip* pet = QZEquipCacheGetEquip(dynamicId))
        showPet(*pet, buttonsForOwned(*pet, isShowChange));
}

void previewPet(int TMId) {
    // The dynamic id and level keep their defaults, and the empty buttons leave the page without
    // the actions of an owned pet.
    showPet({.TMId = TMId}, {});
}

// Falls back to one shared card both when the template has no row and when its row names card 0,
// so callers get an id to use in either case.
int QZGetBeastCardIdByBeastId(int TMId) {
    const EquipLook* look = meskar_resconf::equip.find(TMId);
    return look && look->card != 0 ? look->card : EquipLook::petFallbackCard;
}
