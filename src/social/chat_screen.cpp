/*
 * Shows the guild's chat as a column of bubbles above an input strip and sends what the player
 * types. QZChatEnter notes the kind of entry and builds the scene; drawCells lays out the cached
 * lines, and QZChatGuildAddOneTalkCell adds those that arrive while the screen is open. Both use
 * createUnitMsg and keep talkCells newest first, with the newest bubble at the bottom. setReach
 * has to follow a change to that list, since the scroll range is summed from its heights. The
 * entry kind also decides where the back button leads.
 */
#include <algorithm>

#include "base/format.h"
#include "core/player.h"
#include "core/scenes.h"
#include "host/bridge/boxes.h"
#include "host/bridge/clock.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/system.h"
#include "host/bridge/types.h"
#include "social/guild_chat.h"
#include "social/social.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/guild_entry.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point stripAt{6, 6};
constexpr Size stripSize{608, 92};
constexpr Point inputAt{228, 46};
constexpr Size inputSize{420, 56};
constexpr int inputLength = 30;
constexpr Point sendAt{518, 46};
constexpr Point viewAt{46, 92};
constexpr Size viewSize{526, 540};
constexpr double cellX = 10;
// Bottom of the newest bubble; the older ones are stacked upwards from it.
constexpr double firstCellY = 20;
constexpr double cellGap = 20;
// Least width and height of a bubble, and the measure from which the text's margin is taken.
constexpr double leastBubble = 50;
constexpr double headerGap = 5;
/// Light texts on the dark bubbles: white for others, green for the player's own.
constexpr int othersStyle = 2;
constexpr int ownStyle = 12;
constexpr int headerStyle = 3;
constexpr int maskZ = -100;

struct TalkCell {
    NodeId id;
    // Height of bubble, headerGap and header together, without the cellGap that separates it from
    // the next cell.
    double h = 0;
};

struct ChatScreen {
    NodeId infcId;
    NodeId slideViewId;
    /// Newest first.
    std::vector<TalkCell> talkCells;
    NodeId editBoxId;
};

GameState<ChatScreen> chatScreen;

/// The time of a line on the game's clock and in its time zone.
std::string timeText(int64_t seconds) {
    const LocalTime at = toLocalTime(seconds);
    return formatText("(%d-%02d-%02d %02d:%02d:%02d)", at.year, at.month, at.day, at.hour, at.minute, at.second);
}

/// One line as a bubble with the sender and the time above it; the player's own stand at the right.
TalkCell createUnitMsg(const ChatEntry& entry, double y) {
    // A line counts as the player's own when the sender's name equals the player's; side, text
    // style and x follow from this.
    const bool own = entry.sCharName == QZGetCharName();
    const Point side = own ? Anchor::bottomRight : Anchor::bottomLeft;
    const int style = own ? ownStyle : othersStyle;
    // Made without a parent, because its size has to be measured before the bubble can be made.
    NodeId label = _uiCreateQZLabelTTF({}, entry.msg, style);
    const double margin = (leastBubble - _uiGetQZLabelTTFHeight(label)) / 2;
    const double room = viewSize.width - 2 * cellX - 2 * std::max(margin, 0.0);
    if (_uiGetQZLabelTTFWidth(label) > room) {
        QZRenderDeleteSpriteOnId(label);
        // Too wide for one line, so the label is made again, wrapped to the room. The margin stays
        // that of the single line: wrapped text 90 high gives a bubble of 90 + 20 = 110.
        label = _uiCreateQZLabelTTFWithRect({}, entry.msg, style, {room, 0});
    }
    const Size bubbleSize{std::max(leastBubble, _uiGetQZLabelTTFWidth(label) + 2 * std::max(margin, 0.0)),
                          std::max(leastBubble, _uiGetQZLabelTTFHeight(label) + 2 * std::max(margin, 0.0))};
    const NodeId cell = _uiCreateNode({});
    // The cell spans the whole row of 506 whatever the bubble's width, so x = 506 with a right
    // anchor brings an own bubble to the row's right edge.
    const NodeId bubble = _uiCreateScale9SpriteP(cell, "newRes/np/chatBg.png", bubbleSize,
                                                 {.at = {own ? viewSize.width - 2 * cellX : 0, 0}, .anchor = side});
    _uiPlace(bubble, label, {.at = centreOf(bubble)});
    const NodeId header = _uiCreateQZLabelTTF(
        cell, entry.sCharName + " " + timeText(entry.time), headerStyle,
        {.at = {own ? viewSize.width - 2 * cellX : 0, bubbleSize.height + headerGap}, .anchor = side});
    const double height = bubbleSize.height + headerGap + _uiGetQZLabelTTFHeight(header);
    CQZSpriteSetContentSize(cell, {viewSize.width - 2 * cellX, height});
    _uiPlace({}, cell, {.at = {cellX, y}, .anchor = Anchor::bottomLeft});
    _uiSlideAddChild(chatScreen->slideViewId, cell);
    return {cell, height};
}

void setReach() {
    // Three cells of 80 reach 20 + 3 * 100 = 320, and 320 - 540 = -220 is passed on unclamped;
    // eight cells reach 820 and give 280.
    double top = firstCellY;
    for (const TalkCell& cell : chatScreen->talkCells)
        top += cell.h + cellGap;
    _uiSlideSetRect(chatScreen->slideViewId, {.top = top - viewSize.height});
}

void drawCells() {
    double y = firstCellY;
    const auto& cache = guildChat->chatArray_guildCaches;
    // The cache has its newest line at the back, so it is walked in reverse to fill talkCells
    // newest first.
    for (auto entry = cache.rbegin(); entry != cache.rend(); ++entry) {
        const TalkCell cell = createUnitMsg(*entry, y);
        chatScreen->talkCells.push_back(cell);
        y += cell.h + cellGap;
    }
    setReach();
}

/// A live line on the open screen: the oldest bubble goes beyond the most, the others move up.
void QZChatGuildAddOneTalkCell(const ChatEntry& entry) {
    // With another scene in front or the nodes gone, there is nothing to draw on, and talkCells
    // must stay as it is.
    if (QZGameGetNowSceneType() != QZSceneType::chatGuild || !CQZSpriteExists(chatScreen->infcId))
        return;
    auto& cells = chatScreen->talkCells;
    // Makes room before the new line is added, so that the count stays within the limit; the back
    // of the list is the oldest.
    if (cells.size() >= chatConst_guildCachesNumMax) {
        QZRenderDeleteSpriteOnId(cells.back().id);
        cells.pop_back();
    }
    const TalkCell added = createUnitMsg(entry, firstCellY);
    // Runs before the new cell is inserted, which would otherwise be moved as well. A new cell 80
    // high lifts the others by 100.
    for (const TalkCell& cell : cells)
        CQZSetSpritePosition(cell.id, CQZGetSpritePosition(cell.id) + Point{0, added.h + cellGap});
    cells.insert(cells.begin(), added);
    setReach();
}

void LQZChatGulidUIOnClick() {
    const NodeId box = chatScreen->editBoxId;
    const std::string text = CQZGetEditboxContent(box);
    if (text.empty())
        return;
    // The masked text is what goes out. No bubble is drawn here; live lines enter through
    // QZChatGuildAddOneTalkCell.
    QZChatNetS_newMsg(CQZishaveandShield(text).masked);
    CQZSetEditboxContent(box, "");
}

void LQZChatPublicReturnBtnOnClick() {
    // Kind 2 was opened without a scene reset, so the way back is to delete the root and set the
    // scene type again; the other kinds go on to the guild.
    if (guildChat->chatVar_enterType == 2) {
        QZRenderDeleteSpriteOnId(chatScreen->infcId);
        QZGameSetNowSceneType();
    } else {
        QZGuildPublicFunc::enterGuild();
    }
}

/// The screen's end forgets its nodes; the cache of lines stays.
void QZChatGuildInit() {
    chatScreen.clear();
}

/// The frame of the chat: one tab, the guild channel's.
Frame QZCharPublicUICreate(NodeId root) {
    return QZGuildPublicFunc::drawBox(
        root, {.tabs = {"newRes/nb/label/guild_chat.png"}, .onBack = LQZChatPublicReturnBtnOnClick});
}

NodeId QZChatGuildUICreate(int kind) {
    if (CQZSpriteExists(chatScreen->infcId))
        return chatScreen->infcId;
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::chatGuild, {.bReset = kind != 2});
    if (!root)
        return {};
    chatScreen.clear();
    chatScreen->infcId = root;
    CQZsetNodeDestructor(root, QZChatGuildInit);
    const Frame frame = QZCharPublicUICreate(root);
    // The pop box goes to z -100, beneath the other parts of the frame's box.
    if (kind == 2) {
        _uiPlace(frame.box, CQZCreateScenePopBox(), {.z = maskZ});
    }
    const NodeId strip = _uiCreateScale9SpriteP(frame.box, "newRes/np/trans_1.png", stripSize,
                                                {.at = stripAt, .anchor = Anchor::bottomLeft});
    const NodeId input = CQZCreateEditBox(
        {.size = inputSize, .fontSize = 24, .background = "newRes/np/editBox.png", .maxLength = inputLength});
    chatScreen->editBoxId = _uiPlace(strip, input, {.at = inputAt});
    _creatUi_Button(strip, button_pic::bg, "newRes/nb/word/send.png", LQZChatGulidUIOnClick, {.at = sendAt});
    chatScreen->slideViewId = _uiCreateUiSlide(frame.box, viewSize, {.at = viewAt});
    // Needs the slide made just above and the talkCells emptied earlier, since it appends to them.
    drawCells();
    guildChat->arrived.subscribe(root, QZChatGuildAddOneTalkCell);
    return root;
}

} // namespace

void QZChatEnter(int kind) {
    if (CQZSpriteExists(chatScreen->infcId))
        return;
    // Left unchanged when the screen is already open, so the back button keeps following the entry
    // that built it.
    guildChat->chatVar_enterType = kind;
    const NodeId root = QZChatGuildUICreate(kind);
    if (!root)
        return;
    QZSceneCreateMoveAnimation(root);
    socialSlots->QZChatMessageNoti(false);
}
