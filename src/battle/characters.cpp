/*
 * Keeps one record for each occupied place of the grid and draws the cards, life bars and names
 * from these records. QZBatCreateCharCache fills them from the fighter messages, the create calls
 * then draw the cards, and bars and names are hung on cards that exist. Records and nodes live
 * apart: erasing a record deletes no node, so a card has to be deleted while its record still
 * stands. Later changes of life, cooldown and position go through the same records.
 */
#include "battle/characters.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle.h"
#include "battle/battle_state.h"
#include "battle/hud.h"
#include "battle/lookups.h"
#include "battle/opening_buffs.h"
#include "battle/record.h"
#include "core/metrics.h"
#include "data/conf_getters.h"
#include "data/tables/skill.h"
#include "host/bridge/actions.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/bars.h"
#include "ui/card_pictures.h"
#include "ui/labels.h"
#include "ui/layout.h"
#include "ui/sequence.h"

using namespace BattleCode;

namespace {

constexpr const char* lifeBar = "newRes/np/bat_bloodGreen.png";
constexpr const char* lostLifeBar = "newRes/np/bat_bloodRed.png";

constexpr int cardDepth = 1;
constexpr BarWidths bloodWidths{100, 4, 3, 4};
constexpr double bloodDrop = 5;
constexpr double nameSize = 20;
constexpr double nameLeft = 25;
constexpr double nameTop = 235;
/// One character a line, down the card's left side.
constexpr Size nameBox{1, 300};
constexpr int nameTag = -111;
constexpr double marchStepSeconds = 0.18;
// Indexed by the slot minus one: slots 1 and 5 set off at once, and slot 2 comes last, 80
// milliseconds later.
constexpr std::array<double, slotCount> marchDelaysMs{0, 80, 30, 60, 0, 50};

GameState<std::map<BatPlace, BatChar>> batArray_currentChars;

// A value that is neither of the two boss kinds gets the ordinary scale.
double scaleOf(int bBoss) {
    return bBoss == boss      ? batConst_bossCardScale
           : bBoss == bigBoss ? batConst_bigBossCardScale
                              : batConst_charCardScale;
}

bool isOnGridOrWarn(BatPlace place) {
    if (!place.isOnGrid())
        logWarning("No character can stand at slot {} of side {}", place.form, place.side);
    return place.isOnGrid();
}

/// A new character, or only the new life of one that stands there already.
void takeFighter(const BattleFighterReply& fighter) {
    const BatPlace place{fighter.side, fighter.formation};
    if (!isOnGridOrWarn(place))
        return;
    // A character already standing here keeps its card, cooldown and other state, and takes just
    // the life set below. For a full replacement its record has to be erased first, as
    // QZBatCharCreateReinforcements does.
    if (!batArray_currentChars->contains(place)) {
        mBatCharInsert(place, {.place = place,
                               .cardId = fighter.cardId,
                               .mId = fighter.mId,
                               .appearStatus = fighter.appearStatus,
                               .bBoss = fighter.bBoss,
                               .skillFirstRound = fighter.skillFirstRound,
                               .skillCDRound = fighter.skillCDRound,
                               .pos = QZBatFormationGetPos(place),
                               .scale = scaleOf(fighter.bBoss)});
    }
    BatChar& character = batArray_currentChars->at(place);
    // The maximum is settled first, since the clamp needs an upper bound that is not below 0. Life
    // of 120 with a maximum of 100 becomes 100; a maximum of -5 makes both 0.
    character.maxhp = std::max(0, fighter.maxhp);
    character.hp = std::clamp(fighter.hp, 0, character.maxhp);
}

/// Draws a character's card in place of any that it had, and gives it.
NodeId mBatCharCreate(BatChar& character, bool hide) {
    CQZSpriteDelete(character.objectId);
    CQZSpriteDelete(character.ghostId);
    // A larger card moves away from the screen's edge.
    const double overhang = (character.scale - batConst_charCardScale) * cardFrameSize.height;
    // A card of ordinary scale has no overhang and stands right on its slot. With scales of 0.6
    // over 0.5 and a frame height of 300 the overhang is 30, and a boss moves by 12. The moved
    // position is stored, so mBatCharRecoverStatus returns the card to it and not to the bare
    // slot.
    character.pos = QZBatFormationGetPos(character.place) +
                    QZBatFormationForward(character.place.side, overhang * (character.bBoss == bigBoss ? 0.6 : 0.4));
    character.objectId =
        QZCharCardCreate(character.mId, {.at = character.pos, .scale = character.scale, .blink = false});
    CQZAddSpriteToSprite(globalBat->sceneLayer, character.objectId, cardDepth);
    character.width = CQZSpriteWidth(character.objectId) * character.scale;
    character.height = CQZSpriteHeight(character.objectId) * character.scale;
    // A character held for a story stays hidden even when the caller asks for visible cards.
    CQZSpriteVisible(character.objectId, !hide && character.appearStatus != heldForStory);
    return character.objectId;
}

// The text is decoded first so that a character of several bytes is not torn apart. The break goes
// before each character but the first, so "ABC" becomes three lines without an empty one at the
// end.
std::string upright(std::string_view text) {
    std::u32string lines;
    for (const char32_t character : decodeUtf8(text)) {
        if (!lines.empty())
            lines += U'\n';
        lines += character;
    }
    return encodeUtf8(lines);
}

void QZBatCreateCharName(BatChar& character) {
    if (!CQZSpriteExists(character.nameId)) {
        // The offset to the left and the label's scale are divided by the card's scale, which
        // cancels it. On a card at 0.5 the offset is -50 inside the card and 25 on screen. The top
        // is not divided and moves with the card's size.
        character.nameId =
            _uiCreateQZLabelTTFWithRect(character.objectId, upright(QZGetResConfArticleName(character.mId)),
                                        {nameSize, QZGetNameColorOnQuality(character.mId)}, nameBox,
                                        {.at = {-nameLeft / character.scale, nameTop},
                                         .anchor = Anchor::topLeft,
                                         .tag = nameTag,
                                         .hAlign = TextAlign::Centre,
                                         .vAlign = TextAlign::Start});
        CQZSpriteSetScale(character.nameId, 1 / character.scale);
        CQZQZLabelTFFEnableInvertedShadow(character.nameId);
    }
    CQZSpriteVisible(character.nameId, true);
}

void march(BatPlace place) {
    // Looked up again by place, because the card may have gone during the delay; then nobody
    // marches.
    if (const BatChar* character = mBatCharGetDrawn(place)) {
        Sequence steps = conf_animation("batCharGoForward1");
        // Both steps get the same duration, 0.09 seconds at a speed multiple of 0.5. The sequence
        // is a local value, so the configured one keeps its own.
        steps.step(1).action.duration = steps.step(2).action.duration = marchStepSeconds * batVar_playSpeedMultiple();
        QZSpriteAnimation(character->objectId, steps);
        QZBatCharShowBloodAndName(*character, false);
    }
}

} // namespace

// The pointer leads into the map. It holds while other places are filled, but not once this place
// is erased or the map is cleared.
BatChar* mBatCharGet(BatPlace place) {
    const auto found = batArray_currentChars->find(place);
    if (found != batArray_currentChars->end())
        return &found->second;
    logWarning("Nobody stands at slot {} of side {}", place.form, place.side);
    return nullptr;
}

// Replaces the whole record, including the ids of its nodes. A caller that replaces a drawn
// character has to delete the old card itself.
void mBatCharInsert(BatPlace place, BatChar record) {
    if (isOnGridOrWarn(place))
        batArray_currentChars->insert_or_assign(place, std::move(record));
}

void mBatCharRemove(BatPlace place) {
    if (isOnGridOrWarn(place))
        batArray_currentChars->erase(place);
}

BatChar* mBatCharGetDrawn(BatPlace place) {
    BatChar* character = mBatCharGet(place);
    if (!character || CQZSpriteExists(character->objectId))
        return character;
    logWarning("No card is drawn at slot {} of side {}", place.form, place.side);
    return nullptr;
}

std::vector<BatChar*> mBatCharsOf(int side) {
    std::vector<BatChar*> characters;
    for (auto& [place, character] : *batArray_currentChars) {
        if (place.side == side)
            characters.push_back(&character);
    }
    return characters;
}

void QZBatCharClearAll() {
    batArray_currentChars.clear();
}

// Takes the fighter messages that follow one another at the record's present position, and stops
// at the first of another kind. The index is left there for the next reader.
void QZBatCreateCharCache() {
    for (; const auto* fighter = batRecord->next<BattleFighterReply>(); ++batRecord->batVar_throwProtCacheIndex)
        takeFighter(*fighter);
}

void QZBatCreateSideChars(int side, bool hide) {
    for (BatChar* character : mBatCharsOf(side))
        mBatCharCreate(*character, hide);
}

void QZBatCreateOurChars(bool hide) {
    QZBatCreateSideChars(ownSide, hide);
}

void QZBatCreateEnemyChars(bool hide) {
    QZBatCreateSideChars(enemySide, hide);
}

void QZBatCreateAllChars() {
    QZBatCreateOurChars(false);
    QZBatCreateEnemyChars(false);
}

// The records stay and still hold the ids of the deleted nodes, so later users have to check that
// a card exists, as mBatCharGetDrawn does. Ghosts go only on request.
void QZBatDeleteSideChars(int side, bool bGhost) {
    for (const BatChar* character : mBatCharsOf(side)) {
        CQZSpriteDelete(character->objectId);
        if (bGhost)
            CQZSpriteDelete(character->ghostId);
    }
}

void QZBatCharCreateReinforcements() {
    // This only looks ahead. The index moves in QZBatCreateCharCache, which takes this same
    // fighter again with the others.
    const auto* first = batRecord->next<BattleFighterReply>();
    if (!first)
        return;
    const int side = first->side;
    globalBat->batVar_reinforcementsSide = side;
    for (const BatChar* character : mBatCharsOf(side)) {
        if (!character->isdead)
            CQZSpriteDelete(character->objectId);
    }
    // The side's records must go before the new fighters are read, or takeFighter would find the
    // places taken and change nothing but the life of the former characters. They must go after
    // the loop above, which needs them to find the cards.
    std::erase_if(*batArray_currentChars, [side](const auto& entry) { return entry.first.side == side; });
    QZBatCreateCharCache();
    // Drawn hidden, so that the new cards do not stand on the field before their entrance.
    QZBatCreateSideChars(side, true);
}

void QZBatCreateCharBlood(CharBlood& record) {
    if (!CQZSpriteExists(record.objectId)) {
        logWarning("No card is drawn to bear a life bar");
        return;
    }
    const double share = ratio(record.hp, record.maxhp);
    if (!CQZSpriteExists(record.blood)) {
        record.blood = QZShowProgressBarWith3Part(record.objectId, lifeBar, bloodWidths, share,
                                                  {.at = {CQZSpriteWidth(record.objectId) / 2, -bloodDrop},
                                                   .anchor = Anchor::top,
                                                   .z = batConst_charBloodZOrder});
        // The red bar is a child behind the green one and stays full, so life that is lost shows
        // as red where the green has drawn back.
        QZShowProgressBarWith3Part(record.blood, lostLifeBar, bloodWidths, 1, {.anchor = Anchor::bottomLeft, .z = -1});
        CQZSpriteSetScale(record.blood, 1 / record.scale);
    }
    QZResetProgressBarWith3Part(record.blood, share);
    CQZSpriteVisible(record.blood, true);
}

void QZBatCreateCharBlood(BatChar& character) {
    CharBlood record{.objectId = character.objectId,
                     .hp = character.hp,
                     .maxhp = character.maxhp,
                     .scale = character.scale,
                     .blood = character.blood};
    QZBatCreateCharBlood(record);
    // The bar's id goes back into the character; without it the next call would make a second bar
    // on the same card.
    character.blood = record.blood;
}

void QZBatCreateCharTeamBloodAndName(int side) {
    for (BatChar* character : mBatCharsOf(side)) {
        if (CQZSpriteExists(character->objectId)) {
            QZBatCreateCharBlood(*character);
            QZBatCreateCharName(*character);
        }
    }
}

void QZBatCharShowBloodAndName(const BatChar& character, bool shown) {
    CQZSpriteVisible(character.blood, shown);
    CQZSpriteVisible(character.nameId, shown);
}

void mBatCharRecoverStatus(BatPlace place) {
    const BatChar* character = mBatCharGetDrawn(place);
    if (!character)
        return;
    const NodeId card = character->objectId;
    // A dead character stays as invisible or faded as it is. The lines after this block still put
    // its card back in place, but do not show it.
    if (!character->isdead) {
        // Running actions are stopped first, since they could go on changing the opacity, position
        // and scale that are set below.
        CQZSpriteStopAction(card);
        QZBatAnimCharBuffEnd(card);
        CQZSetSpriteOpacity(card, 255);
        CQZSpriteVisible(card, true);
        QZBatCharShowBloodAndName(*character, true);
    }
    CQZSetSpriteAnchorPoint(card, Anchor::centre);
    CQZSetSpritePosition(card, character->pos);
    CQZSpriteSetScale(card, character->scale);
    CQZSetRotate(card, 0);
    CQZSpriteReSetZorder(card, cardDepth);
    CQZSpriteSetColor(card, RGBColorWhite);
}

void QZBatOurCharGoFoward() {
    // The step captures the place and not the pointer, because the record may be gone when the
    // delay is over.
    for (const BatChar* character : mBatCharsOf(ownSide))
        scheduleBattleStep(marchDelaysMs[character->place.form - 1], [place = character->place] { march(place); });
}

void QZBatCharChangeHpBlood(BatChar& character, LifeChange ctype, int amount) {
    // Widened to 64 bits before the sign changes, so that neither the negation nor the sum can
    // overflow. With life 30 of 100, damage of 50 gives -20 and ends at 0, and healing of 90 gives
    // 120 and ends at 100.
    const int64_t change = ctype == LifeChange::damage ? -int64_t{amount} : amount;
    character.hp = std::clamp(clampToInt(character.hp + change), 0, character.maxhp);
    QZResetProgressBarWith3Part(character.blood, ratio(character.hp, character.maxhp));
}

void QZBatCharAlterBuff(BatPlace place, int buffId, bool added) {
    BatChar* character = mBatCharGet(place);
    if (!character || QZBatDataGetSkillEffectType(buffId) != EffectType::Cooldown)
        return;
    // A fraction is rounded down, so 2.7 counts as 2 rounds. Adding the buff shortens the cooldown
    // and removing it gives the same rounds back. The count is not held at 0: 1 less 2 gives -1,
    // and the removal returns it to 1.
    const int64_t rounds = floorToInt(QZBatDataGetSkillEffectValue(buffId));
    character->skillCDRound = clampToInt(character->skillCDRound + (added ? -rounds : rounds));
}

std::vector<std::string> QZBatCharPictures(int cardId) {
    std::vector<std::string> pictures = QZCharCardPictures(cardId);
    pictures.insert(pictures.end(), {lifeBar, lostLifeBar});
    return pictures;
}
