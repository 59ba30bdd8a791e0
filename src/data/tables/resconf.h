#pragma once

#include "data/sheet.h"

// How things look: names, texts and pictures, keyed like the rule tables. Picture paths begin with a slash and
// follow "res", unless a column says otherwise.

struct ActivityLook : SheetRow {
    std::string name, des;
    int sort = 1;
    std::string pic;  ///< list cell
    std::string text; ///< title picture
    FIELDS(name, des, sort, pic, text)
};

struct CardLook : SheetRow {
    static constexpr int fallbackId = 10001;

    std::string name, desc, source;
    std::string head;
    std::string char_; ///< full picture
    int recommend = 0; ///< 1: a famous card
    int isFlicker = 0; ///< 1: the picture glows and twinkles
    std::string activeSkill, passiveSkill;
    int normalAnim = 5, skillAnim = 5; ///< keys of meskar_animconf.skillAnim
    std::string shoutWord;             ///< picture under "res/pic/skill/"; "" none
    FIELDS(name, desc, source, head, char_, recommend, isFlicker, activeSkill, passiveSkill, normalAnim, skillAnim,
           shoutWord)
};

struct MonsterLook : SheetRow {
    /// The card drawn for a tower boss that has no row.
    static constexpr int towerFallbackCard = 17634;

    int card = CardLook::fallbackId; ///< whose pictures it uses
    std::string name;
    FIELDS(card, name)
};

/// A piece of equipment or a pet.
struct EquipLook : SheetRow {
    /// The card drawn for a pet that names none.
    static constexpr int petFallbackCard = 12007;

    std::string name, desc, icon;
    int card = 0; ///< drawn for a pet; 0 none
    FIELDS(name, desc, icon, card)
};

struct ItemLook : SheetRow {
    static constexpr int fallbackId = 2001;

    std::string name, use, source, icon;
    std::string pic; ///< card-sized picture, after "res/"
    std::string wordArt;
    std::vector<int> mask; ///< goods laid over the icon (first) and over the card (second)
    FIELDS(name, use, source, icon, pic, wordArt, mask)
};

struct SkillLook : SheetRow {
    static constexpr int fallbackId = 7001;

    std::string name;
    std::string desc; ///< lines, each with at most one %d for the coefficient in percent
    std::string icon;
    std::optional<int> skillAnim; ///< without one, the caster's card decides
    int hurtNum = 1;              ///< hits shown
    FIELDS(name, desc, icon, skillAnim, hurtNum)
};

struct BuffLook : SheetRow {
    static constexpr int fallbackId = 8001;
    static constexpr int appearsBeforeBattle = 2;

    std::string des;
    std::vector<std::string> buffNum; ///< names of its word pictures
    int buffAppear = 1;
    std::optional<int> buffAnim; ///< key of meskar_animconf.baseAnim
    FIELDS(des, buffNum, buffAppear, buffAnim)
};

/// A fetter of the older page, or a dungeon buff that is no skill.
struct NamedText : SheetRow {
    std::string name, des;
    FIELDS(name, des)
};

struct AttributeLook : SheetRow {
    std::vector<std::string> attributePic; ///< first the picture name of the rise effect
    FIELDS(attributePic)
};

/// Keyed by difficulty id.
struct DifficultyLook : SheetRow {
    static constexpr int fallbackId = 400011;

    int scene = 1;
    FIELDS(scene)
};

/// A battle background; its pictures lie under "res/scene/".
struct SceneLook : SheetRow {
    static constexpr int fallbackId = 1;

    std::string top;
    std::vector<std::string> loop; ///< repeated below the top
    FIELDS(top, loop)
};

struct MonsterGroupLook : SheetRow {
    static constexpr int fallbackId = 30001;

    int boss = -1; ///< monster id; -1 none
    FIELDS(boss)
};

struct ChapterLook : SheetRow {
    std::string chapter, name, desc;
    std::string iconLow, iconMid, iconHigh;    ///< star boxes, after "res/"
    std::string chestLow, chestMid, chestHigh; ///< their names
    FIELDS(chapter, name, desc, iconLow, iconMid, iconHigh, chestLow, chestMid, chestHigh)
};

struct StageLook : SheetRow {
    std::string name;
    int extra = 0;    ///< 1: a special stage
    int showCard = 0; ///< shown on a special stage
    FIELDS(name, extra, showCard)
};

struct TowerFloorLook : SheetRow {
    static constexpr int fallbackId = 1;

    std::string name, guideDes, passDes;
    int cardImage = 0; ///< card id of the boss
    std::string firstReward;
    FIELDS(name, guideDes, passDes, cardImage, firstReward)
};

struct RaidGroupLook : SheetRow {
    std::string sceneMap, textTitle;
    std::string text; ///< shown while the group is not open
    FIELDS(sceneMap, textTitle, text)
};

struct RaidStageLook : SheetRow {
    std::string name;
    std::pair<int, int> point; ///< on the raid map
    int icon = 0;              ///< card id of the boss
    std::vector<int> showBox;  ///< drop ids of the loot shown
    std::string guideDes, rewardDes;
    FIELDS(name, point, icon, showBox, guideDes, rewardDes)
};

/// An arena or ladder title.
struct DuelTitleLook : SheetRow {
    std::string name, icon;
    std::string text; ///< title picture
    FIELDS(name, icon, text)
};

struct TaskLook : SheetRow {
    std::string targetDesc, desc, icon;
    FIELDS(targetDesc, desc, icon)
};

/// A recharge reward tier.
struct VipLook : SheetRow {
    std::string desc, privilege;
    std::string icon; ///< after "res/"
    FIELDS(desc, privilege, icon)
};

struct TutorLook : SheetRow {
    std::string icon, name;
    FIELDS(icon, name)
};

/// An entry of the shop's main list.
struct DrawLook : SheetRow {
    static constexpr int fallbackId = 2;

    std::string name, desc;
    std::optional<int> order;
    std::string pic;
    std::string text;     ///< title picture; "" none
    std::string cardName; ///< the card that the pool guarantees
    int cardQuality = 0;
    std::string bundleName; ///< the pack of a bundle pool
    int bundleQuality = 0;
    FIELDS(name, desc, order, pic, text, cardName, cardQuality, bundleName, bundleQuality)
};

struct RechargeLook : SheetRow {
    std::string name, first_name, des, first_des;
    FIELDS(name, first_name, des, first_des)
};

/// Keyed by reward type.
struct GoodsTypeLook : SheetRow {
    std::string des; ///< its name
    std::string icon;
    FIELDS(des, icon)
};

/// Keyed by exploration region.
struct PetRegionLook : SheetRow {
    std::string petName, petPic;
    FIELDS(petName, petPic)
};

/// A movie laid on a holy beast's full picture.
struct BeastEffect {
    int baseAnim = 0;
    int x = 0;
    int fromTop = 0;
    FIELDS(baseAnim, x, fromTop)
};

struct HolyBeastLook : SheetRow {
    static constexpr int fallbackId = 5001;

    std::string name, icon, bigIcon, textTitle;
    std::vector<BeastEffect> animation;
    FIELDS(name, icon, bigIcon, textTitle, animation)
};

struct PresentLook : SheetRow {
    std::string name;
    int quality = 1;
    std::string icon, boxName;
    FIELDS(name, quality, icon, boxName)
};

/// A line of the treasure box's prize list.
struct OpenBoxLook : SheetRow {
    std::string showText;
    FIELDS(showText)
};

struct ChipActivityLook : SheetRow {
    std::string name; ///< of the collection's reward
    std::string tagPic, listPic, adPic;
    FIELDS(name, tagPic, listPic, adPic)
};

struct DisplayTable {
    Sheet<ActivityLook> activity;
    Sheet<CardLook> card;
    Sheet<MonsterLook> monster;
    Sheet<EquipLook> equip;
    Sheet<ItemLook> item;
    Sheet<SkillLook> skill;
    Sheet<BuffLook> buff;
    Sheet<NamedText> specialBuff;
    Sheet<AttributeLook> attribute;
    Sheet<NamedText> fetter;
    Sheet<DifficultyLook> levels;
    Sheet<SceneLook> scene;
    Sheet<MonsterGroupLook> monstergroup;
    Sheet<ChapterLook> instancegroup;
    Sheet<StageLook> instance;
    Sheet<TowerFloorLook> maze;
    Sheet<RaidGroupLook> secretGroup;
    Sheet<RaidStageLook> secretInstance;
    Sheet<DuelTitleLook> duelname;
    Sheet<TaskLook> task;
    Sheet<VipLook> vip;
    Sheet<TutorLook> studies;
    Sheet<DrawLook> draw;
    Sheet<RechargeLook> recharge;
    Sheet<GoodsTypeLook> shop;
    Sheet<PetRegionLook> pet;
    Sheet<HolyBeastLook> holyBeast;
    Sheet<PresentLook> present;
    Sheet<OpenBoxLook> openBox;
    Sheet<ChipActivityLook> teskChip;
    Sheet<NamedText> dawninvade;
    FIELDS(activity, card, monster, equip, item, skill, buff, specialBuff, attribute, fetter, levels, scene,
           monstergroup, instancegroup, instance, maze, secretGroup, secretInstance, duelname, task, vip, studies, draw,
           recharge, shop, pet, holyBeast, present, openBox, teskChip, dawninvade)
    void check() const;
};

extern const DisplayTable& meskar_resconf;
