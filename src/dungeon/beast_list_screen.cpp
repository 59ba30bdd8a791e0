/*
 * Draws one row per entry of the beast cache, owned or not, and routes the taps on it.
 * QZCreatePetPutOnUI resets listScreen, then createRow adds a ListRow for each beast and draws its
 * picture, level, experience bar, skill text and wearer box. The closures carry just the row's
 * index, which leads back to the ListRow. A tap on the row goes to the growth screen and a tap on
 * the box to the choice of a card. Both first check that the beast is still in the cache.
 */
#include "base/format.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_store.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

// The list of the four beasts: level, experience, skill, and the card that wears each.

namespace {

constexpr Point listAt{17, 12};
constexpr Size listSize{595, 620};
constexpr RowLayout rowLayout{.left = 8, .topGap = 6, .gap = 8};

constexpr Point titleAt{92, 108};
constexpr Point levelAt{92, 52};
constexpr int levelStyle = 39;
constexpr Point barAt{186, 112};
constexpr double barWidth = 250;
constexpr Point skillAt{186, 84};
constexpr Size skillSize{270, 76};
constexpr int lockedSkillStyle = 26;
constexpr int skillStyle = 38;
constexpr Point wearerAt{508, 74};

const char* const rowPicture = "newRes/ui/beast/row.png";
const char* const wearerBox = "newRes/ui/beast/wearer_box.png";
const char* const plusMark = "newRes/ui/beast/plus.png";
const char* const lockMark = "newRes/ui/beast/lock.png";

/// What a drawn row keeps for its taps.
struct ListRow {
    NodeId row;
    NodeId box;
    int dynamicId = 0;
    int lv = 1;
    // 0 when the beast has no skill stage; such a beast is never locked.
    int firstStageLv = 0;
};

struct ListScreen {
    NodeId root;
    Frame frame;
    std::vector<ListRow> rows;
};

GameState<ListScreen> listScreen;

void QZClickPutOnBox(size_t index) {
    // The rows are emptied when the screen is built again, so an index from an older closure may
    // point past the end.
    if (index >= listScreen->rows.size())
        return;
    const ListRow& row = listScreen->rows[index];
    // Beasts that aren't owned have the id 0 and stop here too.
    if (!QZGetPetInfo(row.dynamicId))
        return; // the cache is on its way again
    if (row.firstStageLv <= row.lv)
        QZCreatePetPutOnHeroList(row.dynamicId);
    else
        QZMsgBoxCreateWithString(formatText(NSLocalizedString("圣兽噬魂到%d级可解锁", "圣兽"), row.firstStageLv));
}

void QZClickPetBut(size_t index) {
    // The growth screen gets the beast's place counted from 1, the way QZGetPetInfoByIndex counts,
    // and not its dynamicId.
    if (index < listScreen->rows.size() && QZGetPetInfo(listScreen->rows[index].dynamicId))
        QZCreatePetUpgradeUI(static_cast<int>(index) + 1);
}

void drawWearerBox(NodeId row, size_t index, const BeastRecord& beast, bool skillLocked) {
    const NodeId box = _creatUi_Button(row, wearerBox, [index] { QZClickPutOnBox(index); }, {.at = wearerAt});
    // Needs the ListRow to exist already, which is why createRow adds it before drawing anything.
    listScreen->rows[index].box = box;
    if (beast.roleCardDynamicId != 0) {
        const RoleCard card = QZGetCardByDynamicId(beast.roleCardDynamicId);
        QZCreateCardHead(box, card.id, {.at = centreOf(box), .z = 1, .level = card.level});
    }
    // The lock or the plus lies at z 2, over the wearer's head at z 1, so it shows whether or not
    // a card wears the beast.
    if (skillLocked) {
        _uiCreatePicture(box, lockMark, {.at = centreOf(box), .z = 2});
    } else {
        const NodeId plus = _uiCreatePicture(box, plusMark, {.at = centreOf(box), .z = 2});
        QZSpriteAnimation(plus, "cardUpFade");
    }
    if (!beast.isOpen)
        CQZButtonEnable(box, true);
}

NodeId createRow(size_t index, const BeastRecord& beast) {
    const NodeId row = _uiCreateRow([index] { QZClickPetBut(index); }, rowPicture);
    const int firstStage = beastFirstStageLv(beast.TMId);
    // Rows are added in cache order to an emptied vector, so this entry lands at the same index
    // that the closures captured.
    listScreen->rows.push_back({.row = row, .dynamicId = beast.dynamicId, .lv = beast.lv, .firstStageLv = firstStage});
    _uiCreatePicture(row, QZGetPetBigTextTitle(beast.TMId), {.at = titleAt});
    _uiCreateQZLabelTTF(row, "lv." + std::to_string(beast.lv), levelStyle, {.at = levelAt});
    QZDrawPetExpBar(row, beast, {.at = barAt, .anchor = Anchor::left, .width = barWidth});
    // With a first stage at 5, level 4 is locked and level 5 is not. This agrees with the test in
    // QZClickPutOnBox, so the lock mark and the tap give the same answer.
    const bool skillLocked = firstStage > 0 && beast.lv < firstStage;
    const std::string skill = skillLocked ? NSLocalizedString("圣兽达到5级，技能解锁。", "圣兽")
                                          : QZGetPetCurrentAddStatus(beast.TMId, beast.lv);
    _uiCreateQZLabelTTFWithRect(row, skill, skillLocked ? lockedSkillStyle : skillStyle, skillSize,
                                {.at = skillAt, .anchor = Anchor::topLeft});
    drawWearerBox(row, index, beast, skillLocked);
    if (!beast.isOpen) {
        CQZSetSpriteGray(row, true);
        CQZButtonEnable(row, true);
    }
    return row;
}

void QZClickPetReturn() {
    QZRenderDeleteSpriteOnId(listScreen->root);
    QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

} // namespace

void QZCreatePetPutOnUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::petPutOnAndPutOff);
    if (!root)
        return;
    // Must come before the rows are created, or new entries would follow the old ones and the
    // indices would no longer fit.
    listScreen.clear();
    listScreen->root = root;
    listScreen->frame = drawBeastFrame(root, QZClickPetReturn);
    const NodeId view = _uiCreateUiSlide(listScreen->frame.box, listSize, {.at = listAt});
    std::vector<NodeId> rows;
    const auto& cache = beastState->newPetCache;
    for (size_t index = 0; index < cache.size(); ++index)
        rows.push_back(createRow(index, cache[index]));
    // Rows are placed together at the end, once all of them exist.
    _uiStackRows(view, rows, rowLayout);
}
