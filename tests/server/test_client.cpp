#include "server/test_client.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include "protocol/codec.h"
#include "protocol/messages/character.h"
#include "protocol/messages/gateway.h"
#include "protocol/messages/version.h"
#include "server/frame/crypto.h"

namespace {

constexpr int channel = 100;
// Noon UTC: 1800014400 is 20833 whole days plus 43200 seconds, so with a UTC offset of 0 midnight
// is exactly 12 hours away.
constexpr int64_t noon = 1'800'014'400;

} // namespace

TestSocket::TestSocket(server::StandIn& standIn, int port)
    : standIn_(standIn), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

TestSocket::~TestSocket() {
    close(socket_);
}

void TestSocket::write(std::string_view bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into a failed expectation instead of a
    // SIGPIPE that kills the test process.
    EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

std::string TestSocket::read() {
    std::string bytes;
    std::array<char, 4096> buffer;
    while (true) {
        standIn_.poll();
        // A blocking recv would hang here, because the thread that waits is also the one that has
        // to poll the server.
        const ssize_t count = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count <= 0) {
            // EAGAIN only means that nothing more has come; a count of 0 or another error marks
            // the socket closed for good.
            closed_ = closed_ || count == 0 || errno != EAGAIN;
            return bytes;
        }
        bytes.append(buffer.data(), count);
        lastPieceSize_ = count;
    }
}

std::vector<int> Answer::ids() const {
    std::vector<int> found;
    for (const AnyMessage& message : *this)
        found.push_back(message.protId());
    return found;
}

Answer TestClient::ask(MessageView request) {
    socket.write(encodeMessage(request).value());
    return receive();
}

Answer TestClient::receive() {
    unread_ += socket.read();
    Answer answer;
    // An incomplete frame stays in unread_ for the next call. The frame is erased before the
    // message is moved out, so the message must not point into unread_.
    while (auto message = decodeMessage(unread_)) {
        unread_.erase(0, pickFrame(unread_).length);
        answer.push_back(std::move(*message));
    }
    return answer;
}

Answer TestClient::greet(int accountId, int serverNumber) {
    ask(SelectServerRequest{.sfd = serverNumber});
    // The signed text is version and channel without a separator, "1.0100".
    const std::string sign = server::signatureOf(standIn_.signatureKey(), fmt::format("1.0{}", channel));
    ask(VersionRequest{.cid = channel, .version = "1.0", .sign = sign});
    return ask(CharListMessage{.userid = accountId});
}

Answer TestClient::select(int accountId, int charId) {
    const std::string text = fmt::format("{}{}{}", charId, accountId, channel);
    return ask(CharSelectMessage{.charid = charId,
                                 .accountid = accountId,
                                 .cid = channel,
                                 .sign = server::signatureOf(standIn_.signatureKey(), text)});
}

Answer TestClient::logIn(const server::LoginData& login) {
    greet(login.accountId);
    return select(login.accountId, login.charId);
}

server::StandInOptions testOptions() {
    return {.seed = 1,
            .clock = [] { return noon; },
            .utcOffset = 0,
            .recordRequests = true,
            .passwordRounds = server::testPasswordRounds};
}

// Keeps the login, which edit() needs to find the character, so play() comes first in a test.
Answer RulesTest::play(server::StartingSave save) {
    login = standIn.createPlayer(save);
    return client.logIn(login);
}

Answer RulesTest::edit(const std::function<void(server::Context&)>& change) {
    standIn.editPlayer(login.charId, change);
    return client.receive();
}
