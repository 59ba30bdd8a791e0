#include "arena/compare_rows.h"

#include "base/numbers.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "model/cards/card_store.h"
#include "ui/toolkit.h"

namespace {

constexpr Point headOffset{10, 0};
constexpr double iconX = 115;
constexpr double figureX = 160;
constexpr double lifeDrop = 25;
constexpr double powerDrop = 75;
constexpr double nameDrop = 120;
constexpr double starCountRight = 190;
constexpr double starLeft = 195;
constexpr double starCountScale = 0.9;
constexpr double starScale = 0.7;
constexpr int figureStyle = 3;
constexpr int nameStyle = 4;

} // namespace

namespace arena_func {

CardLine get_card_info(int templateId, int level) {
    return {.id = templateId,
            .name = QZGetResConfArticleName(templateId),
            .star = QZGetCardDataStar(templateId),
            .hp = truncateToInt64(QZGetCardDataHp(templateId, level)),
            .power = truncateToInt64(QZGetCardDataAt(templateId, level))};
}

CardLine get_my_card_info(int dynamicId, int templateId, int level) {
    CardLine line = get_card_info(templateId, level);
    line.hp = QZGetCardDataTotalHp(dynamicId);
    line.power = QZGetCardDataTotalAt(dynamicId);
    return line;
}

void create_compare_team_player(NodeId parent, double left, double top, const CardLine& card) {
    QZCreateCardHead(parent, card.id, {.at = Point{left, top} + headOffset, .anchor = Anchor::topLeft});
    const LabelStyle white = QZGetWhiteFont(figureStyle);
    _uiCreatePicture(parent, public_pic::heart_icon, {.at = {left + iconX, top - lifeDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(card.hp), white,
                        {.at = {left + figureX, top - lifeDrop}, .anchor = Anchor::left});
    _uiCreatePicture(parent, public_pic::power_icon, {.at = {left + iconX, top - powerDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, std::to_string(card.power), white,
                        {.at = {left + figureX, top - powerDrop}, .anchor = Anchor::left});
    _uiCreateQZLabelTTF(parent, card.name, QZGetWhiteFont(nameStyle),
                        {.at = {left, top - nameDrop}, .anchor = Anchor::left});
    const NodeId count = _uiCreateSpriteNum(parent, std::max(1, card.star), public_pic::star_num,
                                            {.at = {left + starCountRight, top - nameDrop}, .anchor = Anchor::right});
    CQZSpriteSetScale(count, starCountScale);
    const NodeId star =
        _uiCreatePicture(parent, arena_pic::star, {.at = {left + starLeft, top - nameDrop}, .anchor = Anchor::left});
    CQZSpriteSetScale(star, starScale);
}

} // namespace arena_func
