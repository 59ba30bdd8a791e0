/*
 * Holds the client's copy of the exploration state and answers questions about it. The readers
 * fill gaps with usable values: a region without an entry counts 0, and equipment that is not
 * cached or belongs to no region falls back to region 1. An enter reply replaces the role's cell
 * and the uncovered cells, and leaves the other fields as they are.
 */
#include "equipment/pets/pet_state.h"

#include "base/text.h"
#include "data/conf_getters.h"
#include "data/equip_formulas.h"
#include "model/equipment/equip_records.h"

GameState<PetExploration> PetPublicNO;
GameState<PetSignals> petSignals;

namespace {

constexpr int fallbackRegion = 1;

int countOf(const std::map<int, int>& counts, int regionId) {
    const auto found = counts.find(regionId);
    return found == counts.end() ? 0 : found->second;
}

} // namespace

void QZPetDataSetRegionName(std::string name) {
    PetPublicNO->regionName = std::move(name);
}

const std::string& QZPetDataGetRegionName() {
    return PetPublicNO->regionName;
}

std::string currentPetPicture() {
    return QZGetDropGoodsImagePet(PetPublicNO->regionId.value_or(0));
}

int QZGetPetTraceCount(int regionId) {
    return countOf(PetPublicNO->traceList, regionId);
}

int QZGetPetSoulCount(int regionId) {
    return countOf(PetPublicNO->soulList, regionId);
}

int QZGetPetSoulCountWithEquipDyId(int dyId) {
    return QZGetPetSoulCount(PetSceneLogicFunc::getPetRegionId(dyId));
}

int PetSceneLogicFunc::getPetRegionId(int dyId) {
    const ProtEquip* record = QZEquipCacheGetEquip(dyId);
    return record ? regionOfPet(record->TMId).value_or(fallbackRegion) : fallbackRegion;
}

void PetSceneLogicFunc::init(const PetEnterReply& prot) {
    PetPublicNO->rolePos = prot.charPlace;
    // Cleared first, or cells of the region before would stay uncovered. A cell listed twice keeps
    // its last type.
    PetPublicNO->visiblePos.clear();
    for (const std::vector<int>& record : splitIntRecords(prot.exploreList, 2))
        PetPublicNO->visiblePos[record[0]] = PetItemType{record[1]};
}
