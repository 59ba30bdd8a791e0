#include "account/server_pages.h"

#include "account/login_texts.h"
#include "account/server_list.h"
#include "base/format.h"
#include "base/text.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/metrics.h"
#include "core/net_client.h"
#include "core/scenes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "host/bridge/views.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/lists.h"
#include "ui/message_boxes.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/popups.h"
#include "ui/scroll_views.h"

namespace {

constexpr double fontSize = 22;

// The full-screen list.
constexpr Point ownTitleAt{320, 880};
constexpr Point allTitleAt{320, 630};
constexpr Point switchAccountAt{320, 70};
constexpr Point ownListAt{20, 690};
constexpr Size ownListSize{600, 140};
constexpr double ownTileWidth = 300;
constexpr Point avatarAt{62, 60};
constexpr Point ownDescAt{114, 88};
constexpr Point ownCharacterAt{114, 58};
constexpr Point ownLoadAt{114, 30};
constexpr double ownTextWidth = 160;
constexpr Point allListAt{20, 170};
constexpr Size allListSize{600, 410};
constexpr int tilesPerPage = 9;
constexpr Point firstTileAt{150, 370};
constexpr Point tilePitch{300, -80};
constexpr Point hotFlagAt{34, 34};

// The selection page.
constexpr double selectionHeight = 460;
constexpr Point choicesAt{30, 140};
constexpr Size choicesSize{410, 290};
constexpr int choicesPerPage = 5;
constexpr Point firstChoiceAt{205, 256};
constexpr double choicePitch = 56;
constexpr Point closeAt{235, 58};

namespace ChoiceField {
enum : size_t { sname, sdesc, status, sisitop, cname, cjob, csex };
}

struct Choice {
    std::string sname;
    NodeId button;
};

struct Pages {
    NodeId serverPage;
    NodeId selection;
    std::vector<Choice> choices;
    std::string marked;
};

GameState<Pages> pages;

NodeId createStrip(NodeId parent, size_t entries, int perPage, Size size, Point at) {
    return CQZCreateScrollPageView(parent, pageCountFor(entries, perPage), size.width, size, at);
}

void QZConnectServer(const ServerEntry& server) {
    if (server.isOpen())
        connectToServer(server);
    else
        showOpenTime(server.sname);
}

NodeId createServerTile(std::string_view picture, const ServerEntry& server, Point at) {
    const NodeId tile = _creatUi_Button({}, picture, [server] { QZConnectServer(server); }, {.at = at});
    CQZSetSpriteGray(tile, !server.isOpen());
    return tile;
}

std::string avatarOf(const OwnServerEntry& own) {
    constexpr int classCount = 3;
    return formatText("newRes/ui/login/avatar_%d_%s.png", std::clamp(own.cjob, 1, classCount),
                      own.csex == 1 ? "man" : "woman");
}

void drawOwnServers() {
    const NodeId list = _uiPlace(pages->serverPage, CQZCreateUISlide(ownListSize, true, false),
                                 {.at = ownListAt, .anchor = Anchor::bottomLeft});
    double width = 0;
    for (const OwnServerEntry& own : serverLists->serverL1) {
        const NodeId tile = createServerTile("newRes/ui/login/server_own.png", own.server,
                                             {width + ownTileWidth / 2, ownListSize.height / 2});
        _uiCreatePicture(tile, avatarOf(own), {.at = avatarAt});
        _uiCreateQZLabelTTF(tile, own.server.sdesc, {fontSize, RGBColorWhite},
                            {.at = ownDescAt, .anchor = Anchor::left, .maxWidth = ownTextWidth});
        _uiCreateQZLabelTTF(tile, formatText("%s %d级", own.cname, own.clevel), {fontSize, RGBColorYellow},
                            {.at = ownCharacterAt, .anchor = Anchor::left, .maxWidth = ownTextWidth});
        _uiCreatePicture(tile,
                         own.server.isbusy ? "newRes/ui/login/server_busy.png" : "newRes/ui/login/server_free.png",
                         {.at = ownLoadAt, .anchor = Anchor::left});
        CQZUISlideAddCell(list, tile);
        width += ownTileWidth;
    }
    CQZsetUISlideRect(list, 0, std::max(0.0, width - ownListSize.width), 0, 0);
}

void drawAllServers() {
    const std::vector<ServerEntry>& servers = serverLists->serverL2;
    const NodeId strip = createStrip(pages->serverPage, servers.size(), tilesPerPage, allListSize, allListAt);
    for (int index = 0; const ServerEntry& server : servers) {
        const int column = index % tilesPerPage % 2;
        const int row = index % tilesPerPage / 2;
        const NodeId tile = createServerTile("newRes/ui/login/server_tile.png", server,
                                             firstTileAt + Point{column * tilePitch.x, row * tilePitch.y});
        _uiCreateCentredLabel(tile, server.sdesc, {fontSize, RGBColorWhite});
        if (server.iconflag == ServerIconFlag::hot)
            _uiCreatePicture(tile, "newRes/ui/login/server_hot.png", {.at = hotFlagAt, .gray = !server.isOpen()});
        CQZAddChildToScrollPage(strip, tile, index / tilesPerPage + 1);
        ++index;
    }
}

void QZSwitchAccountBtn() {
    QZCleanSwitchScene();
    QZgameOpenOneFunction(QZgameFunctionType::openLogin);
}

void QZSelectClean() {
    CQZSpriteDelete(pages->selection);
    pages->choices.clear();
}

void markChoice(const std::string& serverName) {
    pages->marked = serverName;
    for (const Choice& choice : pages->choices)
        CQZSetNewButtonIndex(choice.button, choice.sname == serverName ? 2 : 1);
}

void onChoiceTapped(const std::string& serverName) {
    if (serverName == pages->marked) {
        QZSelectClean();
        return;
    }
    markChoice(serverName);
    requestFromAccountServer(
        ConnectType::changeServer,
        {{"account", login_register->name}, {"password", login_register->psw}, clientType(), {"sername", serverName}});
}

void addChoice(NodeId strip, const ReplyFields& entry) {
    const int index = static_cast<int>(pages->choices.size());
    const std::string name = entry.text(ChoiceField::sname);
    const NodeId button = _creatUi_Button({}, "newRes/ui/login/effect_server02.png", [name] { onChoiceTapped(name); },
                                          {.at = firstChoiceAt - Point{0, index % choicesPerPage * choicePitch}});
    CQZSetNewButtonAnPic(button, "newRes/ui/login/effect_server01.png");
    _uiCreateCentredLabel(button, trimmed(entry.text(ChoiceField::sdesc) + "  " + entry.text(ChoiceField::cname)),
                          {fontSize, RGBColorWhite});
    CQZAddChildToScrollPage(strip, button, index / choicesPerPage + 1);
    pages->choices.push_back({name, button});
}

} // namespace

void QZCreateServerL() {
    CQZSpriteDelete(pages->serverPage);
    const NodeId page = pages->serverPage = QZRenderCreateAddPictureNew(Layer::UI, "res/uiBagground/bg_bg_000_003.jpg",
                                                                        {.at = screenCentre, .anchor = Anchor::centre});
    CQZSpriteSwallowTouches(page);
    _uiCreatePicture(page, "newRes/ui/login/text_ownServers.png", {.at = ownTitleAt});
    _uiCreatePicture(page, "newRes/ui/login/text_allServers.png", {.at = allTitleAt});
    _creatUi_Button(page, "newRes/ui/login/btn_switch.png", QZSwitchAccountBtn, {.at = switchAccountAt});
    QZGetSetverL();
}

void drawServerPageLists() {
    drawOwnServers();
    drawAllServers();
}

void QZCleanSwitchScene() {
    CQZSpriteDelete(pages->serverPage);
    CQZStopRequestRunning();
    QZCleanDataServer();
}

void QZCreateSelectServer(std::string_view reply) {
    std::vector<ReplyFields> entries;
    for (const std::string_view piece : splitText(reply, '|')) {
        // The result, which comes first, is too short to pass for an entry.
        if (const ReplyFields entry(piece, ','); entry.size() > ChoiceField::csex)
            entries.push_back(entry);
    }
    QZSelectClean();
    pages->selection = _uiPlace(CQZLayerNode(Layer::MsgBox), QZCreateMsgBox(selectionHeight), {.at = screenCentre});
    const NodeId strip = createStrip(pages->selection, entries.size(), choicesPerPage, choicesSize, choicesAt);
    for (const ReplyFields& entry : entries)
        addChoice(strip, entry);
    markChoice(login_register->servername);
    _uiCreateCloseButton(pages->selection, {.at = closeAt});
}

void onServerChanged(const ReplyFields& reply) {
    if (reply.number(0) != 0) {
        QZMsgBoxCreateWithString(TextRegister::serverChoiceFailed);
        return;
    }
    QZChangeServer();
    login_register->servername = reply.text(1);
    QZSelectClean();
    QZResetAllLayer();
    loginGlobals->globalChangeSrvFlag = true;
    connectToGateway();
}
