/*
 * Builds the scene in which one of the player's cards is picked to wear a given beast.
 * QZCreatePetPutOnHeroList looks the beast up, copies the card store into heroList, sorts the
 * copies, and gives a paged list a callback that turns an index into a row. A tap on a row sends
 * the beast id kept in heroList together with the card's id. The beast list screen opens again
 * only after the server has answered and the beasts have been fetched anew.
 */
#include <algorithm>

#include "base/format.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/plates.h"

// The cards on which a beast may be put: a tap puts it on.

namespace {

/// The header's strip above the list, at the top of the box.
constexpr double headerStrip = 50;
// Half the strip below the box's top edge, which centres the header in the height that listSize
// gives up.
constexpr Point headerAt{312, c_ScorllPointY + c_ScorllH - headerStrip / 2};
constexpr int headerStyle = 7;
constexpr Point listAt{c_ScorllPointX, c_ScorllPointY};
constexpr Size listSize{public_size::slider.width, public_size::slider.height - headerStrip};
constexpr RowLayout rowLayout{.gap = 10};

constexpr Point headAt{64, 60};
constexpr Point nameAt{122, 88};
constexpr double nameWidth = 170;
constexpr Point inTeamAt{340, 88};
constexpr int inTeamStyle = 26; ///< red, which reads on the row's paper
constexpr Point lifeIconAt{136, 44};
constexpr Point attackIconAt{256, 44};
constexpr double figureGap = 20;
constexpr int figureStyle = 37;
constexpr Point campAt{470, 88};
constexpr Point wornAt{360, 44};
constexpr int wornStyle = 38;
constexpr Point tickAt{492, 44};

struct HeroRow {
    RoleCard card;
    bool putOn = false; ///< wears this beast
    /// Its nodes, once its page is drawn.
    NodeId row, head, tick;
};

// What the taps and the page callback read after the scene is drawn; it is refilled each time the
// scene opens.
struct HeroList {
    NodeId root;
    int dynamicId = 0;
    int page = 1;
    std::vector<HeroRow> cards;
};

GameState<HeroList> heroList;

/// Higher quality, star limit, star and level first.
bool QZPetHeroListSort(const HeroRow& left, const HeroRow& right) {
    const auto keys = [](const HeroRow& row) {
        // Tuples compare from left to right, so a later key counts only when the earlier ones tie.
        // A card whose level can't be found ranks as level 0.
        return std::tuple(QZGetCardDataQuality(row.card.id), QZGetCardDataStarLimit(row.card.id),
                          QZGetCardDataStar(row.card.id), QZGetRoleCardLevel(row.card.dynamicId).value_or(0));
    };
    return keys(left) > keys(right);
}

void QZClickPetHeroList(int cardDynamicId) {
    // The last argument is a continuation: it waits through the put-on reply and the fresh beast
    // query that follows, so the list screen is drawn from the new wearer.
    QZRequestPutOnPet(heroList->dynamicId, cardDynamicId, QZCreatePetPutOnUI);
}

void QZClickPetHeroListHead(int TMId, int dynamicId) {
    QZCreateAttrUI(TMId, dynamicId);
}

void QZPetPutOnHeroListMoveCallBack(int page) {
    heroList->page = page;
}

void drawFigures(NodeId row, const RoleCard& card) {
    _uiCreatePicture(row, "newRes/ui/beast/icon_hp.png", {.at = lifeIconAt});
    _uiCreateQZLabelTTF(row, std::to_string(QZGetCardDataTotalHp(card.dynamicId)), figureStyle,
                        {.at = lifeIconAt + Point{figureGap, 0}, .anchor = Anchor::left});
    _uiCreatePicture(row, "newRes/ui/beast/icon_atk.png", {.at = attackIconAt});
    _uiCreateQZLabelTTF(row, std::to_string(QZGetCardDataTotalAt(card.dynamicId)), figureStyle,
                        {.at = attackIconAt + Point{figureGap, 0}, .anchor = Anchor::left});
}

NodeId createRow(HeroRow& hero) {
    const RoleCard& card = hero.card;
    // The closures hold copies of the ids, not references into the vector, so they don't depend on
    // where the HeroRow lives.
    const NodeId row = _uiCreateRow([id = card.dynamicId] { QZClickPetHeroList(id); });
    hero.row = row;
    hero.head = QZCreateCardHead(
        row, card.id, {.at = headAt, .level = card.level, .onTap = [id = card.id, dynamicId = card.dynamicId] {
                           QZClickPetHeroListHead(id, dynamicId);
                       }});
    QZDrawScollCellName(row, QZGetResConfArticleName(card.id), {.at = nameAt, .width = nameWidth});
    if (card.isTeam)
        _uiCreateQZLabelTTF(row, NSLocalizedString("出战中", "圣兽"), inTeamStyle, {.at = inTeamAt});
    drawFigures(row, card);
    _uiCreatePicture(row, QZGetCardDataCampPicPath(card.id), {.at = campAt});
    // This may be a different beast from the one being put on: the label tells what the card wears
    // now, while the tick marks only this scene's beast.
    if (const std::optional<BeastRecord> worn = QZGetRolePutOnPet(card.dynamicId))
        _uiCreateQZLabelTTF(row, QZGetPetName(worn->TMId) + NSLocalizedString("之力", "圣兽"), wornStyle,
                            {.at = wornAt, .anchor = Anchor::left});
    hero.tick = _uiCreatePicture(row, "newRes/np/tick.png", {.at = tickAt, .z = 2, .visible = hero.putOn});
    return row;
}

void QZClickPetHeroListReturn() {
    QZCreatePetPutOnUI();
}

} // namespace

void QZCreatePetPutOnHeroList(int dynamicId) {
    const std::optional<BeastRecord> beast = QZGetPetInfo(dynamicId);
    // An id of 0 or one missing from the cache ends here, before any scene is made.
    if (!beast)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::petPutOnHeroList);
    if (!root)
        return;
    // Cleared only once the new root exists, so a failed scene creation leaves the former state as
    // it was.
    heroList.clear();
    heroList->root = root;
    heroList->dynamicId = dynamicId;
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/equip_choose_hero.png"}, .onBack = QZClickPetHeroListReturn});
    _uiCreateQZLabelTTF(frame.box,
                        NSLocalizedString("武将卡牌将会获得", "圣兽") + QZGetPetName(beast->TMId) +
                            NSLocalizedString("之力", "圣兽"),
                        headerStyle, {.at = headerAt});
    // A wearer id of 0 means that nobody wears the beast, so it must never match a card.
    for (RoleCard& card : QZGetRoleCardDataTaTble())
        heroList->cards.push_back(
            {.card = card, .putOn = beast->roleCardDynamicId != 0 && card.dynamicId == beast->roleCardDynamicId});
    // Sorting has to come before the list is made, since rows are found by their position in
    // cards. Being stable, it keeps the store's order among cards with equal keys.
    std::ranges::stable_sort(heroList->cards, QZPetHeroListSort);
    _uiCreatePagedList(frame.box, heroList->cards.size(),
                       [](size_t index) { return createRow(heroList->cards[index]); },
                       {.at = listAt,
                        .size = listSize,
                        .rows = rowLayout,
                        .indexAt = Point{}, // at the view's own corner
                        .onPage = QZPetPutOnHeroListMoveCallBack});
}
