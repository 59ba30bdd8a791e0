/*
 * Builds the guild donation screen: a scrolling log headed by two lines of exchange ratios, and a
 * panel with an amount field and a donate button. enter() stores the scene and its box before
 * anything is drawn, because createScorll() and Editbox() put their nodes into that box and return
 * early once the scene is gone. A tap on the button hands the typed text to
 * QZOrganDonationEditboxCall. When donationState signals a donation, both parts are deleted and
 * drawn anew.
 */
#include "base/format.h"
#include "core/localisation.h"
#include "core/scenes.h"
#include "guild/guild_shops.h"
#include "guild/member_texts.h"
#include "guild/shop_screens.h"
#include "host/bridge/clock.h"
#include "host/bridge/edit_box.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/buttons.h"
#include "ui/frame.h"
#include "ui/guild_entry.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/scroll_views.h"
#include "ui/shared_pictures.h"

namespace {

constexpr Point listAt{17, 95};
constexpr Size listSize{596, 542};
constexpr double headerTop = 17;
constexpr double headerGap = 9;
constexpr int headerStyle = 3;
constexpr double firstEntryTop = 160;
// Entries step down from y 542 - 17 - 160 = 365: 365, 270, 175, 80, and the fifth at -15, below
// the view's lower edge, which is why the list needs a scroll range.
constexpr double entryPitch = 95;
constexpr double entryX = 35;
constexpr int timeStyle = 13;
constexpr Size sentenceSize{526, 90};
constexpr int sentenceStyle = 7;
constexpr double rangeSlack = 5;

constexpr Point panelAt{5, 5};
constexpr Size panelSize{612, 90};
constexpr Point fieldAt{246, 45};
constexpr Size fieldSize{270, 50};
/// The size of the typed text.
constexpr double fieldFontSize = 20;
constexpr Point donateAt{502, 45};

struct DonationNodes {
    NodeId scene;
    NodeId box;
    NodeId scorll;
    NodeId Auctioneditbg;
    NodeId AuctioneditBoxId;
};

GameState<DonationNodes> GuildDonationFuncOBJ;

std::string sentence(const ProtDonation& donation, const DonationRatios& ratios) {
    // Widened to 64 bits before the products are formed: 30000000 times a ratio of 100 is
    // 3000000000, more than a 32-bit int holds.
    const int64_t amount = donation.donateDiamond;
    return formatText(NSLocalizedString("%s捐献%d元宝，获得了%d点个人军功，为盟会积累%d经验，%d元财富。", "帮会系统"),
                      donation.donateName, amount, amount * ratios.contribution, amount * ratios.guildExp,
                      amount * ratios.wealth);
}

bool isOpen() {
    return CQZSpriteExists(GuildDonationFuncOBJ->scene);
}

/// The screen has gone: a donation reply that comes later still leads the log, and draws nothing.
void _meskar_GuildDonationFunc_exitScene(NodeId node) {
    // The comparison keeps a destructor call for an earlier scene from wiping the nodes of a newer
    // one that enter() has stored meanwhile.
    if (node == GuildDonationFuncOBJ->scene)
        GuildDonationFuncOBJ.clear();
}

} // namespace

namespace GuildDonationFunc {

void enter() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::GuildDonation);
    if (!root)
        return;
    // Comes after the null check, so a scene that could not be created leaves the stored nodes
    // untouched, and before the new root is stored, so no list or panel id of an earlier screen
    // remains to be deleted by the first drawing.
    GuildDonationFuncOBJ.clear();
    GuildDonationFuncOBJ->scene = root;
    CQZsetNodeDestructor(root, _meskar_GuildDonationFunc_exitScene);
    const Frame frame = QZGuildPublicFunc::drawBox(root, {.tabs = {"newRes/ui/guild/lab_donation.png"},
                                                          .onTab = [](int) { QZClickCloseOragnShop(); },
                                                          .onBack = QZClickCloseOragnShop});
    GuildDonationFuncOBJ->box = frame.box;
    createScorll();
    Editbox();
    donationState->donated.subscribe(root, [] {
        createScorll();
        Editbox();
    });
}

void createScorll() {
    if (!isOpen())
        return;
    auto& nodes = *GuildDonationFuncOBJ;
    QZRenderDeleteSpriteOnId(nodes.scorll);
    const NodeId view = _uiCreateUiSlide(nodes.box, listSize, {.at = listAt});
    nodes.scorll = view;
    // Read anew at each drawing and used for the headings and the entries alike, so older
    // donations are also worded with the current ratios.
    const DonationRatios ratios = donationRatios();
    const auto& log = donationState->GuildDonationDate;
    // How far the last entry's y lies below 0, plus the slack of 5. Five entries give 4 * 95 - 542
    // + 17 + 160 + 5 = 20; four give -75, which becomes 0. The size is cast before 1 is taken off,
    // since an empty log's unsigned size would wrap round to a huge number.
    const double overflow = std::max(0.0, (static_cast<double>(log.size()) - 1) * entryPitch - listSize.height +
                                              headerTop + firstEntryTop + rangeSlack);
    const double top = listSize.height;
    const NodeId first = _uiCreateQZLabelTTF(
        {}, formatText(NSLocalizedString("每1元宝可获%d点盟会财富", "帮会系统"), ratios.wealth), headerStyle);
    _uiPlace({}, first, {.at = {listSize.width / 2, top - headerTop}, .anchor = Anchor::top});
    _uiSlideAddChild_p(view, first);
    const NodeId second = _uiCreateQZLabelTTF(
        {},
        formatText(NSLocalizedString("%d点盟会经验与%d点个人军功", "帮会系统"), ratios.guildExp, ratios.contribution),
        headerStyle);
    // Placed by the measured height of the first heading, which therefore has to exist with its
    // final text by now.
    _uiPlace({}, second,
             {.at = {listSize.width / 2, top - headerTop - _uiGetQZLabelTTFHeight(first) - headerGap},
              .anchor = Anchor::top});
    _uiSlideAddChild_p(view, second);
    for (size_t index = 0; index < log.size(); ++index) {
        const double entryTop = top - headerTop - firstEntryTop - entryPitch * static_cast<double>(index);
        const NodeId entry = _uiCreateNode({}, {.at = {entryX, entryTop}});
        // The time stands on the entry's origin and the sentence hangs from it, so entryTop is the
        // line between the two and not the entry's upper edge.
        _uiCreateQZLabelTTF(entry, logTimeText(log[index].donateTime), timeStyle, {.anchor = Anchor::bottomLeft});
        _uiCreateQZLabelTTFWithRect(entry, sentence(log[index], ratios), sentenceStyle, sentenceSize,
                                    {.anchor = Anchor::topLeft});
        _uiSlideAddChild_p(view, entry);
    }
    _uiSlideSetRect(view, {.bottom = overflow});
    QZSetUiSliderBlock(view);
}

void Editbox() {
    if (!isOpen())
        return;
    auto& nodes = *GuildDonationFuncOBJ;
    QZRenderDeleteSpriteOnId(nodes.Auctioneditbg);
    const NodeId panel = _uiCreateScale9SpriteP(nodes.box, "newRes/np/trans_1.png", panelSize,
                                                {.at = panelAt, .anchor = Anchor::bottomLeft});
    nodes.Auctioneditbg = panel;
    const NodeId field =
        CQZCreateEditBox({.size = fieldSize, .fontSize = fieldFontSize, .background = "newRes/np/trans_5.png"});
    _uiPlace(panel, field, {.at = fieldAt});
    CQZEditBoxSetPlaceHolder(field, "请输入捐献数额");
    nodes.AuctioneditBoxId = field;
    // The callback keeps the field's id and reads the text at the moment of the tap. Field and
    // button belong to the same panel, so a redraw replaces them together.
    _creatUi_Button(panel, button_pic::bg, "newRes/ui/guild/btn_donation.png",
                    [field] { QZOrganDonationEditboxCall(CQZGetEditboxContent(field)); }, {.at = donateAt});
}

} // namespace GuildDonationFunc
