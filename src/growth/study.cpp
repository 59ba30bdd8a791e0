/*
 * Keeps the client's copy of the study state, sends the study requests and applies their replies.
 * The click functions pass empty callbacks: the work is done by the handlers that initStudy
 * registers, which change studyData first and emit a signal after it, so a listener reads the new
 * state. Waiting books pile up with the studies until a collection empties the list, and
 * QZRollSort counts them for the result box.
 */
#include "growth/study.h"

#include <algorithm>
#include <utility>

#include "core/feature_ids.h"
#include "core/network.h"
#include "core/player.h"
#include "data/tables/studies.h"
#include "growth/study_screen.h"
#include "host/bridge/boxes.h"
#include "model/cards/card_lookups.h"
#include "model/player/vip_gate.h"
#include "protocol/messages/studies.h"
#include "ui/message_boxes.h"
#include "ui/requests.h"

GameState<StudyData> studyData;
GameState<StudySignals> studySignals;

namespace {

// Appends and does not replace, so a study's books go behind the waiting ones; a caller with the
// full list must empty the shelf first.
void shelve(int tutor, const std::vector<ProtStudyBook>& books) {
    studyData->rijia_study_activateNPC = tutor;
    for (const ProtStudyBook& book : books)
        studyData->rijia_study_rewards.push_back(book.itemTmdId);
}

// The whole state is reset before the list goes in, so a second load does not double the books. No
// signal is emitted here.
void QZResponeStudiesLoad(const StudiesLoadReply& reply) {
    *studyData = {.rijia_study_first = true};
    shelve(reply.activateNPC, reply.itemTmdIdTbl);
}

void QZStudyResult(const StudyReply& reply) {
    shelve(reply.activateNPC, reply.itemTmdIdTbl);
    studySignals->studied.emit();
}

/// The box tells what was collected wherever the player is now: the books have gone to the bag either way.
void QZResponeGetRoll() {
    // Taken out and emptied in one step, so the next study starts a new list, in step with the
    // screen, which drops its icons on the signal below.
    const std::vector<int> collected = std::exchange(studyData->rijia_study_rewards, {});
    QZCreateStudyResultMsg(collected);
    studySignals->collected.emit();
}

} // namespace

void initStudy() {
    // None of the study's requests locks touch.
    onReply(QZResponeStudiesLoad, {.unlocks = false});
    onReply(QZStudyResult, {.unlocks = false});
    onReply<StudiesCollectReply>(QZResponeGetRoll, {.unlocks = false});
}

void QZRequestStudiesLoad(const Callback& onArrived) {
    const auto arrived = [onArrived] {
        if (onArrived)
            onArrived();
    };
    if (studyData->rijia_study_first)
        arrived();
    else
        requestWithoutLock<StudiesLoadReply>(StudiesLoadRequest{}, [arrived](const StudiesLoadReply&) { arrived(); });
}

void QZClearStudiesLoad() {
    *studyData = {.rijia_study_activateNPC = firstTutor};
}

std::optional<std::string_view> studyRefusal() {
    if (studyData->rijia_study_rewards.size() >= studyShelfSize)
        return "进修兵书空间已满";
    // A tutor without a row, such as the -1 before a load, is priced as the first. Silver equal to
    // the cost is enough.
    const TutorRow* tutor = meskar_studies.studies.find(studyData->rijia_study_activateNPC);
    if (QZGetGlobalCharMoney() < (tutor ? *tutor : meskar_studies.studies.at(firstTutor)).cost)
        return "进修银两不足";
    return {};
}

void QZClickStudy() {
    int& tutor = studyData->rijia_study_activateNPC;
    if (studyData->rijia_study_rewards.size() < studyShelfSize && !meskar_studies.studies.find(tutor))
        tutor = firstTutor;
    // The study's own two refusals are shown as they stand, without the localisation.
    if (const std::optional<std::string_view> refusal = studyRefusal())
        CQZMsgBoxCreateWithString(*refusal);
    else
        requestWithoutLock<StudyReply>(StudyRequest{}, [](const StudyReply&) {});
}

void QZClickOnceStudy() {
    if (QZOpenByVip(QZgameFunctionType::openOnceStudy))
        requestWithoutLock<StudyReply>(StudyOneKeyRequest{}, [](const StudyReply&) {});
    else
        QZMsgBoxCreateWithString(QZGetVipErrorCode(QZgameFunctionType::openOnceStudy));
}

void QZClickGetRoll() {
    requestWithoutLock<StudiesCollectReply>(StudiesCollectRequest{}, [](const StudiesCollectReply&) {});
}

void BookCollection::add(const ItemRow& item) {
    if (item.isJunkBook()) {
        ++junkCount;
        junkSilver += item.sell;
    } else if (item.type == ItemType::skillBook) {
        // The list stays in falling order without repeats: the search finds the first id not above
        // the new one. With 9 and 5 held, a 7 goes in between them, and another 5 raises that
        // count.
        auto stack = std::ranges::lower_bound(books, item.id, std::greater{}, &ItemStack::id);
        if (stack == books.end() || stack->id != item.id)
            stack = books.insert(stack, {item.id, 0});
        ++stack->count;
    }
}

BookCollection QZRollSort(const std::vector<int>& rewards) {
    BookCollection collection;
    for (const int id : rewards)
        collection.add(QZGetItemCardDB(id));
    return collection;
}
