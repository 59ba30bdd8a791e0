#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"

// The chip collection, activity 39 of the hub: collection activities, each with a prize and a set of chips that the
// server hands out and takes away. Holding every chip of one lets the player claim its prize once.

struct CollectionStatus {
    std::optional<bool> isChecked;   ///< the prize has been claimed
    std::optional<bool> isCheckAble; ///< every chip is held and the prize not claimed
    int newChipCount = 0;            ///< chip kinds gained since the chip list was last opened
};

/// A row of the open activity list.
struct CollectionActivity {
    int actId = 0;
    bool isChecked = false;
    int leftCount = 0;
};

struct CollectionData {
    std::map<int, CollectionStatus> gCollectionStatus;
    /// The next list reply is the login's.
    bool gCollectionLoginFlag = true;
    /// Chip goods id to the count held.
    std::map<int, int> collectionItemData;
    std::vector<CollectionActivity> collectionActData;
    /// The activity list came for the open list screen, which alone hears of it.
    Signal<> listArrived;
};

extern GameState<CollectionData> collection_data;

/// Registers the replies and the pushes.
void initChipCollection();

/// The login's two queries: the activities with their claimed flags, then the chips held.
void QZCollectionListGetListLogin();
void QZCollectionItemsGetList();

/// Whether hub activity 39 is running now.
bool QZCollectionListIsAcvited();
/// -1 a prize waits, above 0 new chip kinds, else 0; for one activity and for the whole collection.
int QZCollectionGetActStatus(int actId);
int QZCollectionGetListStatus();
/// The chips of an activity held at least once, and the chips that it needs.
int QZCollectionGetItemsCount(int actId);
int QZCollectionGetStaticChipCount(int actId);
/// The chip ids of an activity, in sheet order.
std::vector<int> collectionChipsOf(int actId);
/// The pictures and the prize name of an activity; none when the sheet gives none.
std::optional<std::string> QZCollectionGetTitle(int actId);
std::optional<std::string> QZCollectionGetTitleBg(int actId);
std::optional<std::string> QZCollectionGetRewardPic(int actId);
std::string QZCollectionGetRewardName(int actId);
/// The collection's text of that number.
std::string collectionText(int index);

/// Recomputes which activities can be claimed.
void QZCollectionInitCheckStatus();
/// Applies the records of a push of chips given, or taken away.
void addCollectionChips(std::string_view records);
void removeCollectionChips(std::string_view records);
/// Marks an activity claimed, as a sent claim does.
void markCollectionClaimed(int actId);

/// The screens.
void QZCollectionListCreate();
void QZCollectionItemsCreate(std::optional<int> actId = {});
void QZCollectionRewardCreate(std::optional<int> actId = {});
void QZCollectionCheckInCreate(std::optional<int> actId = {});
/// A kind-5 share has been posted: the claim form of the activity opened last may claim.
void QZCollectionRewardSetIsShared(bool isShared);
/// The activity list's rows, drawn from those of a list reply.
void drawCollectionList();
/// Shows the claim's success box, while the claim form is open.
void showCollectionClaimAccepted();
