#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/goods.h"
#include "model/cards/item_store.h"
#include "protocol/messages/equipment.h"

// What the client can tell of a rank-up beforehand. The server has the last word on the materials.

enum class MaterialState { available = 0, missing = 1, worn = 2 };

struct MaterialUnit {
    int TMId = 0;
    MaterialState enought = MaterialState::missing;

    bool operator==(const MaterialUnit&) const = default;
};

/// How each entry of a material list would be met. A unit serves one entry, and the piece itself none.
std::vector<MaterialUnit> QZMatchEquipShengjieMaterial(int dynamicId, const std::vector<GoodsPair>& material);

/// The owned rank-up stones in stacks of their largest size, the best quality first.
std::vector<ItemStack> QZGetSuilianshiBag();

inline constexpr std::string_view topRankText = "装备已经达到最高阶";

/// Registers the rank-up's reply, which gives the piece its new template.
void initRankUp();

/// Why a piece cannot be ranked up, whatever its materials.
std::optional<std::string_view> rankUpRefusal(const ProtEquip& record);
