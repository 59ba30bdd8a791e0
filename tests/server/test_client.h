#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "protocol/any_message.h"
#include "server/frame/context.h"
#include "server/stand_in.h"

/// A bare socket to a stand-in that the test polls.
class TestSocket {
public:
    TestSocket(server::StandIn& standIn, int port);
    TestSocket(const TestSocket&) = delete;
    ~TestSocket();

    void write(std::string_view bytes);
    /// Polls the stand-in until nothing more arrives, and gives what did.
    std::string read();
    /// Whether read() has met the end of the stream.
    bool isClosed() const { return closed_; }
    /// How many bytes came together last.
    size_t lastPieceSize() const { return lastPieceSize_; }

private:
    server::StandIn& standIn_;
    int socket_;
    bool closed_ = false;
    size_t lastPieceSize_ = 0;
};

/// The messages that answered one request, in order.
struct Answer : std::vector<AnyMessage> {
    std::vector<int> ids() const;

    template <ProtMessage T>
    std::vector<T> all() const {
        std::vector<T> found;
        for (const AnyMessage& message : *this) {
            if (const T* typed = message.as<T>())
                found.push_back(*typed);
        }
        return found;
    }

    /// The last message of a kind; the test fails when there is none.
    template <ProtMessage T>
    T get() const {
        const std::vector<T> found = all<T>();
        if (found.empty())
            ADD_FAILURE() << "no message " << T::protId << " among " << testing::PrintToString(ids());
        return found.empty() ? T{} : found.back();
    }
};

/// A game connection that speaks the wire format and nothing else.
class TestClient {
public:
    explicit TestClient(server::StandIn& standIn) : socket(standIn, standIn.gamePort()), standIn_(standIn) {}

    /// Sends a request and gives everything that has arrived since.
    Answer ask(MessageView request);
    Answer receive();

    /// The handshake up to the character list of the account, on the recommended server unless another is named.
    Answer greet(int accountId, int serverNumber = 1);
    Answer select(int accountId, int charId);
    /// The whole handshake.
    Answer logIn(const server::LoginData& login);

    TestSocket socket;

private:
    server::StandIn& standIn_;
    std::string unread_;
};

/// A seeded, in-memory stand-in whose clock stands at noon.
server::StandInOptions testOptions();

/// A fixture for the rules of a feature: `play(save)`, then `ask(request)`.
class RulesTest : public testing::Test {
protected:
    /// Makes a character and logs it in.
    Answer play(server::StartingSave save);
    Answer ask(MessageView request) { return client.ask(request); }
    /// Reads or changes the character on the server, and gives the pushes that this caused.
    Answer edit(const std::function<void(server::Context&)>& change);

    server::StandIn standIn{testOptions()};
    TestClient client{standIn};
    server::LoginData login;
};
