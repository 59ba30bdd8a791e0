/*
 * Turns the server's clock and the player's state into delays in seconds. Meal hours are measured
 * within the current local day, and full stamina takes the nearer of recovery and the next meal.
 */
#include "hub/notification_times.h"

#include <algorithm>

#include "core/feature_ids.h"
#include "core/player.h"
#include "core/unlock_gate.h"
#include "data/stamina.h"
#include "host/bridge/clock.h"
#include "model/activities/activity_slots.h"

namespace {

constexpr int noonHour = 12;
constexpr int supperHour = 18;

/// Negative once that hour has passed.
int64_t secondsUntil(int hour, int daysAhead = 0) {
    const int64_t now = CQZUtilGetServerTime();
    const LocalTime today = toLocalTime(now);
    return fromLocalTime({.year = today.year, .month = today.month, .day = today.day + daysAhead, .hour = hour}) - now;
}

} // namespace

int64_t QZGetEightclockPushTime() {
    const int64_t untilNoon = secondsUntil(noonHour);
    // At exactly 12:00 the difference is 0, which already counts as passed and gives tomorrow's
    // noon.
    return untilNoon > 0 ? untilNoon : secondsUntil(noonHour, 1);
}

int64_t QZGetUnlinevpFullPushTime() {
    const int stamina = QZGetCharCalibration();
    if (stamina < 0 || stamina >= staminaCap)
        return noNotification;
    const int64_t need = int64_t{staminaCap - stamina} * secondsPerStamina;
    // The earlier meal is tried first. At 13:00 noon is negative and supper is 18000 s away, so a
    // need of 20000 s gives 18000. After 18:00 only recovery counts.
    for (const int mealHour : {noonHour, supperHour}) {
        if (const int64_t untilMeal = secondsUntil(mealHour); untilMeal > 0)
            return std::min(need, untilMeal);
    }
    return need;
}

int64_t QZGetActivityPushTime() {
    if (!QZGetFunctionOpenState(QZgameFunctionType::openActivity))
        return noNotification;
    return activitySlots->QZGetNextActivityStartTime();
}
