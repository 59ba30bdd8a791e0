#pragma once

#include <string>
#include <utility>

// The guild's rules, read from the guild table: what each level asks and allows, the rights of each post, and the
// price of a new guild. The level is that of the hall's last reply, 1 until one has come.

/// The guild experience that a level asks for; 0 for a level without a row.
int QZGuildDataGetExp(int lv);
/// The member cap of a level; 0 for a level without a row.
int QZGuildDataGetMemCount(int lv);
/// The amount and the currency type of the price of a new guild.
std::pair<int, int> QZGuildDataGetCreatePrice();
/// The rights of a post, 1 granted and 0 not; a post outside 0 to 2 has none.
int QZGuildDataManagementLimit(int job);
int QZGuildDataNoticeLimit(int job);
int QZGuildDataApplyLimit(int job);
/// Whether a hall function is open at the guild's level, and the level that it needs.
std::pair<bool, int> QZGuildDataFunctionOpen(int id);

/// The guild screens' texts, by their number from 1 to 36, looked up in their contexts.
const std::string& QZGuildString(int n);

/// The post of a member: 0 member, 1 vice leader, 2 leader.
enum GuildJob { member = 0, viceLeader = 1, leader = 2 };

/// The post icon of a post; "" outside 0 to 2.
std::string guildJobIcon(int job);
