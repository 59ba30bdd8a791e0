/*
 * Draws the login screen's server card and the paged list that a tap on it opens. A successful
 * login opens the gate, the next list reply draws the card, and the card's timer asks for a new
 * list each minute, whose reply draws it again. A tap on a row stores that server as the shared
 * default and redraws the card from it. Node destructors reset the state kept here, so it stays
 * right even when the host removes the nodes together with the login screen.
 */
#include "account/server_card.h"

#include "account/login_screen.h"
#include "account/server_list.h"
#include "base/format.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "core/net_client.h"
#include "core/scheduler.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"

namespace {

constexpr double refreshMs = 60'000;
constexpr double fontSize = 22;
constexpr Rgb maintenanceGrey = 0xA6A6A6;

constexpr Point cardAt{320, 160};
constexpr int cardZ = 2;
constexpr Point cardStatusAt{58, 32};
constexpr Point cardDescAt{208, 32};
constexpr double cardDescWidth = 225;
constexpr Point cardHintAt{384, 32};

/// The backdrop only takes the touches that close the list; it hides nothing.
constexpr int backdropOpacity = 0;
constexpr Size panelSize{414, 325};
constexpr Point panelAt{320, 370};
constexpr double arrowOffset = 90;
constexpr Size pageSize{402, 270};
constexpr Point pagesAt{6, 44};
constexpr Point pageLabelAt{207, 32};
constexpr int serversPerPage = 6;
// Rows run downwards from here: the sixth lies at 240 - 5 * 41 = 35, still inside the page. More
// rows per page need a smaller pitch or a taller page.
constexpr Point firstRowAt{201, 240};
constexpr double rowPitch = 41;
constexpr Point rowStatusAt{44, 19};
constexpr Point rowDescAt{90, 19};
constexpr double rowDescWidth = 290;

struct Card {
    // The gate for drawing. It falls whenever the card goes, so a late list reply cannot bring the
    // card back.
    bool _isShowServerList = false;
    NodeId bottom;
    NodeId server_bg;
};

GameState<Card> card;

struct StatusWord {
    std::string_view text;
    Rgb colour = 0;
};

// Being closed outranks the flag: a closed server marked hot reads 维护, not 火爆. An open one without
// a known flag gets an empty word, for which nothing is drawn.
StatusWord TextServerL(const ServerEntry& server) {
    if (!server.isOpen())
        return {"维护", maintenanceGrey};
    if (server.iconflag == ServerIconFlag::busy)
        return {"繁忙", RGBColorYellow};
    if (server.iconflag == ServerIconFlag::hot)
        return {"火爆", RGBColorRed};
    if (server.iconflag == ServerIconFlag::recommended)
        return {"推荐", RGBColorGreen};
    return {};
}

void drawStatusWord(NodeId parent, const ServerEntry& server, Point at) {
    if (const StatusWord word = TextServerL(server); !word.text.empty())
        _uiCreateQZLabelTTF(parent, NSLocalizedString(word.text, "服务器状态"), {fontSize, word.colour}, {.at = at});
}

// Panel, pages and rows hang from the backdrop and go with it; QZServerTipsDestructor then clears
// the id.
void QZSLTIPSHandle() {
    CQZSpriteDelete(card->server_bg);
}

void QZClickServerListTips(const ServerEntry& server) {
    // Stored before the redraw, which removes the list and with it the row whose handler holds
    // `server`. QZFilterServer then finds this choice by name and keeps it.
    serverLists->defaultServer = server;
    QZChangeServer();
    QZDrawServerCard();
}

NodeId createRow(const ServerEntry& server, Point at) {
    // Without a default server the optional is empty and equals no description, so no row is lit.
    const bool isChosen = defaultServerDesc() == server.sdesc;
    // Created without a parent, for the caller to add to a page. The handler holds its own copy of
    // the entry, because a list reply empties serverL2.
    const NodeId row = _creatUi_NewButton(
        {}, isChosen ? "newRes/ui/login/effect_server01.png" : "newRes/ui/login/effect_server02.png",
        [server] { QZClickServerListTips(server); }, {.at = at, .pressed = "newRes/ui/login/effect_server01.png"});
    CQZSetSpriteGray(row, !server.isOpen());
    drawStatusWord(row, server, rowStatusAt);
    _uiCreateQZLabelTTF(row, server.sdesc, {fontSize, RGBColorWhite},
                        {.at = rowDescAt, .anchor = Anchor::left, .maxWidth = rowDescWidth});
    return row;
}

void drawPageControls(NodeId panel, NodeId view, int pages) {
    const NodeId plate = _uiCreatePicture(panel, "newRes/np/trans_18.png", {.at = pageLabelAt});
    const NodeId label = _uiCreateCentredLabel(plate, "", {fontSize, RGBColorWhite});
    // Captures by value, since the view keeps it as a callback after this function has returned.
    // The call below fills the label, which starts empty, before any scrolling.
    const auto QZSLMoveStop = [=] {
        _uiSetQZLabelTTFString(label, formatText("%d/%d", CQZGetScrollCurPage(view), pages));
    };
    QZSLMoveStop();
    CQZSetScrollStopMoveCallBack(view, QZSLMoveStop);

    // Our arrow points right, as the other screens that show it need, so it is the left one that is mirrored.
    for (const bool toLeft : {true, false}) {
        // A plain picture without a handler: the arrows only hint that the pages scroll.
        const NodeId arrow = _uiCreatePicture(panel, "newRes/ui/login/page_arrow.png",
                                              {.at = pageLabelAt + Point{toLeft ? -arrowOffset : arrowOffset, 0}});
        CQZSpriteFlipX(arrow, toLeft);
    }
}

/// The list forgets its backdrop, however it closed.
void QZServerTipsDestructor() {
    card->server_bg = {};
}

void QZDrawServerlistTips() {
    card->server_bg = _uiPlace(CQZLayerNode(Layer::UI), CQZCreateColorBox(designSize, RGBColorBlack, backdropOpacity),
                               {.anchor = Anchor::bottomLeft});
    CQZsetNodeDestructor(card->server_bg, QZServerTipsDestructor);
    CQZSpriteSetTouchBinginHander(card->server_bg, QZSLTIPSHandle);
    const NodeId panel =
        _uiCreateScale9SpriteP(card->server_bg, "newRes/ui/login/serverList_bottom.png", panelSize, {.at = panelAt});

    const std::vector<ServerEntry>& servers = serverLists->serverL2;
    const int pages = pageCountFor(servers.size(), serversPerPage);
    const NodeId view = CQZCreateScrollPageView(panel, pages, pageSize.width, pageSize, pagesAt);
    CQZSetPageIndex(view, false);
    // A touch on the pages, between their rows too, is theirs: only one outside them reaches the backdrop.
    CQZSpriteSwallowTouches(view);
    for (int index = 0; const ServerEntry& server : servers) {
        // The entry with index 7 gets row 7 % 6 = 1, so y = 240 - 41 = 199, on page 7 / 6 + 1 = 2;
        // pages are numbered from 1.
        const Point at = firstRowAt - Point{0, index % serversPerPage * rowPitch};
        CQZAddChildToScrollPage(view, createRow(server, at), index / serversPerPage + 1);
        ++index;
    }
    drawPageControls(panel, view, pages);
}

void QZOpenServerlist() {
    QZDrawServerlistTips();
}

void QZDefaultServerDestructor() {
    card->_isShowServerList = false;
    // The list lies on the UI layer, not under the card, so it would outlive the card if it were
    // not closed here.
    QZSLTIPSHandle();
}

} // namespace

void allowServerCard() {
    card->_isShowServerList = true;
}

void QZDrawServerCard() {
    if (!isLoginScreenShown() || !card->_isShowServerList)
        return;
    removeServerCard();
    // Removing the old card has just lowered the gate. Without this line the next refresh would
    // stop at the check above, and the card would never be renewed.
    allowServerCard();
    // Settles the default server from the newest lists before the card reads it.
    QZFilterServer();

    const NodeId button = card->bottom = _creatUi_Button(SceneLoginId(), "newRes/ui/login/chooseServer_bottom.png",
                                                         QZOpenServerlist, {.at = cardAt, .z = cardZ});
    _uiCreatePicture(button, "newRes/ui/login/chooseServer_00.png", {.at = cardHintAt});
    CQZsetNodeDestructor(button, QZDefaultServerDestructor);
    QZScheduleRegister(button, refreshMs, scheduleEndless, QZGetSetverL, refreshMs);

    const std::optional<ServerEntry>& chosen = serverLists->defaultServer;
    // With no server to name, the card stays as a bare button, and its timer keeps asking for a
    // list.
    if (!chosen)
        return;
    _uiCreateQZLabelTTF(button, chosen->sdesc, {fontSize, RGBColorWhite},
                        {.at = cardDescAt, .maxWidth = cardDescWidth});
    // The flag decides about 维护 as well: a closed server without a flag shows that word in its row
    // but not on the card.
    if (chosen->iconflag)
        drawStatusWord(button, *chosen, cardStatusAt);
}

void removeServerCard() {
    CQZSpriteDelete(card->bottom);
    // The destructor lowers the gate too, but there is none to run when a login has raised it and
    // no card has been drawn yet.
    card->_isShowServerList = false;
}

bool isServerCardShown() {
    // The id is kept after the card has gone, so it proves nothing by itself and the host is
    // asked.
    return CQZSpriteExists(card->bottom);
}
