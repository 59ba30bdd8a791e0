#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// Two look-ups that work both ways: a character's connection, and a character's name.

/// Records a character's connection, in place of any earlier pair that holds either id.
void QZSetConnId_CharId(int charId, int connid);
/// Forgets a connection and its character.
void QZRemoveConnId_CharId(int connid);
std::optional<int> QZGetConnId(int charId);
std::optional<int> QZGetCharId(int connid);
/// Whether the character has a connection.
bool QZCharIsOnline(int charId);
/// Logs every pair between two lines that carry `marker`, and gives the connections by character.
const std::map<int, int>& QZGetOnlineChars(std::string_view marker);

/// Records a character's name, in place of any earlier pair that holds either.
void QZSetCharId_Name(int charId, const std::string& name);
/// Each gives what is recorded; on a miss it asks the core's hook, and records the answer.
std::optional<int> QZGetCharIdFromName(const std::string& name);
std::optional<std::string> QZGetNameFromCharId(int charId);
