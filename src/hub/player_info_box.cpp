/*
 * Builds a box of text about the player by stacking labels, measuring them as they are added, and
 * then cutting the frame to fit. The helpers share one Lines value and append to it in the order
 * in which they are called. Because the frame's size is known only at the end, the text hangs on a
 * loose node that is placed in the frame last. The box is found again by its tag, so no handle to
 * it is stored.
 */
#include "hub/player_info_box.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "base/format.h"
#include "core/localisation.h"
#include "core/metrics.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "data/tables/vip.h"
#include "host/bridge/clock.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/placement.h"

namespace {

constexpr int boxTag = -59939230;
constexpr Point boxAt{320, 860};
constexpr double sideMargin = 50;
constexpr double endMargin = 25;
constexpr double sectionGap = 20;
constexpr double widestLine = 500;

constexpr int plainStyle = 2;
constexpr int cardStyle = 12;
constexpr int benefitStyle = 7;

constexpr int listedVipFeatures[] = {VipGate::skipBattle, VipGate::oneKeyStudy, VipGate::tripleSpeed};

/// Lines stacked downwards from their node's origin.
struct Lines {
    NodeId node;
    // The width is that of the widest label so far, the height the sum of all. Labels of 200 by 30
    // and 260 by 30 leave 260 by 60, and the next one starts at y -60.
    Size size;

    NodeId add(std::string_view text, int style) {
        return grow(_uiCreateQZLabelTTF(node, text, style, {.at = {0, -size.height}, .anchor = Anchor::topLeft}));
    }

    /// A block of text that wraps at the widest line.
    NodeId addBlock(std::string_view text, int style) {
        // Only the width is fixed; the height of 0 leaves the block free to grow with its text.
        return grow(_uiCreateQZLabelTTFWithRect(node, text, style, {widestLine, 0},
                                                {.at = {0, -size.height}, .anchor = Anchor::topLeft}));
    }

    // Measures the finished label, since the height of a wrapped block is not known before. A
    // label added past this step would be overlapped by the next line.
    NodeId grow(NodeId label) {
        size = {std::max(size.width, CQZSpriteWidth(label)), size.height + CQZSpriteHeight(label)};
        return label;
    }
};

std::string localised(std::string_view text) {
    return NSLocalizedString(text, "主界面顶部弹出框");
}

/// The server's time of day, in the locale's own form of a time.
std::string clockText() {
    const LocalTime now = toLocalTime(CQZUtilGetServerTime());
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
    time.tm_year = now.year - 1900;
    time.tm_mon = now.month - 1;
    time.tm_mday = now.day;
    time.tm_hour = now.hour;
    time.tm_min = now.minute;
    time.tm_sec = now.second;
    time.tm_wday = now.weekday;
    std::array<char, 64> text{};
    // strftime gives the number of characters written, which becomes the string's length. If the
    // text does not fit, that is 0 and the clock is empty.
    return {text.data(), std::strftime(text.data(), text.size(), "%X", &time)};
}

void addClock(Lines& lines) {
    const NodeId clock = lines.add(clockText(), plainStyle);
    // The updater is a child of the label that it rewrites, so the two go together. The box was
    // measured with the first text and does not follow later ones.
    CQZAddSpriteToSprite(clock, CQZCreateUpdate([clock] { CQZQZLabelTFFSetString(clock, clockText()); }));
}

void addLevel(Lines& lines) {
    const int64_t exp = QZGetGlobalCharExp();
    lines.add(formatText(localised("当前等级：%d"), QZGetGlobalCharLv()), plainStyle);
    lines.add(formatText(localised("拥有经验：%d"), exp), plainStyle);
    // Held at 0, so 1200 points against a limit of 1000 do not show as -200.
    lines.add(formatText(localised("升级还需经验：%d"), std::max<int64_t>(0, QZGetGlobalCharMaxExp() - exp)),
              plainStyle);
}

void addVipCards(Lines& lines) {
    if (QZGetHourVipEndTime() > 0)
        lines.add(localised("您已经获得了3小时的体验VIP"), cardStyle);
    if (const int days = QZGetWeekVipEndTime(VipTimeUnit::days).value; days > 0)
        lines.add(formatText(localised("周卡剩余天数：%d天"), days), cardStyle);
    if (const int days = QZGetMonthVipEndTime(VipTimeUnit::days).value; days > 0)
        lines.add(formatText(localised("月卡剩余天数：%d天"), days), cardStyle);
}

void addVipBenefits(Lines& lines) {
    // The text is one string for a single wrapped block, so each piece after the first brings its
    // own line break. It is shown whether or not the player holds a card.
    std::string text = formatText(localised("周卡玩家每天可领取%d元宝"), dailyDiamonds(VipCardBit::week)) +
                       formatText(localised("\n月卡玩家每天可领取%d元宝"), dailyDiamonds(VipCardBit::month));
    for (const int feature : listedVipFeatures)
        text += formatText(localised("\n可使用【%s】"), QZGetFunctionOpenVipName(feature));
    lines.add(localised("VIP功能："), plainStyle);
    lines.addBlock(text, benefitStyle);
}

} // namespace

void showPlayerInfoBox() {
    // Removes an earlier box first, so that there are never two with the same tag.
    removePlayerInfoBox();
    Lines lines{.node = _uiCreateNode({})};
    addClock(lines);
    addLevel(lines);
    // Raising the height alone leaves a gap, because the next line is placed by it.
    lines.size.height += sectionGap;
    addVipCards(lines);
    addVipBenefits(lines);

    // Text of 300 by 200 gives a frame of 400 by 250. The text's origin then goes to (50, 225),
    // near the top, as the lines run downwards from it.
    const Size size{lines.size.width + 2 * sideMargin, lines.size.height + 2 * endMargin};
    const NodeId box = _uiCreateScale9SpriteP(CQZLayerNode(Layer::MsgBox), "newRes/ui/menu/box_frame.png", size,
                                              {.at = boxAt, .anchor = Anchor::top, .tag = boxTag});
    QZSpriteAlignmentTop(box);
    _uiPlace(box, lines.node, {.at = {sideMargin, size.height - endMargin}});
}

void removePlayerInfoBox() {
    CQZRemoveChildByTag(CQZLayerNode(Layer::MsgBox), boxTag);
}
