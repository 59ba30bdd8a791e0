#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "server/stand_in.h"

namespace server {

class World;

/// Lets each address create so many accounts in a window of time, so that a flood of creations cannot fill the saves.
class CreationCap {
public:
    CreationCap(int most, std::chrono::seconds window) : most_(most), window_(window.count()) {}

    /// Whether the address may create one more account at this time of the server's clock; counts it when it may.
    bool take(const std::string& address, int64_t now);

private:
    int most_;
    int64_t window_;
    std::map<std::string, std::deque<int64_t>> creations_;
};

/// An account server's reply. A request that checks or stretches a password gives the `work` to run on another
/// thread, which touches only what it holds, and `then`, which gives the text on the serving thread afterwards: a
/// password costs many rounds of hashing, and the game's requests must not wait for them. `turn` names whose hashing
/// it is, the account that it proves or the name that it creates, so that each takes its turn and one account's
/// flood waits on itself.
struct AccountAnswer {
    std::string text;
    std::function<void()> work;
    std::function<std::string()> then;
    std::string turn;
};

/// Who asks, and the cap of account creations.
struct AccountCaller {
    std::string address;
    CreationCap& cap;
};

/// The account server's reply; nothing for a kind that it does not know.
std::optional<AccountAnswer> answerAccountRequest(World& world, const AccountRequest& request, int gamePort,
                                                  AccountCaller caller);

} // namespace server
