#pragma once

#include "protocol/message.h"

// Fragments (protChip).

/// Asks for the fragment stacks.
struct ChipsRequest : Message<31001> {};

/// `itemList` is "stackId_templateId_count|..."; `anyChips` counts the universal fragments.
struct ChipsReply : Message<31002> {
    std::string itemList;
    int anyChips = -1;
    int result = -1;
    FIELDS(itemList, anyChips, result)
};

/// Composes from stack `itemId` by composition row `keyId`; `flag` 1 spends universal fragments first.
struct ChipComposeRequest : Message<31003> {
    int itemId = -1;
    int keyId = -1;
    int flag = -1;
    FIELDS(itemId, keyId, flag)
};

/// `result` 0: composed.
struct ChipComposeReply : Message<31004> {
    int result = -1;
    FIELDS(result)
};

/// Breaks a card into fragments. Unused by the client.
struct ChipResolveRequest : Message<31005> {
    int dynamicCardId = -1;
    FIELDS(dynamicCardId)
};

/// Answers the breaking of a card. Unused by the client.
struct ChipResolveReply : Message<31006> {
    int result = -1;
    FIELDS(result)
};

/// Sells the stacks in `itemList`, "stackId_stackId...".
struct ChipSellRequest : Message<31007> {
    std::string itemList;
    FIELDS(itemList)
};

/// `result` 0: sold.
struct ChipSellReply : Message<31008> {
    int result = -1;
    FIELDS(result)
};

/// Asks for fragment changes. Unused by the client.
struct ChipChangeRequest : Message<31009> {};

/// `ChipList` is "stackId_templateId_change|..."; `anyChip` is added to the universal fragments.
struct ChipChangePush : Message<31010> {
    std::string ChipList;
    int anyChip = -1;
    int result = -1;
    FIELDS(ChipList, anyChip, result)
};
