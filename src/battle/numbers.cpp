/*
 * Builds the numbers that pop over cards, out of pictures laid in rows and piled into one stack
 * node. QZBatNumberCreate fills the stack, lifts the earlier numbers of the same card, records the
 * new one in batArray_bloodNums and plays its pop. A number with several hits schedules its
 * successor, which appears only while its predecessor is still recorded. The completion callback
 * removes both record and node. Multiplier figures use the same row building but are neither
 * recorded nor animated here.
 */
#include "battle/numbers.h"

#include <algorithm>

#include "base/format.h"
#include "base/numbers.h"
#include "battle/battle_state.h"
#include "host/bridge/actions.h"
#include "host/bridge/labels.h"
#include "host/bridge/nodes.h"
#include "host/bridge/types.h"
#include "ui/animation.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/sequence.h"

namespace {

constexpr double batConst_orgScale = 0.6;
constexpr double buffValueScale = 0.62;
// The share of a figure's width that lies left of the stack's origin: a figure 100 wide reaches
// from -60 to 40. Other lines use 0.5 and are centred.
constexpr double figureShareToLeft = 0.6;
constexpr double criticalMargin = 20;
constexpr double anchorDrop = 0.05;
constexpr double riseSeconds = 0.4;
constexpr double chainGapMs = 100;
constexpr int singlePop = 1;
constexpr int chainPop = 2;
/// Under the floating numbers, which may pass over it.
constexpr int buffValueZ = batConst_batNumZOrder - 1;

// The digits entry is a format that takes one digit: 7 with damagePictures gives
// frames/batnum_sub_07.png.
struct FigurePictures {
    std::string_view sign, digits, critical;
};

constexpr FigurePictures damagePictures{"frames/batnum_subIcon1.png", "frames/batnum_sub_%02d.png",
                                        "frames/batnum_subBg.png"};
constexpr FigurePictures healPictures{"frames/batnum_addIcon1.png", "frames/batnum_add_%02d.png",
                                      "frames/batnum_addBg.png"};
constexpr const char* valueDigits = "frames/buffnum_value_%02d.png";
constexpr const char* valueSign = "frames/batnum_subIcon2.png";
constexpr const char* multiplySign = "frames/buffnum_multiplyIcon.png";
constexpr const char* decimalPoint = "frames/buffnum_pointIcon.png";
constexpr const char* missWord = "frames/batnum_miss.png";
constexpr const char* restrainWord = "frames/batnum_restrain.png";
constexpr const char* seeThroughWord = "frames/buffnum_kanpo.png";

/// The card of each number in sight.
GameState<std::map<NodeId, NodeId>> batArray_bloodNums;

/// Adds a piece at the right end of a row, which grows to hold it.
void append(NodeId row, NodeId piece, double scale = 1) {
    const Size rowSize = CQZGetSpriteConSize(row);
    const Size size = CQZGetSpriteConSize(piece);
    CQZSpriteSetScale(piece, scale);
    _uiPlace(row, piece, {.at = {rowSize.width, 0}, .anchor = Anchor::bottomLeft});
    // The piece's size is its unscaled one, hence the factor: a row 40 wide that takes a piece 30
    // wide at scale 0.5 becomes 55 wide.
    CQZSpriteSetContentSize(row, {rowSize.width + size.width * scale, std::max(rowSize.height, size.height * scale)});
}

NodeId createFigure(const BattleNumber& number) {
    const FigurePictures& pictures = number.ctype == LifeChange::damage ? damagePictures : healPictures;
    const NodeId row = _uiCreateNode({});
    append(row, _uiCreatePicture({}, pictures.sign));
    // The digits go straight into the row: a heal pops one over every card on one frame.
    const Size withSign = CQZGetSpriteConSize(row);
    const Size digits = _uiAddSpriteDigits(row, {withSign.width, 0}, number.num, pictures.digits);
    // The digits did not go through append, so the row is widened by hand. This must come before
    // the burst, which takes its centre and width from the row.
    CQZSpriteSetContentSize(row, {withSign.width + digits.width, std::max(withSign.height, digits.height)});
    if (number.crit) {
        const NodeId burst = _uiCreatePicture(row, pictures.critical, {.at = centreOf(row), .z = -1});
        // Stretched in width only, to 20 more than the row: for a row 180 wide, a burst 100 wide
        // gets the scale 2.
        CQZSpriteSetScale(burst, ratio(CQZSpriteWidth(row) + criticalMargin, CQZSpriteWidth(burst)), 1);
    }
    return row;
}

/// A line as high as its last picture.
NodeId createBuffLine(const BuffLine& line) {
    const NodeId row = _uiCreateNode({});
    double height = 0;
    const auto add = [&](NodeId piece, double scale = 1) {
        // Overwritten by each piece, so the last one decides. It is read before append sets the
        // scale, and therefore multiplied here.
        height = CQZSpriteHeight(piece) * scale;
        append(row, piece, scale);
    };
    for (const std::string& picture : line.buffNum)
        add(_uiCreatePicture({}, picture));
    if (line.value > 0) {
        add(_uiCreatePicture({}, valueSign), buffValueScale);
        // The fraction is cut off, not rounded: 12.7 shows as 12.
        add(_uiCreateSpriteNum({}, truncateToInt64(line.value), healPictures.digits), buffValueScale);
    }
    // Replaces the height that append left, which is that of the tallest piece, so the next line
    // in the stack sits closer.
    CQZSpriteSetContentSize(row, {CQZSpriteWidth(row), height});
    return row;
}

/// Draws a number's lines upwards from the stack's origin, and gives their height.
double fillStack(NodeId stack, const BattleNumber& number) {
    // A miss shows its word alone; the figure, the buff lines and the restraint are passed over.
    if (!number.hit)
        return CQZSpriteHeight(_uiCreatePicture(stack, missWord));
    double height = 0;
    const auto pile = [&](NodeId line, double shareToLeft = 0.5) {
        height += CQZSpriteHeight(_uiPlace(stack, line, {.at = {0, height}, .anchor = {shareToLeft, 0}}));
    };
    if (number.num >= 0)
        pile(createFigure(number), figureShareToLeft);
    // Piling goes upwards, so the list is walked backwards to make it read from top to bottom in
    // its own order.
    for (auto line = number.buffSrcs.rbegin(); line != number.buffSrcs.rend(); ++line)
        pile(createBuffLine(*line));
    if (number.num >= 0 && number.ctype == LifeChange::damage) {
        if (number.restrain == Restraint::restrains)
            pile(_uiCreatePicture({}, restrainWord));
        else if (number.restrain == Restraint::seesThrough)
            pile(_uiCreatePicture({}, seeThroughWord));
    }
    return height;
}

/// Lifts the numbers already over the card by the height of the one that comes.
void liftEarlierNumbers(NodeId charId, double height) {
    // Written afresh before each play: its offset is the new number's height.
    conf_animation("moveBySelf") = {Anim::moveByY(height, riseSeconds)};
    for (const auto& [earlier, card] : *batArray_bloodNums) {
        if (card == charId)
            QZSpriteAnimation(earlier, "moveBySelf");
    }
}

/// The next number of a chain, unless the number before it has been forgotten.
void QZBatNumNextCreate(NodeId id, const BattleNumber& number, NodeId charId, Point at) {
    // The entry goes when the pop completes or when QZBatNumInit clears the map; either one within
    // the gap ends the rest of the chain.
    if (batArray_bloodNums->contains(id))
        QZBatNumberCreate(number, charId, {.at = at, .actionType = chainPop});
}

void LQZBatNumCompleteCallBack(NodeId objectId) {
    // The record goes before the node, so that liftEarlierNumbers finds no entry for a deleted
    // one.
    batArray_bloodNums->erase(objectId);
    CQZSpriteDelete(objectId);
}

} // namespace

void bindNumberCallbacks() {
    bindAnimationCallback("LQZBatNumCompleteCallBack", LQZBatNumCompleteCallBack);
}

void QZBatNumInit() {
    batArray_bloodNums.clear();
}

NodeId QZBatNumberCreate(const BattleNumber& number, NodeId charId, const NumberPlace& place) {
    // Without a given point, a card 200 high gets its number 10 below its position.
    const Point at = place.at.value_or(CQZGetSpritePosition(charId) - Point{0, anchorDrop * CQZSpriteHeight(charId)});
    const NodeId stack = _uiCreateNode(globalBat->effectLayer, {.at = at, .z = batConst_batNumZOrder});
    const double height = fillStack(stack, number);
    // Nothing was drawn, as with a num of -1, no buff lines and no miss. The empty stack is
    // removed, and no chain follows.
    if (height <= 0) {
        CQZSpriteDelete(stack);
        return {};
    }
    // Called before the new stack is recorded, or it would be lifted together with the earlier
    // ones.
    liftEarlierNumbers(charId, height);
    (*batArray_bloodNums)[stack] = charId;
    CQZSpriteSetScale(stack, batConst_orgScale);
    const int pop = place.actionType.value_or(number.hurtCount > 1 ? chainPop : singlePop);
    QZSpriteAnimation(stack, pop == singlePop ? "batNumber" : "batNumber2");

    if (number.hurtCount <= 1)
        return stack;
    // A hurtCount of 3 makes three figures, with counts 3, 2 and 1. The restraint and the buff
    // lines show with the first only, while crit stays for all of them. The last has a count of 1
    // and would get the single pop, which is why QZBatNumNextCreate names the chain's pop itself.
    BattleNumber next = number;
    --next.hurtCount;
    next.restrain = Restraint::none;
    next.buffSrcs.clear();
    // Captured by value, because the step runs after this call has returned. Passing the point on
    // keeps the chain in place even if the card moves.
    scheduleBattleStep(chainGapMs, [=] { QZBatNumNextCreate(stack, next, charId, at); });
    return stack;
}

BuffValueFigure QZBatNumBuffValueCreate(double num, Point at, Point anchor) {
    const NodeId row = _uiCreateNode(globalBat->effectLayer, {.anchor = Anchor::bottomLeft, .z = buffValueZ});
    append(row, _uiCreatePicture({}, multiplySign));
    double height = 0;
    bool whole = true;
    // For "1.05" the row gets the sign, 1, the point, 0 and 5, and only the 1 counts towards the
    // height. Characters other than digits and the point are skipped.
    for (const char character : realToText(num)) {
        if (character == '.') {
            whole = false;
            append(row, _uiCreatePicture({}, decimalPoint));
        } else if (character >= '0' && character <= '9') {
            const NodeId digit = _uiCreatePicture({}, formatText(valueDigits, character - '0'));
            if (whole)
                height = std::max(height, CQZSpriteHeight(digit));
            append(row, digit);
        }
    }
    const Size size{CQZSpriteWidth(row), height};
    CQZSpriteSetContentSize(row, size);
    // The size is known only now, so the anchor is worked out by hand: a figure 60 by 20 with its
    // anchor {0.5, 0.5} at {100, 50} has its bottom left corner at {70, 40}.
    CQZSetSpritePosition(row, at - Point{anchor.x * size.width, anchor.y * size.height});
    return {row, size};
}

// Gives 40 paths: six single pictures, a sign and a burst for each of the two figures, and ten
// digits in three styles. A picture constant added above has to be added here as well. The word
// pictures in buffSrcs come with each number and are not among them.
std::vector<std::string> QZBatNumPictures() {
    std::vector<std::string> pictures{valueSign, multiplySign, decimalPoint, missWord, restrainWord, seeThroughWord};
    for (const FigurePictures& figure : {damagePictures, healPictures}) {
        pictures.emplace_back(figure.sign);
        pictures.emplace_back(figure.critical);
    }
    for (int digit = 0; digit <= 9; ++digit) {
        for (const std::string_view digits :
             {damagePictures.digits, healPictures.digits, std::string_view(valueDigits)})
            pictures.push_back(formatText(digits, digit));
    }
    return pictures;
}
