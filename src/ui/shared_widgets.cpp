/*
 * Small drawing and text helpers shared by many screens. The first two add a picture or a movie to
 * a given parent and return its node, and the last two turn a number or a server time into text
 * for a label.
 */
#include "ui/shared_widgets.h"

#include "base/format.h"
#include "core/localisation.h"
#include "host/bridge/clock.h"
#include "host/bridge/nodes.h"
#include "ui/movie.h"
#include "ui/pictures.h"

namespace {

constexpr Point leaderFlagOffset{-7, 7};
/// Above the twinkles of a rare card's head.
constexpr int leaderFlagZ = 20;
constexpr int emptySlotMovie = 20441;
constexpr int halfOpacity = 127;
constexpr int64_t tenThousand = 10'000;

} // namespace

NodeId QZDrawCardHead(NodeId parent, std::optional<int> cardId, bool isHeader, const HeadOptions& options) {
    // A caller may pass a parent that is already gone; it then gets an empty id and nothing is
    // drawn.
    if (!CQZSpriteExists(parent))
        return {};
    const NodeId head = QZCreateCardHead(parent, cardId, options);
    if (isHeader) {
        _uiCreatePicture(
            head, "newRes/ui/leader_flag.png",
            {.at = pointOf(head, Anchor::topLeft) + leaderFlagOffset, .anchor = Anchor::topLeft, .z = leaderFlagZ});
    }
    return head;
}

NodeId QZTeamButtonEffect(NodeId parent, int order) {
    return _uiPlayMovie(parent, emptySlotMovie, {.at = centreOf(parent), .z = order, .opacity = halfOpacity});
}

std::string NumToString(int64_t value) {
    // Exactly 10000 is still written out. Above it the division drops the rest, so 19999 becomes
    // 1万 and 129999 becomes 12万. Negative values also pass through here unchanged.
    if (value <= tenThousand)
        return std::to_string(value);
    return formatText(NSLocalizedString("%d万", "好多万钱"), value / tenThousand);
}

std::string longDateText(int64_t time) {
    const LocalTime date = toLocalTime(time);
    return formatText("%d年%02d月%02d日", date.year, date.month, date.day);
}
