#include <filesystem>

#include <fmt/core.h>

#include "base/assets.h"
#include "base/numbers.h"
#include "base/text.h"
#include "protocol/messages/account_bind.h"
#include "protocol/messages/cards.h"
#include "protocol/messages/character.h"
#include "protocol/messages/error.h"
#include "protocol/messages/guide.h"
#include "protocol/messages/name.h"
#include "protocol/messages/version.h"
#include "server/frame/crypto.h"
#include "server/frame/http_head.h"
#include "server/model/economy.h"
#include "server/test_client.h"

using namespace server;

namespace {

// The account calls take a password as its MD5 hex, never as plain text. These two serve as the
// right and the wrong one, or as the old and the new.
const std::string digest = md5Hex("secret1");
const std::string otherDigest = md5Hex("secret2");

class AccountsTest : public RulesTest {
protected:
    /// The whole HTTP response.
    std::string fetch(const std::string& target) {
        // A new connection for each request, so a dropped or refused one can't disturb the next.
        TestSocket socket(standIn, standIn.accountPort());
        socket.write("GET /" + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n");
        return socket.read();
    }

    std::string get(const std::string& target) {
        const std::string response = fetch(target);
        // Needs a response with a blank line after its head. Without one, npos + 4 wraps round to
        // 3, and substr throws on an empty response, so a test that expects a dropped connection
        // calls fetch instead.
        return response.substr(response.find("\r\n\r\n") + 4);
    }

    std::string getSigned(const std::string& target, const std::string& text) {
        // The cid closes both the query and the signed text, and the two must agree. The target
        // needs a query already, since the fields are appended with '&'.
        return get(target + "&cid=100&sign=" + signatureOf(standIn.signatureKey(), text + "100"));
    }

    // The signed text is the name followed directly by the password, with no separator. The name
    // goes into the URL as it is, so it must need no escaping.
    std::string signIn(const std::string& name, const std::string& password) {
        return getSigned("login?account=" + name + "&password=" + password, name + password);
    }

    /// Signs in as the device "a b&c" and gives the account id.
    int signInGuest() {
        // The URL carries the escaped device name while the signature covers the decoded one, so
        // the server must decode before it checks.
        const std::string reply = getSigned("idfaregister?idfa=a%20b%26c", "a b&c");
        // Takes the second ';' field and the part after its '=': "result=0;userid=7" gives 7. A
        // reply of another shape throws and fails the test.
        return parseInt(splitText(splitText(reply, ';').at(1), '=').at(1)).value();
    }

    // The server answers with the same message type, its result and charid filled in.
    CharCreateMessage create(int accountId, const std::string& name, int leader = 1) {
        return ask(CharCreateMessage{.userid = accountId, .charname = name, .leader = leader}).get<CharCreateMessage>();
    }
};

TEST(Signature, IsHmacSha256InHex) {
    EXPECT_EQ(signatureOf("key", "The quick brown fox jumps over the lazy dog"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
}

TEST(PasswordHash, NamesItsRoundsAndIsCheckedWithThem) {
    const std::string few = hashPassword(digest, 2);
    EXPECT_TRUE(few.starts_with("2$"));
    // The same digest and rounds give two different hashes, so comparing hash strings can't check
    // a password; passwordMatches has to.
    EXPECT_NE(few, hashPassword(digest, 2));
    const std::string many = hashPassword(digest, StandInOptions{}.passwordRounds);
    for (const std::string& hash : {few, many}) {
        EXPECT_TRUE(passwordMatches(digest, hash));
        EXPECT_FALSE(passwordMatches(otherDigest, hash));
    }
    // substr(2) cuts off "2$", so only the round count changes here. A stored count of zero must
    // match nothing.
    EXPECT_FALSE(passwordMatches(digest, "0$" + few.substr(2)));
}

TEST(HttpRequestHead, DecodesThePathAndTheQueryAndRefusesWhatIsNoRequestLine) {
    // One line holds the odd cases: '+' stays a plus in the path but becomes a space in the query,
    // and "%26" is decoded only after the split at '&', or "a b&c" would fall into two fields. The
    // broken escapes "%zz" and "%4" stay as written, the first "name" wins over the second, and
    // the trailing '&' adds no entry.
    const auto head = parseHttpRequestHead(
        "GET /web/a%20b+c.html?idfa=a%20b%26c&name=%E5%88%98+%zz%4&empty=&bare&name=second& HTTP/1.1\r\nHost: x\r\n");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->method, "GET");
    EXPECT_EQ(head->path, "/web/a b+c.html");
    const std::map<std::string, std::string> query{
        {"idfa", "a b&c"}, {"name", "刘 %zz%4"}, {"empty", ""}, {"bare", ""}};
    EXPECT_EQ(head->query, query);
    EXPECT_TRUE(parseHttpRequestHead("POST /pay HTTP/1.0\r\n\r\n"));

    // In turn: nothing, no target, no version, an empty target, an empty method, an unknown
    // version, a space inside the target, and text after the version.
    for (const std::string_view garbage : {"", "GET", "GET /", "GET  HTTP/1.1", " /a HTTP/1.1", "GET /a HTTP/9",
                                           "GET /a b HTTP/1.1", "GET /a HTTP/1.1x\r\n"})
        EXPECT_FALSE(parseHttpRequestHead(garbage)) << garbage;
}

TEST_F(AccountsTest, RegistersSignsInAndChangesThePassword) {
    EXPECT_EQ(get("register?account=abc&password=" + digest), "result=-2");
    // "%3B" decodes to ';', so the name that gets refused is x';--abc.
    EXPECT_EQ(get("register?account=x'%3B--abc&password=" + digest), "result=-2");
    EXPECT_EQ(get("register?account=liu%40bei&password=" + digest), "result=0");
    // The same name as above, where '@' was sent as "%40", so it is already taken.
    EXPECT_EQ(get("register?account=liu@bei&password=" + digest), "result=-3");

    EXPECT_EQ(signIn("nobody", digest), "result=-2");
    EXPECT_EQ(signIn("liu@bei", otherDigest), "result=-3");
    EXPECT_EQ(signIn("liu@bei", ""), "result=-3");
    // The password is right but the signature covers "forged100", and that alone gives -1.
    EXPECT_EQ(getSigned("login?account=liu@bei&password=" + digest, "forged"), "result=-1");
    // userid=1 shows that the refused registrations used up no id.
    EXPECT_EQ(signIn("liu@bei", digest), "result=0;userid=1;servername=s1;kituser=;bind=1");

    // Ends in "password=" so that each call can append the old password. The signature covers the
    // name and the old password, not the new one.
    const std::string change = "modifypassword?account=liu@bei&newpassword=" + otherDigest + "&password=";
    EXPECT_EQ(getSigned(change + otherDigest, "liu@bei" + otherDigest), "result=-3");
    EXPECT_EQ(getSigned(change + digest, "liu@bei" + digest), "result=0");
    EXPECT_EQ(signIn("liu@bei", digest), "result=-3");
    EXPECT_TRUE(signIn("liu@bei", otherDigest).starts_with("result=0"));

    const std::string madeUp = get("autoregister");
    // Field 1 of the reply is the made-up account and field 2 its password, ready to be signed in
    // with.
    const auto value = [&](int field) { return std::string(splitText(splitText(madeUp, ';').at(field), '=').at(1)); };
    EXPECT_TRUE(signIn(value(1), value(2)).starts_with("result=0;userid=2"));
}

TEST_F(AccountsTest, ListsEveryServerStateAndOwnServersOnlyForThePassword) {
    login = standIn.createPlayer(StartingSave::Veteran, "刘玄德");
    const std::string query = fmt::format("?accountid={}&password=", login.accountId);
    const std::string list = get("getserverplist" + query + login.passwordDigest);
    EXPECT_TRUE(list.starts_with("sname=s1,sdesc=1服"));
    // The closing comma keeps a port from matching the start of a longer number.
    const std::string port = fmt::format("sport={},", standIn.gamePort());
    for (const char* piece : {"cname=刘玄德", "clevel=60", "#sdesc=1服", "status=0", "iconflag=0", "iconflag=1",
                              "iconflag=2", port.c_str()})
        EXPECT_NE(list.find(piece), list.npos) << piece;
    // The account's own servers stand before the '#', so a list that opens with '#' names none. A
    // wrong or empty password still gets the public part.
    EXPECT_TRUE(get("getserverplist" + query + digest).starts_with("#"));
    EXPECT_TRUE(get("getserverplist" + query).starts_with("#"));

    EXPECT_TRUE(get("getserverlist" + query + login.passwordDigest).starts_with("result=0|sname=s1,"));
    EXPECT_EQ(get("changeserver" + query + login.passwordDigest + "&sername=s2"), "result=0;servername=s2");
    EXPECT_EQ(get("recordloginlog" + query + login.passwordDigest + "&charid=1"), "result=0");
    EXPECT_EQ(get("getserverstatus?sname=s4"), "status=0");
    standIn.setServerOpen("s4", true);
    EXPECT_EQ(get("getserverstatus?sname=s4"), "status=1");
}

TEST_F(AccountsTest, ServesTheNoticeAndSurvivesBadHttp) {
    // The raw socket sends the dots untouched. The signature key is kept in the data folder and
    // must not be served.
    EXPECT_TRUE(fetch("../signature.key").starts_with("HTTP/1.1 404"));
    standIn.failNextAccountRequest();
    EXPECT_EQ(fetch("getserverstatus?sname=s1"), "");

    TestSocket endless(standIn, standIn.accountPort());
    // No line end ever comes, so the request head can't be completed; the server has to give up
    // and close.
    endless.write(std::string(20'000, 'a'));
    endless.read();
    EXPECT_TRUE(endless.isClosed());

    // Comes last to show that the server still answers after the failures above.
    EXPECT_TRUE(get("web/talmirnotice_108.html").starts_with("<!DOCTYPE html>"));
}

TEST_F(AccountsTest, OnlyASignedInAccountSelectsItsOwnCharacter) {
    const LoginData victim = standIn.createPlayer(StartingSave::Rookie);
    login = standIn.createPlayer(StartingSave::Rookie);
    // Asked before any greeting, so even a harmless request is refused.
    EXPECT_EQ(ask(TeamsRequest{}).get<ErrorCodePush>().result, errcode::Login_Faild);

    EXPECT_NE(ask(VersionRequest{.cid = 100, .version = "1.0", .sign = "forged"}).get<VersionReply>().result, 0);
    // The forged version request has not opened the way to the character list, although the
    // account id is real.
    EXPECT_TRUE(ask(CharListMessage{.userid = login.accountId}).all<CharListMessage>().empty());

    get("register?account=never_in&password=" + digest);
    // The account just registered gets the next id. It exists but has never signed in, which is
    // not enough to be greeted.
    EXPECT_EQ(client.greet(login.accountId + 1).get<ErrorCodePush>().result, errcode::Login_Faild);

    client.greet(login.accountId);
    const CharSelectMessage unsigned_{.charid = login.charId, .accountid = login.accountId, .cid = 100};
    // After a valid greeting three selections still fail: one without a signature, one of another
    // account's character, and one in another account's name.
    for (const Answer& answer : {ask(unsigned_), client.select(login.accountId, victim.charId),
                                 client.select(victim.accountId, victim.charId)})
        EXPECT_EQ(answer.get<CharSelectMessage>().result, errcode::Login_Faild);

    standIn.setServerOpen("s1", false);
    EXPECT_EQ(client.logIn(login).get<CharSelectMessage>().result, errcode::Login_Stop);
    standIn.setServerOpen("s1", true);
    EXPECT_EQ(client.logIn(login).get<CharSelectMessage>().result, 0);
}

TEST_F(AccountsTest, AGuestCreatesACharacterAndBinds) {
    // Takes the name that a later creation must find in use.
    standIn.createPlayer(StartingSave::Rookie, "已有人用");
    const int guest = signInGuest();
    EXPECT_EQ(signInGuest(), guest);
    EXPECT_EQ(client.greet(guest).get<CharListMessage>().charList, "");

    // -4 is a malformed name: one character, eight characters, a separator or invalid UTF-8. -3 is
    // a forbidden word and -2 a name in use, which also holds for one that no player here was
    // given.
    const std::pair<const char*, int> refused[] = {
        {"张", -4},     {"一二三四五六七八", -4}, {"张,三", -4},    {"张|三", -4},   {"张_三", -4},
        {"张\xff", -4}, {"官方号", -3},           {"已有人用", -2}, {"白马游侠", -2}};
    for (const auto& [name, result] : refused)
        EXPECT_EQ(create(guest, name).result, result) << name;

    const std::string name = ask(RandNameRequest{.sex = 0}).get<RandNameReply>().name;
    const int charId = create(guest, name, 2).charid;
    // The account has its character now, so a further one is refused even under a good name.
    EXPECT_EQ(create(guest, "第二个").result, -1);
    EXPECT_EQ(client.select(guest, charId).get<CharDetailPush>().charName, name);
    const ProtTeam team = ask(TeamsRequest{}).get<TeamsReply>().teamList.at(0);
    // The team names its leader by the card's dynamic id, not by position; the leader 2 asked for
    // above is the member at index 1.
    EXPECT_EQ(team.leader, team.teamMemberList.at(1).cardDynamicId);

    const auto bind = [&](const std::string& account, const std::string& device) {
        // The MD5 covers account id, new name, digest, character id, cid and device, in that
        // order. The device is not sent in the message, so the server must use the one it knows
        // from the sign-in.
        const std::string sign = md5Hex(fmt::format("{}{}{}{}100{}", guest, account, digest, charId, device));
        return ask(BindAccountRequest{.accountcode = account, .passwd = digest, .sign = sign})
            .get<BindAccountReply>()
            .result;
    };
    EXPECT_EQ(ask(BindStateRequest{}).get<BindStateReply>().accountbind, 0);
    EXPECT_EQ(bind("guan_yu", "another device"), errcode::accountbind_idfaerror);
    EXPECT_EQ(bind("player1", "a b&c"), errcode::accountbind_accountexists);
    EXPECT_EQ(bind("guan_yu", "a b&c"), 0);
    // The name is free and the signature right, but an account can be bound only once.
    EXPECT_EQ(bind("zhang_fei", "a b&c"), errcode::accountbind_binded);
    EXPECT_EQ(ask(BindStateRequest{}).get<BindStateReply>().accountbind, 1);
    // Binding adds a name and password to the guest account and keeps its id, so the character
    // stays with it.
    EXPECT_TRUE(signIn("guan_yu", digest).starts_with(fmt::format("result=0;userid={};", guest)));
}

TEST_F(AccountsTest, AnEmptyDigestProvesADeviceAccountOnlyAfterItsDeviceSignIn) {
    const int guest = signInGuest();
    client.greet(guest);
    const int charId = create(guest, "青衫客").charid;
    get("register?account=named_one&password=" + digest);
    const auto ownServers = [&](int accountId) {
        // "cname=" appears only where the account's own character is listed, so finding it means
        // the empty password was accepted.
        return get(fmt::format("getserverplist?accountid={}&password=", accountId)).find("cname=") != std::string::npos;
    };
    EXPECT_TRUE(ownServers(guest));
    EXPECT_EQ(get(fmt::format("recordloginlog?accountid={}&password=&charid={}", guest, charId)), "result=0");
    // The next id is the account registered by name above. It has no device sign-in, so an empty
    // password proves nothing for it.
    EXPECT_FALSE(ownServers(guest + 1));

    // A password of its own signs the bound guest out, until a device sign-in again.
    client.select(guest, charId);
    const std::string sign = md5Hex(fmt::format("{}guan_yu{}{}100a b&c", guest, digest, charId));
    ask(BindAccountRequest{.accountcode = "guan_yu", .passwd = digest, .sign = sign});
    getSigned(fmt::format("modifypassword?account=guan_yu&password={}&newpassword={}", digest, otherDigest),
              "guan_yu" + digest);
    EXPECT_FALSE(ownServers(guest));
    EXPECT_EQ(signInGuest(), guest);
    EXPECT_TRUE(ownServers(guest));
}

TEST(Saves, OutliveTheServerAndHoldNoDigest) {
    namespace fs = std::filesystem;
    StandInOptions options = testOptions();
    options.dataFolder = testing::TempDir() + "five-banners-" + randomHex(8);
    LoginData login;
    std::string key;
    {
        // The block ends this server before its files are read and a second one opens them.
        StandIn first(options);
        key = first.signatureKey();
        login = first.createPlayer(StartingSave::New);
        first.editPlayer(login.charId, [](Context& context) { grant(context, currency(rewardsType::friendShip, 7)); });
        TestClient client(first);
        client.logIn(login);
        client.ask(GuideStepRequest{.newcode = "1,3"});
    }
    EXPECT_EQ(fs::status(options.dataFolder + "/signature.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // Searches the raw bytes, so a digest left in any table would be found. SQLite folds its
    // journal into this file when the last connection closes.
    EXPECT_EQ(readFile(options.dataFolder + "/saves.sqlite")->find(login.passwordDigest), std::string::npos);
    {
        StandIn second(options);
        // A new key would make signatures issued before the restart worthless.
        EXPECT_EQ(second.signatureKey(), key);
        TestClient client(second);
        EXPECT_EQ(client.logIn(login).get<CharDetailPush>().friendPoint, 7);
        EXPECT_EQ(client.ask(GuideProgressRequest{}).get<GuideProgressReply>().newGuidestr, "1,3|");
    }
    fs::remove_all(options.dataFolder);
}

TEST(Saves, AFolderCopiedWithLooseBitsIsShutToOthersWithItsJournal) {
    namespace fs = std::filesystem;
    StandInOptions options = testOptions();
    options.dataFolder = testing::TempDir() + "five-banners-" + randomHex(8);
    // The temporary server is gone at the end of this statement, so the modes below change on a
    // closed folder.
    StandIn(options).createPlayer(StartingSave::New);
    fs::permissions(options.dataFolder, fs::perms(0755));
    for (const auto& file : fs::directory_iterator(options.dataFolder))
        fs::permissions(file, fs::perms(0644));
    {
        StandIn copied(options);
        copied.createPlayer(StartingSave::New);
        // Looked for while the server runs, since SQLite removes this journal when the last
        // connection closes.
        EXPECT_TRUE(fs::exists(options.dataFolder + "/saves.sqlite-wal"));
        EXPECT_EQ(fs::status(options.dataFolder).permissions(), fs::perms::owner_all);
        for (const auto& file : fs::directory_iterator(options.dataFolder))
            EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    }
    fs::remove_all(options.dataFolder);
}

TEST(Saves, TwoServersOnOneFolderKeepEachOthersChanges) {
    StandInOptions options = testOptions();
    options.dataFolder = testing::TempDir() + "five-banners-" + randomHex(8);
    {
        StandIn first(options);
        StandIn second(options);
        const LoginData login = first.createPlayer(StartingSave::New);
        // The servers take turns, 7 points each, for 21 in all. If the first worked from its own
        // copy of the player, its second grant would write 14 and lose the other server's 7.
        for (StandIn* each : {&first, &second, &first})
            each->editPlayer(login.charId,
                             [](Context& context) { grant(context, currency(rewardsType::friendShip, 7)); });
        // Logs in through the second server although the first made the last change, so it must
        // read that change from the folder.
        EXPECT_EQ(TestClient(second).logIn(login).get<CharDetailPush>().friendPoint, 21);
    }
    std::filesystem::remove_all(options.dataFolder);
}

} // namespace
