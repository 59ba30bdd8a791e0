/*
 * Turns the server's double-reward text into a map from kind to flag, and draws a badge where a
 * kind's flag is not 0. initDoubleRewards has to register the handler before the reply comes;
 * until a text has been read, every flag counts as 0. Badges are drawn from the map as it stands,
 * so a later reply does not change those already on screen.
 */
#include "model/activities/double_rewards.h"

#include <map>

#include "base/game_state.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "protocol/messages/double_reward.h"
#include "ui/pictures.h"

namespace {

GameState<std::map<int, int>> flags;

constexpr std::string_view badgeBase = "newRes/tips/double_0.png";

std::optional<std::string_view> badgeOf(int kind) {
    switch (static_cast<DoubleActivityFlag>(kind)) {
    case DoubleActivityFlag::Exploit:
        return "newRes/tips/double_2.png";
    case DoubleActivityFlag::Soul:
        return "newRes/tips/double_5.png";
    case DoubleActivityFlag::Magatama:
        return "newRes/tips/double_1.png";
    case DoubleActivityFlag::Vigor:
        return "newRes/tips/double_4.png";
    case DoubleActivityFlag::Exp:
        return "newRes/tips/double_3.png";
    }
    return std::nullopt;
}

void QZDoubleActivityGetProt(const DoubleRewardReply& reply) {
    QZDoubleActivityReadFlags(reply.actIdStr);
}

} // namespace

void initDoubleRewards() {
    QZProtRegHandler<DoubleRewardReply>(QZDoubleActivityGetProt);
}

void QZDoubleActivitySendProt() {
    // raw send: a first query of the game start, which leaves touch free
    QZNetSendProt(DoubleRewardRequest{});
}

void QZDoubleActivityReadFlags(std::string_view text) {
    // Cleared first, so that kinds missing from the new text fall back to 0.
    flags->clear();
    if (text.empty())
        return;
    // Here "_" parts the records and "|" the fields, the reverse of the other lists.
    for (const std::string_view record : splitText(text, '_')) {
        // The text "4|1_7|2_x|3" gives kind 4 flag 1 and kind 7 flag 2; the record without a
        // numeric kind is dropped. A missing or unreadable flag becomes 0.
        const std::vector<std::string_view> fields = splitText(record, '|');
        const std::optional<int> kind = fields.empty() ? std::nullopt : parseInt(fields[0]);
        if (!kind)
            continue;
        (*flags)[*kind] = fields.size() > 1 ? parseInt(fields[1]).value_or(0) : 0;
    }
}

int QZDoubleActivityGetFlag(int kind) {
    const auto found = flags->find(kind);
    return found == flags->end() ? 0 : found->second;
}

std::optional<NodeId> QZDoubleActivityDrawFlag(int kind, NodeId parent, Point at, Point anchor, int z,
                                               std::optional<int> tag) {
    const std::optional<std::string_view> badge = badgeOf(kind);
    // A kind without a picture draws nothing, even when its flag is set.
    if (QZDoubleActivityGetFlag(kind) == 0 || !badge)
        return std::nullopt;
    const NodeId base = _uiCreatePicture(parent, badgeBase, {.at = at, .anchor = anchor, .z = z, .tag = tag});
    _uiCreatePicture(base, *badge, {.at = centreOf(base)});
    return base;
}
