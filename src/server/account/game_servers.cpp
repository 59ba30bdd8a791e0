/*
 * Holds the table of game servers, filled in at construction, and looks entries up by number or by
 * name. A lookup returns a pointer into the table, or null when nothing matches; no method adds or
 * removes entries, so changing the open flag leaves earlier pointers valid. Setting the flag for
 * an unknown name does nothing.
 */
#include "server/account/game_servers.h"

#include <algorithm>

namespace server {

GameServers::GameServers()
    : servers_{
          {1, "s1", "1服 桃园结义", ServerFlag::Recommended}, {2, "s2", "2服 群雄逐鹿", ServerFlag::Hot},
          {3, "s3", "3服 金戈铁马", ServerFlag::Busy},        {4, "s4", "4服 烽火连城", ServerFlag::Hot, false},
          {5, "s5", "5服 运筹帷幄", ServerFlag::Hot},         {6, "s6", "6服 气吞山河", ServerFlag::Busy},
          {7, "s7", "7服 旌旗蔽日", ServerFlag::Hot},
      } {}

const GameServer* GameServers::find(int number) const {
    const auto found = std::ranges::find(servers_, number, &GameServer::number);
    return found == servers_.end() ? nullptr : &*found;
}

const GameServer* GameServers::find(std::string_view name) const {
    const auto found = std::ranges::find(servers_, name, &GameServer::name);
    return found == servers_.end() ? nullptr : &*found;
}

void GameServers::setOpen(std::string_view name, bool open) {
    for (GameServer& gameServer : servers_) {
        if (gameServer.name == name)
            gameServer.open = open;
    }
}

} // namespace server
