/*
 * Builds two pop-ups with a confirm and a cancel button: one shows a friend's card and the buff it
 * offers, the other the goods that a statue asks for and gives. Each keeps the id of its panel in
 * a state of its own, which the box's destructor empties. Opening a box first closes an earlier
 * one of the same kind. Confirming sends the request and passes the close function as its
 * callback, while cancelling only closes the box.
 */
#include <algorithm>

#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "dungeon/dungeon_data.h"
#include "dungeon/dungeon_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "shop/shop.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/goods_icons.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

// Two trades that the server carries out: the assisting friend's buff, and the statue's exchange.

namespace {

namespace FriendBuff {
// These values are compared with the buff ids in the player reply, so they must match the numbers
// that the server sends.
constexpr int attack = 1;
constexpr int defence = 2;
constexpr int souls = 3;
constexpr int stun = 4;
constexpr int life = 5;
} // namespace FriendBuff

constexpr Size friendBoxSize{560, 800};
constexpr Point friendTitleAt{280, 756};
constexpr Point friendNameAt{280, 706};
constexpr Point bigCardAt{150, 540};
constexpr double panelX = 270;
constexpr double panelTop = 672;
constexpr double panelPitch = 40;
constexpr double starSize = 30;
constexpr int starsPerRow = 6;
constexpr Point separatorAt{280, 390};
constexpr Point headingAt{280, 352};
constexpr Point valueAt{280, 310};
constexpr double iconsY = 210;
constexpr double iconPairGap = 130;
constexpr double captionDrop = 74;
constexpr Point confirmAt{170, 56};
constexpr Point cancelAt{390, 56};

constexpr Size statueBoxSize{520, 760};
constexpr Point statueTitleAt{260, 716};
constexpr Point statueAt{200, 540};
constexpr Point lampAt{380, 520};
constexpr Point statueTextAt{260, 380};
constexpr Point tradeFrameAt{260, 290};
constexpr Size tradeFrameSize{460, 90};
constexpr double tradeIconScale = 0.4;
constexpr Point worshipAt{260, 170};
constexpr int statueMovie = 20570;
constexpr int textStyle = 2;
constexpr int valueStyle = 12;

// Holds the panel and not the pop box around it; the panel is what the drawing code fills and what
// close deletes.
GameState<NodeId> BeastRoleBoxOBJ;
GameState<NodeId> BeastStatueOBJ;

// Zero life counts as fallen, and an empty team gives false. The answer switches the life buff
// between its revive and heal wording.
bool anyoneFallen() {
    return std::ranges::any_of(BeastAreaNO->team, [](const ProtAreaMember& member) { return member.curHp <= 0; });
}

// The attack picture also serves ids not listed here, whereas captionOf gives such ids no lines at
// all.
std::string buffPicture(int buff) {
    switch (buff) {
    case FriendBuff::defence:
        return "newRes/ui/beast/b_def.png";
    case FriendBuff::souls:
        return "newRes/ui/beast/b_soul.png";
    case FriendBuff::stun:
        return "newRes/ui/beast/b_stun.png";
    case FriendBuff::life:
        return "newRes/ui/beast/b_hp.png";
    default:
        return "newRes/ui/beast/b_atk.png";
    }
}

// Worked out here from the selected area and the team's present state, not taken from the reply.
// One fallen member is enough to show the revive share.
std::string lifeValue() {
    const LifeShares shares = QZGetBeastRoleAddHpEffect(BeastEntryNO->selectArea);
    return "+" + beastPercent(anyoneFallen() ? shares.revive : shares.heal);
}

/// The caption lines under a buff's icon.
std::vector<std::string> captionOf(int buff) {
    switch (buff) {
    case FriendBuff::attack:
        return {QZBeastString(33)};
    case FriendBuff::defence:
        return {QZBeastString(34)};
    case FriendBuff::souls:
        return {QZBeastString(35), QZBeastString(39)};
    case FriendBuff::stun:
        return {QZBeastString(36)};
    case FriendBuff::life:
        if (anyoneFallen())
            return {QZBeastString(37)};
        // Drops the leading plus sign that lifeValue puts before the percentage.
        return {QZBeastText(38, lifeValue().substr(1))};
    default:
        return {};
    }
}

// Draws as many places as the card's star limit and fills the first ones up to its current stars.
// Later rows shift right by half a star per row: the star with index 7 is in row 1, column 1, so
// its x is 270 + 30 + 15 = 315 and it sits 30 below the first row.
void drawStars(NodeId box, int cardId, double top) {
    const int limit = QZGetCardDataStarLimit(cardId);
    const int stars = QZGetCardDataStar(cardId);
    for (int star = 0; star < limit; ++star) {
        const int row = star / starsPerRow;
        const Point at{panelX + starSize * (star % starsPerRow) + row * starSize / 2, top - starSize * row};
        _uiCreatePicture(box, star < stars ? "newRes/ui/beast/star_full.png" : "newRes/ui/beast/star_back.png",
                         {.at = at, .anchor = Anchor::left});
    }
}

void drawInfoLine(NodeId box, std::string_view icon, const std::string& text, double y) {
    _uiCreatePicture(box, icon, {.at = {panelX, y}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(box, text, textStyle, {.at = {panelX + 40, y}, .anchor = Anchor::left});
}

// The line grows outwards from the arrow in the middle: the asked goods run to the left and the
// given goods to the right. Either picture may be missing, and then only the name is drawn.
void drawTradeLine(NodeId box, int row) {
    const StatueTrade trade = QZGetBeastStatueDataName(row, BeastEntryNO->selectArea);
    const NodeId frame =
        _uiCreateScale9SpriteP(box, "newRes/ui/beast/trade_frame.png", tradeFrameSize, {.at = tradeFrameAt});
    const Point middle = centreOf(frame);
    _uiCreatePicture(frame, "newRes/ui/beast/arrow.png", {.at = middle});
    // Drawn before its picture because the picture's place depends on the width of the text. The
    // middle is at x 230, so a name 100 wide ends at 190 and begins at 90, and the picture's right
    // edge comes to 80.
    const NodeId asked =
        _uiCreateQZLabelTTF(frame, trade.askedName, textStyle, {.at = middle - Point{40, 0}, .anchor = Anchor::right});
    if (!trade.askedPicture.empty())
        _uiCreatePicture(frame, trade.askedPicture,
                         {.at = middle - Point{50 + _uiGetQZLabelTTFWidth(asked), 0},
                          .anchor = Anchor::right,
                          .scale = tradeIconScale});
    double x = middle.x + 40;
    if (!trade.givenPicture.empty()) {
        const NodeId given = _uiCreatePicture(frame, trade.givenPicture,
                                              {.at = {x, middle.y}, .anchor = Anchor::left, .scale = tradeIconScale});
        // The sprite's width is multiplied by the drawing scale to get the space it takes. A
        // picture 100 wide moves the name on by 40 + 8 points; without a picture the name starts
        // right at x.
        x += CQZSpriteWidth(given) * tradeIconScale + 8;
    }
    _uiCreateQZLabelTTF(frame, trade.givenName, textStyle, {.at = {x, middle.y}, .anchor = Anchor::left});
}

} // namespace

namespace BeastOverFunc {

// The stun buff gets no value on its icon; its caption alone describes it there.
void drawEff(NodeId box, int buff, const std::string& value, Point at) {
    const NodeId icon = QZCreateDropTypeIcon(
        box, 0, {.at = at, .text = buff == FriendBuff::stun ? "" : value, .picture = buffPicture(buff), .plain = true});
    // The captions are children of the icon, so y counts from the icon's lower edge and negative
    // values lie below it. An icon 100 high puts the first line at -24 and a second one at -52.
    double y = -captionDrop + CQZSpriteHeight(icon) / 2;
    for (const std::string& line : captionOf(buff)) {
        _uiCreateQZLabelTTF(icon, line, textStyle, {.at = {CQZSpriteWidth(icon) / 2, y}});
        y -= 28;
    }
}

void drawBox(NodeId box, const AreaPlayerReply& reply) {
    QZDrawCardBigImage(reply.cardTMId, box, {.at = bigCardAt});
    _uiCreateQZLabelTTF(box, QZGetResConfArticleName(reply.cardTMId),
                        LabelStyle(4).inColour(QZGetNameColorOnQuality(reply.cardTMId)),
                        {.at = {panelX, panelTop}, .anchor = Anchor::left});
    drawStars(box, reply.cardTMId, panelTop - panelPitch);
    // Rounds up to whole rows, with at least one: a limit of 7 gives (7 + 5) / 6 = 2 rows. The
    // first info line then stands at 672 - 40 * 3 = 552, clear of the stars.
    const int starRows = std::max(1, (QZGetCardDataStarLimit(reply.cardTMId) + starsPerRow - 1) / starsPerRow);
    double y = panelTop - panelPitch * (1 + starRows);
    drawInfoLine(box, "newRes/ui/beast/level_icon.png",
                 std::to_string(reply.cardLv) + "   " + QZGetCardClassStr(reply.cardTMId), y);
    // The assignment inside the argument moves y down for the lines that follow as well; the last
    // line only subtracts, since nothing comes after it.
    drawInfoLine(box, "newRes/np/heartIcon.png", std::to_string(reply.cardHp), y -= panelPitch);
    drawInfoLine(box, "newRes/ui/beast/atk_icon.png", std::to_string(reply.cardAt), y -= panelPitch);
    drawInfoLine(box, "newRes/ui/beast/skill_icon.png", QZGetCardSkillName(reply.cardTMId), y - panelPitch);
}

void drawBuff(NodeId box, const AreaPlayerReply& reply) {
    _uiCreatePicture(box, "newRes/ui/beast/separator.png", {.at = separatorAt});
    // The heading also selects the layout below. Souls take 30 whatever the old buff is, an old id
    // of -1 means there is no buff to replace and gives 31, and the rest give 32, the only case
    // that draws old and new side by side.
    const int heading = reply.newId == FriendBuff::souls ? 30 : reply.oldId == -1 ? 31 : 32;
    _uiCreateQZLabelTTF(box, QZBeastString(heading), 4, {.at = headingAt});
    // Life is the one buff whose text is computed here; the others show the text from the reply.
    const std::string value = reply.newId == FriendBuff::life ? lifeValue() : reply.newEffect;
    _uiCreateQZLabelTTF(box, value, valueStyle, {.at = valueAt});
    if (heading != 32) {
        drawEff(box, reply.newId, value, {280, iconsY});
        return;
    }
    // The old buff stands at x 150 and the new one at 410, evenly around the arrow at 280.
    drawEff(box, reply.oldId, reply.oldEffect, {280 - iconPairGap, iconsY});
    _uiCreatePicture(box, "newRes/ui/beast/arrow.png", {.at = {280, iconsY}});
    drawEff(box, reply.newId, value, {280 + iconPairGap, iconsY});
}

} // namespace BeastOverFunc

namespace BeastRoleBoxFunc {

void create(const AreaPlayerReply& reply) {
    // Must run before the new id is stored: the old box's destructor empties the state and would
    // otherwise wipe the new id.
    close();
    const NodeId box = QZBeastPopBox(friendBoxSize, [](NodeId) { *BeastRoleBoxOBJ = {}; });
    *BeastRoleBoxOBJ = box;
    _uiCreatePicture(box, "newRes/ui/beast/friend_title.png", {.at = friendTitleAt});
    _uiCreateQZLabelTTF(box, reply.name, 4, {.at = friendNameAt});
    BeastOverFunc::drawBox(box, reply);
    BeastOverFunc::drawBuff(box, reply);
    // The cell is read at the moment of the tap, from the selection made when the friend's cell
    // was touched. The box is not closed by the tap itself; close is handed to the request.
    _creatUi_Button(box, button_pic::bg, button_pic::ok,
                    [] { QZBeastNetFunc::sGetRole(BeastAreaNO->selectGaid, close); }, {.at = confirmAt, .tag = 1});
    _creatUi_Button(box, button_pic::red_bg, "newRes/nb/word/quxiao.png", [] { close(); }, {.at = cancelAt, .tag = 2});
}

void close() {
    // Deleting the panel makes QZBeastPopBox's handler delete the pop box around it, and that
    // box's destructor then empties the state.
    QZRenderDeleteSpriteOnId(*BeastRoleBoxOBJ);
}

} // namespace BeastRoleBoxFunc

namespace BeastStatueFunc {

// The row comes from the statue reply and, together with the selected area, picks the trade to
// show.
void create(int exchangeRow) {
    close();
    const NodeId box = QZBeastPopBox(statueBoxSize, [](NodeId) { *BeastStatueOBJ = {}; });
    *BeastStatueOBJ = box;
    _uiCreatePicture(box, "newRes/ui/beast/statue_title.png", {.at = statueTitleAt});
    const NodeId statue = _uiCreatePicture(box, "newRes/ui/beast/statue_big.png", {.at = statueAt});
    QZSpriteAnimation(_uiCreatePicture(statue, "newRes/ui/beast/statue_glow.png", {.at = centreOf(statue), .z = 1}),
                      "BeastStatue");
    const NodeId lamp = _uiCreatePicture(box, "newRes/ui/beast/lamp.png", {.at = lampAt});
    QZSpriteAnimation(_uiCreatePicture(lamp, "newRes/ui/beast/lamp_glow.png", {.at = centreOf(lamp), .z = 1}),
                      "BeastStatue");
    // Lies over the glow, which has the lower z of 1.
    _uiPlayMovie(statue, statueMovie, {.at = centreOf(statue), .z = 2});
    _uiCreateQZLabelTTF(box, QZBeastString(15), textStyle, {.at = statueTextAt});
    drawTradeLine(box, exchangeRow);
    _uiCreatePicture(box, "newRes/ui/beast/worship.png", {.at = worshipAt});
    // The button places are made for the friend box, which is 560 wide. This box is 520 wide, so
    // both buttons move 20 to the left, to 150 and 370, and stay even around its middle at 260.
    _creatUi_Button(box, button_pic::bg, button_pic::ok, [] { QZBeastNetFunc::sDealStatue(close); },
                    {.at = confirmAt + Point{-20, 0}, .tag = 1});
    _creatUi_Button(box, button_pic::red_bg, "newRes/nb/word/quxiao.png", [] { close(); },
                    {.at = cancelAt + Point{-20, 0}, .tag = 2});
}

void close() {
    QZRenderDeleteSpriteOnId(*BeastStatueOBJ);
}

} // namespace BeastStatueFunc
