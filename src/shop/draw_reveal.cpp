/*
 * Plays the reveal of a draw as a pop-up: a house with a closed door, then the cards. The drawn
 * records become single entries, the stage is built, the cards are hung on it hidden, and
 * animation sequences take over, calling back into this code by name. One shared state, `reveal`,
 * carries the nodes and the pop-up key between these steps, so it serves one reveal at a time.
 * Touches stay off until the last step, which lets a tap delete the root; the root's destructor
 * then frees the queue and clears the state.
 */
#include "shop/draw_reveal.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "cards/cards.h"
#include "core/localisation.h"
#include "core/player.h"
#include "core/sound_effects.h"
#include "core/tap_catcher.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/tables/platform.h"
#include "data/tables/share.h"
#include "host/bridge/boxes.h"
#include "host/bridge/buttons.h"
#include "host/bridge/labels.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "hub/hub.h"
#include "shop/card_pack_screen.h"
#include "shop/sharing.h"
#include "shop/shop_layout.h"
#include "ui/animation.h"
#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/movie.h"
#include "ui/pictures.h"
#include "ui/sequence.h"

namespace {

constexpr std::string_view housePicture = "res/animation/effect/card/card_house.png";
constexpr std::string_view closedDoor = "res/animation/effect/card/card_close.png";
constexpr std::string_view openDoor = "res/animation/effect/card/card_open.png";
constexpr std::string_view continuePicture = "newRes/uiWord/dianjijixu.png";
constexpr std::string_view shareButton = "newRes/nb/button_pblue_0.png";
constexpr std::string_view shareWord = "newRes/nb/word/fengxiang.png";

constexpr int lightMovie = 20121;
constexpr Point houseAt{320, 280};
constexpr double houseScale = 2;
constexpr double glowY = 120;
constexpr double glowScale = 0.6;
constexpr double doorY = 59;
constexpr Point singleCardAt{320, 410};
constexpr Point dealtCardAt{320, 430};
constexpr double dealtScale = 0.5;
constexpr Point lightAt{320, 520};
constexpr Point continueAt{320, 150};
constexpr Point shareAt{320, 300};
constexpr int catcherZ = 2;
constexpr int sevenStars = 7;
constexpr int cardShareKind = 4;
/// Frames after which every dealt card has reached its place.
constexpr double dealFrames = 14;

/// The sequence of each dealt card, in list order.
constexpr std::string_view dealSequences[] = {"shopDrawCard5",  "shopDrawCard4", "shopDrawCard3",  "shopDrawCard7",
                                              "shopDrawCard6",  "shopDrawCard8", "shopDrawCard10", "shopDrawCard12",
                                              "shopDrawCard11", "shopDrawCard9"};

// Keeps the entry beside its node, because the name label is drawn on the node only when the
// reveal ends.
struct Shown {
    DrawEntry info;
    NodeId object;
};

struct Reveal {
    NodeId root;
    std::vector<Shown> cards;
    NodeId house;
    NodeId door;
    NodeId glow;
    NodeId light;
    // Set before the stage is built and read when the root is destroyed; without it the queue is
    // not told of the closing.
    PopupKey key;
    // The item id of the first entry with seven stars or more; while empty, no share button is
    // drawn.
    std::optional<int> shareCard;
};

GameState<Reveal> reveal;

// Qualities count from 1, so quality 5 reads words[4], "橙色". The range test keeps any other
// quality from reading outside the array.
const char* colourWord(int quality) {
    constexpr const char* words[] = {"白色", "绿色", "蓝色", "紫色", "橙色", "红色"};
    return quality >= 1 && quality <= 6 ? words[quality - 1] : "";
}

void shareCard() {
    if (!reveal->shareCard)
        return;
    const int card = *reveal->shareCard;
    // Star, colour and name run together: a card of seven stars and quality 5 gives "7星橙色" and
    // then its name, with the colour word localised.
    const std::string phrase =
        formatText("%d星%s%s", QZGetCardDataStar(card), NSLocalizedString(colourWord(QZGetCardDataQuality(card))),
                   QZGetResConfArticleName(card));
    // The row may be absent from the table; the pattern is then an empty string and no null
    // pointer is read.
    const ShareRow* kind = meskar_share.share.find(cardShareKind);
    const std::string pattern = kind ? NSLocalizedString(kind->shareContent) : std::string();
    openExecutiveShare(cardShareKind, cardShareKind, formatText(pattern, QZGetCharName(), gameDisplayName(), phrase));
}

// Cards and items open the attribute window. Everything else, an id without a known type included,
// is shown as equipment by its dynamic id.
void tapCard(const DrawEntry& entry) {
    const std::optional<DropItemType> kind = QZGetDropItemType(entry.itemId);
    if (kind == DropItemType::Card || kind == DropItemType::Item)
        QZCreateAttrUI(entry.itemId, entry.cardDynamicId);
    else
        cardSlots->showEquipment(entry.cardDynamicId, false);
}

void QZDrawShareButtonWithDrawCardScene(NodeId root) {
    if (reveal->shareCard)
        _creatUi_Button(root, shareButton, shareWord, shareCard, {.at = shareAt, .z = 5});
}

// The last step, reached from a card's sequence or from the timed call in dealCards. It must run
// once for a reveal: a second run would add another catcher, another share button and a second
// name on every card.
void QZShowShopDrawCardOneCardover() {
    Reveal& shown = *reveal;
    CQZEnbaleTouchsChildren(shown.root, true);
    const NodeId catcher = QZStandbyCreate();
    // Above the dimming mask, which swallows touches, and below the cards.
    CQZAddSpriteToSprite(shown.root, catcher, catcherZ);
    // Deleting the root runs the destructor set in buildStage, and so onClosed. The root's id is
    // captured by value, so the tap does not depend on `reveal`.
    QZStandbySetSelector(catcher, [root = shown.root] { QZRenderDeleteSpriteOnId(root); });
    QZStandbySetActionNode(
        catcher, _uiCreatePicture(shown.root, continuePicture, {.at = continueAt, .anchor = Anchor::bottom, .z = 5}));
    QZDrawShareButtonWithDrawCardScene(shown.root);
    for (const Shown& card : shown.cards)
        QZShopDrawLabel(ShopLabelRow::cardName, QZGetResConfArticleName(card.info.itemId), card.object);
}

// Called by name from a sequence, once the house stands. A lone card starts moving here, whereas
// the cards of a larger deal were given their sequences in dealCards.
void LQZShowShopDrawCardOneCardffDoorOpen() {
    Reveal& shown = *reveal;
    CQZSpriteLoadFrame(shown.door, std::string(openDoor));
    CQZSpritePauseAt(shown.door, 0);
    QZAudioSoundPlaying(SoundId::revealStep);
    if (shown.cards.size() == 1)
        QZSpriteAnimation(shown.cards.front().object, "KelmuCardOneCard");
    shown.light = _uiPlayMovie(shown.root, lightMovie, {.at = lightAt, .z = 2, .blend = Blend::light});
    QZSpriteAnimation(shown.light, "KelmuCardlignt");
    CQZCreateSceneMask(shown.root, 1, 200);
}

// Runs from the root's destructor, however the root comes to be deleted. The key is used before
// the state is cleared, since clearing drops it.
void onClosed() {
    if (reveal->key) {
        closeYouLayerForDeque(reveal->key);
        loginRewardLogicFunc::clearDrawCardInfo();
    }
    reveal.clear();
}

void buildStage() {
    Reveal& shown = *reveal;
    const NodeId root = shown.root = _uiCreateNode({}, {.anchor = Anchor::bottomLeft});
    // Off until QZShowShopDrawCardOneCardover turns touches on again, so a tap during the
    // animation neither opens a card nor closes the reveal.
    CQZEnbaleTouchsChildren(root, false);
    CQZsetNodeDestructor(root, [](NodeId) { onClosed(); });
    CQZAddSpriteToPopupLayer(root);
    CQZCreateSceneMask(root, -1, 255);
    shown.house = _uiCreatePicture(root, housePicture, {.at = houseAt, .anchor = Anchor::bottom, .scale = houseScale});
    QZAudioSoundPlaying(SoundId::reveal);
    // The glow and the door are children of the house, so their x is measured inside it, at half
    // its width.
    const double middle = CQZSpriteWidth(shown.house) / 2;
    shown.glow =
        _uiPlayMovie(shown.house, lightMovie, {.at = {middle, glowY}, .scale = glowScale, .blend = Blend::light});
    CQZSpriteVisible(shown.glow, false);
    QZSpriteAnimation(shown.glow, "KelmuCardlignt1");
    shown.door = _uiCreatePicture(shown.house, closedDoor, {.at = {middle, doorY}, .anchor = Anchor::bottom});
    QZSpriteAnimation(shown.house, "KelmuCardOneBuild");
}

// Needs the root from buildStage. A lone card stands at full size; the cards of a larger deal all
// start from one point at half size, and their sequences spread them.
void dealCards(const std::vector<DrawEntry>& entries) {
    Reveal& shown = *reveal;
    const bool single = entries.size() == 1;
    for (size_t index = 0; index < entries.size(); ++index) {
        // A copy, captured by value in the tap handler, because the list is gone long before the
        // player can tap a card.
        const DrawEntry entry = entries[index];
        const NodeId card = QZDrawCardBigImage(entry.itemId, shown.root,
                                               {.at = single ? singleCardAt : dealtCardAt,
                                                .anchor = Anchor::bottom,
                                                .z = 1,
                                                .scale = single ? 1 : dealtScale,
                                                .onTap = [entry] { tapCard(entry); }});
        // Dealing stops at the first card that cannot be drawn, so `shown.cards` may be shorter
        // than `entries`. The tests after the loop therefore count the cards shown.
        if (!card)
            break;
        // Above the second mask at 1 and the tap catcher at 2, so a tap on a card reaches the card
        // and does not close the reveal.
        CQZSpriteReSetZorder(card, 3);
        CQZSpriteVisible(card, false);
        shown.cards.push_back({entry, card});
        if (!single && index < std::size(dealSequences))
            QZSpriteAnimation(card, dealSequences[index]);
    }
    // A single card and the tenth dealt card end the reveal by their sequences, once; any other deal ends once all of
    // its shown cards are out.
    const bool tenthDealt = !single && shown.cards.size() >= std::size(dealSequences);
    // One card or ten cards end by sequence; three cards take the timed call. So do ten entries
    // whose fourth cannot be drawn, and a lone card that cannot be drawn. Without that call
    // touches would stay off and nothing would close the reveal.
    const bool endsBySequence = (single && shown.cards.size() == 1) || tenthDealt;
    if (!endsBySequence)
        QZSpriteAnimation(shown.root, {Anim::call([] {
                                           QZShowShopDrawCardOneCardover();
                                       }).at(dealFrames * movieFrameTime(lightMovie))});
}

/// The stage and its cards.
void QZShowShopDrawCardEffect1(const std::vector<ProtDrawnGoods>& cards, int /*giftId*/) {
    const std::vector<DrawEntry> entries = expandDraw(cards);
    // Kept as a plain id until the share button is drawn at the end. The stage comes before the
    // cards, which hang on its root.
    reveal->shareCard = firstSevenStarCard(entries);
    buildStage();
    dealCards(entries);
}

} // namespace

std::vector<DrawEntry> expandDraw(const std::vector<ProtDrawnGoods>& cards) {
    // More than any pack holds: a count from a broken reply must not have the reveal build millions of cards.
    constexpr size_t mostDealt = 100;
    std::vector<DrawEntry> entries;
    for (const ProtDrawnGoods& record : cards) {
        // Counts of 2 and 3 give five entries. A count of zero or less gives none, and the copies
        // of a record share its dynamic id.
        for (int copy = 0; copy < record.count; ++copy) {
            // Tested before adding, so a draw of exactly 100 passes without a warning and the
            // 101st card ends the list.
            if (entries.size() == mostDealt) {
                logWarning("a draw of more than {} cards: the rest are not dealt", mostDealt);
                return entries;
            }
            entries.push_back({record.itemId, record.cardDynamicId});
        }
    }
    return entries;
}

std::optional<int> firstSevenStarCard(const std::vector<DrawEntry>& entries) {
    const auto found = std::ranges::find_if(
        entries, [](const DrawEntry& entry) { return QZGetCardDataStar(entry.itemId) >= sevenStars; });
    return found == entries.end() ? std::nullopt : std::optional(found->itemId);
}

void QZShowShopDrawCardEffectDeque(PopupKey key, const std::vector<ProtDrawnGoods>& cards, int giftId) {
    // Cleared first, so that nothing of an earlier reveal remains; the key is stored after that,
    // or clearing would drop it.
    reveal.clear();
    reveal->key = key;
    QZShowShopDrawCardEffect1(cards, giftId);
}

void loadDrawReveal() {
    // The names must match those written in the sequences, and must be bound before a reveal
    // plays: the door and the final step are reached through them.
    bindAnimationCallback("QZShowShopDrawCardOneCardover", [] { QZShowShopDrawCardOneCardover(); });
    bindAnimationCallback("LQZShowShopDrawCardOneCardffDoorOpen", [] { LQZShowShopDrawCardOneCardffDoorOpen(); });
}
