#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/feature_ids.h"
#include "host/bridge/types.h"

/// What a caller hands on to a feature's entry: `QZgameOpenOneFunction(openTeam, {.order = 2})`.
struct FeatureArgs {
    /// openTeam, openLeader: the team.
    int order = 0;

    /// openFormation: the battle kind, the friend's helper card, and the jump flag.
    int SetType = 0;
    std::optional<int> helperCharId;
    std::optional<int> helperCardId;
    std::optional<int> helperCardTmId;
    bool isJump = false;

    /// openVip, openExcharge: go to the rewards screen instead when its badge is set.
    bool isFlag = false;

    /// openEquip: 1 wearing, any other selling. openBoss: 1 only refreshes the data.
    std::optional<int> ctype;

    /// openFurnace: what is preselected.
    std::optional<int> selectType;
    std::vector<int> selectIds;

    /// openFurnace, openGuild: slide in, unless the caller says otherwise.
    bool isMove = true;

    /// openShop: go straight to buying these goods.
    std::optional<int> goodsId;

    /// openHero: runs after the reply, in place of the ladder screen.
    Callback callBack;
};

/// One row of the dispatcher's table.
struct FeatureEntry {
    int id = 0;
    void (*open)(const FeatureArgs&) = nullptr;
};

/// Opens a feature. One that is locked or has no entry opens nothing and shows nothing.
void QZgameOpenOneFunction(int id, const FeatureArgs& args = {});
