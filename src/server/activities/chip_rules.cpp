/*
 * Stores a count for each chip and the set of redeemed collections, and works out from these and
 * the sheet whether a collection is complete. Chips are added by a won activity battle and by the
 * starting save of a long-time player. Redeeming adds to the redeemed set and leaves the chips
 * where they are, while the two list handlers only read.
 */
#include <algorithm>

#include "base/text.h"
#include "data/errcode.h"
#include "data/tables/activity.h"
#include "protocol/messages/chip_collection.h"
#include "server/activities/activity_rules.h"
#include "server/features.h"

// The chip collections: chips come one a won activity battle, each the first that the player lacks of the first
// collection not yet complete, and a complete collection is redeemed once for its prize.

namespace server {
namespace {

// Sent as the third number of each collection's record; redeeming does not lower it.
constexpr int prizesPerCollection = 50;

struct ChipSave {
    static constexpr std::string_view sectionName = "chipCollection";

    // Chip id to the number held; an absent id counts as 0.
    std::map<int, int> chips;
    std::set<int> redeemed;
    FIELDS(chips, redeemed)
};

// The first number of each entry is the chip's id, and empty entries are skipped: {{101, 1}, {},
// {102, 1}} gives 101 and 102.
std::vector<int> chipsOf(const ChipCollectionRow& row) {
    std::vector<int> chips;
    for (const std::vector<int>& entry : row.chipNum) {
        if (!entry.empty())
            chips.push_back(entry.front());
    }
    return chips;
}

int held(const ChipSave& save, int chip) {
    const auto found = save.chips.find(chip);
    return found == save.chips.end() ? 0 : found->second;
}

bool isComplete(const ChipSave& save, const ChipCollectionRow& row) {
    return std::ranges::all_of(chipsOf(row), [&](int chip) { return held(save, chip) > 0; });
}

// Chips 101 and 102 held once each give "101_1|102_1", in order of id because the map is sorted.
// Counts of 0 are left out.
std::string recordsOf(const std::map<int, int>& chips) {
    std::vector<std::string> records;
    for (const auto& [chip, count] : chips) {
        if (count > 0)
            records.push_back(joinInts({chip, count}, "_"));
    }
    std::string text;
    for (const std::string& record : records)
        text += (text.empty() ? "" : "|") + record;
    return text;
}

CollectionsReply listCollections(Context& context, const CollectionsRequest&) {
    const ChipSave& save = context.player.read<ChipSave>();
    std::vector<int> fields;
    std::string text;
    for (const ChipCollectionRow& row : meskar_activity.teskChip) {
        const bool redeemed = save.redeemed.contains(row.id);
        // Collection 1 still open and collection 2 redeemed give "1_0_50|2_1_50".
        text += (text.empty() ? "" : "|") + joinInts({row.id, redeemed ? 1 : 0, prizesPerCollection}, "_");
    }
    return {.str = text};
}

CollectionChipsReply listChips(Context& context, const CollectionChipsRequest&) {
    return {.batchCount = 1, .str = recordsOf(context.player.read<ChipSave>().chips)};
}

CollectionRedeemReply redeem(Context& context, const CollectionRedeemRequest& request) {
    const ChipCollectionRow& row =
        required(meskar_activity.teskChip.find(request.actId), errcode::QZActChipRegisterNotAchieve);
    require(!request.name.empty() && !request.phoneNum.empty() && !request.qqNum.empty(),
            errcode::QZActChipRegisterIsInfoLegal);
    ChipSave& save = context.player.section<ChipSave>();
    require(!save.redeemed.contains(row.id), errcode::QZActChipRegisterAlreadyAchieve);
    require(isComplete(save, row), errcode::QZActChipRegisterNotAchieve);
    // The chips are not used up, so this entry alone stops a second redemption and makes
    // dropChipAfterWin pass over the collection.
    save.redeemed.insert(row.id);
    return {.result = 0};
}

/// A long-time player lacks only the last chip of the first collection.
void collectMostChips(Context& context, StartingSave startingSave) {
    // The sheet is tested for rows because the first one is dereferenced below.
    if (!isSeasoned(startingSave) || meskar_activity.teskChip.begin() == meskar_activity.teskChip.end())
        return;
    const std::vector<int> chips = chipsOf(*meskar_activity.teskChip.begin());
    ChipSave& save = context.player.section<ChipSave>();
    // Comparing index + 1 avoids size() - 1, which would wrap around for an empty list. Of four
    // chips the first three are given.
    for (size_t index = 0; index + 1 < chips.size(); ++index)
        save.chips[chips[index]] = 1;
}

} // namespace

// A collection that is complete but not redeemed has no missing chip, so the search moves on to
// the next one. When nothing is missing anywhere, nothing is pushed.
void dropChipAfterWin(Context& context) {
    ChipSave& save = context.player.section<ChipSave>();
    for (const ChipCollectionRow& row : meskar_activity.teskChip) {
        if (save.redeemed.contains(row.id))
            continue;
        for (const int chip : chipsOf(row)) {
            if (held(save, chip) == 0) {
                save.chips[chip] = 1;
                context.push(CollectionChipsAddedPush{.str = joinInts({chip, 1}, "_")});
                // Leaves both loops, which keeps it to one chip a win.
                return;
            }
        }
    }
}

void addChipRules(Rules& rules) {
    rules.on(listCollections);
    rules.on(listChips);
    rules.on(redeem);
    rules.onStartingSave(collectMostChips);
}

} // namespace server
