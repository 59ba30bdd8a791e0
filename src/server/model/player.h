#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/furnace_formulas.h"
#include "data/goods.h"
#include "data/stamina.h"
#include "server/frame/save.h"

namespace server {

/// Currencies beyond rewardsType.
namespace Currency {
constexpr int jade = FurnaceCoin::jade;
constexpr int strongStone = FurnaceCoin::stone;
constexpr int universalFragment = 16;
} // namespace Currency

inline constexpr int equipBagSize = 30;
/// On top of a level's card limit, so that a new player has room for all that the first chapter drops.
inline constexpr int giftedBagSlots = 10;
inline constexpr int teamCount = 3;

/// A VIP card: good for `seconds` from `boughtAt`.
struct VipCard {
    /// The week and month cards count from the start of the day of their purchase (VipCard::boughtOn), the hour card
    /// from the moment.
    int boughtAt = 0;
    int seconds = 0;
    FIELDS(boughtAt, seconds)

    /// A week or month card bought on the day that begins at `dayStart`: it holds whole days, as its daily awards
    /// count them, the day of its purchase the first, and ends at a midnight.
    static VipCard boughtOn(int dayStart, int seconds) { return {.boughtAt = dayStart, .seconds = seconds}; }

    bool isActive(int now) const { return now - boughtAt < seconds; }
    /// The purchase from which a client that knows only the card's length reckons the days left: a card extended by
    /// a second purchase reads as bought that much later.
    int reckonedPurchase(int length) const { return seconds > 0 ? boughtAt + seconds - length : boughtAt; }
};

inline constexpr int weekCardSeconds = 604'800;
inline constexpr int monthCardSeconds = 2'592'000;
/// The trial that an hour card gives.
inline constexpr int hourCardSeconds = 10'800;

struct Profile {
    static constexpr std::string_view sectionName = "profile";

    std::string name;
    int level = 1;
    /// Counted within the level.
    int exp = 0;
    /// Every currency, stamina too, by reward type. Change it through grant() and charge().
    std::map<int, int> wallet;
    /// The time from which stamina recovery counts.
    int staminaSince = 0;
    int boughtBagSlots = 0;
    int battleSpeed = 1;
    VipCard weekCard;
    VipCard monthCard;
    VipCard hourCard;
    int rechargedDiamonds = 0;
    int title = 1;
    int guildId = -1;
    /// The day of the latest request.
    int lastDay = -1;
    FIELDS(name, level, exp, wallet, staminaSince, boughtBagSlots, battleSpeed, weekCard, monthCard, hourCard,
           rechargedDiamonds, title, guildId, lastDay)
};

/// An owned role card. `id` is its dynamic id; both experiences count within their level.
struct Card {
    int id = 0;
    int templateId = 0;
    int level = 1;
    int exp = 0;
    int skillLevel = 1;
    int skillExp = 0;
    bool locked = false;
    FIELDS(id, templateId, level, exp, skillLevel, skillExp, locked)
};

/// An owned piece of equipment, or a pet. `wearer` is a card's dynamic id; it and `wearPos` are 0 while unworn.
struct Equip {
    int id = 0;
    int templateId = 0;
    int level = 1;
    int exp = 0;
    int wearer = 0;
    int wearPos = 0;
    FIELDS(id, templateId, level, exp, wearer, wearPos)

    bool operator==(const Equip&) const = default;
};

struct TeamMember {
    int pos = 1;
    int cardId = 0;
    FIELDS(pos, cardId)
};

/// The leader is one of the members. A team without members does not exist.
struct Team {
    int leader = 0;
    std::vector<TeamMember> members;
    /// The assist friend as the formation screen placed it: "pos_charId_cardId", or "".
    std::string otherMan;
    FIELDS(leader, members, otherMan)
};

/// What a player owns.
struct Belongings {
    static constexpr std::string_view sectionName = "belongings";

    /// By dynamic id.
    std::map<int, Card> cards;
    std::map<int, Equip> equips;
    /// Counts by template id, all above 0. A fragment stack's id on the wire is its template id.
    std::map<int, int> items;
    std::map<int, int> fragments;
    std::vector<Team> teams = std::vector<Team>(teamCount);
    int lastDynamicId = 0;
    FIELDS(cards, equips, items, fragments, teams, lastDynamicId)
};

/// The level at which a feature opens, by its row or by the stand-in's own rule; 0 for one that is never locked.
int featureOpeningLevel(int featureId);

/// A character: its save, with the reads and changes that all features share.
class Player : public Save {
public:
    explicit Player(int id, Texts committed = {}) : Save(std::move(committed)), id_(id) {}

    int id() const { return id_; }

    /// Out of line, like the other reads of the sections that every feature shares, so that their decoding and
    /// encoding is compiled once and not in each file that asks for them.
    Profile& profile();
    const Profile& profile() const;
    const std::string& name() const { return profile().name; }
    int level() const { return profile().level; }
    /// How much of a currency the player has, by reward type.
    int amount(int type) const;
    /// The most that a team may cost.
    int leadership() const;
    /// Whether a feature id has opened by level; one that is never locked is open.
    bool isOpen(int featureId) const { return featureOpeningLevel(featureId) <= level(); }
    /// Bit 0 the week card, bit 1 the month card, bit 2 the hour card.
    int vipBits(int now) const;

    /// Whether stamina is at or above the cap, where it does not recover.
    bool isRested() const { return amount(rewardsType::calibration) >= staminaCap; }
    void recoverStamina(int now);

    const std::map<int, Card>& cards() const;
    /// Null when the player has no such card.
    Card* findCard(int cardId);
    const Card* findCard(int cardId) const;
    Card& addCard(int templateId);
    /// What it wore goes back to the bag. Refuses a card that is not owned, is locked or is in a team.
    void removeCard(int cardId);

    const std::map<int, Equip>& equips() const;
    Equip* findEquip(int equipId);
    const Equip* findEquip(int equipId) const;
    Equip& addEquip(int templateId);
    void removeEquip(int equipId);
    std::vector<const Equip*> wornBy(int cardId) const;

    int itemCount(int templateId) const;
    int fragmentCount(int templateId) const;

    /// Team 1 to 3; refuses another order.
    Team& team(int order);
    const Team& team(int order) const;
    /// The order of the team that holds a card; 0 when none does.
    int teamOrderOf(int cardId) const;
    /// How many cards a team may hold.
    int teamSize() const;
    /// How many teams may be used.
    int openTeams() const;

    int cardBagSize() const;
    /// The slots that cards and items take.
    int cardBagUsed() const;
    bool isCardBagFull() const { return cardBagUsed() >= cardBagSize(); }
    /// Worn pieces and pets take no room.
    bool isEquipBagFull() const;

private:
    int id_;
};

} // namespace server
