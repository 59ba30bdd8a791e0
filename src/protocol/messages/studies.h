#pragma once

#include "protocol/message.h"

// Skill books from the four tutors (protStudies).

/// A skill book, by its item template.
struct ProtStudyBook {
    int itemTmdId = -1;
    FIELDS(itemTmdId)
};

/// Asks for the study state.
struct StudiesLoadRequest : Message<800> {};

/// The active tutor (1-4) and the books gathered so far.
struct StudiesLoadReply : Message<801> {
    int activateNPC = -1;
    std::vector<ProtStudyBook> itemTmdIdTbl;
    FIELDS(activateNPC, itemTmdIdTbl)
};

/// Studies once with the active tutor.
struct StudyRequest : Message<802> {};

/// The new active tutor and the books won; it also answers StudyOneKeyRequest.
struct StudyReply : Message<803> {
    int activateNPC = -1;
    std::vector<ProtStudyBook> itemTmdIdTbl;
    int result = -1;
    FIELDS(activateNPC, itemTmdIdTbl, result)
};

/// Studies repeatedly; answered by StudyReply.
struct StudyOneKeyRequest : Message<808> {};

/// Collects the gathered books into the bag.
struct StudiesCollectRequest : Message<804> {};

/// `result` 0: collected.
struct StudiesCollectReply : Message<805> {
    int result = -1;
    FIELDS(result)
};

/// Feeds books to the active skill of the card whose dynamic id is `cardId`.
struct SkillUpRequest : Message<806> {
    int cardId = -1;
    std::vector<ProtStudyBook> itemTmdIdTbl;
    FIELDS(cardId, itemTmdIdTbl)
};

/// `result` 0: the books were fed.
struct SkillUpReply : Message<807> {
    int result = -1;
    FIELDS(result)
};
