#pragma once

#include "protocol/message.h"

// The chip collection (protActChip).

/// Asks for the collections.
struct CollectionsRequest : Message<20880> {};

/// `str` is "collectionId_redeemed_prizesLeft|...".
struct CollectionsReply : Message<20881> {
    std::string str;
    FIELDS(str)
};

/// A collection is complete. Unused by the client.
struct CollectionCompletePush : Message<20882> {
    int id = 0;
    FIELDS(id)
};

/// The prizes left for a collection. Unused by the client.
struct CollectionPrizesLeftPush : Message<20883> {
    int id = 0;
    int count = 0;
    FIELDS(id, count)
};

/// Redeems a completed collection with the winner's contact data.
struct CollectionRedeemRequest : Message<20884> {
    int actId = 0;
    std::string name;
    std::string phoneNum;
    std::string qqNum;
    FIELDS(actId, name, phoneNum, qqNum)
};

/// `result` 0: redeemed.
struct CollectionRedeemReply : Message<20885> {
    int result = 0;
    FIELDS(result)
};

/// `str` is "goodsId_count|...".
struct CollectionChipsAddedPush : Message<20886> {
    std::string str;
    FIELDS(str)
};

/// `str` is "goodsId_count|...".
struct CollectionChipsRemovedPush : Message<20887> {
    std::string str;
    FIELDS(str)
};

/// Asks for all chips held.
struct CollectionChipsRequest : Message<20888> {};

/// `str` is "goodsId_count|..."; each message sets its counts at once, whatever `batchCount` says.
struct CollectionChipsReply : Message<20889> {
    int batchCount = 0;
    std::string str;
    FIELDS(batchCount, str)
};
