/*
 * Drives the account screens of a launched game and checks what they show, store and send. The
 * fixture launches a new TestGame for each test; journey scripts then tap, type and steer the test
 * server, while other steps call the client's own functions or hand reply texts straight to its
 * handlers. Results are read from the node tree, from the stored accounts and from the requests
 * and messages that the server has recorded. The client keeps its state in globals, so the order
 * of steps within a test matters: many checks depend on what the lines before them left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "account/account_forms.h"
#include "account/binding.h"
#include "account/creation_screen.h"
#include "account/input_checks.h"
#include "account/login.h"
#include "account/login_pictures.h"
#include "account/login_screen.h"
#include "account/notice_board.h"
#include "account/opening_story.h"
#include "account/server_list.h"
#include "account/server_pages.h"
#include "core/login_state.h"
#include "core/player.h"
#include "host/bridge/http.h"
#include "host/bridge/layers.h"
#include "host/bridge/nodes.h"
#include "host/bridge/storage.h"
#include "host/platform/platform.h"
#include "host/scene/stage.h"
#include "host/widgets/edit_box.h"
#include "model/tutorial/guide_targets.h"
#include "protocol/messages/account_bind.h"
#include "protocol/messages/character.h"
#include "protocol/messages/name.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

constexpr int kitChannel = 108;

class Login : public testing::Test {
protected:
    // The launch belongs to construction, so a test body starts with the game already running. A
    // derived fixture changes the options here, before the launch, because afterwards they would
    // come too late.
    explicit Login(TestGameOptions options = {}) : game(options) { game.launch(); }

    void play(std::string_view script) { playJourney(game, script, "account"); }

    // Needs the login form with its quick login button on screen. The second tap confirms the box
    // that comes up after the first.
    void signInAsGuest() { play("tap \"快速登录\"\ntap \"确认\""); }

    // Creates a character under whatever name the screen offers and waits until 21700 has gone
    // out, so that callers can read globalCharId afterwards.
    void enterAsGuest() {
        signInAsGuest();
        play("tap \"开始游戏\"\nsee \"随机取名\"\ntap \"开始游戏\"\nwait 24000\nsent 21700");
    }

    /// Whether a message box shows the text; takes the box down.
    static bool wasTold(std::string_view text) {
        // The text must be looked up before the reset, which removes it. The reset runs even when
        // the text is missing, so one case's box cannot satisfy the next case in a loop.
        const bool told = isOnScreen(text);
        CQZResetMsgBoxLayer();
        return told;
    }

    // Counts what the server has on record at the time of the call, so a test must either know the
    // total since launch or compare with a count taken earlier.
    int requestsOf(std::string_view kind) {
        const auto requests = game.server().accountRequests();
        return static_cast<int>(std::ranges::count(requests, kind, &server::AccountRequest::kind));
    }

    TestGame game;
};

// The same fixture on another channel, where the test below expects no quick login button and
// begins from the start button instead.
class KitLogin : public Login {
protected:
    KitLogin() : Login({.channelId = kitChannel}) {}
};

/// Every picture that a node names, shown or hidden.
void collectPictures(const host::Node& node, std::set<std::string>& pictures) {
    // Nodes without a picture answer with an empty name and are skipped. The set folds repeated
    // uses of one picture into a single entry.
    if (std::string picture = node.shownPicture(); !picture.empty())
        pictures.insert(std::move(picture));
    for (const host::Node* child : node.children)
        collectPictures(*child, pictures);
}

/// The contents of the text fields under a node, in drawing order.
void collectFields(const host::Node& node, std::vector<std::string>& fields) {
    // A parent is visited before its children and siblings in their order, which lets tests
    // compare the result as a sequence, account first and password digest second.
    if (const auto* box = dynamic_cast<const host::EditBox*>(&node))
        fields.push_back(box->content());
    for (const host::Node* child : node.children)
        collectFields(*child, fields);
}

// An absent login screen and one without fields both give an empty list.
std::vector<std::string> loginFields() {
    std::vector<std::string> fields;
    if (const host::Node* root = host::stage().find(SceneLoginId()))
        collectFields(*root, fields);
    return fields;
}

// Joins the account names without a separator, newest first, so with one-letter names the order
// reads directly: "fedcb" means that f was recorded last. The list is initialised on every call,
// whether or not a login screen has done so.
std::string storedNames() {
    QZRecordInit();
    std::string names;
    for (const Credentials& stored : login_record())
        names += stored.account;
    return names;
}

// Six names go in and the oldest, a, drops out. Recording d again moves it to the front without a
// second entry, so nothing else is lost: "fedcb" becomes "dfecb".
TEST_F(Login, TheFiveNewestAccountsAreKeptAndTheirDigestsProtected) {
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        QZRecordAP({name, "old"});
    EXPECT_EQ(storedNames(), "fedcb");
    QZRecordAP({"d", "new"});
    EXPECT_EQ(storedNames(), "dfecb");
    // The digest of the front entry is found through the protected store, while the plain store
    // has nothing under the same key.
    EXPECT_EQ(CQZGetProtectedString("psw1"), "new");
    EXPECT_EQ(CQZGetDefaultString("psw1"), "");

    // A start by reconnect has no login screen to load the list.
    game.logIn(server::StartingSave::Rookie);
    // Recording has to load the stored list first: g goes before "dfecb" and pushes out b, giving
    // "gdfec". Without the load, g would stand alone and the older accounts would be overwritten.
    QZRecordAP({"g", "old"});
    EXPECT_EQ(storedNames(), "gdfec");
    QZCleanAccountInfo();
    EXPECT_EQ(storedNames(), "");
}

TEST_F(Login, TheFirstFramesPicturesAreThoseThatTheGameDecodesBeforeItsWindowOpens) {
    // One that the list lacks holds the first frame back while it decodes; one that no node names is decoded for
    // nothing.
    std::set<std::string> named;
    collectPictures(host::stage().root(), named);
    // The start background is on the stage but not in the list, so it is taken out first. The sets
    // must then be equal, which catches a missing picture as well as a superfluous one.
    named.erase("host/start.jpg");
    EXPECT_EQ(named, std::set<std::string>(PicLogin::firstFrame.begin(), PicLogin::firstFrame.end()));
}

TEST_F(Login, EveryStartShowsTheStartBackgroundAndOnlyAResumedOneHasNoMusic) {
    // The music is compared exactly, so an empty string asks for silence and not for just any
    // track.
    const auto showsStart = [](std::string_view music) {
        return isOnScreen("host/start.jpg") && host::platform::currentMusic() == music;
    };
    EXPECT_TRUE(showsStart("audio/music/login.mp3"));
    switchAccount();
    game.step();
    EXPECT_TRUE(showsStart("audio/music/login.mp3"));
    // The mark of a switch must be used up once the login screen is back, or a later start would
    // still count as a switch.
    EXPECT_FALSE(CQZGetIfSwitch());

    // The login is only begun here, so that the background can be checked while it is under way;
    // the run that follows shows that it also completes.
    game.beginLogIn(server::StartingSave::Rookie);
    EXPECT_TRUE(showsStart(""));
    EXPECT_TRUE(game.runUntil([] { return QZGetGlobalCharLv() > 0; }));
}

// The form must offer the stored name and stay there, with one login request on record. Opening
// the login screen afterwards goes on to the notice.
TEST_F(Login, SwitchingAccountShowsTheFormOnce) {
    registerAccount({"liubei", CQZMD5Digest("taoyuan3")});
    game.settle();
    switchAccount();
    play("see \"快速登录\"\nsee \"liubei\"");
    EXPECT_EQ(requestsOf("login"), 1);
    QZCreateLogIn();
    play("see \"游戏公告\"");
}

TEST_F(Login, TheFormsOfNewAccountsTakeTheLoginFieldsAwayAndBringThemBackFilledWithTheNewest) {
    registerAccount({"liubei", CQZMD5Digest("taoyuan3")});
    game.settle();
    switchAccount();
    // Leaves a field in the middle of editing on purpose: opening the form must end the editing as
    // well as remove the fields.
    play("tap \"liubei\"\ntype \"guanyu\"\ntap newRes/ui/login/btn_create.png");
    EXPECT_EQ(host::EditBox::edited(), nullptr);
    EXPECT_TRUE(loginFields().empty()) << "the hidden screen kept its fields";
    QZRegisterText();
    play("see \"5-20位字母数字或下划线\"");
    play("tap newRes/nb/word/fanhui.png");
    // The typed "guanyu" was never submitted, so the fields come back with the newest stored
    // account and its digest.
    EXPECT_EQ(loginFields(), (std::vector<std::string>{"liubei", CQZMD5Digest("taoyuan3")}));
    play("tap newRes/ui/login/btn_reset.png\ntap newRes/nb/word/fanhui.png\nsee \"liubei\"");
    EXPECT_EQ(loginFields().size(), 2U);
}

TEST_F(Login, TheFirstFailingCheckIsTold) {
    // Several rows break more than one rule, which pins the order of the checks: characters of the
    // account, its length, characters of the password, its length, then the repetition. "a!" with
    // "x" is told about its characters although both texts are also too short, and the
    // 13-character password is told about its length although the repetition is empty.
    const struct {
        const char *account, *password, *repeated, *told;
    } cases[] = {
        {"liubei", "", "", "帐号密码不能为空"},
        {"a!", "x", "x", "帐号只能由字母数字或下划线组成"},
        {"刘备刘备", "abc123", "abc123", "帐号只能由字母数字或下划线组成"},
        {"abcd", "x", "x", "帐号长度为5到20位"},
        {"abcdefghijklmnopqrstu", "x", "x", "帐号长度为5到20位"},
        {"abcde", "abc_12", "abc_12", "密码只能由数字字母组成"},
        {"abcde", "abc12", "abc12", "密码长度为6到12位"},
        {"abcde", "abcdefg123456", "", "密码长度为6到12位"},
        {"abcde", "abc123", "ABC123", "两次输入密码不一致"},
    };
    for (const auto& each : cases) {
        EXPECT_FALSE(isAcceptableAccount(each.account, each.password, each.repeated));
        EXPECT_TRUE(wasTold(each.told)) << each.told;
    }
    // The account may also contain "@" and ".", which the message about letters, digits and
    // underscores does not mention. Twelve characters is the longest password that passes.
    EXPECT_TRUE(isAcceptableAccount("a_1@b.cn", "abcdef123456", "abcdef123456"));
    EXPECT_FALSE(QZJugdePswSame("abc123", "ABC123"));
    EXPECT_FALSE(wasTold("两次输入密码不一致")) << "the bare comparison tells nothing; its callers do";
    // Seven Chinese characters are the most that pass here; the eighth makes the name too long.
    EXPECT_TRUE(QZJugdeName("一二三四五六七", true));
    EXPECT_FALSE(QZJugdeName("一二三四五六七八", true));
}

TEST_F(Login, AnAccountFieldAsksForTheEmailKeyboard) {
    // Taps the thing and reports the keyboard of the field being edited, or a default mode when
    // the tap started no editing.
    const auto typedInto = [this](std::string_view thing) {
        play("tap " + std::string(thing));
        const host::EditBox* box = host::EditBox::edited();
        return box ? box->inputMode : EditInputMode{};
    };
    EXPECT_EQ(typedInto("newRes/ui/login/editbox_account.png"), EditInputMode::EmailAddress);
    EXPECT_EQ(typedInto("newRes/ui/login/editbox_general.png"), EditInputMode::SingleLine);
    play("tap newRes/ui/login/btn_create.png");
    EXPECT_EQ(typedInto("\"5-20位字母数字或下划线\""), EditInputMode::EmailAddress);
}

TEST_F(Login, TypedTextCannotChangeTheQuery) {
    // Unescaped, this name would end the account value at "a", add a second cid of 7 and start a
    // fragment at "#". The server must read the whole text back as the account and still see the
    // client's own cid.
    QZPrettyLogin({"a&cid=7 #刘", "digest"});
    game.settle();
    const auto query = game.server().accountRequests().back().query;
    EXPECT_EQ(query.at("account"), "a&cid=7 #刘");
    EXPECT_EQ(query.at("cid"), "100");
    EXPECT_TRUE(wasTold("帐号不存在")) << "the signature over the raw values was accepted";
}

TEST_F(Login, AShortReplyOrAnErrorPageIsAFailure) {
    const std::string page = "<html lang=en>Bad gateway</html>";
    const struct {
        std::string text;
        const char *kind, *told;
    } cases[] = {
        {"", "login", "登陆失败"},
        {"result=0;userid=5", "login", "登陆失败"},
        {"result=0", "unheard of", "登陆失败"},
        {page, "register", "注册失败"},
        {"result=-2", "register", "用户名不规范"},
        {page, "modifypassword", "重置密码失败"},
        {"result=0;userid=5", "idfaregister", "登陆失败"},
        {page, "getserverplist", "选服异常"},
        {page, "changeserver", "选服异常"},
    };
    // The handler is called without any request, with the kind choosing the words of the message.
    // Replies that report result=0 but lack further fields must fail just like an HTML page.
    for (const auto& each : cases) {
        QZHandleLogIn(each.text, each.kind);
        EXPECT_TRUE(wasTold(each.told)) << each.kind << ": " << each.text;
    }
    // Two of the replies carried userid=5, so this shows that a rejected reply leaves neither a
    // user id nor a stored account behind.
    EXPECT_EQ(login_register->userid, -1);
    EXPECT_EQ(storedNames(), "");
}

// The account and old password must only be filled in. The last row has an account that
// registration would refuse for its characters, yet its request goes out; a null message marks
// that case.
TEST_F(Login, APasswordChangeJudgesOnlyTheNewPassword) {
    const struct {
        const char *account, *old, *password, *repeated, *told;
    } cases[] = {
        {"liubei", "", "hanshi88", "hanshi88", "帐号密码不能为空"},
        {"liubei", "x", "hanshi88", "hanshi89", "两次输入密码不一致"},
        {"liubei", "x", "han_88", "han_88", "密码只能由数字字母组成"},
        {"刘备", "x", "hanshi88", "hanshi88", nullptr},
    };
    for (const auto& each : cases) {
        QZCreateReset();
        std::string script;
        // Fields are found by their hints, since an empty field shows nothing else. Empty values
        // are not typed, which leaves the field as the form opened it.
        for (const auto& [hint, text] : {std::pair{"需要修改密码的账号", each.account},
                                         {"旧密码", each.old},
                                         {"6-12位字母数字", each.password},
                                         {"确认密码", each.repeated}})
            if (*text)
                script += fmt::format("tap \"{}\"\ntype \"{}\"\n", hint, text);
        const int sent = requestsOf("modifypassword");
        play(script + "tap newRes/nb/word/queren.png");
        // A refused row must leave the count unchanged and the accepted one must raise it by one,
        // whatever earlier rows have sent.
        EXPECT_EQ(requestsOf("modifypassword"), sent + (each.told ? 0 : 1)) << each.password;
        if (each.told) {
            EXPECT_TRUE(wasTold(each.told)) << each.told;
        }
        // The accepted row has not gone through wasTold, so any box is cleared here for all rows
        // alike. Closing the form then gives the next row empty fields.
        CQZResetMsgBoxLayer();
        QZResetBackbtn();
    }
}

TEST_F(Login, APasswordChangeOutlivesItsForm) {
    const Credentials account{"liubei", CQZMD5Digest("taoyuan3")};
    registerAccount(account);
    game.settle();
    QZCreateReset();
    changePassword(account, CQZMD5Digest("hanshi88"));
    // Closes the form before settling, so the answer is handled without it. The new digest must
    // still replace the stored one, or the next login would use the old password.
    QZResetBackbtn();
    game.settle();
    EXPECT_EQ(newestStoredAccount(), (Credentials{"liubei", CQZMD5Digest("hanshi88")}));
}

TEST_F(Login, TheDefaultServerFollowsItsRule) {
    // Builds one listed server whose description is its name with a D in front, so "Db" in a
    // result stands for server b.
    const auto entry = [](const std::string& name, int flag) {
        return "d=D" + name + ",n=" + name + ",ip=h,port=1,status=1,busy=0,open=,flag=" + std::to_string(flag) + "|";
    };
    // The choice is remembered between calls, so the expectations below form a sequence and cannot
    // be reordered.
    const auto defaultAfter = [](const std::string& reply) {
        onServerListReply(reply);
        QZFilterServer();
        return defaultServerDesc().value_or("none");
    };
    // The part of a reply before "#" describes the account's own server; the list follows after
    // it.
    const std::string own = "n=b,d=Db,ip=h,port=1,status=1,c=x,j=1,s=1,l=3,busy=0";

    // An empty list offers nothing. The truncated entry in the second reply is passed over, which
    // makes b the last valid one.
    EXPECT_EQ(defaultAfter("#"), "none");
    EXPECT_EQ(defaultAfter("#" + entry("a", 1) + entry("b", 0) + "d=Dshort,n=short|"), "Db") << "the last";
    EXPECT_EQ(defaultAfter("#" + entry("a", 1)), "Db") << "kept though no longer listed";
    EXPECT_EQ(defaultAfter("#" + entry("c", 2) + entry("d", 2)), "Dc") << "the first recommended";
    EXPECT_EQ(defaultAfter(own + "#" + entry("b", 1) + entry("c", 2)), "Dc") << "the one chosen before";
    // Forgets the remembered choice. The same reply that gave Dc a line earlier now gives Db, so
    // the account's own server ranks above a recommended one but below an earlier choice.
    QZCleanDataServer();
    EXPECT_EQ(defaultAfter(own + "#" + entry("b", 1) + entry("c", 2)), "Db") << "the account's own";
}

TEST_F(Login, AnEmptyServerListCountsNoPage) {
    signInAsGuest();
    // Replaces the list that came with the sign-in by an empty one before the selection is opened.
    onServerListReply("#");
    play("tap \"点击选区\"");
    EXPECT_NE(describeScreen().find("/0"), std::string::npos) << describeScreen();
}

TEST_F(Login, OnlyAnOpenStatusLeadsOutOfMaintenance) {
    signInAsGuest();
    play("tap \"点击选区\"\ntap \"4服 烽火连城\"");
    // Marks a request as running by hand, because the reply below is delivered without one and
    // must be seen to end the waiting.
    CQZStartRequestRunning();
    QZHandleLogIn("<h1>Busy</h1>", "getserverstatus");
    EXPECT_TRUE(wasTold("选服异常"));
    EXPECT_FALSE(CQZIsRequestRunning());
    game.settle();
    // Still -1 after everything has settled: the unreadable status has not been taken for an open
    // server.
    EXPECT_EQ(loginGlobals->globalFd, -1);

    game.server().setServerOpen("s4", true);
    play("tap \"开始游戏\"\nsee \"随机取名\"");
}

TEST_F(Login, TheListIsRefreshedEveryMinuteWhileTheCardLives) {
    signInAsGuest();
    // Moves the clock one second past the minute. The second list request is the refresh; the
    // first came before it.
    play("tap \"点击选区\"\nserver clock +61\nnot see \"1/2\"");
    EXPECT_EQ(requestsOf("getserverplist"), 2);
    // Logging out takes the card away, and a further minute must then bring no third request.
    play("tap \"注销\"\nserver clock +61");
    EXPECT_EQ(requestsOf("getserverplist"), 2);
}

TEST_F(Login, ARefusedVersionLeavesOnlyTheUpdateBox) {
    signInAsGuest();
    // The long wait gives a network failure box time to appear on top of the update box, which it
    // must not do.
    play("server refuse 1 90\ntap \"开始游戏\"\nwait 20000\nsee \"版本低 请更新\"\nnot see \"网络不给力\"");
    EXPECT_FALSE(CQZIsRequestRunning());
}

TEST_F(Login, AfterARefusedCharacterChoiceTheStartButtonTriesAgain) {
    enterAsGuest();
    // The refusal has to release the waiting and leave the button usable. Otherwise the second tap
    // on it would send nothing and the last line would fail.
    play(R"(
        restart
        tap "确认"
        see "游客"
        server forget
        server refuse 40001 4
        tap "开始游戏"
        see "登录失败"
        tap "确定"
        tap "开始游戏"
        sent 21700
    )");
}

TEST_F(Login, TheChosenLeaderIsSentAndASwapCutShortUnlocksTouch) {
    signInAsGuest();
    play("tap \"开始游戏\"\nsee \"随机取名\"");
    // Either leader may be the one shown first, so the expected number is worked out from the name
    // on screen: with 夏侯惇 showing, the swap must select 2, otherwise 1.
    const int other = isOnScreen("夏侯惇") ? 2 : 1;
    play("tap 514 346\nwait 500\nserver refuse -2 3\ntap \"开始游戏\"\nsee \"该名称已存在\"\ntap \"确定\"");
    EXPECT_EQ(game.sent<CharCreateMessage>().back().leader, other);
    EXPECT_EQ(selectedLeader(), other);

    // Starts another swap and leaves it unfinished, which is when touch is locked. Cancelling must
    // unlock it, since the end of the swap will no longer do so, and must bring back the login
    // screen with no leader selected.
    tapAt(game, {514, 346});
    EXPECT_FALSE(CQZGetLayerTouchEnabled());
    QZCancelsuccess();
    EXPECT_TRUE(CQZGetLayerTouchEnabled());
    EXPECT_TRUE(isLoginScreenShown());
    EXPECT_EQ(selectedLeader(), 0);
}

TEST_F(Login, ACreationAnsweredAfterItsScreenWentEndsTheWaiting) {
    signInAsGuest();
    // The stall holds the refusal back until the screen has been removed, so its handler runs with
    // nothing to draw on and still has to end the waiting.
    play("tap \"开始游戏\"\nsee \"随机取名\"\nwait 500\nserver refuse -2 3\nserver stall\ntap \"开始游戏\"");
    EXPECT_TRUE(CQZIsRequestRunning());
    removeCreationScreen();
    play("server resume\nwait 500");
    EXPECT_FALSE(CQZIsRequestRunning());
}

TEST_F(Login, ASuggestionForAClosedScreenSparesNoNameTheWordCheck) {
    const std::string sensitive = "管理员";
    signInAsGuest();
    // The stall keeps the server's own suggestion away, so the only one that arrives is pushed
    // below, after the screen has closed. Had it been remembered, the same word typed on the new
    // screen would pass as a suggested name.
    play("tap \"开始游戏\"\nsee \"随机取名\"\nserver stall");
    removeCreationScreen();
    game.push(RandNameReply{.name = sensitive});
    QZCreateCreate();
    play("tap 240 160\ntype \"" + sensitive + "\"\ntap \"开始游戏\"\nsee \"名称不合法\"");
}

TEST_F(Login, AGuestWhoHasRechargedBindsAndSignsInByNameNextTime) {
    enterAsGuest();
    const int charId = loginGlobals->globalCharId;
    // Clears the pop-ups and their queue left from entering the game, so that the pushed offer is
    // the one that opens.
    CQZResetPopLayer();
    clearUIDequeManagerData();
    game.push(BindStateReply{.isrecharge = 1, .accountbind = 0});
    // The first attempt is refused without a box to confirm, and the form stays filled, so a
    // second tap is enough. That attempt is stalled to keep its answer for later.
    play(R"(
        tap "5-20位字母数字或下划线"
        type "zhaoyun"
        tap "6-12位字母数字"
        type "longdan7"
        tap 386 386
        type "longdan7"
        not tap "关闭"
        shot binding
        server refuse 7654321 21702
        tap "绑定"
        wait 500
        not see "确定"
        see "绑定"
        server stall
        tap "绑定"
    )");
    // Removes the form while its request is open; the answer must still tell of the success and
    // set globalBind.
    CQZResetPopLayer();
    play("server resume\nsee \"绑定账号成功\"");
    EXPECT_EQ(loginGlobals->globalBind, 1);

    // The restart has to offer the bound name instead of the guest and lead to the same character.
    play("restart\ntap \"确认\"\nsee \"zhaoyun\"\ntap \"开始游戏\"");
    EXPECT_EQ(loginGlobals->globalCharId, charId);
}

TEST_F(Login, AGuestKeepsItsCharacterWhenTheStorageIsDamaged) {
    // An identity that the seeded client would not make again.
    CQZSetDefaultString("deviceIdentity", "made by an earlier run");
    enterAsGuest();
    const int charId = loginGlobals->globalCharId;
    const std::string storage = host::platform::settings().dataFolder + "/storage.json";
    // Truncates the file and leaves JSON that breaks off inside a string. The temporary stream
    // closes at the end of the statement, so the text is on disk before the next launch reads it.
    std::ofstream(storage) << "{\"deviceIdentity\": \"made by an ea";

    game.launch();
    EXPECT_FALSE(isOnScreen("游客身份"));
    // The damaged file is set aside under an added ".damaged", and the box names that path.
    EXPECT_TRUE(wasTold(storage + ".damaged"));
    signInAsGuest();
    play("tap \"开始游戏\"\nsent 21700");
    // The same character proves that the identity was recovered: a new identity would have come in
    // as another guest.
    EXPECT_EQ(loginGlobals->globalCharId, charId);
    EXPECT_EQ(CQZGetDefaultString("deviceIdentity"), "made by an earlier run");

    // A second launch finds a readable file again and must not repeat the message.
    game.launch();
    EXPECT_FALSE(isOnScreen("已另存为"));
}

TEST_F(Login, BothFilesDamagedAreNamedInOneBoxThatSaysTheGuestIsLost) {
    CQZSetDefaultString("deviceIdentity", "made by an earlier run");
    enterAsGuest();
    const std::string folder = host::platform::settings().dataFolder;
    std::ofstream(folder + "/storage.json") << "{\"deviceIdentity\": \"made by an ea";
    std::ofstream(folder + "/credentials.json") << "{\"deviceIdentity\": \"made by";

    game.launch();
    saveShot(game, "account-both-files-set-aside");
    // This check leaves the box up so that the next one reads the same box; wasTold comes last
    // because it takes the box down.
    EXPECT_TRUE(isOnScreen(folder + "/storage.json.damaged\n" + folder + "/credentials.json.damaged"));
    EXPECT_TRUE(wasTold("快速登录再也进不去，只会新建一个游客"));
    // As the box says: the old character is kept, but quick login comes as a new guest, who has none.
    signInAsGuest();
    play("tap \"开始游戏\"\nsee \"随机取名\"");
    EXPECT_NE(CQZGetDefaultString("deviceIdentity"), "made by an earlier run");
}

TEST_F(Login, WithOnlyTheCredentialsDamagedTheBoxSaysThatTheGuestStaysSignedIn) {
    CQZSetDefaultString("deviceIdentity", "made by an earlier run");
    enterAsGuest();
    const int charId = loginGlobals->globalCharId;
    const std::string credentials = host::platform::settings().dataFolder + "/credentials.json";
    std::ofstream(credentials) << "{\"deviceIdentity\": \"made by";

    game.launch();
    saveShot(game, "account-credentials-set-aside");
    // Here the storage file is intact, so the box must not ask for a new login.
    EXPECT_FALSE(isOnScreen("请重新登录"));
    EXPECT_TRUE(wasTold(credentials + ".damaged\n记住的账号和游客身份都还在"));
    // Goes on without quick login: confirming is enough because the guest is still signed in.
    play("tap \"确认\"\ntap \"开始游戏\"\nsent 21700");
    EXPECT_EQ(loginGlobals->globalCharId, charId);
}

TEST_F(Login, AnOfferToBindQueuedTwiceOpensOnce) {
    enterAsGuest();
    CQZResetPopLayer();
    clearUIDequeManagerData();
    // Both offers are queued before the first is answered. Once the account is bound, the second
    // has lost its purpose and must be dropped, which the last line of the script checks after a
    // pause.
    game.push(BindStateReply{.isrecharge = 1, .accountbind = 0});
    game.push(BindStateReply{.isrecharge = 1, .accountbind = 0});
    play(R"(
        tap "5-20位字母数字或下划线"
        type "guanyu"
        tap "6-12位字母数字"
        type "qinglong8"
        tap 386 386
        type "qinglong8"
        tap "绑定"
        see "绑定账号成功"
        tap "确定"
        wait 1000
        not see "绑定账号后，在更换设备或不小心删除游戏后可继承原有数据"
    )");
}

TEST_F(KitLogin, AFailedTransferOffersTheLoginAgain) {
    play("not see \"快速登录\"\ntap \"开始游戏\"\ntap \"确定\"\ntap \"确认\"\nsee \"1服 桃园结义\"");
    play("tap \"注销\"\nnot see \"1服 桃园结义\"\nserver hangup");
    // Repeats the login while the server hangs up, which brings the retry box. Confirming it goes
    // through the notice to the server card again.
    repeatLogin();
    play("see \"点击确认重试\"\nshot retry\ntap \"确认\"\nsee \"游戏公告\"\ntap \"确认\"\nsee \"1服 桃园结义\"");
    // A sign-in on this channel adds nothing to the list of remembered accounts.
    EXPECT_EQ(storedNames(), "");
}

TEST_F(Login, AFailedLoginLogIsToldAsEveryFailedTransferIs) {
    // In the game the hub's first drawing clears the notice at once; on the login screen it stays to be read.
    signInAsGuest();
    play("server hangup");
    QZNoticeSelectServer();
    play("see \"网络连接失败，请稍后重试\"");
}

TEST_F(Login, TheOlderServerPagesLeadIntoTheGame) {
    enterAsGuest();
    play("restart\ntap \"确认\"");
    // Takes the current login screen away so that the taps below can only reach the older pages.
    removeLoginScreen();
    play("open 510");
    drawServerPageLists();
    play("shot servers\ntap \"4服 烽火连城\"\nsee \"服务器正在维护\"\ntap \"确定\"\ntap \"2服 群雄逐鹿\"\nsee "
         "\"随机取名\"");

    // The last entry lacks nearly all its fields and must not disturb the two before it. The name
    // set next belongs to no server, so choosing one has to end in the selection error.
    QZHandleLogIn("result=0|n=s2,d=乙,s=1,t=0,c=,j=1,x=1|n=s3,d=丙,s=1,t=0,c=,j=1,x=1|n=short", "getserverlist");
    login_register->name = "nobody";
    play("shot selection\ntap \"丙\"\nsee \"选服异常\"\ntap \"确定\"");
    // Empties the record so that the final check can only be met by a message sent after the
    // server change, where s1 must appear as sfd 1.
    game.server().clearReceived();
    QZHandleLogIn("result=0;servername=s1", "changeserver");
    play(R"(sent 7 {"sfd": 1})");
}

/// Whether the pop-up layer holds the root of a timed part of the story.
bool showsTimedStoryPart() {
    // A timed part is recognised by the size of its root alone. The pop-up layer must exist, as
    // the result of find is used directly.
    const host::Node* layer = host::stage().find(CQZLayerNode(Layer::Popup));
    return std::ranges::any_of(layer->children, [](const host::Node* child) {
        return child->size.width == 1000 && child->size.height == 1500;
    });
}

TEST_F(Login, TheStorysPartsFollowTheirFramesAndAStopEndsThemForGood) {
    QZCreateBeginBack();
    QZOpenAnimMusicBegin();
    EXPECT_TRUE(showsTimedStoryPart());
    play("wait 4100");
    EXPECT_TRUE(isOnScreen("东汉末年")) << "the first part ended before its 50 frames";
    play("wait 600");
    EXPECT_TRUE(isOnScreen("让我翻开"));
    QZRemoveOpenAnim();
    play("wait 9000");
    EXPECT_FALSE(showsTimedStoryPart());
    EXPECT_FALSE(isOnScreen("且慢"));

    // A second play keeps the same times: caption 2 of the third part comes 27 frames into it.
    QZCreateBeginBack();
    // Waits add up from the start of this second play: 7700 for the first caption, 10000 for the
    // next and 13500 for the end of the timed parts.
    play("wait 7700");
    EXPECT_TRUE(isOnScreen("且慢"));
    play("wait 2300");
    EXPECT_TRUE(isOnScreen("封印应声"));
    play("wait 3500");
    EXPECT_FALSE(showsTimedStoryPart()) << "the fourth part has no timed root";
}

/// How many nodes under a node show the picture.
int countPictures(const host::Node& node, std::string_view picture) {
    int count = node.shownPicture() == picture ? 1 : 0;
    for (const host::Node* child : node.children)
        count += countPictures(*child, picture);
    return count;
}

TEST_F(Login, TheLoginScreenStandsBetweenTheSideBordersAndAnotherOpeningAddsNone) {
    // The borders hang in the bar layer and not under the login scene, so opening the screen again
    // has to recognise those already there.
    const auto borders = [] {
        return countPictures(*host::stage().find(CQZLayerNode(Layer::Bar)), PicLogin::sideBorder);
    };
    // Two columns of four 240-point pictures, as high as the canvas.
    EXPECT_EQ(borders(), 8);
    QZCreateLogIn();
    EXPECT_EQ(borders(), 8);
}

TEST_F(Login, TheNoticeBoardOpensOnceAndAgainOnceItHasGone) {
    const auto boards = [] {
        return countPictures(*host::stage().find(CQZLayerNode(Layer::Popup)), "newRes/ui/logicnotice/gamenotice.png");
    };
    QZLoginNoticeFunc::open();
    QZLoginNoticeFunc::open();
    EXPECT_EQ(boards(), 1);
    QZLoginNoticeFunc::onPressed();
    EXPECT_EQ(boards(), 0);
    QZLoginNoticeFunc::open();
    CQZResetPopLayer();
    QZLoginNoticeFunc::open();
    EXPECT_EQ(boards(), 1) << "the layer's reset left the board remembered";
    // Only forgets the board and leaves its node on the layer, so the next opening adds a second
    // one beside it.
    QZLoginNoticeFunc::destroy();
    QZLoginNoticeFunc::open();
    EXPECT_EQ(boards(), 2) << "a forgotten board lets another open";
}

TEST_F(Login, TheNoticeBoardHangsFromItsTopRollerWithFourTapAreasAroundThePage) {
    QZLoginNoticeFunc::open();
    // The board is taken as the newest child of the pop-up layer, so nothing may open after it
    // before this line.
    const host::Node* board = host::stage().find(CQZLayerNode(Layer::Popup))->children.back();
    EXPECT_EQ(board->shownPicture(), "newRes/ui/logicnotice/juanzhou.png");
    EXPECT_EQ(board->position, (Point{170, 867}));
    struct Area {
        Point anchor, at;
        // The defaulted comparison also supplies equality, which the comparison of the two vectors
        // needs.
        auto operator<=>(const Area&) const = default;
    };
    std::vector<Area> areas;
    // Tap areas are told from the board's other children by having a tap handler and the full
    // design size. They are collected in drawing order, and the expected list relies on it.
    for (const host::Node* child : board->children)
        if (const auto* handlers = child->handlersIfAny(); handlers && handlers->tap && child->size == designSize) {
            areas.push_back({child->anchor, child->position});
            EXPECT_EQ(child->children.size(), 1u) << "each area holds its empty action node";
        }
    EXPECT_EQ(areas, (std::vector<Area>{
                         {{0, 0}, {0, -46.5}}, {{0, 1}, {0, -726}}, {{1, 0}, {81, -726}}, {{0, 0}, {541, -726}}}));
    // A tap on the page must leave the board open, while one outside it closes it.
    play("tap 320 485\nsee \"游戏公告\"\ntap 600 930\nnot see \"游戏公告\"");
}

TEST_F(Login, ASwapLeavesTheNamePlateOnTheCardThatGoesSmall) {
    const auto plates = [] {
        return countPictures(*host::stage().find(CQZLayerNode(Layer::UI)), "newRes/ui/login/create_nameBottom.png");
    };
    // One card has a plate at first; the pause after the tap lets the swap finish before they are
    // counted again.
    signInAsGuest();
    play("tap \"开始游戏\"\nsee \"随机取名\"");
    EXPECT_EQ(plates(), 1);
    play("tap 514 346\nwait 1000");
    EXPECT_EQ(plates(), 2) << "the chosen card has its plate and the other keeps its own";
}

TEST_F(Login, TheUnusedClosingScenesPlayToTheirEnds) {
    QZCreateBeginBack4();
    play("wait 3000\nshot blossoms\nsee \"随机取名\"");

    // Launches afresh because the first scene has ended on the creation screen, and the second
    // must not start on top of it.
    game.launch();
    QZOpenAnimAct5Create();
    play("see \"四方豪杰\"\nsee \"自此而始\"\nwait 1200\nshot heroes\nnot see \"自此而始\"");
    EXPECT_FALSE(isLoginScreenShown()) << "the game start has run";
}

TEST_F(Login, ATutorialTargetGoesWithItsNode) {
    const NodeId first = CQZSpriteNew();
    const NodeId second = CQZSpriteNew();
    const GuideTarget named{GuidePrefix::task, 12};
    // For this plain id a later registration replaces the earlier one, and the lookup by its text
    // "51" finds the same entry.
    for (const NodeId node : {first, second})
        QZGuideRegTargetWithObjId(node, GuideTargetId::startBattle);
    EXPECT_EQ(guideNodeOf(GuideTarget("51")), second);
    // A target with a prefix and a number works the other way round: the first node keeps it for
    // as long as it lives.
    for (const NodeId node : {first, second})
        QZGuideRegTargetWithObjId(node, named);
    EXPECT_EQ(guideNodeOf(named), first);
    // Deleting the node frees its target, so the second node can now take it. A stale entry would
    // keep pointing at a deleted node.
    CQZSpriteDelete(first);
    QZGuideRegTargetWithObjId(second, named);
    EXPECT_EQ(guideNodeOf(named), second);
}

} // namespace
