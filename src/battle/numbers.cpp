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
constexpr double figureShareToLeft = 0.6;
constexpr double criticalMargin = 20;
constexpr double anchorDrop = 0.05;
constexpr double riseSeconds = 0.4;
constexpr double chainGapMs = 100;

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
    CQZSpriteSetContentSize(row, {rowSize.width + size.width * scale, std::max(rowSize.height, size.height * scale)});
}

NodeId createFigure(const BattleNumber& number) {
    const FigurePictures& pictures = number.ctype == LifeChange::damage ? damagePictures : healPictures;
    const NodeId row = _uiCreateNode({});
    append(row, _uiCreatePicture({}, pictures.sign));
    // The digits go straight into the row: a heal pops one over every card on one frame.
    const Size withSign = CQZGetSpriteConSize(row);
    const Size digits = _uiAddSpriteDigits(row, {withSign.width, 0}, number.num, pictures.digits);
    CQZSpriteSetContentSize(row, {withSign.width + digits.width, std::max(withSign.height, digits.height)});
    if (number.crit) {
        const NodeId burst = _uiCreatePicture(row, pictures.critical, {.at = centreOf(row), .z = -1});
        CQZSpriteSetScale(burst, ratio(CQZSpriteWidth(row) + criticalMargin, CQZSpriteWidth(burst)), 1);
    }
    return row;
}

NodeId createBuffLine(const BuffLine& line) {
    const NodeId row = _uiCreateNode({});
    for (const std::string& picture : line.buffNum)
        append(row, _uiCreatePicture({}, picture));
    if (line.value > 0) {
        append(row, _uiCreatePicture({}, valueSign), buffValueScale);
        append(row, _uiCreateSpriteNum({}, truncateToInt64(line.value), healPictures.digits), buffValueScale);
    }
    return row;
}

/// Draws a number's lines upwards from the stack's origin, and gives their height.
double fillStack(NodeId stack, const BattleNumber& number) {
    if (!number.hit)
        return CQZSpriteHeight(_uiCreatePicture(stack, missWord));
    double height = 0;
    const auto pile = [&](NodeId line, double shareToLeft = 0.5) {
        height += CQZSpriteHeight(_uiPlace(stack, line, {.at = {0, height}, .anchor = {shareToLeft, 0}}));
    };
    if (number.num >= 0)
        pile(createFigure(number), figureShareToLeft);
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

void QZBatNumNextCreate(NodeId id, const BattleNumber& number, NodeId charId, Point at);

void showNumber(BattleNumber number, NodeId charId, Point at, bool inChain) {
    const NodeId stack = _uiCreateNode(globalBat->effectLayer, {.at = at, .z = batConst_batNumZOrder});
    const double height = fillStack(stack, number);
    if (height <= 0) {
        CQZSpriteDelete(stack);
        return;
    }
    for (const auto& [earlier, card] : *batArray_bloodNums) {
        if (card == charId)
            QZSpriteAnimation(earlier, Sequence{Anim::moveByY(height, riseSeconds).eased(Ease::Out)});
    }
    (*batArray_bloodNums)[stack] = charId;
    CQZSpriteSetScale(stack, batConst_orgScale);
    QZSpriteAnimation(stack, inChain ? "batNumber2" : "batNumber");

    if (--number.hurtCount <= 0)
        return;
    number.restrain = Restraint::none;
    number.buffSrcs.clear();
    scheduleBattleStep(chainGapMs, [=] { QZBatNumNextCreate(stack, number, charId, at); });
}

/// The next number of a chain, unless the number before it has been forgotten.
void QZBatNumNextCreate(NodeId id, const BattleNumber& number, NodeId charId, Point at) {
    if (batArray_bloodNums->contains(id))
        showNumber(number, charId, at, true);
}

void LQZBatNumCompleteCallBack(NodeId objectId) {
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

void QZBatNumberCreate(const BattleNumber& number, NodeId charId) {
    const Point at = CQZGetSpritePosition(charId) - Point{0, anchorDrop * CQZSpriteHeight(charId)};
    showNumber(number, charId, at, number.hurtCount > 1);
}

NodeId QZBatNumBuffValueCreate(double num, Point at) {
    const NodeId row = _uiCreateNode(globalBat->effectLayer, {.at = at, .z = batConst_batNumZOrder});
    append(row, _uiCreatePicture({}, multiplySign));
    for (const char character : realToText(num)) {
        if (character == '.')
            append(row, _uiCreatePicture({}, decimalPoint));
        else if (character >= '0' && character <= '9')
            append(row, _uiCreatePicture({}, formatText(valueDigits, character - '0')));
    }
    return row;
}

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
