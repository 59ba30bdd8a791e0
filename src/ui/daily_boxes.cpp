/*
 * Keeps check-mark boxes away until a stored time. The time lies in the host's storage under a key
 * for character and box, while the tick lives in memory. Showing a box clears its tick, the box's
 * callback records a new one, and the caller then sets the next time, which takes effect just when
 * the tick is there. That last call must therefore follow the player's answer.
 */
#include "ui/daily_boxes.h"

#include <map>
#include <utility>

#include "base/durations.h"
#include "base/format.h"
#include "base/game_state.h"
#include "base/log.h"
#include "base/text.h"
#include "core/localisation.h"
#include "core/login_state.h"
#include "host/bridge/clock.h"
#include "host/bridge/storage.h"

namespace {

constexpr std::string_view msgBoxTimeFlagData[] = {"QZPartnerRoomClear", "QZMainBuildingClear", "QZBookClear",
                                                   "QZTechClear"};

/// By key, whether the box's check mark is ticked.
GameState<std::map<std::string, bool>> _checkMsgBox;

std::string keyOf(std::string_view windowFlag) {
    // Character 7 and "QZTechClear" give "msgbox7QZTechClear".
    return formatText("msgbox%d%s", loginGlobals->globalCharId, windowFlag);
}

int64_t secondsOf(int64_t hours, int64_t minutes, int64_t seconds) {
    return hours * secondsPerHour + minutes * secondsPerMinute + seconds;
}

std::string dateText(int64_t time) {
    const LocalTime date = toLocalTime(time);
    return formatText("%d-%d-%d-%d-%d-%d", date.year, date.month, date.day, date.hour, date.minute, date.second);
}

bool isDue(const std::string& key) {
    const int64_t now = CQZUtilGetServerTime();
    const int64_t shown = CQZGetNextTime(key);
    logDebug("{}: now {}, may show from {}", key, dateText(now), dateText(shown));
    return shown <= now;
}

void QZSetCheckBoxFlag(const std::string& key, bool ticked) {
    (*_checkMsgBox)[key] = ticked;
}

} // namespace

bool _uiCreateCheckMsgBox(std::string_view text, BoxKind kind, BoxHandler handler, std::string_view windowFlag) {
    const std::string key = keyOf(windowFlag);
    // Cleared even when the box stays away, so a tick from an earlier showing cannot count for
    // this one.
    QZSetCheckBoxFlag(key, false);
    if (!isDue(key))
        return false;
    CQZCreateCheckMsgBox(NSLocalizedString(text), kind, std::move(handler),
                         [key](bool ticked) { QZSetCheckBoxFlag(key, ticked); });
    return true;
}

void QZSetNextTime(std::string_view windowFlag, std::string_view refreshTime) {
    const auto clock = splitInts(refreshTime, ':');
    // Text that is not three numbers changes nothing, and the tick is kept.
    if (!clock || clock->size() != 3)
        return;
    const std::string key = keyOf(windowFlag);
    const bool due = isDue(key);
    // The exchange stands first so that the tick is used up even when the box is not due; a second
    // call then finds none and cannot move the time again.
    if (!std::exchange((*_checkMsgBox)[key], false) || !due)
        return;
    const int64_t now = CQZUtilGetServerTime();
    const LocalTime today = toLocalTime(now);
    // At 20:00:00 with "05:00:00" this is 18000 - 72000 = -54000; a day more makes 32400 seconds,
    // or nine hours. A difference of zero also waits a whole day.
    const int64_t wait =
        secondsOf((*clock)[0], (*clock)[1], (*clock)[2]) - secondsOf(today.hour, today.minute, today.second);
    CQZSetInterDataForKey(key, now + (wait > 0 ? wait : wait + secondsPerDay));
}

void QZSetMsgBoxTimeCheckBlock(std::string_view windowFlag) {
    // A day has fewer than 100 hours, so the wait is positive and no day is added: at 20:00 it is
    // 80 hours.
    QZSetNextTime(windowFlag, "100:00:00");
}

void QZResetMsgBoxTimeCheck(std::string_view windowFlag) {
    // A box is due when its time is not later than now, so storing the present is enough.
    CQZSetInterDataForKey(keyOf(windowFlag), CQZUtilGetServerTime());
}

void QZResetMsgBoxTimeOnLogin() {
    // The keys carry the current character's id, so that id must be set before this runs.
    for (const std::string_view windowFlag : msgBoxTimeFlagData)
        QZResetMsgBoxTimeCheck(windowFlag);
}
