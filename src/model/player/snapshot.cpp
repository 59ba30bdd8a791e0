#include "model/player/snapshot.h"

#include "base/numbers.h"
#include "core/player.h"
#include "data/row_search.h"
#include "data/tables/playerlv.h"

PlayerSnapshot snapshotPlayer() {
    const int level = QZGetGlobalCharLv();
    return {.lv = level,
            .exp_percent = ratio(QZGetGlobalCharExp(), QZGetGlobalCharMaxExp()),
            .max_stamina = QZGetCharCalibration(),
            .max_bag = QZGetCardBagLimitCount(),
            .max_control = QZGetCharControlLimit(),
            .max_friend = columnOr(meskar_playerlv.playerlv.find(level), &PlayerLevelRow::friendLimit, 0)};
}
