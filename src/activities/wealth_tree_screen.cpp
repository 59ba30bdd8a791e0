/*
 * Draws the fund's screens into a frame whose node ids sit in bank_id, while the fund's levels and
 * state are read from bank_state. The tree tab first puts up an empty frame, subscribes to
 * fundSignals and sends a request; the panel, tree and text appear when the opened signal fires.
 * The description tab sends nothing and lists the freshly built level table at once. Plant and
 * harvest signals start named animation sequences, and the callbacks bound at the end of the file
 * add the star, the money and the falling ingots. Those bindings must therefore be in place before
 * a sequence runs.
 */
#include <algorithm>

#include "activities/wealth_tree.h"
#include "base/format.h"
#include "core/login_state.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/fund.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "protocol/messages/wealth_tree.h"
#include "shop/shop.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/sequence.h"

// The wealth tree's two tabs: the tree with its rebate pages, and the list of every rebate level.

namespace {

constexpr std::string_view treeTab = "newRes/ui/bank/title_bank_0.png";
constexpr std::string_view descTab = "newRes/ui/bank/title_bank_2.png";
constexpr std::string_view treePicture = "newRes/ui/bank/tree_0.png";
constexpr std::string_view starPicture = "newRes/ui/star.png";

constexpr Size panelSize{534, 453};
constexpr Point panelAt{312, 410};
constexpr Point titleFromTop{0, -24};
constexpr Point treeStarAt{260, 226};
constexpr Point sparkleAt{260, 295};
constexpr int sparkleMovie = 20491;
constexpr Point upperLineAt{312, 160};
constexpr Point lowerLineAt{312, 124};
constexpr Point growAt{312, 62};
constexpr Size pagerSize{530, 126};
constexpr Point pagerAt{47, 40};
constexpr Point diamondAt{70, 63};
constexpr Point amountAt{130, 80};
constexpr Point levelAt{130, 40};
constexpr Point gainAt{440, 63};
constexpr double lineSize = 24;
constexpr double noticeSize = 30;
constexpr int noticeMaskOpacity = 160;
constexpr Size descBox{534, 450};
constexpr Point descBoxAt{312, 340};
// At 50 a row with no gap, the 450 high box shows nine levels at once; the list scrolls for more.
constexpr double descPitch = 50;
constexpr Point descHeadAt{312, 588};
constexpr Point descFootAt{312, 88};
constexpr Point descTitleAt{312, 620};

// Must keep six entries, since QZBankStarCall picks by a remainder of six. The first is the same
// place as treeStarAt.
constexpr Point starPlaces[] = {{260, 226}, {200, 280}, {350, 275}, {280, 290}, {220, 230}, {150, 235}};

// One falling ingot. Its z is measured against the tree picture, which lies at 2 on the same
// parent: an ingot at 1 falls behind the tree, those at 3 and 4 in front of it.
struct DropIngot {
    std::string_view picture;
    Point at;
    int z;
    bool mirrored;
    double scale;
    std::string_view sequence;
};

// The order matters: entry 0 answers the callback QZBankDropIngot1, entry 4 answers
// QZBankDropIngot5.
constexpr DropIngot dropIngots[] = {
    {"newRes/ui/bank/drop_money_1.png", {370.5, 304}, 1, false, 1, "bank_dropTree1"},
    {"newRes/ui/bank/drop_money_0.png", {291.5, 307}, 4, false, 1, "bank_dropTree2"},
    {"newRes/ui/bank/drop_money_0.png", {220.5, 279}, 3, true, 0.62, "bank_dropTree3"},
    {"newRes/ui/bank/drop_money_1.png", {190.5, 250}, 2, true, 0.74, "bank_dropTree4"},
    {"newRes/ui/bank/drop_money_1.png", {140.5, 250}, 2, true, 0.74, "bank_dropTree5"},
};

// Node ids of the frame on show. The panel, the text lines and the pager hang on the frame, treeBg
// on the panel, and the tree, star, money, sparkle and falling ingots on treeBg. An id may outlive
// its node, so callers that run late test it with CQZSpriteExists.
struct BankScreen {
    NodeId frame;
    NodeId panel;
    NodeId treeBg;
    NodeId tree;
    NodeId ingot;
    NodeId star;
    NodeId sparkle;
    // Either the plant button on the frame or the gain button inside the page last drawn.
    NodeId button;
    NodeId pager;
    std::vector<NodeId> lines;
    std::vector<NodeId> drops;
    // True from the start of a drop until QZBankDelIngot, so that a further harvest signal does
    // not restart it.
    bool dropping = false;
};

GameState<BankScreen> bank_id;

using bank_func::bankText;

std::string text(int index) {
    return bankText(index);
}

LabelStyle white(double size) {
    return {size, 0xFFFFFF};
}

// Declared early because drawFrame hands it to the tabs, and it leads back to drawFrame through
// create and createDesc.
void openTab(int tab);

/// Back to the hub, which the activity scene shows once it has its list; the bank's frame goes at once.
void back() {
    QZEnterWonderfulActivity();
    CQZSpriteDelete(bank_id->frame);
}

/// The frame's end forgets its nodes and the sums of its levels, which the next frame counts from nought.
void QZBankDestructor() {
    bank_id.clear();
    bank_state.clear();
}

NodeId drawFrame(int current) {
    const NodeId root = activity_func::enter();
    // The old frame has to go before the levels are built: its destructor clears bank_state and
    // would wipe a table built earlier.
    CQZRemoveAllChild(root);
    bank_id.clear();
    bank_func::buildLevels(QZGetGlobalCharLv());
    const NodeId frame = QZGuildPublicFunc::drawBox(root, {.tabs = {std::string(treeTab), std::string(descTab)},
                                                           .current = current,
                                                           .onTab = openTab,
                                                           .onBack = back})
                             .box;
    bank_id->frame = frame;
    CQZsetNodeDestructor(frame, QZBankDestructor);
    return frame;
}

void openTab(int tab) {
    if (tab == 1)
        bank_func::create();
    else
        bank_func::createDesc();
}

void placeStar(Point at) {
    // The old star goes first, so repeated calls move one star about instead of piling up several.
    CQZSpriteDelete(bank_id->star);
    bank_id->star = _uiCreatePicture(bank_id->treeBg, starPicture, {.at = at, .z = 6});
    QZSpriteAnimation(bank_id->star, "bank_star");
}

// Draws one page of the pager. It serves both as the slide's callback and as a direct call from
// drawTextArea for the page to open on.
void drawPage(int page, NodeId pager) {
    BankState& bank = *bank_state;
    const RebateLevel* level = bank_func::levelOfPage(page);
    // A fund sheet without levels has no page to draw.
    if (!level)
        return;
    // The page drawn last becomes the current one: drawTextArea reopens the pager there after a
    // harvest, and QZBankIngotDisp looks up its level.
    bank.nowPage = page;
    bank.showLv = level->level;
    // The cell is made without a parent, and QZTurnPageSlideAddCell hangs it in the slide, so each
    // way out below has to make that call. Its place is the middle of the page, {265, 63}.
    const NodeId cell =
        _uiCreatePicture({}, "newRes/np/cell_0.png", {.at = {pagerSize.width / 2, pagerSize.height / 2}});
    if (bank.treeType == TreeState::allHarvested) {
        _uiCreateQZLabelTTF(cell, text(7), 3, {.at = centreOf(cell)});
        QZTurnPageSlideAddCell(pager, cell);
        return;
    }
    _uiCreatePicture(cell, "newRes/np/image_diamond_flag.png", {.at = diamondAt, .scale = 1.8});
    // A pending or harvestable level keeps this wording; a harvested one gets its own text with
    // the same sum, an expired one a text without a number.
    std::string amount = formatText(text(5), level->returnNum);
    if (level->state == RebateState::harvested)
        amount = formatText(text(8), level->returnNum);
    else if (level->state == RebateState::expired)
        amount = text(14);
    _uiCreateQZLabelTTF(cell, amount, 33, {.at = amountAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(cell, formatText(text(6), level->level), 37, {.at = levelAt, .anchor = Anchor::left});
    // Both must hold, the fund's state and the level's own. A pending page of a harvestable tree
    // thus gets a grey button.
    const bool active = bank.treeType == TreeState::harvestable && level->state == RebateState::harvestable;
    bank_id->button = _creatUi_Button(cell, "newRes/nb/button_pyellow_0.png", "newRes/ui/bank/btn_gain.png",
                                      bank_func::gain, {.at = gainAt});
    if (!active)
        QZSetButtonGray(bank_id->button, true);
    QZTurnPageSlideAddCell(pager, cell);
}

void drawTextArea() {
    BankScreen& screen = *bank_id;
    for (const NodeId line : screen.lines)
        CQZSpriteDelete(line);
    screen.lines.clear();
    // Deleting the pager takes a gain button with it, but a plant button hangs on the frame and
    // needs its own delete.
    CQZSpriteDelete(screen.pager);
    CQZSpriteDelete(screen.button);
    const BankState& bank = *bank_state;
    // Without a terms row the texts show 0 in place of the level, the price and the recharge sum.
    const FundTermsRow* terms = meskar_fund.buyFund.find(1);
    if (bank.treeType == TreeState::notOpen || bank.treeType == TreeState::canPlant) {
        screen.lines.push_back(_uiCreateQZLabelTTF(screen.frame, formatText(text(13), terms ? terms->buyLv : 0),
                                                   white(lineSize), {.at = upperLineAt}));
        screen.lines.push_back(_uiCreateQZLabelTTF(screen.frame,
                                                   formatText(text(3), terms ? terms->price : 0) +
                                                       formatText(text(4), bank.maxLv, bank.allIngot),
                                                   white(lineSize), {.at = lowerLineAt}));
        screen.button = _creatUi_Button(screen.frame, "newRes/nb/button_pyellow_0.png", "newRes/ui/bank/btn_crop.png",
                                        bank_func::grow, {.at = growAt});
        // A fund that is not open shows the same offer as one that can be planted, with the button
        // greyed.
        if (bank.treeType == TreeState::notOpen)
            QZSetButtonGray(screen.button, true, true);
        return;
    }
    screen.pager = QZCreateTurnPageSlide(screen.frame, pagerSize, {.page = bank.nowPage, .count = bank.allPage},
                                         drawPage, pagerAt);
    drawPage(bank.nowPage, screen.pager);
}

void QZBankGrowCallBack2();

void drawTree() {
    BankScreen& screen = *bank_id;
    const BankState& bank = *bank_state;
    if (bank.treeType == TreeState::notOpen) {
        // Dark over the panel alone, so that the frame's back button and tabs stay within reach.
        _uiPlace(screen.panel, CQZCreateColorBox(panelSize, 0x000000, noticeMaskOpacity),
                 {.anchor = Anchor::bottomLeft, .z = 5});
        const FundTermsRow* terms = meskar_fund.buyFund.find(1);
        const Point middle = centreOf(screen.panel);
        _uiCreateQZLabelTTF(screen.panel, formatText(text(1), terms ? terms->rechargeNum : 0), {noticeSize, 0xFFE040},
                            {.at = middle + Point{0, 24}, .z = 6});
        _uiCreateQZLabelTTF(screen.panel, text(2), {noticeSize, 0xFFE040}, {.at = middle - Point{0, 24}, .z = 6});
        return;
    }
    // Before planting the ground stays bare, with neither tree nor star.
    if (bank.treeType == TreeState::canPlant)
        return;
    screen.tree = _uiCreatePicture(screen.treeBg, treePicture,
                                   {.at = pointOf(screen.treeBg, Anchor::bottom), .anchor = Anchor::bottom, .z = 2});
    if (bank.treeType == TreeState::harvestable)
        QZBankGrowCallBack2();
    placeStar(treeStarAt);
}

// Settles the tree's look by its state: pulsing money if a rebate is ready, otherwise just the
// star. drawTree also calls it directly, so a tree that opens harvestable gets its money without
// the growing sequence.
void QZBankGrowCallBack2() {
    BankScreen& screen = *bank_id;
    if (bank_state->treeType == TreeState::harvestable) {
        CQZSpriteDelete(screen.ingot);
        screen.ingot =
            _uiCreatePicture(screen.treeBg, "newRes/ui/bank/money.png", {.at = treeStarAt, .z = 5, .opacity = 153});
        QZSpriteAnimation(screen.ingot, "bank_gain");
    } else {
        placeStar(treeStarAt);
    }
}

void QZBankGrowCallBack3() {
    BankScreen& screen = *bank_id;
    // The node is reused while it lives and emptied before each movie, so two sparkles never
    // overlap.
    if (!CQZSpriteExists(screen.sparkle))
        screen.sparkle = _uiCreateNode(screen.treeBg, {.z = 4});
    CQZRemoveAllChild(screen.sparkle);
    _uiPlayMovie(screen.sparkle, sparkleMovie, {.at = sparkleAt});
    QZSpriteAnimation(screen.sparkle, "bank_ingotShow");
    placeStar(treeStarAt);
}

void QZBankStarCall() {
    // The remainder maps the draw to an index from 0 to 5: a draw of 27 gives 3, the place {280,
    // 290}.
    const int drawn = CQZgetRandNum(6, 100);
    placeStar(starPlaces[drawn % 6]);
}

void dropIngot(size_t index) {
    BankScreen& screen = *bank_id;
    const DropIngot& drop = dropIngots[index];
    const NodeId ingot = _uiCreatePicture(screen.treeBg, drop.picture,
                                          {.at = drop.at, .z = drop.z, .scale = drop.scale, .flipX = drop.mirrored});
    screen.drops.push_back(ingot);
    QZSpriteAnimation(ingot, drop.sequence);
}

// Takes the money and sparkle away unless the page on show still has a rebate to harvest. A page
// without a level counts as having none.
void QZBankIngotDisp() {
    const RebateLevel* level = bank_func::levelOfPage(bank_state->nowPage);
    if (level && level->state == RebateState::harvestable)
        return;
    CQZSpriteDelete(bank_id->sparkle);
    CQZSpriteDelete(bank_id->ingot);
}

// Ends the drop. The text area is redrawn here and not when the harvest signal comes, so the page
// shows its new state once the ingots have gone.
void QZBankDelIngot() {
    BankScreen& screen = *bank_id;
    for (const NodeId ingot : screen.drops)
        CQZSpriteDelete(ingot);
    screen.drops.clear();
    screen.dropping = false;
    drawTextArea();
}

} // namespace

namespace bank_func {

void create() {
    const NodeId frame = drawFrame(1);
    // Subscribed before the request goes out, so the reply finds its listeners. The frame is
    // passed along as the subscriptions' owner.
    fundSignals->opened.subscribe(frame, drawWealthTreeAfterOpen);
    fundSignals->planted.subscribe(frame, drawWealthTreeAfterPlant);
    fundSignals->harvested.subscribe(frame, drawWealthTreeAfterHarvest);
    bank_state->treeType = TreeState::notOpen;
    // raw send: the fund leaves touch free
    QZNetSendProt(FundStateRequest{.CharId = loginGlobals->globalCharId});
}

void createDesc() {
    const NodeId frame = drawFrame(2);
    _uiCreatePicture(frame, treeTab, {.at = descTitleAt});
    const NodeId box = _uiCreateScale9SpriteP(frame, "newRes/np/trans_1.png", descBox, {.at = descBoxAt});
    const NodeId list = _uiCreateUiSlide(box, descBox);
    std::vector<NodeId> rows;
    for (const RebateLevel& level : bank_state->bank_data) {
        const NodeId row = _uiCreateNode({});
        // The size is set before the labels, which are placed by the row's width and half its
        // height.
        CQZSpriteSetContentSize(row, {descBox.width, descPitch});
        QZDrawLabelColors(row, {{std::to_string(level.returnNum), 11}, {text(9), 7}},
                          {.at = {40, descPitch / 2}, .anchor = Anchor::left});
        QZDrawLabelColors(row, {{text(10), 7}, {std::to_string(level.level), 11}},
                          {.at = {descBox.width - 40, descPitch / 2}, .anchor = Anchor::right});
        rows.push_back(row);
    }
    _uiStackRows(list, rows, {.left = 0, .topGap = 0, .gap = 0});
    _uiCreateQZLabelTTF(frame, text(11), 3, {.at = descHeadAt});
    QZDrawLabelColors(frame, {{text(12), 3}, {std::to_string(bank_state->totalIngot), 11}, {text(9), 3}},
                      {.at = descFootAt});
}

} // namespace bank_func

void drawWealthTreeAfterOpen() {
    BankScreen& screen = *bank_id;
    if (!CQZSpriteExists(screen.frame))
        return;
    // The panel and treeBg must be stored before drawTree runs, as it hangs its pictures on them.
    screen.panel = _uiCreateScale9SpriteP(screen.frame, "newRes/np/trans_1.png", panelSize, {.at = panelAt});
    screen.treeBg = _uiCreatePicture(screen.panel, "newRes/ui/bank/tree_bg.png", {.at = centreOf(screen.panel)});
    _uiCreatePicture(screen.panel, "newRes/ui/bank/title_plate.png",
                     {.at = pointOf(screen.panel, Anchor::top) + titleFromTop, .z = 3});
    drawTextArea();
    drawTree();
}

void drawWealthTreeAfterPlant() {
    BankScreen& screen = *bank_id;
    if (!CQZSpriteExists(screen.frame))
        return;
    drawTextArea();
    CQZSpriteDelete(screen.tree);
    // The tree starts faint, a little too wide and at under a third of its height. Anchored at the
    // bottom, it rises from the ground as bank_grow plays. Star and money are left to the growth
    // callbacks.
    screen.tree = _uiCreatePicture(
        screen.treeBg, treePicture,
        {.at = pointOf(screen.treeBg, Anchor::bottom), .anchor = Anchor::bottom, .z = 2, .opacity = 127});
    CQZSpriteSetScale(screen.tree, 1.15, 0.3);
    QZSpriteAnimation(screen.tree, "bank_grow");
}

void drawWealthTreeAfterHarvest() {
    BankScreen& screen = *bank_id;
    if (!CQZSpriteExists(screen.frame))
        return;
    // Done ahead of the early return, so a signal that starts no new drop still frees the button.
    CQZButtonEnable(screen.button, true);
    CQZRemoveAllChild(screen.sparkle);
    if (!CQZSpriteExists(screen.tree) || screen.dropping)
        return;
    screen.dropping = true;
    screen.drops.clear();
    QZSpriteAnimation(screen.tree, "bank_dropTree");
}

void bindWealthTreeCallbacks() {
    // Does nothing, but binding the name keeps the start-up check from reporting it as unbound.
    bindAnimationCallback("QZBankGrowCallBack", [] {});
    bindAnimationCallback("QZBankGrowCallBack2", QZBankGrowCallBack2);
    bindAnimationCallback("QZBankGrowCallBack3", QZBankGrowCallBack3);
    bindAnimationCallback("QZBankStarCall", QZBankStarCall);
    // The index is captured by value, so each callback keeps its own ingot; names count from 1,
    // the table from 0.
    for (size_t index = 0; index < std::size(dropIngots); ++index)
        bindAnimationCallback(formatText("QZBankDropIngot%d", static_cast<int>(index + 1)),
                              [index] { dropIngot(index); });
    bindAnimationCallback("QZBankIngotDisp", QZBankIngotDisp);
    bindAnimationCallback("QZBankDelIngot", QZBankDelIngot);
}
