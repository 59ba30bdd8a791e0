/*
 * Shows one beast a page in a slider, with a panel below it for level, souls, team bonus, skill
 * and feeding. Opening the screen builds the frame and an empty lower panel, then the slider; a
 * single callback fills a page and redraws the panel, both for the first page and when the slider
 * turns. The current page is kept in the pager state, and the taps look their beast up by it at
 * the moment they run. Feeding goes through the model's request, whose reply builds the whole
 * screen again on the beast that was fed.
 */
#include "base/format.h"
#include "base/numbers.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "dungeon/beast_model.h"
#include "dungeon/beast_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "ui/base_anim.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// The pager of the beasts: a beast a page, fed with souls from its feed buttons.

namespace {

// The y of the view is also the height given to the lower panel, so moving the view resizes the
// panel too.
constexpr Point viewAt{17, 300};
constexpr Size viewSize{595, 336};
constexpr Point pictureAt{297, 168};
constexpr int maskOpacity = 178; // 70 percent
constexpr int maskTextStyle = 7;
constexpr Point leftArrowAt{50, 468};
constexpr Point rightArrowAt{574, 468};

constexpr Point speedAt{30, 272};
constexpr int speedStyle = 6;
constexpr Point titleAt{312, 272};
constexpr Point levelAt{390, 272};
constexpr int levelStyle = 7;
constexpr Point soulIconAt{44, 228};
constexpr double soulIconScale = 0.5;
constexpr Point soulAt{72, 228};
constexpr int soulStyle = 2;
constexpr Point barAt{200, 228};
constexpr double barWidth = 390;

constexpr Point bonusAt{20, 196};
constexpr Size bonusSize{286, 126};
constexpr Point bonusHeadAt{143, 104};
constexpr int headStyle = 6;
// Places inside the bonus frame: the marks stand at x 40 and 170, with their values at 64 and 194.
// A third would start at 300, outside the frame's width of 286.
constexpr double bonusFirstX = 40;
constexpr double bonusPitch = 130;
constexpr double bonusY = 48;
constexpr double bonusValueGap = 24;
constexpr int bonusValueStyle = 11;

constexpr Point skillAt{318, 196};
constexpr Size skillSize{286, 126};
constexpr Point skillHeadAt{14, 104};
constexpr int skillNoteStyle = 26;
constexpr Point skillTextAt{14, 84};
constexpr Size skillTextSize{262, 80};
constexpr int skillTextStyle = 1;

constexpr Point feedOnceAt{170, 36};
constexpr Point feedFiftyAt{454, 36};

// The nodes of the open screen. The view is replaced whenever an arrow is tapped, while the lower
// node stays and only its children change. The page counts from 1, like the positions in the
// cache.
struct Pager {
    Frame frame;
    NodeId view;
    NodeId lower;
    int page = 1;
};

GameState<Pager> pager;

int pageCount() {
    return static_cast<int>(beastState->newPetCache.size());
}

void QZClickGrowInfo() {
    // The beast is looked up again when the reply comes, as touch stays free meanwhile and the
    // player may have turned the page. The screen then opens for the page shown at that time, or
    // not at all if the cache has been emptied.
    if (QZGetPetInfoByIndex(pager->page))
        QZRequestPetGrowInfo([] {
            if (const std::optional<BeastRecord> beast = QZGetPetInfoByIndex(QZGetPetUpgradeCurrentPage()))
                QZCreatePetGrowInfoUI(beast->dynamicId);
        });
}

NodeId drawPicture(NodeId parent, const BeastRecord& beast) {
    // A locked beast leaves the handler empty, which makes its picture a plain one that can't be
    // tapped, and it plays no movies.
    NodeHandler onTap;
    if (beast.isOpen)
        onTap = QZClickGrowInfo;
    return QZDrawPetEffect(beast.TMId, parent,
                           {.at = pictureAt, .withEffects = beast.isOpen, .onTap = std::move(onTap)});
}

void drawLockMask(NodeId cell, const BeastRecord& beast) {
    // The mask's z of 5 puts it over the beast's picture, which is added to the same cell at z 0.
    // The text hangs on the mask and names the floor that unlocks the beast.
    const NodeId mask =
        _uiCreatePicture(cell, "newRes/ui/beast/page_mask.png", {.at = centreOf(cell), .z = 5, .opacity = maskOpacity});
    _uiCreateQZLabelTTF(
        mask, formatText(NSLocalizedString("深渊秘境需通过第%d层方可开启", "圣兽"), QZGetPetAbyssFamNum(beast.TMId)),
        maskTextStyle, {.at = centreOf(mask)});
}

void drawBonus(NodeId panel, const BeastRecord& beast) {
    const NodeId frame = _uiCreateScale9SpriteP(panel, "newRes/ui/beast/inset.png", bonusSize,
                                                {.at = bonusAt, .anchor = Anchor::topLeft});
    _uiCreateQZLabelTTF(frame, NSLocalizedString("全队属性提升", "圣兽"), headStyle, {.at = bonusHeadAt});
    double x = bonusFirstX;
    // With names turned off, each entry's name is an attribute id as text, which is read back into
    // a number to choose the icon. Text that is no number becomes 0 and so gets a label in place
    // of an icon.
    for (const BeastAttribute& entry : QZGetPetMainAttrNameAndValueOnTMId(beast.TMId, false, beast.lv)) {
        QZDrawEquipIcon(frame, {.at = {x, bonusY}}, parseInt(entry.name).value_or(0));
        _uiCreateQZLabelTTF(frame, std::to_string(entry.value), bonusValueStyle,
                            {.at = {x + bonusValueGap, bonusY}, .anchor = Anchor::left});
        x += bonusPitch;
    }
}

void drawSkill(NodeId panel, const BeastRecord& beast) {
    const NodeId frame = _uiCreateScale9SpriteP(panel, "newRes/ui/beast/inset.png", skillSize,
                                                {.at = skillAt, .anchor = Anchor::topLeft});
    // A first stage of 0 means that the beast has no stages, and it then never counts as below the
    // first. With a first stage at level 10, a beast of level 4 gets the note with 10 beside its
    // name; from level 10 on the note is gone.
    const int firstStage = beastFirstStageLv(beast.TMId);
    const int nextStage = QZGetPetNextStageLv(beast.TMId, beast.lv);
    std::vector<TextPiece> head{{QZGetPetName(beast.TMId), headStyle}};
    const bool belowFirst = firstStage > 0 && beast.lv < firstStage;
    if (belowFirst && nextStage > 0)
        head.push_back({formatText(NSLocalizedString("(%d级激活)", "圣兽"), nextStage), skillNoteStyle});
    QZDrawLabelColors(frame, head, {.at = skillHeadAt, .anchor = Anchor::left});
    // A locked beast shows the skill that follows level 1, an owned one below its first stage the
    // skill it is heading for, and any other the skill it has reached. The last is empty for a
    // beast without stages.
    std::string text;
    if (!beast.isOpen)
        text = QZGetPetAddStatus(beast.TMId, 1);
    else if (belowFirst)
        text = QZGetPetAddStatusByDynamicId(beast.dynamicId);
    else
        text = QZGetPetCurrentAddStatus(beast.TMId, beast.lv);
    _uiCreateQZLabelTTFWithRect(frame, text, skillTextStyle, skillTextSize,
                                {.at = skillTextAt, .anchor = Anchor::topLeft});
}

/// The fed beast's page again, without a slide, and its level-up when it rose.
void showFed() {
    const BeastState& state = *beastState;
    // The fed beast is found by its dynamic id, because its reply may come when the pager is on
    // another page. The page is built before the pop-up, so that the pop-up opens on the new
    // screen and not on the one being replaced.
    QZCreatePetUpgradeUI(QZGetPetInfoIndexBydynamicId(state.petUpgradeDynamicId));
    if (state.petNewLv > state.petOldLv)
        QZCreatePetUpAnimation();
}

void feed(int count) {
    // A locked beast has dynamic id 0; it doesn't get here by the feed buttons, as they are
    // disabled on its page.
    if (const std::optional<BeastRecord> beast = QZGetPetInfoByIndex(pager->page))
        QZRequestFeedPet(beast->dynamicId, count, showFed);
}

void QZClickEatOnce() {
    feed(1);
}

void QZClickEatFifty() {
    feed(50);
}

void drawFeedButtons(NodeId panel, const BeastRecord& beast) {
    _creatUi_Button(panel, button_pic::bg, "newRes/ui/beast/feed_once.png", QZClickEatOnce,
                    {.at = feedOnceAt, .enabled = beast.isOpen});
    _creatUi_Button(panel, button_pic::bg, "newRes/ui/beast/feed_fifty.png", QZClickEatFifty,
                    {.at = feedFiftyAt, .enabled = beast.isOpen});
}

void drawLowerPanel(const BeastRecord& beast) {
    const NodeId panel = pager->lower;
    // The panel serves all the pages, so the last beast's nodes must go before the new ones are
    // drawn, or the two would overlap.
    _uiRemoveAllChildren(panel);
    _uiCreateQZLabelTTF(panel, NSLocalizedString("成长速率", "圣兽") + "x" + realToText(QZGetPetGrowSpeed()),
                        speedStyle, {.at = speedAt, .anchor = Anchor::left});
    _uiCreatePicture(panel, QZGetPetBigTextTitle(beast.TMId), {.at = titleAt});
    _uiCreateQZLabelTTF(panel, "Lv." + std::to_string(beast.lv), levelStyle, {.at = levelAt, .anchor = Anchor::left});
    _uiCreatePicture(panel, QZGetDropGoodsImage(beastSoulType), {.at = soulIconAt, .scale = soulIconScale});
    _uiCreateQZLabelTTF(panel, std::to_string(beastState->petTotalSoul), soulStyle,
                        {.at = soulAt, .anchor = Anchor::left});
    QZDrawPetExpBar(panel, beast, {.at = barAt, .anchor = Anchor::left, .width = barWidth});
    drawBonus(panel, beast);
    drawSkill(panel, beast);
    drawFeedButtons(panel, beast);
}

// Fills the page that the slider turns to; createView also calls it directly for the first page.
void QZPetUpgradeMoveCallBack(int page, NodeId view) {
    const std::optional<BeastRecord> beast = QZGetPetInfoByIndex(page);
    if (!beast)
        return; // the cache is on its way again
    pager->page = page;
    // The flag holds for one page only: it is read, then cleared at once, so that the pages after
    // this one slide in again.
    const bool still = QZGetPetIsNotMove();
    QZSetPetCreateUIIsNotMove(false);
    // The cell needs its size before the drawing below, since the lock mask is centred by it.
    const NodeId cell = _uiCreateNode({}, {.anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(cell, viewSize);
    QZTurnPageSlideAddCell(view, cell, still);
    drawPicture(cell, *beast);
    if (!beast->isOpen)
        drawLockMask(cell, *beast);
    drawLowerPanel(*beast);
}

// Replaces the slider with a new one that starts at the given page, which is how the arrows move.
// The page is then drawn by calling the callback here; with an empty cache that call returns early
// and leaves the view without a page.
void createView(int page) {
    QZRenderDeleteSpriteOnId(pager->view);
    pager->view = QZCreateTurnPageSlide(pager->frame.box, viewSize, {.page = page, .count = pageCount()},
                                        QZPetUpgradeMoveCallBack, viewAt);
    QZPetUpgradeMoveCallBack(page, pager->view);
    CQZUISliderEnableSlide(pager->view, true, false);
}

void QZClickRightJianTou() {
    // Leaving here keeps the page on screen; going on would delete the view with nothing to put in
    // its place.
    if (pageCount() == 0)
        return; // the cache is on its way again
    // The pages form a ring: of four, page 4 is followed by 1, and the left arrow goes from 1 to
    // 4.
    createView(pager->page >= pageCount() ? 1 : pager->page + 1);
}

void QZClickLeftJianTou() {
    if (pageCount() == 0)
        return;
    createView(pager->page <= 1 ? pageCount() : pager->page - 1);
}

void QZClickPetUpgradeReturn() {
    QZCreatePetPutOnUI();
}

} // namespace

void QZCreatePetUpgradeUI(int index) {
    QZGameSetNowSceneType();
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::petUpgrade);
    if (!root)
        return;
    // Drops the node ids of the screen before, and only once the new root exists: when none is
    // made, the old state stays as it was.
    pager.clear();
    pager->frame = drawBeastFrame(root, QZClickPetUpgradeReturn);
    const NodeId box = pager->frame.box;
    const NodeId left =
        _creatUi_Button(box, "newRes/ui/beast/arrow_right.png", QZClickLeftJianTou, {.at = leftArrowAt, .z = 3});
    CQZSpriteFlipX(left);
    _creatUi_Button(box, "newRes/ui/beast/arrow_right.png", QZClickRightJianTou, {.at = rightArrowAt, .z = 3});
    // The lower panel must exist before createView, which draws the first beast into it. It
    // reaches from the bottom of the box up to the view's y, so the panel's own places are
    // measured from the bottom left corner of the box.
    pager->lower = _uiCreateNode(box, {.anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(pager->lower, {CQZSpriteWidth(box), viewAt.y});
    pager->page = index;
    createView(index);
}

int QZGetPetUpgradeCurrentPage() {
    return pager->page;
}
