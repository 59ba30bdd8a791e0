#pragma once

#include "data/goods.h"
#include "data/sheet.h"

/// The values of an item's `type`.
namespace ItemType {
constexpr int starMaterial = 1;
constexpr int expPill = 2;
constexpr int skillBook = 3;
constexpr int cardFragment = 4;
constexpr int equipFragment = 5;
constexpr int rankUpMaterial = 7;
constexpr int prize = 8; ///< a physical prize, sent by post
} // namespace ItemType

struct ItemRow : SheetRow {
    static constexpr int fallbackId = 2001;

    std::string name;
    std::string source;
    std::string use;
    int quality = Quality::white;
    int star = 0;
    int sell = 0;
    int type = ItemType::starMaterial;
    int isBag = 1; ///< 1: takes a card-bag slot per started stack
    int maxStack = 1;
    int effect = 0; ///< card experience of a pill, skill experience of a book
    int order = 0;  ///< 1: can be raised into `target`
    std::optional<GoodsPair> target;
    std::vector<GoodsPair> material; ///< the raise's cost: silver, and one unit per further entry
    FIELDS(name, source, use, quality, star, sell, type, isBag, maxStack, effect, order, target, material)

    /// Such a book feeds no skill, and is sold when it is collected.
    bool isJunkBook() const { return type == ItemType::skillBook && effect == 0; }
};

struct ItemTable {
    Sheet<ItemRow> item;
    FIELDS(item)
    void check() const;
};

extern const ItemTable& meskar_item;
