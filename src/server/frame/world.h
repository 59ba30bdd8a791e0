#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/account/accounts.h"
#include "server/account/game_servers.h"
#include "server/frame/clock.h"
#include "server/frame/database.h"
#include "server/frame/rules.h"

namespace server {

struct StandInOptions;

/// Everything that the account server and the game server share.
class World {
public:
    explicit World(const StandInOptions& options);

    /// The character with that id, read from the saves on first use; null when there is none.
    Player* findCharacter(int charId);

    /// Makes and saves a character; `leader` is the choice of the creation screen.
    int createCharacter(int accountId, int serverNumber, const std::string& name, StartingSave save, int leader);

    /// Brings the player up to the present, runs `work` and commits. When that throws, nothing has changed.
    void transact(Context& context, const std::function<void(Context&)>& work);

    /// See StandIn::keepState(). The saves are kept by a savepoint that stays open from here on.
    void keepState();
    void restoreState();

    /// Whether `signature` is the one of the text.
    bool isSigned(std::string_view text, std::string_view signature) const;

    const std::string signatureKey;
    Database database;
    Accounts accounts;
    GameServers servers;
    Clock clock;
    Random random;
    const Rules rules = gameRules();
    /// Those made so far; see generatedPlayer().
    std::map<int, Player> generatedPlayers;
    /// Rises with every request served and every change that a test control makes: while it stands still, nothing
    /// but the clock has changed.
    uint64_t activity = 0;

private:
    Save::Texts readSections(int charId);
    void rereadIfChangedElsewhere();
    void catchUp(Context& context) const;
    void commit(Player& player);

    std::map<int, Player> characters_;
    int readVersion_ = database.foreignVersion();

    struct Kept;
    std::shared_ptr<Kept> kept_;
};

} // namespace server
