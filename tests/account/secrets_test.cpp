/*
 * Plays a long session with logging at debug level and then searches the collected text for every
 * password, digest and key that the session used. The sink is installed before the launch and
 * removed before the search, so the log covers the whole session. Three expected lines are checked
 * first, because an empty or incomplete log would contain no secrets either.
 */
#include <gtest/gtest.h>

#include "base/log.h"
#include "core/popup_queue.h"
#include "host/bridge/layers.h"
#include "host/bridge/system.h"
#include "host/platform/platform.h"
#include "protocol/messages/account_bind.h"
#include "server/frame/crypto.h"
#include "support/journey.h"
#include "support/test_game.h"

namespace {

/// Client and stand-in write to one log here, so this reads both. The debug level is what tracing turns on, and holds
/// every line of the levels above it.
TEST(Secrets, NoneIsLoggedAtDebugLevel) {
    TestGame game;
    // Static, so that the sink's lambda can reach it without a capture.
    static std::string log;
    setLogLevel(LogLevel::Debug);
    setLogSink([](LogLevel, std::string_view line) { log.append(line).push_back('\n'); });

    game.launch();
    // The first quick login meets a hang-up, so the lines of a failed transfer are collected along
    // with those of a successful one.
    playJourney(game, R"(
        server hangup
        tap "快速登录"
        tap "确定"
        tap "快速登录"
        tap "确认"
        tap "开始游戏"
        see "随机取名"
        tap "开始游戏"
        wait 24000
        sent 21700
    )");
    CQZResetPopLayer();
    clearUIDequeManagerData();
    game.push(BindStateReply{.isrecharge = 1, .accountbind = 0});
    // Binding, password change, registration, purchase and sharing each handle a secret, and the
    // three passwords typed here are those searched for below.
    playJourney(game, R"(
        tap "5-20位字母数字或下划线"
        type "zhaoyun"
        tap "6-12位字母数字"
        type "longdan7"
        tap 386 386
        type "longdan7"
        tap "绑定"
        see "绑定账号成功"
        server drop
        wait 1000

        restart
        tap "确认"
        tap "注销"
        tap "修改密码"
        tap "需要修改密码的账号"
        type "zhaoyun"
        tap 386 406
        type "longdan7"
        tap "6-12位字母数字"
        type "hanshi88"
        tap 386 254
        type "hanshi88"
        tap "确认"
        see "密码修改成功"
        tap "确定"
        tap "登录"
        tap "确认"
        tap "注销"

        tap "注册帐号"
        tap "5-20位字母数字或下划线"
        type "liubei"
        tap "6-12位字母数字"
        type "taoyuan3"
        tap 386 292
        type "taoyuan3"
        tap "注册"
        see "游戏公告"

        player veteran
        tap "充值"
        tap "首充·一囊元宝"
        tap "确定"
        see "恭喜您成功获得120元宝"
        tap "确定"

        tap "商城"
        tap "魏国卡包"
        tap newRes/nb/word/shilianchou.png
        see "点击屏幕继续"
        tap "分享"
        tap "确定"
        see "分享成功！"
    )");
    setLogSink({});

    // Stops the test if a part of the journey left no trace, since the search would then prove
    // nothing.
    for (const char* logged : {"BindAccountRequest", "RechargeCreditedPush", "the microblog knows the game"})
        ASSERT_NE(log.find(logged), log.npos) << logged;
    const host::Settings& settings = host::platform::settings();
    std::vector<std::string> secrets = {CQZgetDeviceIdentification(), game.server().signatureKey()};
    secrets.insert(secrets.end(), {settings.microblogSecret, settings.socialNetworkSecret});
    secrets.insert(secrets.end(), {game.player().password, game.player().passwordDigest});
    // Typed passwords are searched for both as plain text and as MD5 digests.
    for (const char* password : {"longdan7", "hanshi88", "taoyuan3"})
        secrets.insert(secrets.end(), {password, server::md5Hex(password)});
    for (const std::string& secret : secrets) {
        const size_t at = log.find(secret);
        // On failure this prints up to 200 characters from the start of the line with the hit. For
        // a hit in the first line rfind returns npos, and adding 1 wraps to 0, the start of the
        // log.
        EXPECT_EQ(at, log.npos) << log.substr(log.rfind('\n', at) + 1, 200);
    }
}

} // namespace
