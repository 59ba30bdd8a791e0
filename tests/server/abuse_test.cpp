// What the stand-in withstands: requests that no honest client sends, and its own sudden death.

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <deque>
#include <filesystem>
#include <optional>
#include <thread>

#include <fmt/core.h>

#include "base/log.h"
#include "data/tables/item.h"
#include "data/tables/recharge.h"
#include "protocol/codec.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/character.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/guild.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/messages/secret_area.h"
#include "protocol/messages/shop.h"
#include "server/dungeon/area_save.h"
#include "server/frame/crypto.h"
#include "server/frame/database.h"
#include "server/frame/rules.h"
#include "server/guild/guild_world.h"
#include "server/model/economy.h"
#include "server/shop/recharge.h"
#include "server/test_client.h"
#include "spoiler/spoiler.h"

using namespace server;

namespace {

class Abuse : public RulesTest {
protected:
    Abuse() {
        setLogSink([](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
        play(StartingSave::Veteran);
    }
    ~Abuse() override { setLogSink({}); }

    /// The wallet and the belongings, as they are saved.
    std::string possessions() {
        SaveWriter out;
        edit([&](Context& context) {
            writeSave(out, std::as_const(context.player).profile());
            writeSave(out, context.player.read<Belongings>());
        });
        return out.take();
    }
};

void expectSoundPossessions(const Player& player) {
    const Belongings& owned = player.read<Belongings>();
    // No honest reward comes near this, and any overflow or hostile count passes it.
    constexpr int implausible = 1 << 29;
    for (const auto* counts : {&player.profile().wallet, &owned.items, &owned.fragments}) {
        for (const auto& [id, count] : *counts)
            EXPECT_TRUE(count >= 0 && count < implausible) << count << " of " << id;
    }
    for (const Team& team : owned.teams) {
        for (const TeamMember& member : team.members)
            EXPECT_TRUE(player.findCard(member.cardId));
    }
    for (const auto& [equipId, equip] : owned.equips)
        EXPECT_TRUE(equip.wearer == 0 || player.findCard(equip.wearer));
}

TEST_F(Abuse, EveryRuleAnswersHostileValuesAndLeavesASoundSave) {
    Spoiler spoiler;
    for (const int query : {RoleCardsRequest::protId, ItemsRequest::protId, EquipListRequest::protId}) {
        for (const AnyMessage& reply : ask(AnyMessage(*findMessageType(query))))
            spoiler.learn(reply);
    }
    const Rules rules = gameRules();
    Dice dice{1};
    for (const MessageType& type : messageCatalogue()) {
        if (!rules.find(type.protId))
            continue;
        SCOPED_TRACE(type.name);
        const int tries = type.fields.empty() ? 2 : 60;
        for (int tried = 0; tried < tries; ++tried) {
            const AnyMessage request = spoiler.forge(type, dice);
            ASSERT_FALSE(ask(request).empty()) << describeMessage(request);
        }
        edit([](Context& context) { expectSoundPossessions(context.player); });
        // A false handshake signs the player out.
        ASSERT_EQ(client.logIn(login).get<CharSelectMessage>().result, 0);
    }
}

TEST_F(Abuse, NegativeRepeatedAndOverflowingOffersGainNothing) {
    const int pill = std::ranges::find(meskar_item.item, ItemType::expPill, &ItemRow::type)->id;
    int mainCard = 0;
    int spareCard = 0;
    int sparePiece = 0;
    edit([&](Context& context) {
        mainCard = context.player.addCard(role_card_min_id).id;
        spareCard = context.player.addCard(role_card_min_id).id;
        sparePiece = context.player.addEquip(equip_card_min_id).id;
        charge(context, goodsOf(pill, context.player.itemCount(pill)));
        grant(context, goodsOf(pill, 3));
    });
    const auto twice = [](int id) { return fmt::format("{0}|{0}", id); };
    const auto pills = [&](int first, int second) { return fmt::format("{0}_{1}|{0}_{2}", pill, first, second); };

    std::vector<AnyMessage> cheats;
    cheats.emplace_back(SellCardsRequest{.roleCardStr = twice(spareCard)});
    cheats.emplace_back(CardLevelUpRequest{.upCardDynamicId = mainCard, .roleCardStr = twice(spareCard)});
    cheats.emplace_back(CardLevelUpRequest{.upCardDynamicId = mainCard, .roleCardStr = std::to_string(mainCard)});
    cheats.emplace_back(EquipSellRequest{.sellStr = twice(sparePiece)});
    for (const std::string& offer : {pills(-5, 8), pills(2, 2), pills(INT_MAX, INT_MAX), pills(INT_MIN, 1)}) {
        cheats.emplace_back(SellCardsRequest{.funcCardStr = offer});
        cheats.emplace_back(CardLevelUpRequest{.upCardDynamicId = mainCard, .funcCardStr = offer});
    }
    const std::string before = possessions();
    for (const AnyMessage& cheat : cheats) {
        ask(cheat);
        EXPECT_TRUE(possessions() == before) << describeMessage(cheat);
    }

    // The same goods are taken when they are offered honestly.
    const SellCardsRequest sale{.roleCardStr = std::to_string(spareCard), .funcCardStr = fmt::format("{}_1", pill)};
    EXPECT_EQ(ask(sale).get<SellCardsReply>().result, 0);
    EXPECT_EQ(
        ask(CardLevelUpRequest{.upCardDynamicId = mainCard, .funcCardStr = pills(1, 1)}).get<CardLevelUpReply>().result,
        0);
    EXPECT_EQ(ask(EquipSellRequest{.sellStr = std::to_string(sparePiece)}).get<EquipSellReply>().result, 0);
}

TEST_F(Abuse, GarbageOnTheAccountPortClosesThatConnectionOnly) {
    using namespace std::string_literals;
    TestSocket halfway(standIn, standIn.accountPort());
    halfway.write("GET /getserverstatus?sname=s1 HT");
    for (const std::string& garbage :
         {"\xff\0\xfe"s, ""s, "GET /login?account=%&password=%u%ff%0 HTTP/1.1"s, "GET  HTTP/9"s,
          "POST /login HTTP/1.1\r\nContent-Length: 99999999999999999999"s,
          "GET /web/talmirnotice_108.html HTTP/1.1\r\nRange: bytes=99999-5,-0,7-99999999999999999999"s,
          "GET /web/talmirnotice_108.html HTTP/1.1\r\nRange: bytes=99999999-"s,
          "GET /web/talmirnotice_108.html HTTP/1.1\r\nRange: bytes=" + std::string(7000, '1') + "-"}) {
        TestSocket other(standIn, standIn.accountPort());
        other.write(garbage + "\r\n\r\n");
        other.read();
        EXPECT_TRUE(other.isClosed()) << garbage;
    }
    halfway.write("TP/1.1\r\n\r\n");
    EXPECT_TRUE(halfway.read().ends_with("status=1"));
    EXPECT_EQ(ask(HeartbeatRequest{}).get<HeartbeatReply>().systemtime, standIn.now());
}

/// A player on a connection of its own.
std::unique_ptr<TestClient> signIn(StandIn& standIn) {
    const LoginData login = standIn.createPlayer(StartingSave::Rookie);
    auto client = std::make_unique<TestClient>(standIn);
    EXPECT_EQ(client->logIn(login).get<CharSelectMessage>().result, 0);
    return client;
}

/// A stand-in whose connections time out quickly.
class Ports : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds timeout{100};

    static StandInOptions quickOptions() {
        StandInOptions options = testOptions();
        options.idleTimeout = timeout;
        return options;
    }

    /// Polls until each socket is closed, and fails after a while.
    void expectClosedSoon(const std::vector<TestSocket*>& sockets) {
        const auto giveUp = std::chrono::steady_clock::now() + 50 * timeout;
        for (TestSocket* socket : sockets) {
            while (socket->read(), !socket->isClosed() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(timeout / 10);
            EXPECT_TRUE(socket->isClosed());
        }
    }

    StandIn standIn{quickOptions()};
};

TEST_F(Ports, SilentStrangersAndHalfSentRequestsTimeOutWhileAQuietPlayerStays) {
    const std::string heartbeat = encodeMessage(HeartbeatRequest{}).value();
    TestSocket stranger(standIn, standIn.gamePort());
    TestSocket spokeOnce(standIn, standIn.gamePort());
    spokeOnce.write(heartbeat);
    const auto halfway = signIn(standIn);
    halfway->socket.write(heartbeat.substr(0, heartbeat.size() - 1));
    const auto reader = signIn(standIn);
    // As while the player chooses a name for a new character.
    TestClient naming(standIn);
    naming.greet(standIn.createPlayer(StartingSave::Rookie).accountId);
    TestSocket accountSilent(standIn, standIn.accountPort());
    TestSocket accountHalfway(standIn, standIn.accountPort());
    accountHalfway.write("GET /getserverstatus?sname=s1 HTTP/1.1\r\n");

    expectClosedSoon({&stranger, &spokeOnce, &halfway->socket, &accountSilent, &accountHalfway});
    std::this_thread::sleep_for(3 * timeout);
    for (TestClient* quiet : {reader.get(), &naming}) {
        EXPECT_EQ(quiet->ask(HeartbeatRequest{}).get<HeartbeatReply>().systemtime, standIn.now());
        EXPECT_FALSE(quiet->socket.isClosed());
    }
}

// Here connections stay for longer than the test takes: making room is all that lets a player in.
TEST(CrowdedPorts, HundredsOfIdleConnectionsLockNoPlayerOut) {
    StandIn standIn(testOptions());
    const auto early = signIn(standIn);
    std::deque<TestSocket> idle;
    for (int opened = 0; opened < 300; ++opened)
        idle.emplace_back(standIn, standIn.gamePort());
    early->receive();
    EXPECT_TRUE(idle.front().read().empty());
    EXPECT_TRUE(idle.front().isClosed()) << "the stranger that waited longest makes room";
    EXPECT_EQ(early->ask(HeartbeatRequest{}).get<HeartbeatReply>().systemtime, standIn.now());
    const auto late = signIn(standIn);
    EXPECT_EQ(late->ask(HeartbeatRequest{}).get<HeartbeatReply>().systemtime, standIn.now());
}

TEST(CrowdedPorts, AFloodOnTheAccountPortEvictsTheIdleNotTheOldest) {
    StandIn standIn(testOptions());
    TestSocket oldest(standIn, standIn.accountPort());
    oldest.write("GET /getserverstatus?sname=s1 HT");
    oldest.read();
    std::deque<TestSocket> flood;
    const auto open = [&](int count, std::string_view bytes) {
        for (int opened = 0; opened < count; ++opened) {
            flood.emplace_back(standIn, standIn.accountPort()).write(bytes);
            oldest.read();
        }
    };
    // Those that sent a little go by how long they have been quiet, and silent ones before all.
    open(63, "G");
    oldest.write("TP/1.1\r\n");
    oldest.read();
    open(60, "G");
    open(100, "");
    EXPECT_FALSE(oldest.isClosed());
    EXPECT_TRUE(flood.front().read().empty());
    EXPECT_TRUE(flood.front().isClosed());
    oldest.write("\r\n");
    EXPECT_TRUE(oldest.read().ends_with("status=1"));
}

/// A loopback socket that waits, for a stand-in that serves on its own thread.
class WaitingSocket {
public:
    /// `from` is the loopback address to call from.
    explicit WaitingSocket(int port, const char* from = nullptr) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (from) {
            sockaddr_in source{.sin_family = AF_INET};
            EXPECT_EQ(inet_pton(AF_INET, from, &source.sin_addr), 1);
            EXPECT_EQ(bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        }
        const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    WaitingSocket(const WaitingSocket&) = delete;
    ~WaitingSocket() { close(socket_); }

    void write(std::string_view bytes) {
        EXPECT_EQ(send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }

    /// So many bytes, or what came before the stream ended.
    std::string read(size_t most = SIZE_MAX) {
        std::string bytes;
        std::array<char, 4096> buffer;
        while (bytes.size() < most) {
            const ssize_t count = recv(socket_, buffer.data(), std::min(buffer.size(), most - bytes.size()), 0);
            if (count <= 0)
                break;
            bytes.append(buffer.data(), count);
        }
        return bytes;
    }

private:
    int socket_;
};

// On its own thread the stand-in looks for the quiet on time, as when it serves a game.
TEST(IdlePorts, AConnectionGoesWhenItsTimeIsUpNotAtALaterLook) {
    using namespace std::chrono;
    static constexpr milliseconds timeout{500};
    StandInOptions options = testOptions();
    options.idleTimeout = timeout;
    StandIn standIn(options);
    standIn.start();
    const auto lifetime = [](int port) {
        const auto opened = steady_clock::now();
        WaitingSocket socket(port);
        EXPECT_EQ(socket.read(), "");
        return duration_cast<milliseconds>(steady_clock::now() - opened);
    };
    // Whenever it was opened against the looks for the quiet, a silent connection goes when its time is up.
    for (const int port : {standIn.gamePort(), standIn.gamePort(), standIn.accountPort(), standIn.accountPort()}) {
        const milliseconds lasted = lifetime(port);
        EXPECT_GE(lasted, timeout) << port;
        EXPECT_LT(lasted, timeout + timeout / 5) << port;
    }
}

/// The body of an HTTP response; empty when none came.
std::string_view bodyOf(std::string_view response) {
    const size_t head = response.find("\r\n\r\n");
    return head == std::string_view::npos ? std::string_view{} : response.substr(head + 4);
}

/// A sign-in's path and query, signed as the client signs it.
std::string signInPath(const StandIn& standIn, std::string_view account, std::string_view digest) {
    return fmt::format("login?account={}&password={}&cid=100&sign={}", account, digest,
                       signatureOf(standIn.signatureKey(), fmt::format("{}{}100", account, digest)));
}

/// Sends the account requests one after another while a game connection's heartbeats go back and forth, and gives
/// how many were answered with success; prints what the heartbeats' replies took, as a figure.
int floodBesideHeartbeats(StandIn& standIn, std::string_view what, int count,
                          const std::function<std::string(int)>& request) {
    std::atomic<bool> flooding = true;
    int succeeded = 0;
    std::thread flood([&] {
        for (int sent = 0; sent < count; ++sent) {
            WaitingSocket socket(standIn.accountPort());
            socket.write(fmt::format("GET /{} HTTP/1.1\r\n\r\n", request(sent)));
            const std::string response = socket.read();
            succeeded += bodyOf(response).starts_with("result=0");
        }
        flooding = false;
    });
    WaitingSocket game(standIn.gamePort());
    const std::string heartbeat = encodeMessage(HeartbeatRequest{}).value();
    const size_t replyBytes = encodeMessage(HeartbeatReply{}).value().size();
    std::vector<double> replyMs;
    while (flooding) {
        const auto sentAt = std::chrono::steady_clock::now();
        game.write(heartbeat);
        EXPECT_EQ(game.read(replyBytes).size(), replyBytes);
        replyMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    flood.join();
    std::ranges::sort(replyMs);
    if (!replyMs.empty())
        fmt::print("{} heartbeats during {} {}: median {:.2f} ms, 9th decile {:.2f} ms, longest {:.2f} ms\n",
                   replyMs.size(), count, what, replyMs[replyMs.size() / 2], replyMs[replyMs.size() * 9 / 10],
                   replyMs.back());
    return succeeded;
}

// Each password is stretched over the full rounds. What the game port's replies took during the floods is printed as a
// figure; the test checks that the saves grow by no more than the cap and that the port answers throughout.
TEST(AccountFlood, CreationsStopAtTheCapAndPasswordsAreCheckedBesideTheGame) {
    StandInOptions options = testOptions();
    options.dataFolder = testing::TempDir() + "five-banners-flood-" + randomHex(8);
    options.passwordRounds = StandInOptions{}.passwordRounds;
    const std::string digest = md5Hex("flood");
    {
        StandIn standIn(options);
        standIn.start();
        const auto creation = [&](int sent) {
            return sent % 2 == 0 ? "autoregister" : fmt::format("register?account=flood{}&password={}", sent, digest);
        };
        EXPECT_EQ(floodBesideHeartbeats(standIn, "account creations", 200, creation), options.accountsPerAddress);
        const auto wrongPassword = [&](int sent) {
            return signInPath(standIn, "flood1", md5Hex(std::to_string(sent)));
        };
        EXPECT_EQ(floodBesideHeartbeats(standIn, "sign-ins with a wrong password", 100, wrongPassword), 0);
    }
    int accounts = 0;
    Database(options.dataFolder + "/saves.sqlite").run("SELECT COUNT(*) FROM accounts", {}, [&](const Row& row) {
        accounts = row.number(0);
    });
    std::filesystem::remove_all(options.dataFolder);
    EXPECT_EQ(accounts, options.accountsPerAddress);
}

// Each check takes the full rounds, so that the flood comes far faster than it is hashed. A right password for another
// account sent in its midst is answered, from the flood's own address and from another: the flood waits on itself.
TEST(AccountFlood, ARightSignInInAFloodOfWrongOnesIsAnswered) {
    StandInOptions options = testOptions();
    options.passwordRounds = StandInOptions{}.passwordRounds;
    StandIn standIn(options);
    standIn.start();
    const auto ask = [&](WaitingSocket& socket, std::string_view path) {
        socket.write(fmt::format("GET /{} HTTP/1.1\r\n\r\n", path));
    };
    for (const char* account : {"flooded", "player"}) {
        WaitingSocket socket(standIn.accountPort());
        ask(socket, fmt::format("register?account={}&password={}", account, md5Hex(account)));
        ASSERT_EQ(bodyOf(socket.read()), "result=0");
    }
    constexpr int floodSize = 150;
    const struct {
        const char* from;
        int sentAfter;
    } cases[] = {{"127.0.0.1", 21}, {"127.0.0.2", 100}};
    for (const auto& [from, sentAfter] : cases) {
        SCOPED_TRACE(from);
        std::deque<WaitingSocket> flood;
        std::optional<WaitingSocket> right;
        for (int sent = 0; sent < floodSize; ++sent) {
            if (sent == sentAfter)
                ask(right.emplace(standIn.accountPort(), from), signInPath(standIn, "player", md5Hex("player")));
            ask(flood.emplace_back(standIn.accountPort()),
                signInPath(standIn, "flooded", md5Hex(std::to_string(sent))));
        }
        EXPECT_TRUE(bodyOf(right->read()).starts_with("result=0;"));
        const int checked = static_cast<int>(
            std::ranges::count_if(flood, [](WaitingSocket& socket) { return bodyOf(socket.read()) == "result=-3"; }));
        EXPECT_LT(checked, floodSize) << "the flood has not filled its account's room";
    }
}

// Every player of a stand-in on loopback, and every player behind one shared address, calls from the same address. A
// flood of wrong passwords for one account from it, at the sizes that once had the address's room filled, refuses no
// sign-in to another account; the flooded account's own right password is answered, or refused as busy, which the
// game tells the player as a word to try again later.
TEST(AccountFlood, OneAccountsFloodRefusesNoOtherAccountBehindTheSameAddress) {
    StandInOptions options = testOptions();
    options.passwordRounds = StandInOptions{}.passwordRounds;
    StandIn standIn(options);
    standIn.start();
    const auto ask = [&](WaitingSocket& socket, std::string_view account, std::string_view digest) {
        socket.write(fmt::format("GET /{} HTTP/1.1\r\n\r\n", signInPath(standIn, account, digest)));
    };
    for (const char* account : {"flooded", "player"}) {
        WaitingSocket socket(standIn.accountPort());
        socket.write(fmt::format("GET /register?account={}&password={} HTTP/1.1\r\n\r\n", account, md5Hex(account)));
        ASSERT_EQ(bodyOf(socket.read()), "result=0");
    }
    for (const int floodSize : {40, 150, 400}) {
        SCOPED_TRACE(floodSize);
        std::deque<WaitingSocket> flood;
        std::optional<WaitingSocket> other;
        std::optional<WaitingSocket> own;
        for (int sent = 0; sent < floodSize; ++sent) {
            if (sent == floodSize / 2) {
                ask(other.emplace(standIn.accountPort()), "player", md5Hex("player"));
                ask(own.emplace(standIn.accountPort()), "flooded", md5Hex("flooded"));
            }
            ask(flood.emplace_back(standIn.accountPort()), "flooded", md5Hex(std::to_string(sent)));
        }
        EXPECT_TRUE(bodyOf(other->read()).starts_with("result=0;"));
        const std::string ownReply = own->read();
        EXPECT_TRUE(bodyOf(ownReply).starts_with("result=0;") || ownReply.starts_with("HTTP/1.1 503")) << ownReply;
        for (WaitingSocket& socket : flood)
            socket.read();
    }
}

/// One change that the server confirms, and the sections that hold it.
struct ConfirmedChange {
    const char* name;
    std::function<void(Context&)> prepare;
    /// Whether the server said yes.
    std::function<bool(StandIn&, TestClient&, const LoginData&)> make;
    /// What it changed, as it is saved.
    std::function<void(SaveWriter&, const Player&)> evidence;
};

std::string evidenceOf(StandIn& standIn, int charId, const ConfirmedChange& change) {
    SaveWriter out;
    standIn.editPlayer(charId, [&](Context& context) {
        const Player& player = context.player;
        writeSave(out, player.profile());
        writeSave(out, player.read<Belongings>());
        change.evidence(out, player);
    });
    return out.take();
}

/// Where two saves part, with a little of each; a whole save is too long to read.
std::string whereTheyDiffer(std::string_view a, std::string_view b) {
    constexpr size_t context = 120;
    const size_t at = static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
    const size_t from = at - std::min(at, context);
    return fmt::format("...{}\nagainst ...{}", a.substr(from, 2 * context), b.substr(from, 2 * context));
}

std::vector<ConfirmedChange> confirmedChanges() {
    const auto nothingMore = [](SaveWriter&, const Player&) {};
    const auto cardId = std::make_shared<int>();
    return {
        {"a card sale", [cardId](Context& context) { *cardId = context.player.addCard(role_card_min_id).id; },
         [cardId](StandIn&, TestClient& client, const LoginData&) {
             const auto sale = SellCardsRequest{.roleCardStr = std::to_string(*cardId)};
             return client.ask(sale).get<SellCardsReply>().result == 0;
         },
         nothingMore},
        {"a purchase of goods", [](Context&) {},
         [](StandIn&, TestClient& client, const LoginData&) {
             constexpr int resourcePack = 6;
             return client.ask(BuyPackRequest{.giftId = resourcePack, .buyCount = 1}).get<BuyPackReply>().buyCount == 1;
         },
         nothingMore},
        {"a recharge", [](Context&) {},
         [](StandIn& standIn, TestClient&, const LoginData& login) {
             const int product = meskar_recharge.recharge.begin()->id;
             constexpr int channel = 100;
             const std::string sign =
                 signatureOf(standIn.signatureKey(), fmt::format("{}{}{}", login.charId, product, channel));
             TestSocket store(standIn, standIn.accountPort());
             store.write(fmt::format("GET /pay?charid={}&servername=s1&productid={}&cid={}&sign={} HTTP/1.1\r\n\r\n",
                                     login.charId, product, channel, sign));
             return store.read().find("result=0;") != std::string::npos;
         },
         [](SaveWriter& out, const Player& player) { writeSave(out, player.read<RechargeSave>()); }},
        {"a guild donation",
         [](Context& context) {
             constexpr int levelOneGuild = 3;
             context.player.profile().guildId = levelOneGuild;
             setOwnPost(context, postMember);
         },
         [](StandIn&, TestClient& client, const LoginData&) {
             return client.ask(GuildDonateRequest{.donateDiamond = 100}).ids().back() == GuildDonateReply::protId;
         },
         [](SaveWriter& out, const Player& player) { writeSave(out, player.read<GuildSave>()); }},
        {"a move in the secret area", [](Context&) {},
         [](StandIn&, TestClient& client, const LoginData&) {
             constexpr int deepArea = 2;
             constexpr int besideTheStart = 12;
             const auto move = AreaExploreRequest{.secretAreaType = deepArea, .index = besideTheStart};
             return client.ask(move).get<AreaExploreReply>().result == 0;
         },
         [](SaveWriter& out, const Player& player) { writeSave(out, player.read<AreaSave>()); }},
    };
}

// The twin makes the same change on a copy of the saves and lives on. Its rolls and clock are the same, so its save
// is what the killed one must come back with, and nothing runs in the killed one after the server has said yes.
TEST(SavesDeathTest, SigkillLosesNothingThatWasConfirmed) {
    for (const ConfirmedChange& change : confirmedChanges()) {
        SCOPED_TRACE(change.name);
        StandInOptions options = testOptions();
        options.dataFolder = testing::TempDir() + "five-banners-" + randomHex(8);
        StandInOptions twinOptions = options;
        twinOptions.dataFolder += "-twin";
        LoginData login;
        std::string before;
        {
            StandIn first(options);
            login = first.createPlayer(StartingSave::Veteran);
            first.editPlayer(login.charId, change.prepare);
            before = evidenceOf(first, login.charId, change);
        }
        std::filesystem::copy(options.dataFolder, twinOptions.dataFolder, std::filesystem::copy_options::recursive);
        const auto makeChange = [&](StandIn& standIn) {
            TestClient client(standIn);
            client.logIn(login);
            return change.make(standIn, client, login);
        };

        const auto changeAndDie = [&] {
            StandIn doomed(options);
            if (makeChange(doomed))
                std::raise(SIGKILL);
        };
        EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

        StandIn twin(twinOptions);
        ASSERT_TRUE(makeChange(twin));
        const std::string confirmed = evidenceOf(twin, login.charId, change);
        EXPECT_NE(confirmed, before);
        StandIn restarted(options);
        const std::string kept = evidenceOf(restarted, login.charId, change);
        EXPECT_TRUE(kept == confirmed) << whereTheyDiffer(kept, confirmed);
        for (const std::string& folder : {options.dataFolder, twinOptions.dataFolder})
            std::filesystem::remove_all(folder);
    }
}

} // namespace
