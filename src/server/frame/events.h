#pragma once

namespace server {

/// Something that a player did, told by the feature that ruled on it to those that count such things.
struct GameEvent {
    enum class Kind {
        StageCleared,      ///< subject: the difficulty-stage id
        TowerFloorCleared, ///< subject: the floor
        TeamChanged,       ///< a line-up, or what a card wears
        CardGained,        ///< subject: the card template
        CardLevelled,      ///< subject: the card template; amount: its new level
        CardStarRaised,    ///< subject: the new card template
        SkillRaised,       ///< subject: the card template; amount: its new skill level
        Studied,           ///< amount: how many times
        FragmentsComposed, ///< subject: the template made
        EquipStrengthened, ///< subject: the equipment template; amount: its new level
        EquipRankRaised,   ///< subject: the new equipment template
        Refined,           ///< amount: how many pieces
        PetCellExplored,   ///< subject: the region
        HolyBeastUnlocked, ///< subject: the beast template
        BossAttacked,      ///< subject: the boss
        ArenaFought,       ///< subject: the rival
        StaminaBought,
        StaminaGiven,     ///< subject: the friend
        AreaExplored,     ///< subject: the area
        LadderChallenged, ///< subject: the rival
    };

    Kind kind;
    int subject = 0;
    int amount = 1;
};

} // namespace server
