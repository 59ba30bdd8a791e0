#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/frame/exchange.h"
#include "server/model/player.h"

namespace server {

/// What one client knows of its player. Comparing it with the player gives the change pushes, so no rule sends them.
class ClientMirror {
public:
    /// The client is about to ask for the lists; the profile follows with the first update.
    explicit ClientMirror(const Player& player);

    /// The pushes that bring the client up to date.
    Outbox update(const Player& player, int now, bool withEquipment);

private:
    struct Known {
        explicit Known(const Player& player);

        int revision;
        int level;
        int strongStones;
        int universalFragments;
        std::map<int, std::string> cards;
        std::map<int, Equip> equips;
        std::map<int, int> items;
        std::map<int, int> fragments;
    };

    void tellProfile(Outbox& out, const Player& player, int now);
    void tellCards(Outbox& out, const Known& fresh) const;
    void tellEquipment(Outbox& out, const Known& fresh) const;
    void tellCounts(Outbox& out, const Known& fresh) const;
    void tellOpenedFeatures(Outbox& out, const Known& fresh) const;

    Known known_;
    std::string profilePush_;
    std::optional<int> staminaSince_;
};

} // namespace server
