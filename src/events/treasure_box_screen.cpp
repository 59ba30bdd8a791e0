/*
 * Draws the treasure box's screen with its two tabs, the opening panel and the prize list, and the
 * jackpot's banner above it. QZTreasureCreateScene builds the frame, subscribes to the store's
 * signals and opens the first tab; switching tabs deletes both panels and builds one afresh. The
 * Look functions each redraw one part from treasureboxData: they delete the old nodes, then stop
 * if the opening panel is not up or the value has not come. Endless effects run through animation
 * callbacks, bound by name in bindTreasureBoxCallbacks. Destroying the scene forgets the handles
 * and the store.
 */
#include "events/treasure_box_screen.h"

#include <algorithm>

#include "base/format.h"
#include "battle/battle.h"
#include "core/features.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "core/tap_catcher.h"
#include "data/conf_getters.h"
#include "data/tables/animconf.h"
#include "data/tables/open_box.h"
#include "data/tables/resconf/open_box.h"
#include "events/present_rewards.h"
#include "events/treasure_box.h"
#include "host/bridge/actions.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

// Passed to NSLocalizedString with every text that goes through word.
constexpr std::string_view context = "开宝箱活动";

namespace treasure_box_Pic {
constexpr std::string_view openbackground = "newRes/ui/treasure/openbackground.png";
constexpr std::string_view openbackground1 = "newRes/ui/treasure/openbackground1.png";
constexpr std::string_view currentprize36 = "newRes/ui/treasure/currentprize36.png";
constexpr std::string_view lastprize = "newRes/ui/treasure/lastprize.png";
constexpr std::string_view currentrich = "newRes/ui/treasure/currentrich.png";
constexpr std::string_view freetimes = "newRes/ui/treasure/freetimes.png";
constexpr std::string_view openone = "newRes/ui/treasure/openone.png";
constexpr std::string_view openten = "newRes/ui/treasure/openten.png";
constexpr std::string_view tipsopen = "newRes/ui/treasure/tipsopen.png";
constexpr std::string_view tipsawad = "newRes/ui/treasure/tipsawad.png";
constexpr std::string_view gongxi = "newRes/ui/treasure/gongxi.png";
constexpr std::string_view money = "newRes/ui/treasure/money.png";
constexpr std::string_view huode = "newRes/ui/treasure/huode.png";
constexpr std::string_view cellBg = "newRes/ui/treasure/cellBg.png";
constexpr std::string_view rewardTitleBackground = "newRes/ui/treasure/rewardTitleBackground.png";
constexpr std::string_view btnBlueBg = "newRes/ui/treasure/btnBlueBg.png";
constexpr std::string_view boxclose = "newRes/ui/treasure/boxclose.png";
constexpr std::string_view gamer = "newRes/ui/treasure/gamer.png";
constexpr std::string_view star = "newRes/ui/treasure/star.png";
constexpr std::string_view inbackground = "newRes/ui/treasure/inbackground.png";
} // namespace treasure_box_Pic

constexpr std::string_view continueWord = "newRes/uiWord/dianjijixu.png";

constexpr const char* Tips1 = "开中头彩即可获得当前积累财富中的所有元宝";
constexpr const char* Tips2 = "（宝箱消费的25%元宝加入奖池）";
constexpr const char* Tips10 = "%s元宝";
constexpr const char* Tips12 = "头彩已达上限";
constexpr const char* Tips13 = "当前机率 x%d";
constexpr const char* Tips14 = "头彩未达上限";
constexpr const char* Tips15 = "(20000元宝)";
constexpr const char* Tips16 = "100元宝";
constexpr const char* Tips17 = "1000元宝";
constexpr const char* Tips18 = "免费开启";
constexpr const char* obtained = "获得了";

constexpr std::string_view openTab = "OpentreasureboxView";
constexpr std::string_view prizeTab = "pirzeView";

// The open tab, in the box's frame.
constexpr Point panelAt{312, 405};
constexpr double leftX = 150;
constexpr Point chestAt{leftX, 335};
constexpr Point starsAt[] = {{80, 390}, {225, 410}, {205, 262}};
constexpr Point potCaptionAt{leftX, 212};
constexpr Point potAt{leftX, 176};
constexpr Size potSize{230, 40};
constexpr Point lastWinnerAt{leftX, 134};
constexpr Size lastWinnerSize{230, 40};
constexpr Point capAt{leftX, 94};
// The second line of the cap's note stands this far under the first: y 94, then 68.
constexpr double capGap = 26;
constexpr Point freeCaptionAt{112, 36};
constexpr Point freeCountAt{184, 36};
constexpr double rightX = 445;
constexpr Point winnersPanelAt{rightX, 222};
constexpr Point winnersTitleAt{rightX, 398};
constexpr Point tickerAt{315, 62};
constexpr Size tickerSize{260, 300};
// Three entries of 100 fill the 300 of tickerSize exactly; change the pitch, the height and
// tickerShown together.
constexpr double tickerPitch = 100;
constexpr int tickerShown = 3;
constexpr Point descriptionAt{312, 142};
constexpr Size descriptionSize{560, 70};
constexpr double buttonsY = 78;
constexpr double oneX = 170;
constexpr double tenX = 454;
constexpr double priceY = 28;
constexpr int priceStyle = 13;
constexpr int noteStyle = 17; ///< light cyan, which reads on the red lacquer where pink does not
constexpr int freeStyle = 3;
constexpr int highlightStyle = 7;
constexpr int bannerStyle = 8;

// The prize list.
constexpr Point prizeTitleAt{312, 592};
constexpr Point prizeListAt{17, 8};
constexpr Size prizeListSize{595, 530};
/// 125 a row; the range is 125 a row less 490.
constexpr RowLayout prizeRows{.topGap = 8, .pitch = 125, .bottomGap = 32};
constexpr Point prizeHeadAt{60, 57};
constexpr Point prizeNameAt{120, 80};
constexpr Point prizeTextAt{120, 38};
constexpr Point prizeNoteAt{478, 57};

// The jackpot's banner, on the window: above the screen's middle, and in the middle of the sheet behind it.
constexpr Point bannerAt{320, 665};
constexpr Point obtainedAt{180, 575};
constexpr Point moneyAt{490, 575};
/// The banner's picture is a sheet that carries it a little above its middle, over the place of the goods beneath.
constexpr Point sheetAt{320, 632};
constexpr double countSize = 36;
constexpr double countGap = 16;
constexpr int maskOpacity = 180;
constexpr double promptDelay = 3;
constexpr int flashMovie = 20462;
constexpr int electricMovie = 20463;
constexpr int ringMovie = 20361;
constexpr int glowMovie = 20501;
constexpr double countSeconds = 2;

// The handles of the nodes that get redrawn or deleted one by one. Nodes that go with their parent
// have no handle here.
struct TreasureBoxUI {
    NodeId scene;
    NodeId background;
    NodeId bg;
    // Holds the opening panel's contents, and doubles as the mark that this tab is up:
    // isOpenTabShown tests it.
    NodeId openbg;
    NodeId freeCount;
    NodeId freePrice;
    NodeId pot;
    NodeId lastWinner;
    std::vector<NodeId> capLines;
    NodeId ticker;
    NodeId sprite;
    // The ticker's standing entries from top to bottom; the front one is the next to be removed.
    std::vector<NodeId> opengamer_sprite_table;
    NodeId description;
    NodeId openOne;
    NodeId openTen;
    NodeId tenPrice;
    NodeId glowHolder;
    std::vector<NodeId> stars;
    NodeId prizeTitle;
    NodeId prizeList;
    std::string_view tabType = openTab;
};

GameState<TreasureBoxUI> treasureboxUI;
GameState<std::vector<NodeId>> treasurebox_Tab;

TreasureBoxUI& ui() {
    return *treasureboxUI;
}

TreasureBoxData& data() {
    return *treasureboxData;
}

// The signals also fire while the prize list is shown, when there is no panel to draw on, so each
// Look function asks this first.
bool isOpenTabShown() {
    return CQZSpriteExists(ui().openbg);
}

std::string word(const char* text) {
    return NSLocalizedString(text, context);
}

// Runs when the scene's node is destroyed. It drops the server's data too, so the next visit needs
// a new query before QZTreasureCreateScene will build anything.
void QZtreasureboxUIDestructor() {
    treasureboxUI.clear();
    treasurebox_Tab.clear();
    forgetTreasureBox();
}

void QZtreasureboxRetrunBack() {
    QZgameOpenOneFunction(QZgameFunctionType::openActivity);
}

void treasureHeadcallFun(int templateId) {
    toolkitHooks->showGoodsDetail(templateId, bareTemplate);
}

// The box and its effects.

void playStar(size_t number) {
    static constexpr std::string_view sequences[] = {"treasure_bank_star", "treasure_bank_star1",
                                                     "treasure_bank_star2"};
    // The animation callbacks come back here with fixed numbers, so one that arrives when the
    // stars are gone must find nothing to play.
    if (number < ui().stars.size())
        QZSpriteAnimation(ui().stars[number], sequences[number]);
}

void playGlow() {
    // The callback replays the glow on the same holder; without this the movies would pile up on
    // it.
    CQZRemoveAllChild(ui().glowHolder);
    _uiPlayMovie(ui().glowHolder, glowMovie);
    QZSpriteAnimation(ui().glowHolder, "treasure_hua_guang");
}

void drawChest(NodeId panel) {
    const NodeId ring = _uiPlayMovie(panel, ringMovie, {.at = chestAt});
    QZSpriteAnimation(ring, "equip_guanghuan");
    _uiCreatePicture(panel, treasure_box_Pic::boxclose, {.at = chestAt});
    ui().glowHolder = _uiCreateNode(panel, {.at = chestAt});
    playGlow();
    // The panel is drawn anew at each return to the tab, and playStar picks by index, so old
    // handles must not stay in front of the new ones.
    ui().stars.clear();
    for (const Point at : starsAt)
        ui().stars.push_back(_uiCreatePicture(panel, treasure_box_Pic::star, {.at = at}));
    for (size_t number = 0; number < ui().stars.size(); ++number)
        playStar(number);
}

// This and the buttons hang on the frame's background and not on the panel's picture, so
// removeOpenPanel has to delete them by their own handles.
void drawDescription() {
    ui().description =
        _uiCreateScale9SpriteP(ui().background, treasure_box_Pic::inbackground, descriptionSize, {.at = descriptionAt});
    _uiCreateQZLabelTTF(ui().description, word(Tips1), 3, {.at = {descriptionSize.width / 2, 48}});
    _uiCreateQZLabelTTF(ui().description, word(Tips2), noteStyle, {.at = {descriptionSize.width / 2, 20}});
}

void drawButtons() {
    ui().openOne = _creatUi_Button(ui().background, treasure_box_Pic::btnBlueBg, treasure_box_Pic::openone,
                                   [] { QZOpenoneTreasureboxC2S(); }, {.at = {oneX, buttonsY}});
    ui().openTen = _creatUi_Button(ui().background, treasure_box_Pic::btnBlueBg, treasure_box_Pic::openten,
                                   [] { QZOpenotenTreasureboxC2S(); }, {.at = {tenX, buttonsY}});
    // The price of ten is fixed. The label under the other button changes with the free openings,
    // so QZtreasureFreetimesLook draws that one.
    ui().tenPrice = _uiCreateQZLabelTTF(ui().background, word(Tips17), priceStyle, {.at = {tenX, priceY}});
}

void drawOpenPanel() {
    ui().bg = _uiCreatePicture(ui().background, treasure_box_Pic::openbackground, {.at = panelAt});
    // Has to exist before the Look functions below are called, since they draw nothing without it.
    ui().openbg = _uiCreateNode(ui().bg, {.anchor = Anchor::bottomLeft});
    drawChest(ui().openbg);
    _uiCreatePicture(ui().openbg, treasure_box_Pic::openbackground1, {.at = winnersPanelAt});
    _uiCreatePicture(ui().openbg, treasure_box_Pic::gamer, {.at = winnersTitleAt});
    _uiCreatePicture(ui().openbg, treasure_box_Pic::currentrich, {.at = potCaptionAt});
    _uiCreatePicture(ui().openbg, treasure_box_Pic::freetimes, {.at = freeCaptionAt});
    QZtreasureFreetimesLook();
    QZtreasureCurrentrichLook();
    QZtreasureToprewardLook();
    QZtreasureRewardLook();
    QZtreasureChangeLook();
    drawDescription();
    drawButtons();
}

void removeOpenPanel() {
    // Lists the panel's picture and what hangs beside it on the background. A node added to the
    // background in the opening tab belongs in this list, or it would stay over the prize list.
    // The handles may be empty, as on the first switch after the screen is built.
    for (const NodeId node : {ui().bg, ui().openOne, ui().openTen, ui().freePrice, ui().tenPrice, ui().description})
        QZRenderDeleteSpriteOnId(node);
    // With openbg empty, a signal that comes during the prize list redraws nothing.
    ui().bg = ui().openbg = {};
}

// The prize list.

void QZTreasureprizeItem(NodeId cell, int row) {
    // Rows count from 1. A row without an entry, or whose drop has no goods, keeps its bare
    // background.
    const OpenBoxShownRow* shown = meskar_openBox.showList.find(row);
    if (!shown)
        return;
    const std::vector<Goods> goods = QZGetDropDataDB(shown->dropId);
    if (goods.empty())
        return;
    const Goods& first = goods.front();
    // Goods with an id are a template, with a head that opens its details on a tap; without one
    // they are a currency, drawn by type and not tappable.
    if (first.id) {
        QZCreateCardHead(cell, first.id,
                         {.at = prizeHeadAt, .tag = *first.id, .onTap = [id = *first.id] { treasureHeadcallFun(id); }});
        _uiCreateQZLabelTTF(cell, QZGetResConfArticleName(*first.id), 38, {.at = prizeNameAt, .anchor = Anchor::left});
    } else {
        QZCreateDropTypeIcon(cell, first.type, {.at = prizeHeadAt});
        _uiCreateQZLabelTTF(cell, QZGetDropGoodsName(first.type), 38, {.at = prizeNameAt, .anchor = Anchor::left});
    }
    _uiCreateQZLabelTTF(cell, QZPresentRewardDes(shown->dropId), 41, {.at = prizeTextAt, .anchor = Anchor::left});
    // The note at the right is optional: it needs an entry of the same row number with a text in
    // it.
    if (const OpenBoxLook* look = meskar_resconf::openBox.find(row); look && !look->showText.empty())
        _uiCreateQZLabelTTF(cell, look->showText, 44, {.at = prizeNoteAt});
}

NodeId QZopenTreasurePageCallBack(size_t index) {
    const NodeId cell = _uiCreateRow({}, treasure_box_Pic::cellBg);
    // The list counts its cells from 0 and the table its rows from 1, so cell 0 shows row 1.
    QZTreasureprizeItem(cell, static_cast<int>(index) + 1);
    return cell;
}

void drawPrizeList() {
    const NodeId title = ui().prizeTitle =
        _uiCreatePicture(ui().background, treasure_box_Pic::rewardTitleBackground, {.at = prizeTitleAt});
    _uiCreatePicture(title, treasure_box_Pic::currentprize36, {.at = centreOf(title)});
    const size_t rows = meskar_openBox.showList.size();
    // The page is as long as the whole table, so there is a single page; the lower bound of 1
    // keeps the page size above zero for an empty table. Ten rows take 8 + 1250 + 32 = 1290, which
    // is 760 more than the 530 in view.
    ui().prizeList = _uiCreatePagedList(ui().background, rows, QZopenTreasurePageCallBack,
                                        {.at = prizeListAt,
                                         .size = prizeListSize,
                                         .rows = prizeRows,
                                         .pageSize = static_cast<int>(std::max<size_t>(rows, 1))});
}

// Both tabs' nodes are removed before either is built, so tapping the open tab again rebuilds it
// without doubling anything. Any number but 2 opens the first tab.
void QZTreasureSwichTab(int tab) {
    QZRenderDeleteSpriteOnId(ui().prizeList);
    QZRenderDeleteSpriteOnId(ui().prizeTitle);
    removeOpenPanel();
    if (tab == 2) {
        ui().tabType = prizeTab;
        drawPrizeList();
    } else {
        ui().tabType = openTab;
        drawOpenPanel();
    }
    QZSetActiveTab(*treasurebox_Tab, tab == 2 ? 2 : 1);
    QZSetActiveTabEnableTouch(*treasurebox_Tab, tab == 2 ? 2 : 1);
}

void QZTreasureboxBtn() {
    QZTreasureSwichTab(1);
}

void QZPrizeBtn() {
    QZTreasureSwichTab(2);
}

// The ticker.

NodeId drawWinner(const TreasureWinner& winner, double y) {
    // The y is the entry's top edge, and the three labels hang below it at negative offsets: an
    // entry at 300 has its name at 286, and its last line at 226.
    const NodeId entry = _uiCreateNode(ui().sprite, {.at = {tickerSize.width / 2, y}, .anchor = Anchor::top});
    _uiCreateQZLabelTTF(entry, winner.charName, 3, {.at = {0, -14}});
    _uiCreateQZLabelTTF(entry, obtained, noteStyle, {.at = {0, -44}});
    _uiCreateQZLabelTTF(entry, QZPresentRewardDes(winner.dropId), highlightStyle, {.at = {0, -74}});
    ui().opengamer_sprite_table.push_back(entry);
    return entry;
}

// Runs at each step of the ticker: drops the top entry, adds one at the bottom and starts the
// scroll again. It needs the entries that QZtreasureRewardLook set up; as it removes one and adds
// one, their number stays at three.
void treasureboxmovecallFun() {
    TreasureBoxData& record = data();
    CQZSpriteStopAction(ui().sprite);
    QZRenderDeleteSpriteOnId(ui().opengamer_sprite_table.front());
    ui().opengamer_sprite_table.erase(ui().opengamer_sprite_table.begin());
    ++record.Numall;
    // Num walks the winners and wraps: with four of them it goes 3, 4, 1, 2.
    if (++record.Num > static_cast<int>(record.Reward_data.size()))
        record.Num = 1;
    // Numall does not wrap, because it sets the place: each entry goes one pitch under the last in
    // the sprite's own coordinates. The fourth gets 300 - 100 * 3 = 0, the fifth -100.
    drawWinner(record.Reward_data[record.Num - 1], tickerSize.height - tickerPitch * (record.Numall - 1));
    QZSpriteAnimation(ui().sprite, "openTreasureboxlistmove");
}

/// What the replies and pushes redraw while the screen stands.
void subscribe(NodeId root) {
    TreasureBoxData& data = *treasureboxData;
    // An opening's reply carries neither the last winner nor the cap, so those two parts are left
    // to jackpotChanged.
    data.opened.subscribe(root, [] {
        QZtreasureFreetimesLook();
        QZtreasureRewardLook();
        QZtreasureCurrentrichLook();
    });
    data.winnersChanged.subscribe(root, QZtreasureRewardLook);
    data.jackpotChanged.subscribe(root, [] {
        QZtreasureCurrentrichLook();
        QZtreasureToprewardLook();
        QZtreasureChangeLook();
    });
    data.jackpotWon.subscribe(root, QZtreasureboxToprewardmove);
}

} // namespace

void QZTreasureCreateScene() {
    // The flag is raised by the query's reply; before that there is nothing to show, and the call
    // does nothing.
    if (!*treasurebox_leftTimes)
        return;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::openTreasurebox);
    if (!root)
        return;
    ui() = {};
    ui().scene = root;
    CQZsetNodeDestructor(root, [] { QZtreasureboxUIDestructor(); });
    const Frame frame = QZGuildPublicFunc::drawBox(
        root, {.tabs = {std::string(treasure_box_Pic::tipsopen), std::string(treasure_box_Pic::tipsawad)},
               .onTab = [](int tab) { tab == 2 ? QZPrizeBtn() : QZTreasureboxBtn(); },
               .onBack = [] { QZtreasureboxRetrunBack(); }});
    // The background and the tabs must be stored before QZTreasureSwichTab runs, which draws on
    // the one and marks the other.
    ui().background = frame.box;
    *treasurebox_Tab = frame.tabs;
    CQZSetLayerTouchEnabled(true);
    subscribe(root);
    QZTreasureSwichTab(1);
}

void QZtreasureFreetimesLook() {
    // The old labels go before the check, so that they vanish even when no new ones can be drawn.
    // The price hangs on the background, the count on the panel.
    QZRenderDeleteSpriteOnId(ui().freeCount);
    QZRenderDeleteSpriteOnId(ui().freePrice);
    if (!isOpenTabShown() || !data().leftTimes)
        return;
    const int left = *data().leftTimes;
    // While free openings are left, the label says that the opening is free; at 0 it shows the
    // price of one.
    ui().freePrice = _uiCreateQZLabelTTF(ui().background, word(left > 0 ? Tips18 : Tips16),
                                         left > 0 ? freeStyle : priceStyle, {.at = {oneX, priceY}});
    ui().freeCount =
        _uiCreateQZLabelTTF(ui().openbg, std::to_string(left), 12, {.at = freeCountAt, .anchor = Anchor::left});
}

void QZtreasureCurrentrichLook() {
    QZRenderDeleteSpriteOnId(ui().pot);
    // The pot comes with a push and not with the query's reply, so until the first push its place
    // stays empty.
    if (!isOpenTabShown() || !data().totalMoney)
        return;
    ui().pot = _uiCreateScale9SpriteP(ui().openbg, treasure_box_Pic::inbackground, potSize, {.at = potAt});
    _uiCreateQZLabelTTF(ui().pot, formatText(word(Tips10), std::to_string(*data().totalMoney)), 12,
                        {.at = centreOf(ui().pot)});
}

void QZtreasureToprewardLook() {
    QZRenderDeleteSpriteOnId(ui().lastWinner);
    // Nothing is drawn before the first push, nor for -1, which means that nobody has won. The
    // amount serves as this test alone; the line shows the winner's name.
    if (!isOpenTabShown() || !data().lastMoney || *data().lastMoney == -1)
        return;
    ui().lastWinner = _uiCreateNode(ui().openbg, {.at = lastWinnerAt});
    CQZSpriteSetContentSize(ui().lastWinner, lastWinnerSize);
    _uiCreatePicture(ui().lastWinner, treasure_box_Pic::lastprize, {.at = {0, 20}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(ui().lastWinner, data().lastCharName, 3, {.at = {96, 20}, .anchor = Anchor::left});
}

void QZtreasureChangeLook() {
    for (const NodeId line : ui().capLines)
        QZRenderDeleteSpriteOnId(line);
    ui().capLines.clear();
    if (!isOpenTabShown() || !data().limit)
        return;
    const auto line = [](const std::string& text, int style, int number) {
        ui().capLines.push_back(
            _uiCreateQZLabelTTF(ui().openbg, text, style, {.at = capAt - Point{0, capGap * number}}));
    };
    // Below the cap the second line names the cap; at the cap it gives the multiplier, so a change
    // of 5 reads "x5". A limit that is neither 0 nor 1 leaves both lines out.
    if (*data().limit == 0) {
        line(word(Tips14), 3, 0);
        line(word(Tips15), noteStyle, 1);
    } else if (*data().limit == 1) {
        line(word(Tips12), 12, 0);
        line(formatText(word(Tips13), data().change), 7, 1);
    }
}

// Starts the ticker over from the newest winner. The entries hang under the ticker's node and go
// with it, so their table is just emptied. No winners means no ticker, and so no step of
// treasureboxmovecallFun, which could not do without them.
void QZtreasureRewardLook() {
    QZRenderDeleteSpriteOnId(ui().ticker);
    ui().opengamer_sprite_table.clear();
    std::vector<TreasureWinner>& winners = data().Reward_data;
    if (!isOpenTabShown() || winners.empty())
        return;
    ui().ticker = CQZCreateBossScene(tickerSize);
    _uiPlace(ui().openbg, ui().ticker, {.at = tickerAt, .anchor = Anchor::bottomLeft});
    ui().sprite = _uiCreateNode(ui().ticker, {.anchor = Anchor::bottomLeft});
    // Three entries always stand: the copies stay in the list.
    if (winners.size() == 1)
        winners.insert(winners.end(), 2, winners.front());
    else if (winners.size() == 2)
        winners.push_back(winners.front());
    // Puts the first three at 300, 200 and 100. The list holds at least three here: a lone winner
    // A has become A, A, A, and A, B has become A, B, A.
    for (int k = 1; k <= tickerShown; ++k)
        drawWinner(winners[k - 1], tickerSize.height - tickerPitch * (k - 1));
    // Both counters start at the last entry built, so the next step takes the fourth winner, or
    // the first again if there are just three.
    data().Num = data().Numall = tickerShown;
    QZSpriteAnimation(ui().sprite, "openTreasureboxlistmove");
}

// Plays the jackpot's banner on the shared pop-up and message box layers and not on the screen's
// own nodes, so it shows over either tab and has to remove its pieces itself.
void QZtreasureboxToprewardmove(int amount) {
    const NodeId popupLayer = CQZLayerNode(Layer::Popup);
    const NodeId mask = CQZCreateSceneMask(popupLayer, 0, maskOpacity);
    // The length of one frame of the flash movie at the current play speed. The banner's zoom is
    // timed in it, so that zoom and movie keep step when the speed changes.
    const double unit = movieFrameTime(flashMovie) * batVar_playSpeedMultiple();
    const double movieScale = batVar_playSpeedMultiple();
    const NodeId msgBoxLayer = CQZLayerNode(Layer::MsgBox);
    // Gathers the nodes that hang directly on a layer, for the tap to delete. The count and the
    // electric movie are children of got and banner and need no place in it; any new node put on a
    // layer does.
    std::vector<NodeId> pieces{mask};
    // The same movie plays twice, turned a quarter to either side.
    for (const double turn : {-90.0, 90.0}) {
        const NodeId movie =
            _uiPlayMovie(msgBoxLayer, flashMovie, {.at = bannerAt, .ownScale = true, .timeScale = movieScale});
        CQZSetRotate(movie, turn);
        pieces.push_back(movie);
    }
    const NodeId banner = _uiCreatePicture(popupLayer, treasure_box_Pic::gongxi, {.at = sheetAt});
    const NodeId got = _uiCreatePicture(popupLayer, treasure_box_Pic::huode, {.at = obtainedAt});
    const NodeId coins = _uiCreatePicture(popupLayer, treasure_box_Pic::money, {.at = moneyAt});
    // Takes the colour from bannerStyle but the size from countSize. It stands 16 to the right of
    // its parent's picture: a picture 100 wide puts it at x 116.
    const NodeId count = _uiCreateDigitAnimationTTF(
        got, "0", LabelStyle(countSize, LabelStyle(bannerStyle).colour),
        {.at = {CQZSpriteWidth(got) + countGap, CQZSpriteHeight(got) / 2}, .anchor = Anchor::left});
    CQZPlayDigitAnimation(count, 0, amount, countSeconds);
    _uiPlayMovie(banner, electricMovie, {.at = centreOf(banner), .timeScale = movieScale});
    pieces.insert(pieces.end(), {banner, got, coins});
    // Hidden and at triple size before the sequence starts, or it would be seen at rest during the
    // first two frames. It then shows and settles from 3 through 0.78 and 1.28 to 1.
    CQZSpriteVisible(banner, false);
    CQZSpriteSetScale(banner, 3);
    QZSpriteAnimation(banner, {Anim::show().at(2 * unit), Anim::zoomTo(0.78, unit).after(1),
                               Anim::zoomTo(1.28, unit).after(2), Anim::zoomTo(1, unit).after(3)});
    const NodeId catcher = QZStandbyCreate();
    CQZAddSpriteToPopupLayer(catcher);
    // The list is captured by value, since the tap comes long after this function has returned.
    // The catcher is made after the list was filled, so it is deleted separately, last.
    QZStandbySetSelector(catcher, [catcher, pieces] {
        for (const NodeId piece : pieces)
            QZRenderDeleteSpriteOnId(piece);
        QZRenderDeleteSpriteOnId(catcher);
    });
    // The delay of 3 seconds is longer than the 2 of the count, so the prompt to go on waits until
    // the amount stands.
    QZStandbySetActionNode(catcher, _uiCreatePicture(catcher, continueWord, {.at = {320, 380}}), promptDelay);
}

// The names must match those that the animation sequences call, letter for letter. Nothing is
// captured: each callback looks up the nodes when it runs, so one binding serves every visit to
// the screen.
void bindTreasureBoxCallbacks() {
    bindAnimationCallback("treasureboxstarcallFun", [](NodeId) { playStar(0); });
    bindAnimationCallback("treasureboxstarcallFun1", [](NodeId) { playStar(1); });
    bindAnimationCallback("treasureboxstarcallFun2", [](NodeId) { playStar(2); });
    bindAnimationCallback("treasureboxhuaguangcallFun", [](NodeId) { playGlow(); });
    bindAnimationCallback("treasureboxmovecallFun", [](NodeId) { treasureboxmovecallFun(); });
}
