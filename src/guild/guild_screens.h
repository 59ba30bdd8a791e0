#pragma once

#include <functional>
#include <vector>

#include "host/bridge/types.h"
#include "protocol/messages/guild.h"

// The guild's screens, as its replies open and redraw them. Each does nothing while it is not open where it redraws.

/// Marks the guild chat unread on the hall's chat button, or clears the mark; the chat calls it.
void QZChatMessageNoti(bool status);
/// Whether the guild chat has lines that the player has not seen.
bool guildChatUnread();

namespace points_func {
/// Marks the raid map's chat button while the map is shown, or clears the mark.
void markChat(bool unread);
} // namespace points_func

namespace GuildMainSceneFunc {
void create(bool isMove);
void drawNotice();
/// The count of pending applications on a button of the open hall, the members button; none for no button.
void applyNumFlag(NodeId button);
/// The hall's function buttons 1 to 6, for their badges; none while the hall is closed.
NodeId button(int index);
/// Asks whether to pay the price of founding a guild, the amount in its own style; OK calls back.
void drawBox(const std::function<void()>& onConfirm, int amountStyle = 14);
} // namespace GuildMainSceneFunc

/// The older full screen for founding a guild; no button opens it.
namespace GuildCreateSceneFunc {
void create();
/// Draws the screen's first layout, the one that it opens with, in place of the other.
void drawEle();
/// Draws the screen's second layout in place of the first; no screen uses it.
void drawEle1();
} // namespace GuildCreateSceneFunc

/// The older management screen: notice, applications, members and leaving; the guild list leads back to it.
namespace GuildManageFunc {
void create();
/// The four buttons on their panel, the notice's and the applications' grey without the post's right.
void drawButton();
/// The notice's pop-up over the screen, holding the current notice.
void bulletin();
} // namespace GuildManageFunc

namespace GuildListSceneFunc {
void create();
void createScorll();
/// The rows of the page shown, from the stored rows; a later call, a turn of the page, asks for that page.
void createPage(int page, NodeId view);
/// The row of the guild at that place of the page; a tap shows its members.
NodeId drawCell(size_t index);
/// The pop-up that names a new guild.
void drawCreateBox();
/// Asks whether to pay the price of the guild named in the pop-up; OK founds it.
void drawCreateBoxPP();
} // namespace GuildListSceneFunc

/// Where a member's row draws its leader's head, its name plate and its job.
struct MemberHeadingPlaces {
    Point head;
    Point namePlate;
    Point job;
};

/// A member's leader head at its level, tagged with the member's id, whose tap shows the member's team; the name on its
/// plate; the job's icon.
void drawMemberHeading(NodeId cell, const ProtGuildMember& member, const MemberHeadingPlaces& places);

namespace GuildMemberFunc {
void create(const std::vector<ProtGuildMember>& list);
void createScorll(const std::vector<ProtGuildMember>& list);
/// The cells of one page of the members, 20 to a page, in the page's view.
void createPage(int page, NodeId view);
/// The row of the member at that place of the list; a tap opens the member's actions.
NodeId drawCell(size_t index);
/// The actions for the member tapped last, each greyed where the post or the member rules it out.
void PopBox1();
/// The post actions for the member tapped last: appoint or revoke a vice leader, or hand the leadership over.
void PopBox2();
/// The count of pending applications on a tab of the open screen; none for no tab or no count.
void applyNumFlag(NodeId tab);
/// Takes the pushed count of pending applications.
void flag(int count);
} // namespace GuildMemberFunc

namespace GuildApplyListFunc {
void create();
void createScorll();
/// A panel at the foot of the screen that agrees to or refuses every applicant listed at once; no screen draws it.
void drawEle();
} // namespace GuildApplyListFunc

namespace GuildRankFunc {
void create(int ntype, const std::vector<ProtGuildRank>& list);
void reset(int ntype, const std::vector<ProtGuildRank>& list);
/// The two view buttons along the box's foot.
void drawEle();
/// The guilds as the server ranks them, the player's own lit.
void createScorll(const std::vector<ProtGuildRank>& list);
} // namespace GuildRankFunc
/// Sets the view of the guild ranking that is taken as shown: 1 the top, 2 the player's guild.
void QZSetGuildRankTypeFunc(int type);

namespace GuildMemShowFunc {
void create();
/// The other guild's name, level and members on the top bar.
void Ele();
/// The other guild's members, 20 to a page.
void createScorll();
/// The cells of one page of the other guild's members, in the page's view.
void createPage(int page, NodeId view);
/// The row of the member at that place; a tap shows the member's team.
NodeId drawCell(size_t index);
} // namespace GuildMemShowFunc

namespace GuildEmailFunc {
/// The guild mates to write to: asks for the members, whose reply opens the picker.
void enter();
void create(const std::vector<ProtGuildMember>& list);
/// The guild mates but the player: online first, then by post and by level, both from the highest. They become the
/// picker's list.
std::vector<ProtGuildMember> init(std::vector<ProtGuildMember> list, int ownCharId);
/// The pages of the picked list, 20 mates to a page, in the open picker's box.
void createScorll();
/// The cells of one page of the picked list, in the page's view.
void createPage(int page, NodeId view);
/// The row of the mate at that place of the picked list; a tap writes to them.
NodeId drawCell(size_t index);
} // namespace GuildEmailFunc

/// The hall's two tabs, which the ranking shares: 1 the hall without its slide, 2 the ranking.
void guildHallTab(int tab);
