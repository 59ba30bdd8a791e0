/*
 * Draws the figures that close a growth animation: the values from before the request come from
 * the UpgradeRecord, those after it from the stores and the configuration. A handler opens a
 * ResultPanel with a line count and then adds rows from the top down. The panel's cursor moves
 * down with each line, so the order of the calls is the order on the screen, and the count must
 * match the lines added. One DigitRoll serves the whole panel, so its bar and its figures run for
 * the same time.
 */
#include "growth/upgrade_results.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/localisation.h"
#include "data/card_formulas.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "growth/skill_upgrade_screen.h"
#include "host/bridge/labels.h"
#include "host/bridge/types.h"
#include "model/cards/card_lookups.h"
#include "model/cards/card_store.h"
#include "model/equipment/equip_lookups.h"
#include "model/equipment/equip_records.h"
#include "ui/animation.h"
#include "ui/bars.h"
#include "ui/card_figures.h"
#include "ui/labels.h"
#include "ui/lists.h"
#include "ui/pictures.h"
#include "ui/placement.h"
#include "ui/shared_pictures.h"

namespace {

// At half a second a lap, a gain of 6 already reaches the limit of 3 seconds. Larger gains only
// turn the bar faster, up to these 20 laps.
constexpr int play_process_max_count = 20;
constexpr double play_process_times = 0.5;
constexpr double play_spend_max_times = 3;
constexpr double itemRollMaxSeconds = 2;

constexpr Point panelTop{320, 300};
constexpr double panelWidth = 500;
constexpr double panelMargin = 12;
constexpr double rowPitch = 47;
constexpr double barWidth = 190;
constexpr int panelZ = 1;

// The columns of a value row.
constexpr double headingX = 74;
constexpr double oldValueRight = 204;
constexpr double arrowX = 244;
constexpr double newValueX = 282;
constexpr double gainX = 378;

// The skill's level line.
constexpr double skillCaptionRight = 250;
constexpr double skillLevelRight = 290;

constexpr int valueStyle = 2;
constexpr int gainStyle = 12;
constexpr int skillNameStyle = 11;

constexpr std::string_view context = "卡牌升级";

/// The figures' box below the new face, filled from the top a line at a time.
class ResultPanel {
public:
    // `lines` is the number of nextLine() calls to come; one more would draw below the box's
    // margin. For 4 lines the box is 4 * 47 + 24 = 212 high, y_ starts one row too high at 223.5,
    // and the lines stand at 176.5, 129.5, 82.5 and 35.5.
    ResultPanel(NodeId layer, size_t lines, DigitRoll roll) : roll_(roll) {
        const Size size{panelWidth, static_cast<double>(lines) * rowPitch + 2 * panelMargin};
        box_ = _uiCreateScale9SpriteP(layer, "newRes/ui/upgrade/result_panel.png", size,
                                      {.at = panelTop, .anchor = Anchor::top, .z = panelZ});
        y_ = size.height - panelMargin + rowPitch / 2;
    }

    // From 0.4 to 0.25 with 2 laps, the fill runs from 0.4 to 2.25, passes empty twice, and is
    // then set to 0.25 without the laps.
    void addBar(double from, double to) {
        const ProgressBar bar = QZCreateProgress(box_, from, {.at = {panelWidth / 2, nextLine()}, .width = barWidth});
        // The run wraps to empty on a whole number; at the cap the new fraction is 1 and the bar ends full.
        CQZProgressBarFromTo(bar.fill, from, to + roll_.laps, roll_.seconds,
                             {.onEnd = [to](NodeId fill) { CQZProgressBarSetPercent(fill, to); }});
    }

    void addFigure(std::string_view picture, int from, std::optional<int> to) {
        _uiCreatePicture(box_, picture, {.at = {headingX, nextLine()}});
        drawValues(from, to);
    }

    void addAttribute(std::string_view name, int from, int to) {
        _uiCreateQZLabelTTF(box_, name, valueStyle, {.at = {headingX, nextLine()}});
        drawValues(from, to);
    }

    void addLifeAndAttack(const CardFigures& from, const CardFigures& to) {
        addFigure(figure_pic::life, from.life, to.life);
        addFigure(figure_pic::attack, from.attack, to.attack);
    }

    void addSkill(const std::string& name, int from, int to) {
        _uiCreateQZLabelTTF(box_, "[" + name + "]", skillNameStyle, {.at = {panelWidth / 2, nextLine()}});
        _uiCreateQZLabelTTF(box_, NSLocalizedString("当前等级", context), valueStyle,
                            {.at = {skillCaptionRight, nextLine()}, .anchor = Anchor::right});
        // The level is right-aligned and the limit left-aligned at the same x, so the slash stays
        // in place while the digits roll.
        drawRolling(from, to, valueStyle, {.at = {skillLevelRight, y_}, .anchor = Anchor::right});
        _uiCreateQZLabelTTF(box_, "/" + std::to_string(QZGetSkillLimit()), valueStyle,
                            {.at = {skillLevelRight, y_}, .anchor = Anchor::left});
    }

private:
    // Moves the cursor first and returns it after, so y_ still names the current line for whatever
    // else is drawn on it.
    double nextLine() { return y_ -= rowPitch; }

    void drawRolling(int from, int to, int style, const Placement& placement) const {
        CQZPlayDigitAnimation(_uiCreateDigitAnimationTTF(box_, std::to_string(from), style, placement), from, to,
                              roll_.seconds);
    }

    // Draws on the line that the caller has just taken. Without `to` the new value repeats the old
    // one and no gain is shown.
    void drawValues(int from, std::optional<int> to) const {
        _uiCreateQZLabelTTF(box_, std::to_string(from), valueStyle,
                            {.at = {oldValueRight, y_}, .anchor = Anchor::right});
        QZSpriteAnimation(_uiCreatePicture(box_, public_pic::green_arrow, {.at = {arrowX, y_}}), "cardUpFade");
        drawRolling(from, to.value_or(from), gainStyle, {.at = {newValueX, y_}, .anchor = Anchor::left});
        if (to) {
            // Subtracted in 64 bits, so that two ints far apart cannot overflow.
            _uiCreateQZLabelTTF(box_, "+ " + std::to_string(int64_t{*to} - from), gainStyle,
                                {.at = {gainX, y_}, .anchor = Anchor::left});
        }
    }

    DigitRoll roll_;
    NodeId box_;
    double y_ = 0;
};

/// At the cap, any experience fills the bar.
double levelFraction(int TMId, int level, int exp) {
    // A capped level has no next level to ask for, so its experience is measured against itself.
    const bool capped = level >= QZGetCardDataLevelLimit(TMId);
    return ratio(exp, capped ? exp : QZGetCardDataExpSrcLvToDesLv(level, level + 1, TMId));
}

double skillFraction(int level, int exp) {
    return ratio(exp, level >= QZGetSkillLimit() ? exp : QZGetCardSkillUpExpSrcLvToDesLv(level, level + 1));
}

// The old star is taken as one below the new one. The old life and attack come from the recorded
// template and level, the new ones from the stored card.
void drawCardStarUp(const UpgradeRecord& record, NodeId layer) {
    const RoleCard card = QZGetCardByDynamicId(record.dynamicId);
    const int star = QZGetCardDataStar(card.id);
    ResultPanel panel(layer, 3, digitRollFor(1));
    panel.addFigure(figure_pic::star, star - 1, star);
    panel.addLifeAndAttack(cardFigures(record.srcTMId, record.srcLv), cardFigures(card.id, card.level));
}

// Here srcLv is the item's old star, and the new one is the star of the template after srcTMId.
// One star rolls for half a second, and from four stars on the time stays at 2 seconds. With no
// next template the roll takes 0 seconds.
void drawItemStarUp(const UpgradeRecord& record, NodeId layer) {
    const std::optional<int> next = QZGetCardNextTMId(record.srcTMId);
    const std::optional<int> star = next ? std::optional(QZGetCardDataStar(*next)) : std::nullopt;
    const double seconds = (star.value_or(record.srcLv) - record.srcLv) * play_process_times;
    ResultPanel panel(layer, 1, {std::min(seconds, itemRollMaxSeconds)});
    panel.addFigure(figure_pic::star, record.srcLv, star);
}

} // namespace

// A gain of 0 or less still rolls for half a second, with no lap. A gain of 3 gives 1.5 seconds
// and 3 laps, and 25 gives 3 seconds and 20 laps.
DigitRoll digitRollFor(int64_t gain) {
    const int laps = std::clamp(clampToInt(gain), 0, play_process_max_count);
    return {std::min(std::max(laps, 1) * play_process_times, play_spend_max_times), laps};
}

void QZHandleCardUpCallBack(const UpgradeRecord& record, NodeId layer) {
    const RoleCard card = QZGetCardByDynamicId(record.dynamicId);
    ResultPanel panel(layer, 4, digitRollFor(int64_t{card.level} - record.srcLv));
    // The levels gained become the laps: from level 3 at 0.4 to level 5 at 0.25, the bar fills up
    // twice on its way.
    panel.addBar(levelFraction(record.srcTMId, record.srcLv, record.srcExp),
                 levelFraction(card.id, card.level, card.exp));
    panel.addFigure(figure_pic::level, record.srcLv, card.level);
    panel.addLifeAndAttack(cardFigures(record.srcTMId, record.srcLv), cardFigures(card.id, card.level));
}

void QZHandleCardRenCallBack(const UpgradeRecord& record, NodeId layer) {
    // An item's record keeps a star in srcLv, which the card branch would read as a level.
    if (record.upgrade_type == card_upgrade_type::itemUpgradeRen)
        drawItemStarUp(record, layer);
    else
        drawCardStarUp(record, layer);
}

void QZHandleSkillUpCallBack(const UpgradeRecord& record, NodeId layer) {
    const RoleCard card = QZGetCardByDynamicId(record.dynamicId);
    ResultPanel panel(layer, 3, digitRollFor(int64_t{card.skillLevel} - record.srcLv));
    panel.addSkill(QZGetSkillName(card.id), record.srcLv, card.skillLevel);
    panel.addBar(skillFraction(record.srcLv, record.srcExp), skillFraction(card.skillLevel, card.skillExp));
}

void QZHandlerEquipShenjieCallBack(const UpgradeRecord& record, NodeId layer) {
    const ProtEquip* equip = QZEquipCacheGetEquip(record.dynamicId);
    // With the piece gone from the cache there are no new values, and the layer gets no panel.
    if (!equip)
        return;
    const int oldRank = QZGetEquipStar(record.srcTMId);
    const int rank = QZGetEquipStar(equip->TMId);
    ResultPanel panel(layer, 1 + record.old_property.size(), digitRollFor(rank - oldRank));
    panel.addAttribute(NSLocalizedString("阶数:", context), oldRank, rank);
    const std::vector<EquipAttribute> grown =
        QZGetCardDataEquipMainAttrNameAndValueOnTMId(equip->TMId, true, equip->lv);
    // Old and new attributes are paired by position, so both lists must have the same order. Where
    // the new list is shorter, the old value stands as the new one, with a gain of 0.
    for (size_t i = 0; i < record.old_property.size(); ++i) {
        const auto [attribute, value] = record.old_property[i];
        panel.addAttribute(QZGetAtrributeName(attribute) + ":", value, i < grown.size() ? grown[i].value : value);
    }
}
