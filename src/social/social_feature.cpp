/*
 * Plugs the friends, mail, achievements, guild chat and feedback into the game through one
 * constant `Feature` record. `wire` puts their functions into the shared toolkit hooks, `load`
 * sets up each part, and the tables pair entries, first queries and cache clearing with the
 * functions that serve them.
 */
#include "core/feature.h"
#include "core/features.h"
#include "social/achievement_model.h"
#include "social/feedback_model.h"
#include "social/friends_model.h"
#include "social/guild_chat.h"
#include "social/mail_model.h"
#include "social/social_screens.h"
#include "ui/hooks.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    ToolkitHooks& hooks = *toolkitHooks;
    hooks.check_serial_number_cs = friends_pro::check_serial_number_cs;
    hooks.QZGetFriendsMaxNumber = QZGetFriendsMaxNumber;
    hooks.QZIsMyFriend = QZIsMyFriend;
    hooks.QZIsFriendsFull = QZIsFriendsFull;
    hooks.add_friend_cs = [](int charId, const Callback& afterBox) { friends_pro::add_friend_cs(charId, afterBox); };
    // The lambda drops the screen root that the function returns.
    hooks.QZCreateFeedbackUI = [] { QZCreateFeedbackUI(); };
}

void load() {
    loadFriends();
    loadMail();
    loadAchievements();
    loadGuildChat();
    loadFeedback();
}

/// A new connection: a list that the last one was gathering will not come.
void queryFriends() {
    // Cleared before the query goes out, so that it starts with no list marked as pending and no
    // callback kept from the earlier request.
    friends_data->listPending = false;
    friends_data->getlist_func = {};
    QZSilenceQueryFriendsInfo();
}

constexpr FeatureEntry entries[] = {
    {openFrineds, [](Args) { QZEnterFriends(); }},
    {openEmail, [](Args) { QZCreateEmail(); }},
    {openAchieve, [](Args) { QZAchivementUIFunc::openUI(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::guildChat, QZChatNetS_getGuildRecord}, {FirstQuery::friends, queryFriends},
    {FirstQuery::achievements, QZAchievementQueryC2S},  {FirstQuery::mail, QZRequestEmailInfo},
    {FirstQuery::feedback, QZRequestFeedbackData},
};

constexpr ForgetRow cacheClearing[] = {{Forget::mail, QZClearEmailInfo}};

// Only 2 opens the chat over the raid map; 0, 1 or 7 all become 1.
constexpr SideDoor sideDoors[] = {
    {"QZChatEnter", [](int kind) { QZChatEnter(kind == 2 ? 2 : 1); }},
};

} // namespace

// A const at namespace scope is local to its file by default; `extern` lets other files link to
// this one.
extern const Feature socialFeature{
    .name = "social",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
    .sideDoors = sideDoors,
};
