/*
 * Sells lessons that roll books onto a bounded shelf in the player's save, empties that shelf into
 * the player's goods, and feeds skill books to a card. Single and repeated study share takeLesson,
 * which takes the current tutor's price, shelves the roll and picks the next tutor. A shelved book
 * cannot be fed to a card until it is collected, since upgradeSkill charges goods and does not
 * look at the shelf.
 */
#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/errcode.h"
#include "data/tables/item.h"
#include "data/tables/studies.h"
#include "data/tables/vip.h"
#include "protocol/messages/studies.h"
#include "server/features.h"
#include "server/model/economy.h"

namespace server {
namespace {

// Scale of probUp: a tutor with 2,500 passes the player on in one lesson out of four.
constexpr int certainty = 10'000;

struct StudySave {
    static constexpr std::string_view sectionName = "study";
    int tutor = firstTutor;
    std::vector<ProtStudyBook> shelf;
    FIELDS(tutor, shelf)

    bool hasRoom() const { return shelf.size() < studyShelfSize; }
    const TutorRow& tutorRow() const { return meskar_studies.studies.at(tutor); }
};

StudiesLoadReply loadStudies(Context& context, const StudiesLoadRequest&) {
    const StudySave& save = context.player.read<StudySave>();
    return {.activateNPC = save.tutor, .itemTmdIdTbl = save.shelf};
}

/// A tutor may pass the player on to the next; otherwise the round begins again.
void takeLesson(Context& context, StudySave& save, StudyReply& reply) {
    // Checked before the charge, so a full shelf is refused without a price being asked.
    require(save.hasRoom(), errcode::StudiesStudy_NoFreePos);
    const TutorRow& tutor = save.tutorRow();
    charge(context, silver(tutor.cost));
    for (const Goods& book : rollDrop(context.random, tutor.dropID)) {
        save.shelf.push_back({book.id});
        reply.itemTmdIdTbl.push_back({book.id});
    }
    // The roll starts at 1, so a probUp of 0 never passes the player on. A tutor with a positive
    // probUp needs a row under the next id, because tutorRow looks the saved id up.
    save.tutor = context.random.between(1, certainty) <= tutor.probUp ? tutor.id + 1 : firstTutor;
    reply.activateNPC = save.tutor;
    context.raise({GameEvent::Kind::Studied});
}

StudyReply study(Context& context, const StudyRequest&) {
    StudyReply reply{.result = 0};
    takeLesson(context, context.player.section<StudySave>(), reply);
    return reply;
}

/// Goes on until the shelf is full or the silver runs short.
StudyReply studyAtOnce(Context& context, const StudyOneKeyRequest&) {
    Player& player = context.player;
    require(isVipGateOpen(VipGate::oneKeyStudy, player.level(), player.vipBits(context.now)),
            errcode::StudiesStudy_NotMonthVIP);
    StudySave& save = player.section<StudySave>();
    StudyReply reply{.result = 0};
    // The first lesson runs unchecked so that its own refusal, full shelf or too little silver,
    // reaches the client. Later ones are tested beforehand and end the loop quietly; the cost is
    // read anew each time because the tutor may have changed.
    do {
        takeLesson(context, save, reply);
    } while (save.hasRoom() && player.amount(rewardsType::money) >= save.tutorRow().cost);
    return reply;
}

StudiesCollectReply collectBooks(Context& context, const StudiesCollectRequest&) {
    StudySave& save = context.player.section<StudySave>();
    require(!save.shelf.empty(), errcode::StudiesClearUp_NoMoreItems);
    for (const ProtStudyBook& book : save.shelf) {
        const ItemRow& item = meskar_item.item.at(book.itemTmdId);
        // Junk is turned into its selling price here and never enters the goods.
        grant(context, item.isJunkBook() ? silver(item.sell) : goodsOf(item.id));
    }
    save.shelf.clear();
    return {.result = 0};
}

// Each entry pays for one book, so an id listed three times takes three and counts its effect
// three times.
int64_t consumeBooks(Context& context, const std::vector<ProtStudyBook>& books) {
    int64_t exp = 0;
    for (const ProtStudyBook& book : books) {
        const ItemRow& item = required(meskar_item.item.find(book.itemTmdId), errcode::StudiesUpgradeSkill_Error);
        require(item.type == ItemType::skillBook, errcode::StudiesUpgradeSkill_Error);
        charge(context, goodsOf(item.id), errcode::StudiesUpgradeSkill_LessItem);
        exp += item.effect;
    }
    return exp;
}

/// The card's star bars only the start: one meal may carry the skill past it.
SkillUpReply upgradeSkill(Context& context, const SkillUpRequest& request) {
    Card& card = required(context.player.findCard(request.cardId), errcode::StudiesUpgradeSkill_Error);
    const SkillBarrier barrier = skillBarrier(card.templateId, card.skillLevel);
    require(barrier != SkillBarrier::levelCap, errcode::StudiesUpgradeSkill_OverLevel);
    require(barrier != SkillBarrier::star, errcode::StudiesUpgradeSkill_OverStarLv);
    const int64_t gained = consumeBooks(context, request.itemTmdIdTbl);
    // An empty list gains 0 and ends here.
    require(gained > 0, errcode::StudiesUpgradeSkill_LessItem);

    const int64_t exp = card.skillExp + gained;
    const int reached = skillLevelReached(card.skillLevel, exp);
    const int spent = QZGetCardSkillUpExpSrcLvToDesLv(card.skillLevel, reached);
    // Only the rest above the levels gained is kept: 30 held plus 100 gained, with 110 spent,
    // leaves 20. At the skill limit the rest is dropped.
    card.skillExp = reached < QZGetSkillLimit() ? clampToInt(exp - spent) : 0;
    card.skillLevel = reached;
    context.raise({GameEvent::Kind::SkillRaised, card.templateId, card.skillLevel});
    return {.result = 0};
}

} // namespace

void addStudyRules(Rules& rules) {
    rules.on(loadStudies);
    rules.on(study);
    rules.on(studyAtOnce);
    rules.on(collectBooks);
    rules.on(upgradeSkill);
}

} // namespace server
