/*
 * Answers questions about the guild's rules from the guild table and supplies the guild screens'
 * texts and post icons. A rule query finds one row and turns it into plain numbers, with a fixed
 * answer where the row is missing, so callers need no null check. Texts are looked up on first use
 * and then kept in game state, so later calls return the stored string.
 */
#include "guild/guild_rules.h"

#include <array>

#include "base/game_state.h"
#include "core/localisation.h"
#include "data/goods.h"
#include "data/tables/guild.h"
#include "ui/guild_entry.h"

namespace {

// The same text can stand under two contexts: "等级：" is both number 1 and number 9, and each is
// looked up with its own context.
struct GuildText {
    std::string_view text;
    std::string_view context;
};

constexpr std::string_view hallContext = "帮会系统，帮会主界面";
constexpr std::string_view createContext = "帮会系统，帮会创建界面";
constexpr std::string_view memberContext = "帮会系统，帮众列表";
constexpr std::string_view manageContext = "帮会系统，帮会管理";
constexpr std::string_view listContext = "帮会系统，帮会列表界面";
constexpr std::string_view memberListContext = "帮会系统，成员列表";

// The position is the text's number: QZGuildString(n) reads entry n - 1, and the hall asks for 2,
// 8, 9, 20, 23 and 24 by number. Add new texts at the end, since one put in between shifts the
// numbers after it.
constexpr std::array<GuildText, 36> guildTexts{{
    {"等级：", "帮会系统"},
    {"盟主：", "帮会系统"},
    {"请输入盟会名称", createContext},
    {"7个字以内（不包括敏感字或特殊字符）", createContext},
    {"创建盟会消耗：", createContext},
    {"是否花费", createContext},
    {"创建盟会", createContext},
    {"成员：", hallContext},
    {"等级：", hallContext},
    {"公告内容不可超过25个字", "帮会系统，公告编辑"},
    {"请输入公告内容", "帮会系统，公告编辑"},
    {"在线", memberContext},
    {"离线", memberContext},
    {"盟主", memberContext},
    {"副盟主", memberContext},
    {"成员", memberContext},
    {"解散盟会将导致自己%s清零，是否解散？", manageContext},
    {"退出盟会将导致自己%s清零，是否退出？", manageContext},
    {"< 请输入 >", listContext},
    {"盟会等级达到%s级开放此功能", hallContext},
    {"您已加入盟会", listContext},
    {"可申请加入或创建一个盟会", listContext},
    {"经验：", hallContext},
    {"财富：", hallContext},
    {"盟会名字不能为空", "帮会系统，创建"},
    {"总%s：", memberListContext},
    {"今日已", memberListContext},
    {"祈祷", memberListContext},
    {"免费", memberListContext},
    {"20元宝", memberListContext},
    {"200元宝", memberListContext},
    {"连续%d天未祈祷", memberListContext},
    {"小时", memberListContext},
    {"天", memberListContext},
    {"超过7天未祈祷", memberListContext},
    {"今日还未祈祷", memberListContext},
}};

/// The texts as the lookup gave them when the guild first needed one.
GameState<std::array<std::string, guildTexts.size()>> localisedTexts;

// The range is tested before the table is asked, so a job such as 3 gives null whatever rows
// exist. The three limit functions turn null into 0, no right.
const GuildPostRow* postRow(int job) {
    return job >= GuildJob::member && job <= GuildJob::leader ? meskar_secretSociety.post.find(job) : nullptr;
}

} // namespace

int QZGuildDataGetExp(int lv) {
    return guildLevelRule(lv).needContribution;
}

int QZGuildDataGetMemCount(int lv) {
    return guildLevelRule(lv).maxNum;
}

std::pair<int, int> QZGuildDataGetCreatePrice() {
    const GuildSettingsRow* row = meskar_secretSociety.initialData.find(1);
    if (!row)
        return {0, rewardsType::diamond};
    return {row->createMoney.amount, row->createMoney.type};
}

int QZGuildDataManagementLimit(int job) {
    const GuildPostRow* row = postRow(job);
    return row ? row->manageAuthority : 0;
}

int QZGuildDataNoticeLimit(int job) {
    const GuildPostRow* row = postRow(job);
    return row ? row->noticeModify : 0;
}

int QZGuildDataApplyLimit(int job) {
    const GuildPostRow* row = postRow(job);
    return row ? row->applyReview : 0;
}

// A function without a row counts as open from level 1. With a row that needs level 3 and a guild
// at level 2, the answer is {false, 3}.
std::pair<bool, int> QZGuildDataFunctionOpen(int id) {
    const GuildFunctionRow* row = meskar_secretSociety.functionOpen.find(id);
    if (!row)
        return {true, 1};
    return {row->needLv <= QZGuildPublicFunc::getLevel(), row->needLv};
}

const std::string& QZGuildString(int n) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (n < 1 || n > static_cast<int>(guildTexts.size()))
        return none;
    auto& texts = *localisedTexts;
    std::string& text = texts[static_cast<size_t>(n - 1)];
    // An empty string marks a text not looked up yet.
    if (text.empty()) {
        const GuildText& entry = guildTexts[static_cast<size_t>(n - 1)];
        text = NSLocalizedString(entry.text, entry.context);
    }
    return text;
}

std::string guildJobIcon(int job) {
    if (job < GuildJob::member || job > GuildJob::leader)
        return {};
    return "newRes/ui/guild/job" + std::to_string(job) + ".png";
}
