#include "server/frame/world.h"

#include <random>

#include "data/static_data.h"
#include "server/frame/crypto.h"
#include "server/frame/data_folder.h"
#include "server/model/starting_saves.h"
#include "server/stand_in.h"

namespace server {

World::World(const StandInOptions& options)
    : signatureKey(openSignatureKey(options.dataFolder)), database(prepareDatabaseFile(options.dataFolder)),
      accounts(database, options.passwordRounds), clock(options.clock, options.utcOffset),
      random(options.seed ? *options.seed : std::random_device{}()) {}

Player* World::findCharacter(int charId) {
    if (const auto found = characters_.find(charId); found != characters_.end())
        return &found->second;
    Save::Texts sections = readSections(charId);
    if (sections.empty())
        return nullptr;
    loadTables();
    return &characters_.try_emplace(charId, charId, std::move(sections)).first->second;
}

int World::createCharacter(int accountId, int serverNumber, const std::string& name, StartingSave save, int leader) {
    ++activity;
    loadTables();
    int charId = 0;
    database.transaction([&] {
        charId = accounts.addCharacter(accountId, serverNumber, name);
        Player player(charId);
        Context context(*this, player);
        player.profile().name = name;
        fillStartingSave(context, save, leader);
        for (const auto& hook : rules.startingSaveHooks)
            hook(context, save);
        commit(player);
    });
    return charId;
}

void World::transact(Context& context, const std::function<void(Context&)>& work) {
    Player& player = context.player;
    ++activity;
    rereadIfChangedElsewhere();
    try {
        catchUp(context);
        const bool wasRested = player.isRested();
        work(context);
        if (wasRested && !player.isRested())
            player.profile().staminaSince = context.now;
        commit(player);
    } catch (...) {
        player.rollBack();
        throw;
    }
}

/// What lives beside the saves.
struct World::Kept {
    Accounts::Memory accounts;
    GameServers servers;
    Clock clock;
    Random random;
    std::map<int, Player> characters;
    int readVersion;
    uint64_t activity;
};

void World::keepState() {
    // When nothing but the clock has changed since the last time, the copies stand.
    if (kept_ && kept_->activity == activity) {
        kept_->clock = clock;
        return;
    }
    if (kept_)
        database.run("RELEASE kept");
    database.run("SAVEPOINT kept");
    kept_ = std::make_shared<Kept>(Kept{
        .accounts = accounts.memory(),
        .servers = servers,
        .clock = clock,
        .random = random,
        .characters = characters_,
        .readVersion = readVersion_,
        .activity = activity,
    });
}

void World::restoreState() {
    if (!kept_)
        return;
    clock = kept_->clock;
    if (activity == kept_->activity)
        return;
    database.run("ROLLBACK TO kept");
    accounts.setMemory(kept_->accounts);
    servers = kept_->servers;
    random = kept_->random;
    // The generated players stay: each is made from its id alone and never changed, so those made since are the same
    // as they would be made again, and copying them all back cost more than the rest of this together.
    // In place, since the sessions point at the characters in play; the sections that they decoded and left as kept
    // stay decoded, which the next request would otherwise parse again (the guilds' would take a millisecond).
    std::erase_if(characters_, [&](const auto& entry) { return !kept_->characters.contains(entry.first); });
    for (const auto& [charId, player] : kept_->characters) {
        if (const auto found = characters_.find(charId); found != characters_.end())
            found->second.restoreFrom(player);
        else
            characters_.emplace(charId, player);
    }
    readVersion_ = kept_->readVersion;
    activity = kept_->activity;
}

bool World::isSigned(std::string_view text, std::string_view signature) const {
    return secretsMatch(signatureOf(signatureKey, text), signature);
}

Save::Texts World::readSections(int charId) {
    Save::Texts sections;
    database.run("SELECT name, json FROM sections WHERE character = ?", {charId},
                 [&](const Row& row) { sections.emplace(row.text(0), row.text(1)); });
    return sections;
}

// A second copy of the game has its own server on the same saves, and neither may write over the other's progress.
void World::rereadIfChangedElsewhere() {
    const int version = database.foreignVersion();
    if (version == readVersion_)
        return;
    for (auto& [charId, player] : characters_)
        player.replace(readSections(charId));
    readVersion_ = version;
}

void World::catchUp(Context& context) const {
    context.player.recoverStamina(context.now);
    if (context.player.profile().lastDay >= context.today)
        return;
    context.player.profile().lastDay = context.today;
    for (const auto& hook : rules.newDayHooks)
        hook(context);
}

void World::commit(Player& player) {
    Save::Texts changes = player.changes();
    if (!changes.empty()) {
        database.transaction([&] {
            for (const auto& [name, json] : changes)
                database.run("INSERT OR REPLACE INTO sections VALUES (?, ?, ?)", {player.id(), name, json});
        });
    }
    player.commit(std::move(changes));
}

} // namespace server
