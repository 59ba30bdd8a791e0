/*
 * Turns a drop into the one line of goods that the gift exchange shows in its rows and boxes, and
 * passes its tab row on to the common tab helper. Entries keep the order of the drop's groups.
 */
#include "events/present_rewards.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/text.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/goods.h"
#include "data/tables/dropdb.h"
#include "ui/frame.h"

namespace {

struct Entry {
    int type = 0;
    std::optional<int> id;
    int count = 0;
};

std::string entryText(const Entry& entry) {
    const std::string count = "*" + std::to_string(entry.count);
    // Only a card with an id gets its stars in front; dearer types with an id show the article's
    // name, and all the rest show the name of their type.
    if (entry.type == rewardsType::card && entry.id)
        return std::to_string(QZGetCardDataStar(*entry.id)) + NSLocalizedString("星", "互赠系统") +
               QZGetResConfArticleName(*entry.id) + count;
    if (entry.type > rewardsType::card && entry.id)
        return QZGetResConfArticleName(*entry.id) + count;
    return QZGetDropGoodsName(entry.type) + count;
}

} // namespace

std::string QZPresentRewardDes(int dropId) {
    const DropRow* drop = DropDB.find(dropId);
    if (!drop)
        return "";
    std::vector<Entry> entries;
    for (const std::vector<DropCandidate>& group : drop->ids) {
        // The empty check must come first, as front() needs an element. A group led by type 0
        // gives no entry.
        if (group.empty() || group.front().type == 0)
            continue;
        const DropCandidate& first = group.front();
        const Entry entry{.type = first.type, .id = first.matID, .count = first.amount()};
        // Two entries without an id count as equal, so 100 and 200 of one currency become 300 in
        // the first one's place.
        const auto same = std::ranges::find_if(
            entries, [&](const Entry& kept) { return kept.type == entry.type && kept.id == entry.id; });
        if (same == entries.end())
            entries.push_back(entry);
        else
            same->count += entry.count;
    }
    std::string text;
    for (const Entry& entry : entries)
        text += (text.empty() ? "" : "、") + entryText(entry);
    return text;
}

void QZSetActiveTabEnableTouch(const std::vector<NodeId>& buttons, int index) {
    QZSetNotEnableTab(buttons, index);
}
