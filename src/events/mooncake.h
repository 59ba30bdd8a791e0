#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_state.h"
#include "core/signal.h"
#include "host/bridge/types.h"
#include "protocol/messages/mid_autumn.h"

// The mid-autumn event's mooncake crafting and damage ranking below their screens: the materials held, the latest
// ranking, the recipe being looked at, and the requests. The server keeps the materials and grants the rewards.

/// A recipe's material as its card shows it.
struct YuebingMaterial {
    std::string name; ///< the name of the goods type equal to the material id
    int count = 0;    ///< needed
    int id = 0;
};

/// A recipe as the crafting screen shows it.
struct Yuebing {
    int id = 0;
    std::string name;
    std::vector<YuebingMaterial> cailiao; ///< in the sheet's order
    int quality = 1;
    int wordQuality = 1;
    int order = 0;
    std::string des;
};

/// A material held.
struct Cailiao {
    std::string name; ///< from the material sheet
    int count = 0;
};

struct FightPowerRow {
    int rank = 0;
    std::string id;  ///< the player's name
    int hurtPer = 0; ///< hundredths of a percent of the boss's damage
};

struct ZhongqiuData {
    std::map<int, Yuebing> yuebingList;        ///< the recipes as shown, by recipe id
    std::map<int, Cailiao> cailiaoList;        ///< the materials held, by id
    std::vector<FightPowerRow> fightPowerList; ///< in the order received
    bool isCanExchange = false;                ///< every material of the recipe in the pop-up suffices
    std::string lackOfMaterial;                ///< the materials short, joined by "、"
    bool ZQExchangeStatus = false;             ///< a crafting succeeded and its message is due
    /// A materials reply has been kept.
    Signal<> materialsChanged;
    /// A crafting succeeded: its recipe pop-up goes; the materials are asked for again.
    Signal<> crafted;
};

extern GameState<ZhongqiuData> QZZhongqiuData;

namespace QZZhongqiuNetFunc {
/// Each locks touch; the reply unlocks it. The ranking's reply runs `then`, which shows it.
void sGetRank(Callback then);
void sEnterExchange();
void sExchange(int mooncakeId);
} // namespace QZZhongqiuNetFunc

/// Rebuilds the recipes as shown from the recipe sheet.
void updateYuebingList();
/// The owned counts of a materials reply: every material of the table, 0 unless the text names it.
void updateCailiaoList(std::string_view text);
/// The ranking rows of a ranking reply, in the order received.
void updateFightPowerList(const std::vector<ProtMidAutumnRank>& rows);
int ownedMaterial(int materialId);
/// The names of the materials of a recipe that fall short of what is owned, joined by "、"; empty when all suffice.
std::string lackingMaterials(int mooncakeId);
/// A damage share in hundredths of a percent, in its shortest form: 1250 is "12.5%".
std::string damageShareText(int hurtPer);

/// Registers the replies of the crafting and the ranking.
void loadMooncakes();
