/*
 * Tests the platform's networking from end to end: raw sockets, HTTP requests, account and payment
 * calls, and web pages, against a listener inside the test process. The fixture points the account
 * server setting at that listener, so a call under test ends up as a connection which the test
 * answers by hand. Replies reach the game's handlers through a poll, so tests start an action,
 * serve it and then check what came out. Where a box must be confirmed first, the scene is
 * advanced and its button touched.
 */
#include "host/bridge/http.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "host/bridge/sockets.h"
#include "host/platform/http_request.h"
#include "host/platform_fixture.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"
#include "host/sdl/offscreen.h"
#include "support/listener.h"

#include <array>
#include <future>

namespace {

using Texts = std::vector<std::string>;

/// The other end of a socket or of an HTTP request.
class Peer : public Listener {
public:
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

    /// Takes one connection, answers what it first sends and hangs up. Gives what it sent.
    std::string exchange(const std::string& answer) const {
        // Blocks until a client connects, so a caller must have started a connection already or
        // run this alongside the code that will.
        const int connection = accept();
        std::string received(4096, '\0');
        // A failed recv gives -1, which as a string size would be enormous; clamping it to 0
        // yields an empty string instead.
        received.resize(std::max<ssize_t>(recv(connection, received.data(), received.size(), 0), 0));
        // MSG_NOSIGNAL makes a send to a client that has hung up return an error rather than raise
        // SIGPIPE and end the test process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        // The answers carry no Content-Length, so closing the connection is what marks the end of
        // the body.
        close(connection);
        return received;
    }

    /// Answers the platform's pending request, has the outcome delivered and gives the request's path and query.
    std::string serve(const std::string& body, int status = 200) const {
        // The exchange blocks in accept and recv, so it is handed to std::async while this thread
        // waits on the platform's side of the request.
        auto request = std::async([&] { return exchange(fmt::format("HTTP/1.0 {} X\r\n\r\n{}", status, body)); });
        EXPECT_TRUE(host::platform::waitForHttp());
        host::platform::poll();
        const std::string text = request.get();
        // The target lies between the first two spaces of the request line: "GET /pay?x=1
        // HTTP/1.1" gives "/pay?x=1".
        const size_t start = text.find(' ') + 1;
        return text.substr(start, text.find(' ', start) - start);
    }
};

class Network : public PlatformFixture {
protected:
    void SetUp() override {
        // Set ahead of the base set-up, so whatever that does with the settings already sees the
        // peer's address.
        settings.accountServer = peer.url();
        PlatformFixture::SetUp();
        host::scene::open(screen.media());
    }

    void TearDown() override {
        host::scene::close();
        PlatformFixture::TearDown();
    }

    // Waits while the check gives 0, meaning undecided, then gives the settled value: 1 for
    // connected, -1 for failed. It has no time limit of its own.
    static int connectOutcome(int socket) {
        while (CQZNetCheckEventConnect(socket) == 0)
            host::platform::waitForSockets(1);
        return CQZNetCheckEventConnect(socket);
    }

    // Moves the scene on in two steps, then taps the first OK button that has a tap point. FAIL
    // leaves only this helper, so the calling test carries on after it.
    void confirmBox() {
        host::scene::advanceTo(tick += 1000);
        host::scene::advanceTo(tick += 1000);
        for (const auto& sighting : host::scene::sightings()) {
            if (const auto at = host::scene::tapPointOf(sighting); at && sighting.picture == "host/button_ok.png") {
                host::scene::touchBegan(*at);
                host::scene::touchEnded(*at);
                return;
            }
        }
        FAIL() << "no box to confirm";
    }

    Peer peer;
    host::Offscreen screen;
};

TEST_F(Network, ASocketCarriesBytesBothWaysAndReportsTheEnd) {
    const int socket = CQZClientSockConnect(CQZClientSockCreate(), "localhost", peer.port());
    // This succeeds before the peer calls accept, because the system completes connections to a
    // listening socket and queues them.
    ASSERT_EQ(connectOutcome(socket), 1);
    std::array<uint8_t, 3> room{};
    // With nothing sent yet, 0 means no data for now; the end of the connection is told apart from
    // it as -1.
    EXPECT_EQ(CQZNetCheckEventRecv(socket), 0);
    EXPECT_EQ(CQZSocketRecv(socket, room), 0);

    const std::array<uint8_t, 2> greeting{'h', 'i'};
    EXPECT_EQ(CQZSocketSend(socket, greeting), 2);
    EXPECT_EQ(peer.exchange("abcd"), "hi");
    // Four bytes into a room of three arrive as "abc", then "d", then the end. The end also counts
    // as a receive event, so the check still gives 1.
    for (const int expected : {3, 1, -1}) {
        ASSERT_TRUE(host::platform::waitForSockets(10000));
        EXPECT_EQ(CQZNetCheckEventRecv(socket), 1);
        EXPECT_EQ(CQZSocketRecv(socket, room), expected);
    }
    EXPECT_EQ(room[0], 'd');

    resetGameState();
    EXPECT_EQ(CQZSocketSend(socket, greeting), -1);
}

TEST_F(Network, AnHttpsAddressIsSpokenToInTlsAndAPlainServerFailsIt) {
    host::HttpRequest secure("https://127.0.0.1:" + std::to_string(peer.port()) + "/notice.html");
    auto received = std::async([&] { return peer.exchange("HTTP/1.0 200 X\r\n\r\nplain"); });
    EXPECT_TRUE(host::HttpRequest::waitForAll(10000));
    EXPECT_EQ(secure.state(), host::HttpRequest::State::Failed);
    EXPECT_FALSE(secure.error().empty());
    // What the peer got first was the start of a TLS handshake: a record of type 22, of version 3.x.
    const std::string hello = received.get();
    ASSERT_GE(hello.size(), 3u);
    EXPECT_EQ(hello.substr(0, 2), "\x16\x03");
    // The path must not be readable in the first bytes, as it may travel only once encryption is
    // in place.
    EXPECT_EQ(hello.find("notice.html"), std::string::npos);
}

TEST_F(Network, AConnectToNobodyFails) {
    const int closedPort = Peer().port();
    EXPECT_EQ(connectOutcome(CQZClientSockConnect(CQZClientSockCreate(), "127.0.0.1", closedPort)), -1);
    // Cut down to 16 bits, this number would be the peer's own listening port and the connect
    // would work; it has to be refused as out of range.
    EXPECT_EQ(CQZClientSockConnect(CQZClientSockCreate(), "127.0.0.1", 65536 + peer.port()), -1);
}

TEST_F(Network, AccountOutcomesArriveInRequestOrderAndLeaveNoSecretInTheLog) {
    Texts outcomes;
    setAccountHandlers({.onReply = [&](const auto& text, const auto& kind) { outcomes.push_back(kind + ' ' + text); },
                        .onFailure =
                            [&](const std::string& kind) {
                                outcomes.push_back(kind + " failed");
                                return false;
                            }});
    CQZStartRequestRunning();
    const std::string base = peer.url();
    CQZLIRegister("login", "abc", "hush", base, base + "/login?password=hush");
    // Three requests that must fail without reaching the peer: a file address even though it
    // matches its base, another host, and the base with a 0 appended. The last one begins with the
    // base as text, yet names another port, such as 50000 turned into 500000.
    CQZLIRegister("register", "abc", "hush", "file:///etc", "file:///etc/passwd?password=hush");
    CQZLIRegister("register", "abc", "hush", base, "http://elsewhere.invalid/register?password=hush");
    CQZLIRegister("register", "abc", "hush", base, base + "0/register?password=hush");
    EXPECT_TRUE(host::platform::isHttpInFlight());
    EXPECT_EQ(peer.serve("result=0"), "/login?password=hush");
    CQZLIRegister("login", "abc", "hush", base, base + "/login?password=hush");
    // A status of 500 counts as a failure even though the body is the same as that of the
    // successful login.
    peer.serve("result=0", 500);

    EXPECT_EQ(outcomes,
              (Texts{"login result=0", "register failed", "register failed", "register failed", "login failed"}));
    EXPECT_FALSE(host::platform::isHttpInFlight());
    EXPECT_FALSE(CQZIsRequestRunning());
    EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 1) << "one box for all the failures";
    EXPECT_EQ(log.find("hush"), std::string::npos);

    CQZLIRegister("login", "abc", "", base, base);
    // Nobody serves this request, so only the reset can take it out of flight.
    resetGameState();
    EXPECT_FALSE(host::platform::isHttpInFlight());
}

TEST_F(Network, TheLocalStorePaysOnlyOnceConfirmed) {
    CQZAddRechargeData({.id = "3", .money = "6"});
    // The same id again replaces the earlier entry, so one product is listed, at 30 and not 6.
    CQZAddRechargeData({.id = "3", .money = "30"});
    Texts prices;
    CQZGetRechargeData([&](const RechargeProduct& product) { prices.push_back(product.money); });
    EXPECT_EQ(prices, Texts{"30"});

    // The ampersand in the server name must be escaped as %26, or it would split the query into an
    // extra parameter.
    CQZsetCharIDandServerName(7, "s&1");
    CQZMarketRecharge(3);
    EXPECT_FALSE(host::platform::isHttpInFlight());
    confirmBox();
    // The signed text "73100" is the character id 7, the product id 3 and the cid 100 run
    // together; the server name is not part of it.
    EXPECT_EQ(peer.serve("result=0"),
              "/pay?charid=7&servername=s%261&productid=3&cid=100&sign=" + CQZgameEncryption("73100"));
}

TEST_F(Network, TheLocalChannelKitSignsItsUserInAndOut) {
    std::string user;
    setChannelLoginHandlers({.onSignIn = [&](const std::string& name, const std::string&, int) { user = name; },
                             .onLoggedOut = [&] { user = "gone"; }});
    CQZOpenLoginInterface();
    confirmBox();
    const std::string request = peer.serve("result=0");
    // The account name is not known beforehand, so the request is compared with the name the
    // sign-in handler received once the reply was delivered.
    EXPECT_TRUE(request.starts_with("/register?account=" + user + "&password="));
    EXPECT_EQ(CQZGetUserName(), user);

    CQZMarketLogout();
    host::platform::poll();
    EXPECT_EQ(user, "gone");
    EXPECT_EQ(CQZGetUserName(), "");
}

TEST_F(Network, AWebPageArrivesLaterAndUsesNoLocalFile) {
    const auto page = screen.media().openPage(peer.url() + "/web/notice.html", 400);
    EXPECT_EQ(page->height(), 0);
    peer.serve("<a href='more.html'>开服公告</a><img src='secret.png'>");
    // The arrival is reported once: the first poll gives true, the next false.
    EXPECT_TRUE(page->poll());
    EXPECT_FALSE(page->poll());
    EXPECT_EQ(page->plainText(), "开服公告");
    // The relative link is resolved against the page's own folder, so more.html on
    // /web/notice.html becomes /web/more.html.
    EXPECT_EQ(page->linkAt({30, 28}), peer.url() + "/web/more.html");
    // The page names secret.png, but that must not turn into a lookup among the local pictures,
    // which would be listed here as missing.
    EXPECT_TRUE(screen.missingPictures().empty());
}

} // namespace
