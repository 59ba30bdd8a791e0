/*
 * Looks up fetters and puts their rules into words. A template leads to its base card, whose row
 * lists fetter ids; each id leads to a row with member indices and bonuses, from which name, text
 * and state are built. Whether a fetter holds is worked out from the team roster and the card
 * store at each call, so a line shows the state at the time of asking.
 */
#include "model/cards/fetters.h"

#include <algorithm>
#include <map>

#include "base/format.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/row_search.h"
#include "data/tables/card.h"
#include "data/tables/cardlv.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "model/cards/skill_texts.h"
#include "model/cards/team_roster.h"

namespace {

// The row that stands in when an id or index has none.
constexpr int firstRow = 1;

/// The first template of each base card, which lends it its name.
struct CardTemplates {
    std::map<int, int> byIndex;

    CardTemplates() {
        // try_emplace leaves an existing entry alone, so the first row of each base card wins and
        // later ones are ignored.
        for (const CardExtendRow& row : meskar_cardlv.cardextend)
            byIndex.try_emplace(row.card, row.id);
    }
};

GameState<CardTemplates> global_card_reflect;

bool standsInTeam(int cardIndex, const std::vector<ProtTeamMember>& members) {
    for (const ProtTeamMember& member : members) {
        const RoleCard* card = findRoleCard(member.cardDynamicId);
        if (!card)
            return false;
        // Members are compared by base card, so any template of it will do. One with too few stars
        // does not end the search, as another copy may qualify.
        if (QZGetCardIndex(card->id) == cardIndex && QZGetCardDataStar(card->id) >= FetterRow::leastStar)
            return true;
    }
    return false;
}

std::vector<FetterLine> fetterLines(int TMId, int teamOrder) {
    std::vector<FetterLine> lines;
    for (const int fetterId : QZGetFetterGroup(TMId))
        lines.push_back({.name = QZGetCardFetterName(fetterId),
                         .desc = QZGetCardFetterContent(fetterId),
                         .isFetter = QZIsTogetherWithFetter(fetterId, teamOrder)});
    return lines;
}

} // namespace

const FetterRow& QZGetFetterNew(int fetterId) {
    return meskar_fetter.fetterNew.findOr(fetterId, firstRow);
}

const std::vector<int>& QZGetFetterNewPair(int fetterId) {
    return QZGetFetterNew(fetterId).pair;
}

const std::vector<FetterBonus>& QZGetFetterNewProperty(int fetterId) {
    return QZGetFetterNew(fetterId).property;
}

const std::string& QZGetCardFetterName(int fetterId) {
    return QZGetFetterNew(fetterId).name;
}

std::vector<int> QZGetFetterGroup(int TMId) {
    // An index below 1 is raised to the first row, while a higher one without a row gives an empty
    // list. QZGetCardByIndex falls back to the first row in both cases.
    return columnOr(meskar_card.card.find(std::max(QZGetCardIndex(TMId), firstRow)), &CardRow::fetter, {});
}

const CardRow& QZGetCardByIndex(int index) {
    return meskar_card.card.findOr(index, firstRow);
}

bool QZIsTogetherWithFetter(int fetterId, int teamOrder) {
    // Order 0 stands for no team; QZGetCardFetterDescBy passes it to leave all lines unmarked.
    if (teamOrder == 0)
        return false;
    const std::vector<ProtTeamMember> members = QZGetTeamCardData(teamOrder);
    // The team is fetched once and searched for each member. A fetter without members would hold
    // in any team.
    return std::ranges::all_of(QZGetFetterNewPair(fetterId), [&](int index) { return standsInTeam(index, members); });
}

std::vector<FetterAttribute> QZGetCardFetterAttr(int fetterId) {
    std::vector<FetterAttribute> attributes;
    for (const FetterBonus& bonus : QZGetFetterNewProperty(fetterId))
        attributes.push_back({.name = QZGetAtrributeName(bonus.attribute), .value = bonus.fraction});
    return attributes;
}

double QZGetCardFetterAttrValue(int fetterId) {
    const std::vector<FetterBonus>& bonuses = QZGetFetterNewProperty(fetterId);
    // front needs a bonus to exist, so a fetter without one gives 0.
    return bonuses.empty() ? 0 : bonuses.front().fraction;
}

// Joins member names with "、" and bonuses with "，". Members 甲 and 乙 with a bonus of 0.1 on 攻击 read
// "甲、乙同时上阵，攻击提高10%" where the texts are not translated.
std::string QZGetCardFetterContent(int fetterId) {
    std::string names;
    for (const int index : QZGetFetterNewPair(fetterId))
        names += (names.empty() ? "" : "、") + QZGetResConfArticleName(global_card_reflect->byIndex[index]);
    std::string bonuses;
    for (const FetterAttribute& bonus : QZGetCardFetterAttr(fetterId))
        bonuses += formatText("%s%s%s%d%%", bonuses.empty() ? "" : "，", bonus.name,
                              NSLocalizedString("提高", "卡牌属性"), shownPercent(bonus.value));
    return names + NSLocalizedString("同时上阵，", "卡牌属性") + bonuses;
}

std::vector<FetterLine> QZGetCardFetterDescBy(int TMId) {
    return fetterLines(TMId, 0);
}

std::vector<FetterLine> QZGetCardFetterDesc(int dynamicId) {
    // Ids of 0 and below are taken as no card and not looked up. They give an empty list, as does
    // a card that is not owned.
    const RoleCard* card = dynamicId > 0 ? findRoleCard(dynamicId) : nullptr;
    return card ? fetterLines(card->id, QZRoleCardIsTeamOrder(dynamicId)) : std::vector<FetterLine>{};
}
