/*
 * Plays out what the role has met after a move, as told by the reply in PetPublicNO->meetData.
 * Players and pets lead through the intro into a battle, chests to their drops, and doors to a
 * question about the portal.
 */
#include "equipment/pets/meetings.h"

#include "base/log.h"
#include "base/text.h"
#include "battle/battle.h"
#include "data/tables/activity.h"
#include "equipment/pets/battle_intro.h"
#include "equipment/pets/chest_effect.h"
#include "equipment/pets/pet_messages.h"
#include "equipment/pets/pet_state.h"
#include "equipment/pets/pet_texts.h"
#include "equipment/pets/region_screen.h"
#include "ui/message_boxes.h"

namespace {

void fight(PetBattleIntro intro, int target) {
    // A battle whose push never comes must not show the result of the one before.
    PetPublicNO->battleData.reset();
    // The battle is entered when the intro ends, so the target is copied into the function.
    QZPetEffectBattleCreate(intro, [target] { QZBatEnter(BattleModule::pet, target); });
}

void meetPlayer(int charId) {
    QZMsgBoxCreateWithStringExtra(PetPublicNOStr::confirmFight,
                                  {.kind = BoxKind::OkCancel, .handler = [charId](NodeId, BoxResult result) {
                                       // Any answer but Ok declines the fight and asks the server
                                       // to hide the player.
                                       if (result == BoxResult::Ok)
                                           fight(PetBattleIntro::swordsOnly, charId);
                                       else
                                           PetNetFunc::sHidePlayer();
                                   }});
}

void meetPet(int instanceId) {
    const ActivityDungeonRow* row = meskar_activity.activityinstance.find(instanceId);
    // The first entry of the group is the battle's target. Without a row or a group, no battle
    // starts and a warning is logged.
    if (row && !row->monsterGroup.empty())
        fight(PetBattleIntro::petAndSwords, row->monsterGroup.front());
    else
        logWarning("The region battle {} has no monster group", instanceId);
}

void meetBattle(const PetMoveReply& meet) {
    if (PetItemType{meet.meetType} == PetItemType::player)
        meetPlayer(meet.meetId);
    else
        meetPet(meet.meetId);
}

void meetBox(std::string_view contents) {
    std::vector<Goods> drops;
    // Each record is type, id and count, and id 0 stands for goods without an id: 3, 0, 500
    // becomes type 3, no id, 500 pieces.
    for (const std::vector<int>& record : splitIntRecords(contents, 3))
        drops.push_back(
            {.type = record[0], .id = record[1] == 0 ? std::nullopt : std::optional(record[1]), .count = record[2]});
    QZPetEffectBoxCreate(std::move(drops));
}

void meetDoor() {
    _uiConfirm(PetPublicNOStr::confirmPortal, PetNetFunc::sTransfer);
}

} // namespace

void PetSceneLogicFunc::moveSucc() {
    PetSceneFunc::drawRole();
    const PetMoveReply& meet = PetPublicNO->meetData;
    if (meet.isBattle == 1)
        meetBattle(meet);
    const PetItemType type{meet.meetType};
    // For a chest, meetName carries its contents instead of a name. It opens just when newMeetFlag
    // is 0; with another value nothing is shown.
    if (type == PetItemType::box && PetPublicNO->newMeetFlag == 0)
        meetBox(meet.meetName);
    else if (type == PetItemType::door)
        meetDoor();
}
