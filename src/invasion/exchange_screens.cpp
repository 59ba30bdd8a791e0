/*
 * Runs two exchange screens, one paid by reaching merit thresholds and one by spending souls. Each
 * draws a paged list whose rows are built on demand, and a tap saves the chosen row in the shared
 * exchanges state before sending the request, because the reply handlers take the reward to show
 * from there. A merit reply removes the claimed row and rebuilds the list. A soul reply updates
 * the balance and requests the shop again; the counts that come back pass through soulShopCounts,
 * which rebuilds soulList before any row is drawn.
 */
#include <algorithm>
#include <utility>

#include "arena/arena.h"
#include "core/features.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/conf_getters.h"
#include "data/errcode.h"
#include "data/goods.h"
#include "data/tables/shop.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/errors.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/hooks.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/reward_boxes.h"
#include "ui/shared_pictures.h"

// The two ways to spend what the invasion pays: the merit exchange, whose thresholds pay once a day, and the soul
// shop, whose prices rise with each exchange.

namespace {

// With the page count below, at most 40 merit rows are listed.
constexpr int meritRowsPerPage = 20;
constexpr int meritPages = 2;
constexpr Size listSize{c_ScorllW, c_ScorllH - c_ScorllTopH_1};
/// Rows of the wide cell, clear of the frame and of the scroll bar.
constexpr RowLayout rowLayout = gridRows(c_ScorllCellH_2);
constexpr std::string_view rowPicture = "newRes/np/cell_3.png";
constexpr Point goodsAt{70, 61};
constexpr Point goodsNameAt{140, 92};
constexpr Point limitAt{140, 61};
constexpr Point getAt{140, 30};
constexpr Point progressAt{262, 92};
constexpr Point statusAt{477, 61};
constexpr Point priceIconAt{290, 61};
constexpr Point priceAt{312, 61};
constexpr Point onceAt{420, 95};
constexpr Point soulButtonAt{460, 61};
constexpr Point captionAt{30, 56};
constexpr Point soulBoxAt{212, 56}; // clear of the caption's text, which ends near 140
constexpr Size soulBox{110, 44};
constexpr Point soulNoteAt{300, 56};
constexpr Size soulNoteSize{270, 0};
constexpr int soulNoteStyle = 34; // brown, on the parchment bar

// Sent as the shop kind and handed back to soulShopCounts: 3 opens the screen, while 4 only
// redraws its list after an exchange.
enum ShopKind : int { soulShop = 3, soulShopRedraw = 4 };

// A shop row made ready for display by getList. index is the id sent to the server, not a position
// in the list; price already includes the rise for the times exchanged so far.
struct SoulRow {
    int index = 0;
    int order = 0;
    int dropid = 0;
    int times = 0;
    int64_t price = 0;
};

/// A row of the page last built.
struct MeritCell {
    NodeId object;
    NodeId flag; ///< the status picture
    MeritExchangeEntry info;
    NodeId head; ///< the goods' head or icon
};

struct SoulCell {
    NodeId object;
    NodeId button;
    SoulRow info;
    NodeId head;
};

struct MeritScreen {
    NodeId scene;
    NodeId box;
    NodeId scoll;
    std::vector<MeritCell> cellTab;
};

struct SoulScreen {
    NodeId scene;
    NodeId box;
    NodeId soulCounTTF;
    NodeId scoll;
    std::vector<SoulCell> cellTab;
};

// Kept apart from the two screens' nodes, so closing a screen does not lose it;
// forgetInvasionScreens clears it.
struct Exchanges {
    std::optional<int> sendIndex; ///< the id of the merit row being claimed
    std::optional<MeritExchangeEntry> sendExchangeIndo;
    std::vector<SoulRow> soulList;
    std::optional<SoulRow> sendInfo;
};

GameState<MeritScreen> boss_result_object;
GameState<SoulScreen> boss_soul_object;
GameState<Exchanges> exchanges;

/// The first goods of a drop: an item's head and name, or a goods kind's icon and name; the soul shop adds the count
/// to a goods kind's name only. Returns the head or icon, none for an unknown drop.
NodeId drawGoods(NodeId row, int dropId, bool withCount) {
    const auto goods = boss_data_func::getRewardData(dropId);
    if (!goods || goods->empty())
        return {};
    // Only the first goods are shown, even if the drop holds more.
    const Goods& first = goods->front();
    if (first.id) {
        _uiCreateQZLabelTTF(row, QZGetResConfArticleName(*first.id), 39, {.at = goodsNameAt, .anchor = Anchor::left});
        // The id is captured by value, since the tap comes long after the local goods are gone.
        return QZCreateCardHead(row, *first.id, {.at = goodsAt, .onTap = [id = *first.id] {
                                                     toolkitHooks->showGoodsDetail(id, bareTemplate);
                                                 }});
    }
    _uiCreateQZLabelTTF(row, QZGetDropGoodsName(first.type) + (withCount ? "*" + std::to_string(first.count) : ""), 39,
                        {.at = goodsNameAt, .anchor = Anchor::left});
    return QZCreateDropTypeIcon(row, first.type, {.at = goodsAt});
}

void meskar_main_touch_scene_result_exchange_btv(size_t index) {
    const std::vector<MeritExchangeEntry>& list = boss_data_func::resultRewadList();
    if (index >= list.size())
        return;
    // Two different numbers: the parameter is the position in the list, while sendIndex is the
    // entry's own id, which the request and the later removal use. Both fields are filled before
    // sending, as exchangeBack does nothing if either is missing.
    exchanges->sendIndex = list[index].index;
    exchanges->sendExchangeIndo = list[index];
    boss_message_func::sendExchange(list[index].index);
}

/// A merit row; the paged list asks for the rows of the page that it shows.
NodeId _meskar_boss_result_func_createCell(size_t index) {
    const MeritExchangeEntry entry = boss_data_func::resultRewadList()[index];
    const int merit = boss_logic->score;
    // Meeting the limit exactly is enough: 500 merit reaches a limit of 500, and 499 does not. The
    // result picks both the colour of the progress text and the status picture.
    const bool reached = merit >= entry.limit;
    const NodeId row = _uiCreateRow([index] { meskar_main_touch_scene_result_exchange_btv(index); }, rowPicture);
    if (!reached)
        CQZButtonEnable(row, true);
    const NodeId head = drawGoods(row, entry.dropid, false);
    const auto goods = boss_data_func::getRewardData(entry.dropid);
    // Points into goods, which therefore has to live as long as it is used. Without goods the text
    // below is left blank.
    const Goods* first = goods && !goods->empty() ? &goods->front() : nullptr;
    _uiCreateQZLabelTTF(row, bossString(47, entry.limit), 38, {.at = limitAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, first ? bossString(48, goodsName(*first), first->count) : "", 38,
                        {.at = getAt, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, bossString(29, merit, entry.limit), reached ? 38 : 42,
                        {.at = progressAt, .anchor = Anchor::left});
    const NodeId flag = _uiCreatePicture(
        row, reached ? "newRes/ui/boss/dianjilingqu.png" : "newRes/ui/boss/jinxingzhong.png", {.at = statusAt});
    boss_result_object->cellTab.push_back({.object = row, .flag = flag, .info = entry, .head = head});
    return row;
}

void meskar_main_touch_scene_soul_exchange_btv(size_t index) {
    const std::vector<SoulRow>& list = exchanges->soulList;
    if (index >= list.size())
        return;
    // The copy keeps the row whole even if soulList is replaced before this tap is done.
    const SoulRow row = list[index];
    // Saved before the checks, so it may name a row that was never sent; exchangeBack relies on it
    // only when a reply comes.
    exchanges->sendInfo = row;
    // A used-up limit ends the tap without a message. The price check comes after it, so a player
    // who fails both sees no word about souls.
    if (!QZGetGoodExchangeLimit(row.index))
        return;
    // A balance equal to the price passes: 30 souls buy a row priced 30.
    if (boss_logic->soul < row.price) {
        QZMsgBoxCreateWithString(bossString(41));
        return;
    }
    DuelNetFunc::sShopExchange(row.index);
}

/// A soul row; the paged list asks for the rows of the page that it shows.
NodeId _meskar_boss_soul_func_createCell(size_t index) {
    const SoulRow entry = exchanges->soulList[index];
    const NodeId row = _uiCreateRow({}, rowPicture);
    const NodeId head = drawGoods(row, entry.dropid, true);
    _uiCreatePicture(row, QZGetDropGoodsImage(rewardsType::rijiaSoul), {.at = priceIconAt, .scale = 0.5});
    _uiCreateQZLabelTTF(row, bossString(25) + std::to_string(entry.price), 38, {.at = priceAt, .anchor = Anchor::left});
    // The limit of one purchase is not part of SoulRow, so the table is asked again by id; an id
    // that it does not know just gets no mark.
    const ExchangeGoodsRow* shopRow = meskar_shop.shop.find(entry.index);
    if (shopRow && shopRow->buyTime == 1)
        _uiCreatePicture(row, "newRes/ui/boss/xiangou.png", {.at = onceAt});
    // The row itself has no tap handler; only this button starts an exchange.
    const NodeId button = QZCreateTinyButton(
        row, button_pic::exchange, [index] { meskar_main_touch_scene_soul_exchange_btv(index); }, {.at = soulButtonAt});
    // Grey only when the row's limit is used up; a tap with too few souls says so.
    QZSetExchangeButtonState(button, entry.index);
    boss_soul_object->cellTab.push_back({.object = row, .button = button, .info = entry, .head = head});
    return row;
}

// Writes into the label that enter made, so it may be called only while the soul shop is open.
void drawSoulCount() {
    _uiSetQZLabelTTFString(boss_soul_object->soulCounTTF, std::to_string(boss_logic->soul));
}

/// The screen before the soul shop: the main screen is the only one that opens it.
void meskar_main_touch_scene_soul_exchange_back() {
    if (QZGameGetPreSceneType() == QZSceneType::bossMain)
        boss_main_func::enter();
    else
        QZgameOpenOneFunction(QZgameFunctionType::openMenu);
}

// A frame with a single tab, so switching tabs has nothing to do.
Frame drawFrame(NodeId root, std::string_view tab, NodeHandler onBack) {
    return QZGuildPublicFunc::drawBox(root,
                                      {.tabs = {std::string(tab)}, .onTab = [](int) {}, .onBack = std::move(onBack)});
}

} // namespace

namespace boss_result_func {

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossresultExchange);
    if (!root)
        return;
    // Cleared only once the new root exists; a failed creation leaves the state as it was.
    boss_result_object.clear();
    boss_result_object->scene = root;
    CQZsetNodeDestructor(root, [] { boss_result_object.clear(); });
    MeritScreen& screen = *boss_result_object;
    screen.box =
        drawFrame(root, "newRes/nb/label/gongxunjiangli.png", meskar_main_touch_scene_result_exchange_back).box;
    const NodeId top = QZDrawScorllTopBar(screen.box);
    _uiCreatePicture(top, "newRes/ui/boss/meirichongzhi.png", {.at = centreOf(top)});
    // Called before the rows are made, which read resultRewadList(); the returned value is not
    // needed here.
    boss_data_func::getResultRewadList();
    createScoll();
    // The subscription is tied to the root, and the handler also checks that the box still exists.
    invasionSignals->meritExchanged.subscribe(root, boss_result_logicFunc::exchangeBack);
}

// Rebuilds the whole list, so positions match the entries again after a removal. It does not test
// the box itself: enter has just made it, and exchangeBack checks it first.
void createScoll() {
    MeritScreen& screen = *boss_result_object;
    QZRenderDeleteSpriteOnId(screen.scoll);
    screen.cellTab.clear();
    // With 55 entries only the first 40 are listed; when one is claimed and removed, the next
    // entry moves up into view.
    const size_t rows = std::min(boss_data_func::resultRewadList().size(), size_t{meritRowsPerPage * meritPages});
    screen.scoll =
        _uiCreatePagedList(screen.box, rows, _meskar_boss_result_func_createCell,
                           {.size = listSize, .rows = rowLayout, .pageSize = meritRowsPerPage, .onPage = [](int) {
                                // Cells of the page left behind are dropped, so cellTab covers one
                                // page and row 25 of the list is not cellTab[25].
                                boss_result_object->cellTab.clear();
                            }});
}

} // namespace boss_result_func

namespace boss_result_logicFunc {

void exchangeBack() {
    const Exchanges& sent = *exchanges;
    // Without a saved claim or an open screen nothing happens, and the entry then stays in the
    // list too.
    if (!sent.sendIndex || !sent.sendExchangeIndo || !CQZSpriteExists(boss_result_object->box))
        return;
    // The drop comes from the saved copy, so it does not depend on the list that is changed next.
    QZCreateGetItemMsgBox(sent.sendExchangeIndo->dropid);
    // The entry has to leave the list before createScoll counts the rows, or the claimed row would
    // be drawn again. Its id is also noted in exzhanjilist.
    boss_data_func::removeResultRewad(*sent.sendIndex);
    boss_logic->exzhanjilist.push_back(*sent.sendIndex);
    boss_result_func::createScoll();
}

} // namespace boss_result_logicFunc

namespace boss_soul_logicFunc {

// Rebuilds soulList from the shop table and the counts received. It keeps rows of the soul shop
// whose level limit the player has met; at level 20 a limit of 20 is kept and 21 is left out.
void getList(const std::vector<ProtExchangeCount>& counts) {
    std::vector<SoulRow> rows;
    const int level = QZGetGlobalCharLv();
    for (const ExchangeGoodsRow& row : meskar_shop.shop) {
        if (row.type != ExchangeShop::InvasionSoul || row.lvLimit > level)
            continue;
        const auto count = std::ranges::find(counts, row.id, &ProtExchangeCount::exchangeId);
        // A row missing from the counts has not been exchanged yet, so its price is the one after
        // 0 times.
        const int times = count == counts.end() ? 0 : count->times;
        rows.push_back({.index = row.id,
                        .order = row.order,
                        .dropid = row.dropId,
                        .times = times,
                        .price = row.priceAfter(times)});
    }
    // Stable, so rows with the same order keep their sequence in the table and do not trade places
    // between redraws.
    std::ranges::stable_sort(rows, {}, &SoulRow::order);
    exchanges->soulList = rows;
}

// Handles success and refusal alike up to the end: the message differs, but the balance and the
// list are refreshed in both cases. With the screen closed or no row saved, the reply is dropped,
// its balance included.
void exchangeBack(const ExchangeReply& reply) {
    if (!exchanges->sendInfo || !CQZSpriteExists(boss_soul_object->box))
        return;
    if (reply.result == 0)
        QZCreateGetItemMsgBox(exchanges->sendInfo->dropid);
    else if (reply.result == errcode::Arena_NotEnoughLevel)
        QZMsgBoxCreateWithString(bossString(42));
    else if (reply.result == errcode::Arena_NotEnoughMoney)
        QZMsgBoxCreateWithString(bossString(41));
    else
        showErrorText(reply.result);
    // The balance comes with a refusal too.
    boss_logic->soul = reply.count;
    drawSoulCount();
    // Prices rise with the times exchanged, so new counts are requested; their arrival redraws the
    // rows through soulShopCounts.
    DuelNetFunc::sEnterShop(soulShopRedraw);
}

} // namespace boss_soul_logicFunc

namespace boss_soul_func {

// Draws from soulList as it stands, so getList must have run before; soulShopCounts keeps that
// order.
void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossSoulExchange);
    if (!root)
        return;
    boss_soul_object.clear();
    boss_soul_object->scene = root;
    CQZsetNodeDestructor(root, [] { boss_soul_object.clear(); });
    SoulScreen& screen = *boss_soul_object;
    screen.box = drawFrame(root, "newRes/nb/label/wuhunduihuan.png", meskar_main_touch_scene_soul_exchange_back).box;
    const NodeId top = QZDrawScorllTopBar(screen.box);
    _uiCreatePicture(top, "newRes/ui/boss/wodewuhun.png", {.at = captionAt, .anchor = Anchor::left});
    const NodeId box = _uiCreateScale9SpriteP(top, public_pic::trans_box1, soulBox, {.at = soulBoxAt});
    // Made empty and filled at once by drawSoulCount, so the text is written in one place for
    // opening and for later changes.
    screen.soulCounTTF = _uiCreateQZLabelTTF(box, "", 3, {.at = centreOf(box)});
    drawSoulCount();
    _uiCreateQZLabelTTFWithRect(top, bossString(4), soulNoteStyle, soulNoteSize,
                                {.at = soulNoteAt, .anchor = Anchor::left});
    createScoll();
}

void createScoll() {
    SoulScreen& screen = *boss_soul_object;
    // A redraw is asked for over the network and may be answered after the player has left, so a
    // missing box is normal here.
    if (!CQZSpriteExists(screen.box))
        return;
    QZRenderDeleteSpriteOnId(screen.scoll);
    screen.cellTab.clear();
    // The row count is taken now, so a changed soulList needs a new call. Unlike the merit list,
    // it has no upper limit on rows.
    screen.scoll =
        _uiCreatePagedList(screen.box, exchanges->soulList.size(), _meskar_boss_soul_func_createCell,
                           {.size = listSize, .rows = rowLayout, .pageSize = meritRowsPerPage, .onPage = [](int) {
                                boss_soul_object->cellTab.clear();
                            }});
}

} // namespace boss_soul_func

// The list is rebuilt before the kind is looked at, since both branches draw from it. Any kind
// other than soulShop only redraws, and that does nothing while the shop is closed.
void soulShopCounts(int shopKind, const std::vector<ProtExchangeCount>& counts) {
    boss_soul_logicFunc::getList(counts);
    if (shopKind == soulShop)
        boss_soul_func::enter();
    else
        boss_soul_func::createScoll();
}

// The screens' state is dropped only if QZMeksarBossInit reports true.
void forgetInvasion() {
    if (QZMeksarBossInit())
        forgetInvasionScreens();
}

// The node ids of the two exchange screens are not cleared here, as the destructors of their
// scenes do that.
void forgetInvasionScreens() {
    exchanges.clear();
    forgetMainScreenState();
}
