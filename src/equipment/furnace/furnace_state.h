#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/cards/card_store.h"
#include "ui/drops.h"

// What the furnace may take and what it would pay. The server decides what it does pay.

enum class FurnaceKind { none = 0, cards = 1, equipment = 2 };

/// A card or a piece of equipment that may be refined.
struct FurnaceRow {
    int dynamicId = 0;
    int TMId = 0;
    int level = 1;
    int qua = 0;
    int star = 0;
    int dropCount = 0; ///< jade for a card, stones for equipment
    int backGold = 0;
};

struct MysteryShopRow {
    int id = 0;
    bool flag = false; ///< bought in this list
    int dropId = 0;
    std::vector<Goods> dropData;
    int price = 0;
    int currency = 0;
};

struct FurnaceState {
    FurnaceKind selectType = FurnaceKind::none;
    /// The dynamic ids in the slots, in slot order.
    std::vector<int> selectIds;
    /// The candidates of the kind listed last.
    std::vector<FurnaceRow> list;
    /// The ticks of a picker that does not work on `selectIds` itself.
    std::vector<int> checkIds;
    /// The tab or the kind of list on display: 1 the refine screen, the card picker and the rebirth list; 2 the shop,
    /// the equipment picker and the rebirth screen.
    int nowType = 0;

    int jadeCount = 0;
    /// Free refreshes left, as the server last said.
    int refreshCount = 0;
    /// The server time of the next free refresh.
    int64_t refreshTime = 0;
    /// Free refreshes as the red dot counts them: the server's count and those that have accrued since.
    int64_t refreshCountLog = 0;
    std::vector<MysteryShopRow> shoplist;

    std::optional<RoleCard> RebirthSelect;
};

extern GameState<FurnaceState> FurnacePublicNO;

/// The candidates of a kind: cards with the tutorial's first and then by star, equipment by quality.
std::vector<FurnaceRow> QZPublicGetFurnaceSeletList(FurnaceKind kind);

/// The row of `list` with that dynamic id, or null.
const FurnaceRow* findFurnaceRow(int dynamicId);

/// The stones for a cached piece; 0 when it is not cached.
int QZPublicGetFurnaceEquipDrop(int TMId, int dynamicId);

/// The silver that an owned card gives back when refined or reborn; 0 when it is not owned.
int QZGetDataFurnaceRebirthBackGold(int dynamicId);

struct FurnaceYield {
    int64_t dropCount = 0;
    int64_t backGold = 0;
};

/// What these rows of `list` yield together.
FurnaceYield QZPublicGetFurnaceSelectDropCount(const std::vector<int>& ids);

/// Whether the card belongs to a fetter of five cards.
bool QZPublicCardIsFiveFetter(int TMId);

/// Replaces the selection with the first candidates of a kind that are safe to give up. False when there are none;
/// then nothing changes.
bool quickAddToFurnace(FurnaceKind kind);

/// Whether the selection holds something so good that the player is asked first.
bool isFurnaceSelectionPrecious();

/// Unticks a ticked id, and ticks any other while a slot is free.
void toggleFurnaceTick(std::vector<int>& ticks, int dynamicId);

/// The goods of a refine reply's text, summed per type and template.
std::vector<Goods> parseRefinedGoods(std::string_view dropstr);

/// The cards above level 1, the most experienced first.
std::vector<RoleCard> QZPublicGetFurnaceRebirthList();
