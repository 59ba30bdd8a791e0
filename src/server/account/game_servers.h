#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace server {

/// The word beside a server in the list; the values are the list's `iconflag`.
enum class ServerFlag { Busy = 0, Hot = 1, Recommended = 2 };

struct GameServer {
    int number = 0;
    std::string name;
    std::string desc;
    ServerFlag flag = ServerFlag::Hot;
    /// False under maintenance.
    bool open = true;
};

/// The game servers of the list. All stand behind the one gateway, and each has characters of its own.
class GameServers {
public:
    GameServers();

    const std::vector<GameServer>& all() const { return servers_; }
    const GameServer& recommended() const { return servers_.front(); }
    const GameServer* find(int number) const;
    const GameServer* find(std::string_view name) const;
    void setOpen(std::string_view name, bool open);

private:
    std::vector<GameServer> servers_;
};

} // namespace server
