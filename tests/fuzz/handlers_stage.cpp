#include "handlers_stage.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/log.h"
#include "core/dispatch.h"
#include "core/features.h"
#include "core/login_state.h"
#include "core/network.h"
#include "host/bridge/layers.h"
#include "host/scene/stage.h"
#include "protocol/catalogue.h"
#include "replies_stage.h"
#include "support/test_game.h"

namespace {

constexpr size_t headerSize = 12;

/// The inode of a socket, which tells whether a descriptor still stands for the same one.
ino_t inodeOf(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 ? status.st_ino : 0;
}

/// The descriptor of the game's connection: the one socket whose far end is the stand-in's game port.
int socketToStandIn(int port) {
    constexpr int mostDescriptors = 4096;
    for (int fd = 0; fd < mostDescriptors; ++fd) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
            ntohs(peer.sin_port) == port)
            return fd;
    }
    return -1;
}

} // namespace

HandlersStage::HandlersStage() : replies_(std::make_unique<RepliesStage>()) {
    // Every screen opened once, with the honest stand-in answering: their handlers stay registered, as in a game.
    honest_ = replies_->learn();
    std::vector<std::pair<int, ProtHandler>> learned;
    for (const MessageType& type : messageCatalogue()) {
        if (ProtHandler handler = QZProtGetHandler(type.protId))
            learned.emplace_back(type.protId, std::move(handler));
    }
    if (!replies_->restore())
        throw std::logic_error("the game cannot be put back at the hub");
    for (auto& [protId, handler] : learned) {
        if (!QZProtGetHandler(protId))
            QZProtRegHandler(protId, std::move(handler));
        handled_.push_back(protId);
    }
    cutOffStandIn();
    emptyEveryLayer();
    states_ = takeGameStateSnapshot();
    host_ = keepHost();
    socket_ = inodeOf(fd_);
}

HandlersStage::~HandlersStage() {
    if (drain_ >= 0)
        close(drain_);
}

TestGame& HandlersStage::game() {
    return replies_->game();
}

/// The game's socket becomes one end of a pair whose other end only this stage reads: what the game sends goes
/// nowhere, and nothing arrives.
void HandlersStage::cutOffStandIn() {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends.data()) != 0)
        throw std::runtime_error("no socket pair");
    connection_ = loginGlobals->globalFd;
    fd_ = socketToStandIn(game().server().gamePort());
    if (connection_ < 0 || fd_ < 0 || dup2(ends[0], fd_) < 0)
        throw std::runtime_error("the game has no connection to cut");
    close(ends[0]);
    drain_ = ends[1];
}

void HandlersStage::buildHub() {
    buildHubOnBareScene(game());
    ++hubs_;
}

void HandlersStage::play(const Turns& turns) {
    if (std::ranges::find(turns, TurnKind::open, &Turn::kind) != turns.end())
        buildHub();
    size_t delivered = 0;
    for (const Turn& turn : turns) {
        if (turn.kind != TurnKind::deliver)
            continue;
        if (++delivered > mostMessages)
            break;
        const size_t size = headerSize + turn.body.size();
        if (size > maxMessageSize)
            continue;
        logDebug("> message {}", turn.number);
        std::string frame;
        for (const uint32_t word : {static_cast<uint32_t>(size), 0u, static_cast<uint32_t>(turn.number)}) {
            for (int shift = 0; shift < 32; shift += 8)
                frame += static_cast<char>(word >> shift & 0xFF);
        }
        MsgNetOnRecv(frame + turn.body);
        if (loginGlobals->globalFd != connection_) {
            lostOn_ = turn.number;
            return;
        }
    }
}

bool HandlersStage::restore() {
    takeSent();
    // A handler that closed the connection, or had a new one made, leaves a game that only a new stage can replace.
    if (loginGlobals->globalFd != connection_ || inodeOf(fd_) != socket_)
        return false;
    // The input's nodes go while its states still stand, which their destructors may touch.
    emptyEveryLayer();
    if (!restoreUsedGameState(states_))
        return false;
    putBackHost(*host_);
    return true;
}

std::string HandlersStage::takeSent() {
    std::string sent;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = read(drain_, buffer.data(), buffer.size())) > 0;)
        sent.append(buffer.data(), static_cast<size_t>(got));
    return sent;
}
