/*
 * Keeps connections and names as two-way pairs with character ids, so that either side finds the
 * other. Every change goes through Pairs, which updates both of its maps together. Connections are
 * known only from what is recorded, while a name look-up that misses asks a core hook and stores
 * the answer.
 */
#include "core/char_lookup.h"

#include "base/game_state.h"
#include "base/log.h"
#include "core/hooks.h"

namespace {

template <class Key, class Value>
std::optional<Value> lookUp(const std::map<Key, Value>& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

/// Pairs of a character id and something that belongs to that character alone.
template <class Value>
struct Pairs {
    // The two maps mirror each other: each pair stands once in both, so neither may be changed
    // alone.
    std::map<int, Value> byChar;
    std::map<Value, int> byValue;

    void remove(const Value& value) {
        // The extracted node still holds the character id after it has left byValue. An unknown
        // value changes nothing.
        if (const auto pair = byValue.extract(value))
            byChar.erase(pair.mapped());
    }

    void set(int charId, const Value& value) {
        // Both sides must be freed first. With 7 paired to A and 8 to B, set(7, B) removes 8 with
        // B, then 7 with A, and leaves just 7 with B.
        remove(value);
        if (const std::optional<Value> earlier = lookUp(byChar, charId))
            remove(*earlier);
        byChar[charId] = value;
        byValue[value] = charId;
    }
};

GameState<Pairs<int>> connections;
GameState<Pairs<std::string>> names;

} // namespace

void QZSetConnId_CharId(int charId, int connid) {
    connections->set(charId, connid);
}

void QZRemoveConnId_CharId(int connid) {
    connections->remove(connid);
}

std::optional<int> QZGetConnId(int charId) {
    return lookUp(connections->byChar, charId);
}

std::optional<int> QZGetCharId(int connid) {
    return lookUp(connections->byValue, connid);
}

bool QZCharIsOnline(int charId) {
    return connections->byChar.contains(charId);
}

const std::map<int, int>& QZGetOnlineChars(std::string_view marker) {
    logInfo("---- {} ----", marker);
    for (const auto& [charId, connid] : connections->byChar)
        logInfo("character {} is on connection {}", charId, connid);
    logInfo("---- {} ----", marker);
    // This is the live map, not a copy, so later changes to the connections show in it.
    return connections->byChar;
}

void QZSetCharId_Name(int charId, const std::string& name) {
    names->set(charId, name);
}

std::optional<int> QZGetCharIdFromName(const std::string& name) {
    // The hook may be unset or know no answer; then nothing is recorded, and the next call asks
    // again.
    if (!names->byValue.contains(name))
        if (const std::optional<int> charId =
                coreHooks->QZCharGetCharIdByName ? coreHooks->QZCharGetCharIdByName(name) : std::nullopt)
            names->set(*charId, name);
    return lookUp(names->byValue, name);
}

std::optional<std::string> QZGetNameFromCharId(int charId) {
    if (!names->byChar.contains(charId))
        if (const std::optional<std::string> name =
                coreHooks->QZCharGetCharName ? coreHooks->QZCharGetCharName(charId) : std::nullopt)
            names->set(charId, *name);
    return lookUp(names->byChar, charId);
}
