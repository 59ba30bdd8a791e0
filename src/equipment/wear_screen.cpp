/*
 * Draws the wear screen: the chosen card in the middle, with the places for its equipment in a
 * column on either side. Taps lead on to choosing a card, choosing a piece for a place or seeing
 * the details of a worn one, and two buttons put on or take off everything at once. Without a card
 * the frame and empty boxes are still drawn, but only the card box answers taps.
 */
#include "equipment/wear_screen.h"

#include "data/conf_getters.h"
#include "equipment/equip_detail.h"
#include "equipment/equip_frame.h"
#include "equipment/equip_lists.h"
#include "equipment/equip_messages.h"
#include "equipment/equip_widgets.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/equipment/equip_cache.h"
#include "model/tutorial/guide_targets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/card_pictures.h"
#include "ui/goods_icons.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point cardAt{312, 352};
constexpr double leftColumnX = 92;
constexpr double rightColumnX = 532;
constexpr double topRowY = 514;
// The rows lie 140 apart, so three of them match the 420 of a column's height. The middle one also
// places the column's background.
constexpr double middleRowY = 374;
constexpr double bottomRowY = 234;
constexpr Size columnSize{124, 420};
constexpr Point autoWearAt{180, 66};
constexpr Point unloadAt{444, 66};

/// The place in the left column that no piece fits.
constexpr int sparePart = 5;

// One place on the screen. The part serves both to look up pieces in the cache and to match the
// wearPos of worn entries.
struct PositionBox {
    int part;
    Point at;
    const char* picture;
    // When false, the box only shows what is worn there and opens nothing.
    bool takesTaps = true;
};

constexpr const char* plainBox = "res/nui/equip_plain_box.png";
constexpr PositionBox positionBoxes[] = {
    {EquipPart::head, {leftColumnX, topRowY}, "res/nui/equip_head_box.png"},
    {EquipPart::weapon, {leftColumnX, middleRowY}, "res/nui/equip_weapon_box.png"},
    {sparePart, {leftColumnX, bottomRowY}, plainBox, false},
    {EquipPart::amulet, {rightColumnX, topRowY}, "res/nui/equip_amulet_box.png"},
    {EquipPart::clothes, {rightColumnX, middleRowY}, "res/nui/equip_clothes_box.png"},
    {EquipPart::pet, {rightColumnX, bottomRowY}, plainBox, false},
};

void drawPrompt(NodeId box, std::string_view picture) {
    QZSpriteAnimation(_uiCreatePicture(box, picture, {.at = centreOf(box)}), "equipSelectPrompt");
}

void drawCardBox(NodeId frame, const RoleCard* card) {
    const NodeId box = _creatUi_Button(frame, "res/nui/equip_card_box.png", QZEquipCharSelectUICreate, {.at = cardAt});
    QZGuideRegTargetWithObjId(box, GuideTargetId::equipCardBox);
    // Drawn whether or not there is a card; a card is added afterwards at the same spot.
    drawPrompt(box, "newRes/uiWord/equip_choose_hero.png");
    if (!card)
        return;
    CQZAddSpriteToSprite(box, QZCharCardCreate(card->id, {.at = centreOf(box)}));
}

/// The head of a worn entry, with the level of its cached record; a record that has gone leaves the level out.
void drawWornHead(NodeId box, const WornEquip& worn) {
    // The level is known only to the cached record, while the picture needs just the TMId of the
    // worn entry.
    if (const ProtEquip* record = QZEquipCacheGetEquip(worn.equipId))
        createEquipHead(box, worn.TMId, record->lv, {.at = centreOf(box)});
    else
        _uiPlace(box, QZCreateCardHead({}, worn.TMId, {}), {.at = centreOf(box)});
}

/// The card's own entry decides: a piece that it wears opens its details even while the cache lacks it, which
/// then show nothing rather than offer a second piece for the same place.
void onPositionTap(int cardId, int part) {
    // An entry with the default equipId stands for an empty place, which leads to the list of
    // pieces for that part.
    if (const WornEquip worn = QZGetCardDataEquipByWearpos(cardId, part); worn.equipId != WornEquip{}.equipId)
        QZEuqipMoreInfoCreate(worn.equipId, true);
    else
        QZEquipSelectUICreate(part);
}

void drawPositionBox(NodeId frame, const PositionBox& position, const RoleCard* card) {
    // Left empty without a card or for a place that takes no taps, so that the box is made without
    // a handler.
    NodeHandler onTap;
    if (card && position.takesTaps)
        onTap = [cardId = card->dynamicId, part = position.part] { onPositionTap(cardId, part); };
    const NodeId box = _uiCreatePictureOrButton(frame, position.picture, onTap, {.at = position.at});
    // The tutorial points at the weapon's place, so its box is registered on each build.
    if (position.part == EquipPart::weapon)
        QZGuideRegTargetWithObjId(box, GuideTargetId::equipWeaponBox);
    _uiCreatePicture(box, "res/nui/cardEquip_boxFrame.png", {.at = centreOf(box)});
    if (!card)
        return;
    // The plus shows that the cache has something for this place. It is drawn before the worn
    // head, which is then placed over it. The spare place fits no piece and so gets neither.
    if (!QZEquipCacheQueryByType(position.part, false).empty())
        drawPrompt(box, "res/nui/equip_plus.png");
    for (const WornEquip& worn : card->equips) {
        if (worn.wearPos == position.part)
            drawWornHead(box, worn);
    }
}

void drawButtons(NodeId frame, const RoleCard* card) {
    // The 0 only fills the handlers when there is no card; both buttons are disabled then, so it
    // is not sent.
    const int cardId = card ? card->dynamicId : 0;
    _creatUi_Button(frame, equip_pic::wideButton, "newRes/nb/word/equip_auto_wear.png",
                    [cardId] { QZEquipCacheAutoWear(cardId); }, {.at = autoWearAt, .enabled = card != nullptr});
    // Also needs at least one worn entry, since otherwise there would be nothing to take off.
    _creatUi_Button(frame, equip_pic::wideButton, "newRes/nb/word/equip_unload.png",
                    [cardId] { QZEquipCacheRemoveOneCardAllWears(cardId); },
                    {.at = unloadAt, .enabled = card && !card->equips.empty()});
}

} // namespace

void QZEquipMainUICreate() {
    const NodeId frame = QZEquipPuiblicUICreate(QZSceneType::cardEquipMain, EquipTab::wear).box;
    const RoleCard* card = chosenEquipCard();
    // The backgrounds come first, so that the boxes created later lie on top of them.
    for (const double x : {leftColumnX, rightColumnX})
        _uiCreateScale9SpriteP(frame, public_pic::public_trans_2, columnSize, {.at = {x, middleRowY}});
    drawCardBox(frame, card);
    for (const PositionBox& position : positionBoxes)
        drawPositionBox(frame, position, card);
    drawButtons(frame, card);
}
