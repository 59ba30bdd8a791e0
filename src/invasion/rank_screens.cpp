/*
 * Shows the invasion's rankings in two places: a screen that switches between four lists, and a
 * login pop-up of the merit leaders with praise buttons. Both draw from the rank lists kept in the
 * model and only send requests on a tap; a signal then tells them to redraw or to count a praise.
 * Each keeps its drawn rows in its own state, so that a praise can change one row without a new
 * list. As both may be open at once, their signal handlers are arranged so that one of them acts
 * on a praise and one asks for the list again.
 */
#include <algorithm>
#include <ranges>

#include "cards/cards.h"
#include "core/login_state.h"
#include "core/scenes.h"
#include "data/text_styles.h"
#include "host/bridge/boxes.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "invasion/invasion_data.h"
#include "invasion/invasion_layout.h"
#include "invasion/invasion_screens.h"
#include "invasion/invasion_widgets.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/plates.h"
#include "ui/reward_boxes.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

// The rank screen with its four lists, and the merit top list that pops up at login, where the leaders are praised.

namespace {

constexpr double barHeight = 96;
constexpr Point kindButtonAt{170, 48};
constexpr Point viewButtonAt{454, 48};
constexpr Point headAt{62, 57};
/// Made when drawn: its style is read from the tables, which load after the program starts.
NamePlateOptions namePlate() {
    return {.at = {126, 82}, .width = 200, .style = 4};
}
constexpr int valueRow = 12; ///< rows of the layout tables (invasion_layout.cpp)
constexpr int rankRow = 13;
constexpr int praisedRow = 14;
constexpr int buttonWordRow = 13;

// The five rows share the height between these limits: 670 / 5 = 134 each, which leaves 16 between
// rows 118 high.
constexpr double loginTop = 820;
constexpr double loginBottom = 150;
constexpr int loginRows = 5;
constexpr double loginRowWidth = 571;
constexpr double loginRowHeight = 118;
constexpr int loginNameStyle = 3; ///< light, on the dark ground of the pop-up's picture
constexpr int loginValueStyle = 2;
constexpr int loginPlaceStyle = 7;

// The values are those of BossRankLogic::ShowType. The show modes passed with the rank requests
// are a separate numbering: the damage list around the player is 2 here but is asked for with mode
// 3.
enum ShowType : int { meritAround = 1, damageAround = 2, meritTop = 3, damageTop = 4 };

struct RankRow {
    NodeId object;
    NodeId head;
    // The row's own copy: countPraise raises the count here and leaves the model's list as the
    // reply left it.
    ProtInvasionRank info;
    // Empty on rank screen rows outside the merit top list, which show no praises.
    NodeId praise_count;
    // The praise button, used by the login pop-up alone; rank screen rows leave it empty.
    NodeId button;
};

struct RankScreen {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId kindButton;
    NodeId viewButton;
    std::vector<RankRow> cellTab;
    NodeId rankButtonTTF1;   ///< the kind button's words: damage ranking
    NodeId rankButtonTTF2;   ///< merit ranking
    NodeId myrankButtonTTF1; ///< the view button's words: top of list
    NodeId myrankButtonTTF2; ///< my rank
};

/// One of a button's two words, the second hidden at first.
NodeId buttonWord(NodeId button, std::string_view word, bool shown) {
    const NodeId node = meskar_boss_public::createSprite(buttonWordRow, button, buttonWordZ, word);
    CQZSpriteVisible(node, shown);
    return node;
}

struct LoginPopup {
    NodeId scene;
    std::vector<RankRow> list;
    // Handed back when the pop-up's node is destroyed, to report this pop-up as closed.
    PopupKey closeKey;
};

GameState<RankScreen> boss_rank_object;
GameState<LoginPopup> boss_login_object;

// Returns a reference into the model, empty as long as no reply of that kind has come. Merit
// around the player is also the answer for any value outside the enum.
const std::optional<std::vector<ProtInvasionRank>>& shownList() {
    const BossRankLogic& ranks = *boss_rank_logic;
    switch (ranks.ShowType) {
    case damageAround:
        return ranks.hurtRankList;
    case meritTop:
        return ranks.topResultRankList;
    case damageTop:
        return ranks.topHurtRankList;
    default:
        return ranks.resultRankList;
    }
}

bool isMeritList() {
    return boss_rank_logic->ShowType == meritAround || boss_rank_logic->ShowType == meritTop;
}

void meskar_main_touch_scene_cellHead(int charId) {
    card_team_dataFunc::sGetOtherTeam(charId);
}

NodeId drawRankRow(const ProtInvasionRank& info) {
    // The player's own row gets the red background, which makes it easy to find in the lists.
    const bool own = info.charid == loginGlobals->globalCharId;
    const NodeId row = _uiCreateRow({}, own ? public_pic::slider_red_cell_bg : public_pic::slider_cell_bg);
    // The tap handler captures the character id by value, since the list that info belongs to can
    // be replaced while the row is still on screen.
    const NodeId head = QZCreateCardHead(row, info.chartemplateid,
                                         {.at = headAt, .level = info.maincardlevel, .onTap = [id = info.charid] {
                                              meskar_main_touch_scene_cellHead(id);
                                          }});
    QZDrawScollCellName(row, info.charname, namePlate());
    meskar_boss_public::createTTF(valueRow, bossString(isMeritList() ? 22 : 30, info.value), row);
    meskar_boss_public::createTTF(rankRow, bossString(23, info.rank), row);
    NodeId praised{};
    if (boss_rank_logic->ShowType == meritTop)
        praised = meskar_boss_public::createTTF(praisedRow, bossString(24, info.praise_count), row);
    // createScroll empties cellTab before it draws, so this table always matches the rows on
    // screen.
    boss_rank_object->cellTab.push_back({.object = row, .head = head, .info = info, .praise_count = praised});
    return row;
}

// Changing the kind always leads to the view around the player: from merit, top or not, to damage
// with mode 3, and from damage to merit with mode 2. ShowType is not changed here, so the screen
// keeps its present list for now.
void meskar_main_touch_scene_rankButton() {
    using boss_message_func::sendGetRank;
    if (boss_rank_logic->ShowType == meritAround || boss_rank_logic->ShowType == meritTop)
        sendGetRank(damageRank, 3);
    else
        sendGetRank(meritRank, 2);
}

void meskar_main_touch_scene_myrankButton() {
    // Keeps the kind and swaps the view. The lists around the player ask for the top with
    // sendGetRankFirst, and the top lists ask for the player's surroundings with sendGetRank.
    switch (boss_rank_logic->ShowType) {
    case meritAround:
        return boss_message_func::sendGetRankFirst(meritRank, 1);
    case damageAround:
        return boss_message_func::sendGetRankFirst(damageRank, 2);
    case meritTop:
        return boss_message_func::sendGetRank(meritRank, 2);
    default:
        return boss_message_func::sendGetRank(damageRank, 3);
    }
}

// The login pop-up.

void meskar_boss_login_push_scene_ok() {
    // Deleting the node is enough: its destructor empties the state and reports the closing.
    QZRenderDeleteSpriteOnId(boss_login_object->scene);
}

/// The merit top list again, after a refused praise: for the login pop-up, which is drawn anew, or else for the rank
/// screen.
void referLoginTop() {
    boss_login_func::close();
    boss_message_func::sendGetRankFirst(meritRank, 3);
}

void referRankTop() {
    // With both open, the pop-up's own handler already asks for the list, so the rank screen stays
    // quiet and only one request goes out.
    if (!boss_login_func::isOpen())
        boss_message_func::sendGetRankFirst(meritRank, 1);
}

/// A praise was accepted: its reward, and one more praise on the row shown.
void onPraised(int rank) {
    boss_login_func::praiseReward(rank);
    meskar_boss_logic_func::PraiseBack(rank);
}

void redrawRanks() {
    // Both calls read ShowType, so it has to hold the new kind before ranksChanged is sent.
    boss_rank_logicFunc::setButtonState();
    boss_rank_func::createScroll();
}

void meskar_boss_login_push_scene_button(int charId) {
    boss_message_func::sendPraise(charId);
}

std::string rankWordPicture(int rank) {
    // Rank 2 gives medal_2.png. The caller passes only ranks 1 to 3.
    return "newRes/ui/boss/medal_" + std::to_string(rank) + ".png";
}

void drawLoginRow(NodeId popup, const ProtInvasionRank& info, double y) {
    // Here y is the middle of the row, while the node is placed by its bottom left corner, hence
    // the two halves taken off.
    const NodeId row = _uiCreateNode(popup, {.at = {designSize.width / 2 - loginRowWidth / 2, y - loginRowHeight / 2},
                                             .anchor = Anchor::bottomLeft});
    CQZSpriteSetContentSize(row, {loginRowWidth, loginRowHeight});
    const NodeId head = QZCreateCardHead(row, info.chartemplateid,
                                         {.at = {70, 59}, .level = info.maincardlevel, .onTap = [id = info.charid] {
                                              meskar_main_touch_scene_cellHead(id);
                                          }});
    // Ranks outside 1 to 3, including 0 and below, are written as words instead of a medal.
    if (info.rank >= 1 && info.rank <= 3)
        _uiCreatePicture(row, rankWordPicture(info.rank), {.at = {168, 59}});
    else
        _uiCreateQZLabelTTF(row, bossPlaceWord(info.rank), loginPlaceStyle, {.at = {168, 59}});
    double nameX = 220;
    // The VIP picture takes the name's place and moves the name from 220 to 270.
    if (info.viplevel > 0) {
        _uiCreatePicture(row, "newRes/ui/boss/vip.png", {.at = {nameX + 22, 88}});
        nameX += 50;
    }
    _uiCreateQZLabelTTF(row, info.charname, loginNameStyle, {.at = {nameX, 88}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, bossString(13, info.value), loginValueStyle, {.at = {220, 52}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(row, bossString(14, info.level), loginValueStyle, {.at = {220, 22}, .anchor = Anchor::left});
    const NodeId praised = _uiCreateQZLabelTTF(row, bossString(15, info.praise_count), loginValueStyle,
                                               {.at = {340, 22}, .anchor = Anchor::left});
    NodeId button{};
    // No button on the player's own row or on one already praised. The id stays empty then.
    if (info.charid != loginGlobals->globalCharId && info.ispraised != 1)
        button = _creatUi_Button(row, "newRes/nb/button_pyellow_0.png", "newRes/nb/word/dianzan.png",
                                 [id = info.charid] { meskar_boss_login_push_scene_button(id); }, {.at = {490, 59}});
    boss_login_object->list.push_back(
        {.object = row, .head = head, .info = info, .praise_count = praised, .button = button});
}

void drawLoginBars(NodeId popup) {
    _uiCreatePicture(popup, "newRes/ui/boss/login_top.png", {.at = {320, 890}});
    _uiCreatePicture(popup, "newRes/ui/boss/login_title.png", {.at = {320, 845}});
    _uiCreatePicture(popup, "newRes/ui/boss/login_bottom.png", {.at = {320, 75}});
    _uiCreatePicture(popup, "newRes/ui/boss/wodepaiming.png", {.at = {40, 105}, .anchor = Anchor::left});
    // The login list shows a rank below 0 (no rank) as 0, as it was stored.
    _uiCreateQZLabelTTF(popup, std::to_string(boss_logic->myRank), QZGetYellowFont(3),
                        {.at = {200, 105}, .anchor = Anchor::left});
    _uiCreatePicture(popup, "newRes/ui/boss/shanghaipaiming.png", {.at = {40, 55}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(popup, std::to_string(boss_logic->myHurtRank), QZGetYellowFont(3),
                        {.at = {200, 55}, .anchor = Anchor::left});
    _creatUi_Button(popup, "newRes/nb/button_pyellow_0.png", button_pic::ok, meskar_boss_login_push_scene_ok,
                    {.at = {500, 78}});
}

/// The row of that rank among rows, counting one more praise and losing its button.
bool countPraise(std::vector<RankRow>& rows, int rank) {
    // Rows are matched by rank, not by character, because the signal carries the rank alone. If
    // two rows had the same rank, only the first would count.
    const auto row = std::ranges::find_if(rows, [rank](const RankRow& entry) { return entry.info.rank == rank; });
    if (row == rows.end())
        return false;
    row->info.praise_count += 1;
    // Rows drawn without a praise label still count in their record, but there is no text to
    // change.
    if (CQZSpriteExists(row->praise_count))
        _uiSetQZLabelTTFString(row->praise_count, bossString(15, row->info.praise_count));
    QZRenderDeleteSpriteOnId(row->button);
    return true;
}

} // namespace

namespace boss_rank_func {

bool isOpen() {
    // Tests the node itself and not just the stored id, so a box that has been deleted counts as
    // closed.
    return CQZSpriteExists(boss_rank_object->box);
}

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::bossRank);
    if (!root)
        return;
    boss_rank_object.clear();
    boss_rank_object->scene = root;
    // The state is shared by all openings of this screen. If a newer scene has already stored its
    // root, the older one's destructor must leave the state alone, or the open screen would lose
    // its nodes.
    CQZsetNodeDestructor(root, [root] {
        if (boss_rank_object->scene == root)
            boss_rank_object.clear();
    });
    // Each entry starts with merit around the player, whichever list was shown last, and must set
    // it before the buttons and the list are drawn from it.
    boss_rank_logic->ShowType = meritAround;
    RankScreen& screen = *boss_rank_object;
    screen.box = QZGuildPublicFunc::drawBox(root, {.tabs = {invasionTabLabel, rankingTabLabel},
                                                   .current = 2,
                                                   .onTab = meskar_main_touch_scene_label_2,
                                                   .onBack = meskar_main_touch_scene_back})
                     .box;
    const NodeId bar = _uiCreateScale9SpriteP(screen.box, public_pic::footer, {public_size::box.width - 24, barHeight},
                                              {.at = {public_size::box.width / 2, barHeight / 2 + c_ScorllPointY}});
    screen.kindButton = _creatUi_Button(bar, button_pic::bg, meskar_main_touch_scene_rankButton, {.at = kindButtonAt});
    screen.rankButtonTTF1 = buttonWord(screen.kindButton, "newRes/nb/word/shanghaipaiming.png", true);
    screen.rankButtonTTF2 = buttonWord(screen.kindButton, "newRes/nb/word/gongxunpaiming.png", false);
    screen.viewButton =
        _creatUi_Button(bar, button_pic::bg, meskar_main_touch_scene_myrankButton, {.at = viewButtonAt});
    screen.myrankButtonTTF1 = buttonWord(screen.viewButton, "newRes/nb/word/paihangbangshou.png", true);
    screen.myrankButtonTTF2 = buttonWord(screen.viewButton, "newRes/nb/word/wodepaiming.png", false);
    boss_rank_logicFunc::setButtonState();
    createScroll();
    // The subscriptions are bound to the box, the same node that isOpen tests.
    InvasionSignals& signals = *invasionSignals;
    signals.ranksChanged.subscribe(screen.box, redrawRanks);
    // Runs without a check, while the pop-up's handler stands back when this screen is open. The
    // reward box thus appears once for a praise.
    signals.praised.subscribe(screen.box, onPraised);
    signals.praiseRefused.subscribe(screen.box, referRankTop);
}

void createScroll() {
    RankScreen& screen = *boss_rank_object;
    if (!isOpen())
        return;
    // The old rows go with their scroll view, so the table of their ids is emptied along with it
    // before drawRankRow fills it again.
    QZRenderDeleteSpriteOnId(screen.scorll);
    screen.cellTab.clear();
    // The bottom margin keeps the list clear of the bar with the two buttons.
    screen.scorll = QZCreateScorllByBox(screen.box, {.bottom = barHeight});
    std::vector<NodeId> rows;
    // Without a reply of this kind the scroll view is still made, but stays empty.
    if (const auto& list = shownList())
        for (const ProtInvasionRank& info : *list)
            rows.push_back(drawRankRow(info));
    _uiStackRows(screen.scorll, rows, gridRows(c_ScorllCellH_1));
}

// The rank screen comes first when both are open, so the pop-up's row keeps its old count then.
// With neither open nothing happens.
void resetInfo(int rank) {
    if (isOpen())
        countPraise(boss_rank_object->cellTab, rank);
    else if (boss_login_func::isOpen())
        countPraise(boss_login_object->list, rank);
}

} // namespace boss_rank_func

void meskar_boss_logic_func::PraiseBack(int rank) {
    boss_rank_func::resetInfo(rank);
}

namespace boss_rank_logicFunc {

// The words name where a button leads, not what is on screen. In the merit top list (ShowType 3)
// the kind button reads damage ranking and the view button reads my rank.
void setButtonState() {
    if (!boss_rank_func::isOpen())
        return;
    const RankScreen& screen = *boss_rank_object;
    const bool merit = isMeritList();
    const bool top = boss_rank_logic->ShowType == meritTop || boss_rank_logic->ShowType == damageTop;
    CQZSpriteVisible(screen.rankButtonTTF1, merit);
    CQZSpriteVisible(screen.rankButtonTTF2, !merit);
    CQZSpriteVisible(screen.myrankButtonTTF1, !top);
    CQZSpriteVisible(screen.myrankButtonTTF2, top);
}

} // namespace boss_rank_logicFunc

namespace boss_login_func {

bool isOpen() {
    return CQZSpriteExists(boss_login_object->scene);
}

void close() {
    meskar_boss_login_push_scene_ok();
}

void create(PopupKey key) {
    // Emptied before the key is stored, since clear() would wipe the key too.
    boss_login_object.clear();
    boss_login_object->closeKey = key;
    const NodeId popup =
        _uiPlace({}, CQZCreateScenePopBox(), {.at = {designSize.width, 0}, .anchor = Anchor::bottomLeft});
    CQZAddSpriteToLayer(Layer::Popup, popup);
    boss_login_object->scene = popup;
    CQZsetNodeDestructor(popup, [] {
        // The key is copied out first because clear() erases it. The closing is reported last,
        // when the state is already empty, so a pop-up opened by that report would not have its
        // state wiped.
        const PopupKey closing = boss_login_object->closeKey;
        boss_login_object.clear();
        closeYouLayerForDeque(closing);
    });
    _uiCreatePicture(popup, "newRes/ui/boss/login_bg.jpg", {.at = screenCentre});
    // Changes the record itself and not just the text: a rank of -1 becomes 0 for the other
    // screens as well, such as the main screen's first page.
    boss_logic->myRank = std::max(0, boss_logic->myRank);
    boss_logic->myHurtRank = std::max(0, boss_logic->myHurtRank);
    drawLoginBars(popup);
    const double pitch = (loginTop - loginBottom) / loginRows;
    // The first row's middle lies half a pitch below the top: 820 - 67 = 753, then 619, 485, 351
    // and 217.
    double y = loginTop - pitch / 2;
    // A missing list leaves the pop-up without rows, and a list longer than five is cut after the
    // fifth.
    if (const auto& list = boss_rank_logic->topResultRankList)
        for (size_t row = 0; row < std::min(list->size(), static_cast<size_t>(loginRows)); ++row) {
            drawLoginRow(popup, (*list)[row], y);
            y -= pitch;
        }
    InvasionSignals& signals = *invasionSignals;
    signals.praised.subscribe(popup, [](int rank) {
        if (!boss_rank_func::isOpen()) // else the rank screen has heard it
            onPraised(rank);
    });
    signals.praiseRefused.subscribe(popup, referLoginTop);
    QZSpriteAnimation(popup, "bossPushShowMove");
}

void praiseReward(int rank) {
    // A rank without a praise reward in the tables opens no box.
    if (const std::optional<int> drop = boss_data_func::praiseReward(rank))
        QZCreateGetItemMsgBox(*drop);
}

} // namespace boss_login_func
