/*
 * Turns moments given in seconds into the texts shown for members and in logs. Both member texts
 * take `now` from the caller and read no clock themselves. Time away counts whole spans of 24
 * hours, while worship goes by local calendar days.
 */
#include "guild/member_texts.h"

#include "base/format.h"
#include "base/numbers.h"
#include "guild/guild_rules.h"
#include "host/bridge/clock.h"

namespace {

constexpr int64_t hourSeconds = 3600;
constexpr int64_t daySeconds = 86400;
constexpr int64_t longestCount = 7;
constexpr int textStyle = 43;
constexpr int offeringStyle = 52;

/// Local midnight at the start of the day of a moment.
int64_t startOfDay(int64_t seconds) {
    LocalTime time = toLocalTime(seconds);
    time.hour = time.minute = time.second = 0;
    return fromLocalTime(time);
}

// Compares calendar dates, so 23:59 and 00:01 two minutes later are different days.
bool isSameDay(int64_t first, int64_t second) {
    const LocalTime a = toLocalTime(first);
    const LocalTime b = toLocalTime(second);
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

/// The texts 29 to 31 name the offerings 1 to 3.
std::string offeringName(int prayType) {
    return prayType >= 1 && prayType <= 3 ? QZGuildString(28 + prayType) : std::string();
}

} // namespace

MemberText onlineText(int onlineState, int64_t offlineTime, int64_t now, int onlineStyle, int offlineStyle) {
    if (onlineState == 1)
        return {QZGuildString(12), onlineStyle};
    if (onlineState != 2)
        return {{}, onlineStyle};
    const int64_t away = now - offlineTime;
    // Hours are shown only below one full day: 7200 seconds away gives 2 hours, 90000 gives 1 day,
    // and the remaining hour is dropped.
    const int64_t days = floorDiv(away, daySeconds);
    if (days == 0)
        return {QZGuildString(13) + std::to_string(floorDiv(away, hourSeconds)) + QZGuildString(33), offlineStyle};
    return {QZGuildString(13) + std::to_string(days) + QZGuildString(34), offlineStyle};
}

std::vector<TextPiece> worshipText(int64_t lastPrayTime, int lastPrayType, int64_t now) {
    if (isSameDay(lastPrayTime, now)) {
        // Type 0 has no offering to name, so it gets a sentence of its own.
        if (lastPrayType == 0)
            return {{QZGuildString(36), textStyle}};
        return {{QZGuildString(27), textStyle},
                {offeringName(lastPrayType), offeringStyle},
                {QZGuildString(28), textStyle}};
    }
    // Counting starts at the local midnight of the last worship. From 23:00 to 01:00 the next
    // night is 2 hours, but 25 hours from that midnight, which gives 1 day and not 0.
    const int64_t days = floorDiv(now - startOfDay(lastPrayTime), daySeconds);
    // 7 days are still given as a number; from 8 on the text is general.
    if (days > longestCount)
        return {{QZGuildString(35), textStyle}};
    return {{formatText(QZGuildString(32), days), textStyle}};
}

std::string logTimeText(int64_t seconds) {
    const LocalTime time = toLocalTime(seconds);
    return formatText("%d-%02d-%02d  %02d:%02d", time.year, time.month, time.day, time.hour, time.minute);
}
