/*
 * Draws the guild's worship screen: an altar, a line with the guild's level and experience bar,
 * and up to three offerings with their rewards. A tap on an offering goes to QZClickOrganPray, and
 * the worshipped signal then calls QZRefreshOrganWorshipUI, which greys the offerings and moves
 * the bar. Opening the screen ends in the same refresh, so a day on which worship is already done
 * looks right from the start. All steps share worshipNodes, in which the box must be stored before
 * anything is placed.
 */
#include <array>

#include "core/localisation.h"
#include "core/scenes.h"
#include "data/tables/guild.h"
#include "guild/guild_rules.h"
#include "guild/guild_shops.h"
#include "guild/shop_screens.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/drops.h"
#include "ui/frame.h"
#include "ui/guild_entry.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr double altarY = 490;
constexpr double levelLineY = 325;
constexpr double levelLineX = 83;
// Kept free between the bar's right end and the box's edge, 98 in all.
constexpr double barRightInset = 83 + 15;
constexpr BarWidths barCaps{.left = 8, .middle = 7, .right = 8};
constexpr int levelCaptionStyle = 2;
constexpr int levelStyle = 12;
constexpr int expStyle = 13;
constexpr double ruleBottom = 240;
constexpr int ruleStyle = 3;
constexpr double offeringPitch = 180;
constexpr double offeringBottom = 90;
constexpr double rewardBottom = 49;
constexpr int rewardWordStyle = 2;
constexpr int rewardCountStyle = 47;
// Sets both the size of the button array and the end of the loop in drawOfferings. The placing
// there counts from offering 2 as the middle one, so another number needs another middle.
constexpr int offerings = 3;
constexpr int barBackTag = 2;

// A button stays empty when its offering has no row in the table; the refresh passes over it.
struct WorshipNodes {
    NodeId organWorshipTotal;
    NodeId organWorshipBack;
    NodeId organWorshipProgress;
    NodeId progressBack;
    NodeId organWorshipLvFont;
    NodeId organWorshipPercentFont;
    std::array<NodeId, offerings> buttons{};
};

GameState<WorshipNodes> worshipNodes;

// Reads the width of the stored box, so organWorshipBack has to be set before the first call. A
// box 620 wide gives 308.
double centreX() {
    return CQZSpriteWidth(worshipNodes->organWorshipBack) / 2 - 2;
}

std::string levelText() {
    return " LV." + std::to_string(QZGuildPublicFunc::getLevel()) + " ";
}

std::string expText() {
    return std::to_string(QZGetTotalOrganExp()) + "/" +
           std::to_string(QZGuildDataGetExp(QZGuildPublicFunc::getLevel()));
}

// The bar's filled part: 300 of 1200 gives 0.25. A level that needs no experience counts as full,
// which also avoids a division by zero.
double expShare() {
    const int need = QZGuildDataGetExp(QZGuildPublicFunc::getLevel());
    return need > 0 ? static_cast<double>(QZGetTotalOrganExp()) / need : 1;
}

// Builds the line from left to right, each part starting where the measured width of the one
// before it ends. With a caption 100 wide and a level 60 wide, the level starts at 183 and the bar
// at 243; in a box 620 wide that leaves the bar 620 - 243 - 98 = 279.
void drawLevelLine() {
    auto& nodes = *worshipNodes;
    const NodeId box = nodes.organWorshipBack;
    const NodeId caption = _uiCreateQZLabelTTF(box, NSLocalizedString("盟会等级", "帮会系统"), levelCaptionStyle,
                                               {.at = {levelLineX, levelLineY}, .anchor = Anchor::left});
    const double levelX = levelLineX + _uiGetQZLabelTTFWidth(caption);
    nodes.organWorshipLvFont =
        _uiCreateQZLabelTTF(box, levelText(), levelStyle, {.at = {levelX, levelLineY}, .anchor = Anchor::left});
    const double barX = levelX + _uiGetQZLabelTTFWidth(nodes.organWorshipLvFont);
    BarWidths widths = barCaps;
    widths.total = CQZSpriteWidth(box) - barX - barRightInset;
    const Placement at{.at = {barX, levelLineY}, .anchor = Anchor::left};
    // The empty bar is drawn at full share and before the filled one, so that it lies beneath it.
    nodes.progressBack = QZShowProgressBarWith3Part(box, "newRes/np/progressBar_bg_2.png", widths, 1,
                                                    {.at = at.at, .anchor = at.anchor, .tag = barBackTag});
    nodes.organWorshipProgress = QZShowProgressBarWith3Part(box, "newRes/np/progressBar_2.png", widths, expShare(),
                                                            {.at = at.at, .anchor = at.anchor});
    const double barBottom = levelLineY - CQZSpriteHeight(nodes.organWorshipProgress) / 2;
    nodes.organWorshipPercentFont = _uiCreateQZLabelTTF(
        box, expText(), expStyle, {.at = {barX + widths.total / 2, barBottom}, .anchor = Anchor::bottom});
    CQZQZLabelTFFEnableInvertedShadow(nodes.organWorshipPercentFont);
}

void drawOfferings() {
    auto& nodes = *worshipNodes;
    const NodeId box = nodes.organWorshipBack;
    for (int index = 1; index <= offerings; ++index) {
        const WorshipRow* row = meskar_secretSociety.worship.find(index);
        if (!row)
            continue;
        // Offering 2 stands on the centre line, 1 stands 180 to its left and 3 stands 180 to its
        // right. A missing row leaves its place empty, and the others do not close up.
        const double x = centreX() + offeringPitch * (index - 2);
        nodes.buttons[static_cast<size_t>(index - 1)] = _creatUi_Button(
            box, "newRes/ui/worship/pray" + std::to_string(index) + ".png", [index] { QZClickOrganPray(index); },
            {.at = {x, offeringBottom}, .anchor = Anchor::bottom});
        // A reward that cannot be resolved is shown as 0.
        const std::optional<Goods> reward = QZGetDropItemInfo(row->reward);
        QZDrawLabelColors(box,
                          {{NSLocalizedString("可获得", "帮会系统"), rewardWordStyle},
                           {std::to_string(reward ? reward->count : 0), rewardCountStyle},
                           {NSLocalizedString("军功", "帮会系统"), rewardWordStyle}},
                          {.at = {x, rewardBottom}, .anchor = Anchor::bottom});
    }
}

/// Sets the level in its label; the bar and its figures move along as the label grows or shrinks.
void QZResetOrganWorshipProgress() {
    auto& nodes = *worshipNodes;
    QZResetProgressBarWith3Part(nodes.organWorshipProgress, expShare());
    // The old width has to be measured before the text is replaced, as the shift is the difference
    // of the two. A label that grows from 60 to 72 moves both bars and the figures 12 to the
    // right; the bars keep their length.
    const double before = _uiGetQZLabelTTFWidth(nodes.organWorshipLvFont);
    _uiSetQZLabelTTFString(nodes.organWorshipLvFont, levelText() + " ");
    const Point shift{_uiGetQZLabelTTFWidth(nodes.organWorshipLvFont) - before, 0};
    for (const NodeId node : {nodes.progressBack, nodes.organWorshipProgress, nodes.organWorshipPercentFont})
        CQZSetSpritePosition(node, CQZGetSpritePosition(node) + shift);
    _uiSetQZLabelTTFString(nodes.organWorshipPercentFont, expText());
}

/// The altar's screen has gone: a late result only updates the stored figures.
void QZOrganPrayDestructor() {
    worshipNodes.clear();
}

} // namespace

void QZCreateOrganWorshipUI() {
    const NodeId root = QZCreateSceneNodeWithType(QZSceneType::organWorship);
    if (!root)
        return;
    auto& nodes = *worshipNodes;
    nodes.organWorshipTotal = root;
    const Frame frame = QZGuildPublicFunc::drawBox(
        root,
        {.tabs = {"newRes/nb/label/jitan.png"}, .onBack = QZClickCloseOragnWorship, .picture = "newRes/np/bg_1.png"});
    // Stored ahead of the drawing below, since centreX and the drawing functions read the box from
    // worshipNodes.
    nodes.organWorshipBack = frame.box;
    CQZsetNodeDestructor(frame.box, QZOrganPrayDestructor);
    _uiCreatePicture(frame.box, "newRes/ui/worship/wugui.png", {.at = {centreX(), altarY}});
    drawLevelLine();
    _uiCreateQZLabelTTF(frame.box, NSLocalizedString("每日只能祈祷一次", "组织系统"), ruleStyle,
                        {.at = {centreX(), ruleBottom}, .anchor = Anchor::bottom});
    drawOfferings();
    // Needs the buttons and the bar to be there already; it greys the offerings if today's worship
    // has been made.
    QZRefreshOrganWorshipUI();
    organState->worshipped.subscribe(root, QZRefreshOrganWorshipUI);
    QZSceneCreateMoveAnimation(root);
}

void QZRefreshOrganWorshipUI() {
    auto& nodes = *worshipNodes;
    if (!CQZSpriteExists(nodes.organWorshipBack))
        return;
    // One worship uses up the day, so every offering is greyed and marked, not just the one
    // chosen.
    if (QZGetTodayPrayType() > 0) {
        for (const NodeId button : nodes.buttons) {
            if (!CQZSpriteExists(button))
                continue;
            CQZSetSpriteGray(button, true);
            _uiCreatePicture(button, "newRes/tips/yiqidao.png", {.at = centreOf(button)});
        }
    }
    // Runs whether or not worship was made today, so the level and the experience are brought up
    // to date in both cases.
    QZResetOrganWorshipProgress();
}
