/*
 * Turns rows of the duel tables into what the ladder screens show: numbered texts, the cooldown
 * and its price, title pictures and names, and lists of reward bands. The getters look their rows
 * up again on each call and store nothing between calls. An absent row becomes 0, an empty string
 * or no value, so a caller never handles a null row.
 */
#include "arena/ladder_rules.h"

#include <array>

#include "base/log.h"
#include "data/tables/resconf/duel_title.h"
#include "ui/drops.h"

std::vector<LadderTitleReward> HeroRewardTitleReward;

namespace {

struct TextRow {
    const char* text;
    const char* context;
};

// The order must match LadderText::Id, because the id less 1 is the index here: bandRange is 11
// and reads texts[10]. The placeholders of a text must also agree with the arguments that its
// callers pass.
constexpr std::array<TextRow, 16> texts = {{
    {"每次挑战消耗1点%s", "英雄会系统，主界面"},
    {"%s级", "英雄会系统，主界面cell"},
    {"排名：%s", "英雄会系统，主界面cell"},
    {"您与%s的比武失败了。", "英雄会系统，战斗记录"},
    {"您与%s的比武获得了胜利，\n排名上升至%d位。", "英雄会系统，战斗记录"},
    {"您与%s的比武获得了胜利，\n排名不变。", "英雄会系统，战斗记录"},
    {"%s对您的挑战失败了。", "英雄会系统，战斗记录"},
    {"%s对您的挑战成功了，\n您的当前排名是%d位。", "英雄会系统，战斗记录"},
    {"增加卡牌属性：", "英雄会系统，奖励"},
    {"第%d名", "英雄会系统，奖励"},
    {"第%d名-第%d名", "英雄会系统，奖励"},
    {"第%d名以外", "英雄会系统，奖励"},
    {"是否花费%d%s重置冷却时间？", "英雄会系统，主界面"},
    {"无需重置", "英雄会系统，点击重置"},
    {"每日0点按照排名发放俸禄信件", "英雄会系统，奖励"},
    {"恢复时间：", "英雄会系统，主界面"},
}};

const DuelRefreshRow* refreshRow() {
    return meskar_heroRank.refresh.find(1);
}

const DuelTitleLook* titleLook(int title) {
    return meskar_resconf::duelname.find(title);
}

} // namespace

std::string QZHeroStringRaw(int index) {
    if (index < 1 || index > static_cast<int>(texts.size()))
        return "";
    const TextRow& row = texts[static_cast<size_t>(index - 1)];
    return NSLocalizedString(row.text, row.context);
}

int64_t QZHeroDataGetReftime() {
    const DuelRefreshRow* row = refreshRow();
    return row ? row->intervalSeconds() : 0;
}

int QZHeroDataGetRefPrice() {
    const DuelRefreshRow* row = refreshRow();
    return row ? row->price : 0;
}

std::optional<std::string> QZHeroDataGetTitleTextPath(int title) {
    const DuelTitleLook* look = titleLook(title);
    // Unlike the badge and the name, a missing row is not logged here; a ladder row is then drawn
    // without the word picture.
    if (!look)
        return std::nullopt;
    return "res" + look->text;
}

std::string QZHeroDataGetTitleIconPath(int title) {
    const DuelTitleLook* look = titleLook(title);
    if (!look) {
        logWarning("徽章配置错误 {}", title);
        return "";
    }
    return "res" + look->icon;
}

std::string QZHeroDataGetTitleName(int title) {
    const DuelTitleLook* look = titleLook(title);
    if (!look) {
        logWarning("徽章配置错误 {}", title);
        return "";
    }
    return look->name;
}

void QZHeroDataGetTitle(int /*rank*/) {}

std::vector<LadderSalaryBand> QZHeroDataGetDayReward() {
    std::vector<LadderSalaryBand> bands;
    for (const RankRewardRow& row : meskar_heroRank.honour)
        bands.push_back({row, QZGetDropDataDB(row.goldReward)});
    return bands;
}

std::vector<LadderTitleReward> QZHeroDataGetTitleReward() {
    std::vector<LadderTitleReward> titles;
    for (const DuelTitleRow& row : meskar_heroRank.rank) {
        // The two tables are joined by the title's id, and a title without a band still keeps its
        // place in the list.
        const TitleBandRow* band = meskar_heroRank.rankcondition.find(row.id);
        titles.push_back({row, band ? band->minrank : 0, band ? band->maxrank : 0});
    }
    return titles;
}

// Equal ends are tested first, then -1 as the mark of a band without an upper end. So 1 and 1 give
// "第1名", 2 and 5 give "第2名-第5名", and 101 and -1 give "第101名以外", before localisation.
std::string ladderBandText(int minrank, int maxrank) {
    if (minrank == maxrank)
        return QZHeroString(LadderText::bandOne, minrank);
    if (maxrank == -1)
        return QZHeroString(LadderText::bandOpen, minrank);
    return QZHeroString(LadderText::bandRange, minrank, maxrank);
}
