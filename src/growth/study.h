#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "data/tables/item.h"
#include "host/bridge/types.h"
#include "model/cards/item_store.h"

// Studying with the four tutors, which earns skill books. The books wait on a shelf until they are collected.

struct StudyData {
    /// Whether the server has told the rest.
    bool rijia_study_first = false;
    /// The current tutor, from 1.
    int rijia_study_activateNPC = -1;
    /// The waiting books, in the order of their arrival. There may be more than the shelf shows.
    std::vector<int> rijia_study_rewards;
};

extern GameState<StudyData> studyData;

/// What the study screen hears of once a reply has been applied.
struct StudySignals {
    /// The tutor has changed, and books have come.
    Signal<> studied;
    /// The waiting books have gone to the bag, and their box is shown.
    Signal<> collected;
};

extern GameState<StudySignals> studySignals;

/// Registers the replies' handlers.
void initStudy();
/// Asks the server for the state unless it is known; then `onArrived` runs, at once when it is known.
void QZRequestStudiesLoad(const Callback& onArrived);
/// Forgets the state, so that the next opening asks again.
void QZClearStudiesLoad();

/// The buttons of the study screen. None locks touch.
/// Why a press of Study would send nothing: a full shelf, or too little silver for the current tutor.
std::optional<std::string_view> studyRefusal();
void QZClickStudy();
void QZClickOnceStudy();
void QZClickGetRoll();

/// What collecting some books comes to.
struct BookCollection {
    std::vector<ItemStack> books; ///< The highest id first.
    int junkCount = 0;
    int64_t junkSilver = 0;

    /// Counts one more; whatever is no book is left out.
    void add(const ItemRow& item);
};

/// The collection of these items: the books counted by kind, the highest id first, and the junk.
BookCollection QZRollSort(const std::vector<int>& rewards);
