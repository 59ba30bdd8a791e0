/*
 * Ties the growth screens to the rest of the game through one Feature record, made of the wire and
 * load steps and of tables that pair an id with a function.
 */
#include "cards/cards.h"
#include "core/feature.h"
#include "growth/fragment_screen.h"
#include "growth/level_up_pickers.h"
#include "growth/skill_upgrade_screen.h"
#include "growth/star_up_list.h"
#include "growth/study.h"
#include "growth/study_screen.h"
#include "growth/upgrade_scene.h"
#include "model/cards/fragment_store.h"

namespace {

using namespace QZgameFunctionType;
using Args = const FeatureArgs&;

void wire() {
    // Gives cardSlots a hook to empty the state of both pickers without naming them.
    cardSlots->forgetGrowthPickers = [] {
        meskar_card_upgrade_logicFunc::clear();
        card_up_star_logicFunc::clear();
    };
}

void load() {
    initCardUpgrade();
    initStudy();
    initSkillUpgrade();
    initFragmentStore();
    initFragmentScreen();
}

// The study screen opens from the callback of its load request; the other rows call their opener
// directly.
constexpr FeatureEntry entries[] = {
    {openSkill, [](Args) { QZRequestStudiesLoad(QZCreateRijiaUI); }},
    {openFrag, [](Args) { QZCreateFragment(); }},
    // Card upgrading, on its star-up tab and on its level-up tab
    {openCardUpRen, [](Args) { openCardStarUp(); }},
    {openCardUpRise, [](Args) { openCardLevelUp(); }},
};

constexpr FirstQueryRow firstQueries[] = {
    {FirstQuery::fragments, QZRequestFragInfo},
};

constexpr ForgetRow cacheClearing[] = {
    {Forget::fragments, QZClearFragInfo},
    {Forget::studies, QZClearStudiesLoad},
};

} // namespace

// A const at namespace scope has internal linkage by default; extern lets other files refer to it.
extern const Feature growthFeature{
    .name = "growth",
    .wire = wire,
    .load = load,
    .entries = entries,
    .firstQueries = firstQueries,
    .cacheClearing = cacheClearing,
};
