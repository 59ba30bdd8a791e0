#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mid-autumn event's mooncake crafting (its second tab) and the damage ranking pop-up.

namespace QZZhongqiuNetFunc {
/// Each locks touch; the reply unlocks it.
void sGetRank();
void sEnterExchange();
void sExchange(int mooncakeId);
} // namespace QZZhongqiuNetFunc

namespace QZZhongqiuExchangeFunc {
/// Opens the crafting screen, drawn when the materials' reply arrives.
void enter();
} // namespace QZZhongqiuExchangeFunc

/// A damage share in hundredths of a percent, in its shortest form: 1250 is "12.5%".
std::string damageShareText(int hurtPer);

/// The names of the materials of a recipe that fall short of what is owned, joined by "、"; empty when all suffice.
std::string lackingMaterials(int mooncakeId);

/// The owned counts of a materials reply: every material of the table, 0 unless the text names it.
void updateCailiaoList(std::string_view text);
int ownedMaterial(int materialId);

/// Registers the replies of the crafting and the ranking.
void loadMooncakes();
