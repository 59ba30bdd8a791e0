/*
 * Drives the host platform through the calls that the game makes and checks what they return, what
 * lands in the data folder and what the log holds. A test that needs other settings or another
 * environment changes the fixture's members and then calls reopen(), which hands them over; the
 * tick is read through a lambda, so moving `tick` works at once. The later tests feed TOML text
 * and command lines to host::loadSettings() and check the settings, the errors and the files'
 * permissions.
 */
#include "host/bridge/clock.h"
#include "host/bridge/http.h"
#include "host/bridge/kits.h"
#include "host/bridge/layers.h"
#include "host/bridge/sound.h"
#include "host/bridge/storage.h"
#include "host/bridge/system.h"
#include "host/platform_fixture.h"
#include "host/scene/driver.h"
#include "host/scene/inspect.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <dlfcn.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;
using Platform = PlatformFixture;

const LoginData savedLogin{"s1", "127.0.0.1", 7000, 42, "张三", "5f4dcc3b5aa765d6", "桃园结义"};

TEST_F(Platform, StorageOutlastsTheRunAndKeepsCredentialsApart) {
    CQZSetDefaultString("account1", "张三");
    CQZSetDefaultBool("bind", true);
    // Beyond the largest signed 32-bit number, 2,147,483,647, so a time squeezed into an int on
    // its way would not compare equal.
    CQZSetInterDataForKey("next", 4'000'000'000);
    CQZSetProtectedString("psw1", savedLogin.psw);
    CQZSetLoginData(savedLogin);
    const std::string device = CQZgetDeviceIdentification();
    reopen();

    EXPECT_EQ(CQZGetDefaultString("account1"), "张三");
    EXPECT_TRUE(CQZGetDefaultBool("bind"));
    EXPECT_EQ(CQZGetNextTime("next"), 4'000'000'000);
    EXPECT_EQ(CQZGetNextTime("never stored"), 0);
    EXPECT_EQ(CQZGetProtectedString("psw1"), savedLogin.psw);
    EXPECT_EQ(CQZGetReconnectData(), savedLogin);
    EXPECT_EQ(CQZgetDeviceIdentification(), device);

    // The password went in twice, by itself and within the login. The raw text is searched, so it
    // would be found under whatever key it stood.
    EXPECT_EQ(readFile(settings.dataFolder + "/storage.json")->find(savedLogin.psw), std::string::npos);
    for (const auto& file : fs::directory_iterator(settings.dataFolder))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(Platform, EachDamagedStorageFileIsSetAside) {
    // The first text is cut off; the second is valid JSON, but holds a list where a string is
    // asked for, and counts as damaged too. Both rounds share one folder, so the second finds
    // ".damaged" taken and its file becomes ".damaged-2".
    for (const auto& [damage, keptAs] : {std::pair{"{\"a\": ", ".damaged"}, {"{\"a\": [1]}", ".damaged-2"}}) {
        const std::string file = write("data/storage.json", damage);
        reopen();
        EXPECT_EQ(CQZGetDefaultString("a"), "");
        // Storing must leave the file set aside as it is. The byte 0xff occurs nowhere in UTF-8,
        // so the call also has to cope with text that JSON cannot carry unchanged.
        CQZSetDefaultString("a", "not UTF-8: \xff");
        EXPECT_EQ(readFile(file + keptAs), damage);
        EXPECT_EQ(CQZTakeSetAsideFiles().places, Texts{file + keptAs});
        // Taking the list also empties it: the same call right after has nothing left to name.
        EXPECT_EQ(CQZTakeSetAsideFiles().places, Texts{});
    }
}

// The identity is kept in both files, and either can restore it. The rounds build on each other:
// the first wrecks storage.json, so when the second wrecks credentials.json, the identity can come
// from storage.json alone, and is there because it was written back in between.
TEST_F(Platform, TheDeviceIdentityOutlivesEitherFileDamaged) {
    const std::string device = CQZgetDeviceIdentification();
    for (const char* damaged : {"data/storage.json", "data/credentials.json"}) {
        write(damaged, "{\"deviceIdentity\": ");
        reopen();
        EXPECT_FALSE(CQZTakeSetAsideFiles().deviceIdentityLost) << damaged;
        EXPECT_EQ(CQZgetDeviceIdentification(), device) << damaged;
    }
}

TEST_F(Platform, BothFilesDamagedAreNamedAndTheDeviceIdentityIsLost) {
    const std::string device = CQZgetDeviceIdentification();
    const std::string storage = write("data/storage.json", "{\"deviceIdentity\": ");
    const std::string credentials = write("data/credentials.json", "not JSON");
    reopen();
    // The whole struct is compared, so the order counts as well: storage before credentials. With
    // both copies gone the loss is flagged and a new identity made.
    EXPECT_EQ(CQZTakeSetAsideFiles(),
              (SetAsideFiles{.places = {storage + ".damaged", credentials + ".damaged"}, .deviceIdentityLost = true}));
    EXPECT_NE(CQZgetDeviceIdentification(), device);
}

TEST_F(Platform, AFolderCopiedWithLooseBitsIsShutToOthersOnOpening) {
    for (const char* name : {"storage.json", "credentials.json", "storage.json.damaged"})
        fs::permissions(write(std::string("data/") + name, "{}"), fs::perms(0644));
    fs::permissions(settings.dataFolder, fs::perms(0755));
    reopen();
    EXPECT_EQ(fs::status(settings.dataFolder).permissions(), fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(settings.dataFolder))
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(Platform, ServerClockRunsOnTheTickAndLocalTimeOnTheZone) {
    // No server time has been set yet, so the server clock falls back on this one, untouched by
    // the offset below.
    environment.wallClock = [] { return 1000; };
    environment.utcOffset = 8 * 3600;
    reopen();
    EXPECT_EQ(CQZUtilGetServerTime(), 1000);

    CQZUtilSetServerTime(1'700'000'000);
    // The tick counts milliseconds. 2999 of them are two whole seconds and a rest that is cut off,
    // not rounded, hence 1,700,000,002.
    tick += 2999;
    EXPECT_EQ(CQZUtilGetServerTime(), 1'700'000'002);

    // 1,700,000,000 is 22:13:20 on 14 November 2023 in UTC; eight hours on it is 06:13:20 on the
    // 15th, a Wednesday, which is weekday 3.
    const LocalTime time = toLocalTime(1'700'000'000);
    EXPECT_EQ(std::tie(time.year, time.month, time.day, time.hour, time.weekday), std::tuple(2023, 11, 15, 6, 3));
    // Hour 24 runs over into the next day: local midnight at the end of the 14th is 16:00 UTC on
    // the 14th, or 1,699,977,600.
    EXPECT_EQ(fromLocalTime({.year = 2023, .month = 11, .day = 14, .hour = 24}), 1'699'977'600);

    // At the top of the range there is no room to add the elapsed tick. A sum that wrapped round
    // would come out negative.
    CQZUtilSetServerTime(INT64_MAX);
    EXPECT_GT(CQZUtilGetServerTime(), 0);
}

TEST_F(Platform, RandomNumbersCoverTheirRangeAndRepeatWithTheSeed) {
    environment.randomSeed = 7;
    const auto draw = [this] {
        reopen();
        std::vector<int> numbers(50);
        std::ranges::generate(numbers, [] { return CQZgetRandNum(-1, 1); });
        return numbers;
    };
    const auto numbers = draw();
    // Both ends belong to the range. Fifty fair draws would miss one of the three numbers about
    // five times in a thousand million, and with a fixed seed the outcome does not vary between
    // runs.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-1, 0, 1}));
    EXPECT_EQ(draw(), numbers);
    // A range whose upper end lies below its lower one gives back the first argument.
    EXPECT_EQ(CQZgetRandNum(1, 0), 1);
}

TEST_F(Platform, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(CQZMD5Digest(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CQZMD5Digest("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Eighty characters do not fit into one MD5 block of 64 bytes, so the state has to carry over
    // into a second.
    EXPECT_EQ(CQZMD5Digest("1234567890123456789012345678901234567890"
                           "1234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    // RFC 4231's keys shorter than SHA-256's block and longer (hashed first), and one of exactly a block.
    const std::string longKey(131, '\xaa');
    const struct {
        std::string key;
        std::string text;
        std::string_view signature;
    } signatures[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to be "
         "hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
        {std::string(64, 'k'), "", "83026a325aaee70e36cfe607536aa1054104ad1077c36134810d4ccded1ccd3b"},
    };
    // Despite its name the call encrypts nothing: it gives the HMAC-SHA256 of the text under
    // settings.signatureKey, as 64 lower-case hexadecimal digits. The platform is reopened for
    // each row so that it takes up the new key.
    for (const auto& [key, text, signature] : signatures) {
        settings.signatureKey = key;
        reopen();
        EXPECT_EQ(CQZgameEncryption(text), signature) << text;
    }
    // A space becomes %20 and not a plus sign. 张 is three bytes in UTF-8, so it turns into three
    // escapes.
    EXPECT_EQ(escapeQueryValue("a&b=张 "), "a%26b%3D%E5%BC%A0%20");
}

TEST_F(Platform, WordFilterMasksByCharacter) {
    EXPECT_FALSE(CQZishaveandShield("桃园结义").found);
    // 外挂 is two characters in six bytes and gives two asterisks, not six. The English word is
    // found whatever the case of its letters, and the characters outside a match stay.
    const ShieldedText shielded = CQZishaveandShield("卖外挂 ShIt!");
    EXPECT_TRUE(shielded.found);
    EXPECT_EQ(shielded.masked, "卖** ****!");
}

TEST_F(Platform, OnlyWebLinksOpen) {
    Texts opened;
    environment.openLink = [&](const std::string& url) { opened.push_back(url); };
    reopen();
    // Turned down are a local file, a word that a command could take for an option, a script, a
    // web address with a space in it, and an empty text. The fourth shows that the right scheme
    // alone is not enough.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "http://a b", "", "https://example.org/?a"})
        CQZGameOpenLinks(url);
    EXPECT_EQ(opened, Texts{"https://example.org/?a"});
}

TEST_F(Platform, ReconnectAndAccountSwitchOutlastARestartButHandlersDoNot) {
    int backPresses = 0;
    setBackKeyHandler([&] { ++backPresses; });
    host::platform::pressBackKey();
    CQZReConnectHandle();
    EXPECT_FALSE(CQZGetIfReconnect()) << "nothing to reconnect to";

    CQZSetLoginData(savedLogin);
    CQZSetScentTypeFlag(101);
    CQZReConnectHandle();
    // Reading the request also clears it, so one call leads to one restart.
    EXPECT_TRUE(host::platform::takeRestartRequest());
    EXPECT_FALSE(host::platform::takeRestartRequest());
    // The platform stays open here. The reconnect is still known afterwards, while the back key
    // handler and the scene type are dropped: the press below leaves the count at 1.
    resetGameState();
    host::platform::pressBackKey();
    EXPECT_EQ(backPresses, 1);
    EXPECT_TRUE(CQZGetIfReconnect());
    EXPECT_EQ(CQZGetSceneTypeFlag(), 0);

    CQZSetScentTypeFlag(101);
    CQZMarketLogout();
    EXPECT_TRUE(host::platform::takeRestartRequest());
    resetGameState();
    EXPECT_TRUE(CQZGetIfSwitch());
    EXPECT_FALSE(CQZGetIfReconnect());
}

/// Taps the button that shows a picture, as a player would.
void tapPicture(std::string_view picture) {
    // A picture may be seen where no tap reaches it, so the search goes on until one has a tap
    // point. It returns right after the tap, whose handler may have changed the scene.
    for (const host::scene::Sighting& seen : host::scene::sightings())
        if (const auto at = host::scene::tapPointOf(seen); at && seen.picture == picture) {
            host::scene::touchBegan(*at);
            host::scene::touchEnded(*at);
            return;
        }
    ADD_FAILURE() << "no " << picture << " to tap";
}

TEST_F(Platform, ASharePostsOnlyWhenConfirmedAndKeepsTheSecretsOutOfTheLog) {
    settings.microblogSecret = "0123456789abcdef0123456789abcdef";
    settings.socialNetworkSecret = "fedcba9876543210fedcba9876543210";
    settings.updatePage = "https://example.org/get";
    reopen();
    setLogLevel(LogLevel::Debug);
    int setUps = 0;
    int posts = 0;
    // No share handlers are set yet, and still a box with an OK button comes up. It is closed here
    // so that the count of open boxes below starts from none.
    CQZShareAchieve({.text = "未设"});
    tapPicture("host/button_ok.png");
    setShareHandlers({.setUp =
                          [&] {
                              ++setUps;
                              CQZShareInitWeibo("123456789");
                              CQZShareInitWeixin("wx0123456789abcdef");
                              CQZShareInitFacebook("123456789012345");
                          },
                      .onPosted = [&] { ++posts; }});
    for (const char* button : {"host/button_cancel.png", "host/button_ok.png"}) {
        CQZShareAchieve({.text = "我在五旌" + CQZreturnDownloadAddress(), .title = "五旌"});
        EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 1);
        tapPicture(button);
    }
    // The level would outlive the test, since TearDown() does not put it back.
    setLogLevel(LogLevel::Info);
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(CQZGetMsgBoxLayerChildCount(), 0);
    // One of the ids is in the log, which shows that the sharing was logged. Without this, the
    // searches for the secrets would pass on an empty log too.
    EXPECT_NE(log.find("123456789"), std::string::npos);
    EXPECT_EQ(log.find(settings.microblogSecret), std::string::npos);
    EXPECT_EQ(log.find(settings.socialNetworkSecret), std::string::npos);
}

TEST_F(Platform, TheSystemIsTheEnvironmentsAndTheDownloadAddressTheSettings) {
    EXPECT_FALSE(CQZJudgePlatform());
    EXPECT_EQ(CQZreturnDownloadAddress(), "");
    environment.system = host::platform::OperatingSystem::Ios;
    settings.updatePage = "https://example.org/get";
    reopen();
    EXPECT_TRUE(CQZJudgePlatform());
    EXPECT_EQ(CQZreturnDownloadAddress(), "https://example.org/get");

    CQZStartRequestRunning();
    CQZStopRunning();
    EXPECT_FALSE(CQZIsRequestRunning());
}

TEST_F(Platform, BadSoundsAreReportedAndSwitchesAreKept) {
    // Has to be set before reopen(), which opens the sound device. SDL's dummy driver needs no
    // sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    environment.useSoundDevice = true;
    reopen();
    using namespace std::string_view_literals;
    // The view literal keeps the zero bytes; as a plain C string the text would end at the first
    // of them.
    const auto wave =
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x22\x56\0\0\x44\xac\0\0\2\0\x10\0data\4\0\0\0\1\0\1\0"sv;
    write("assets/sounds/good.mp3", wave);
    write("assets/sounds/corrupt.mp3", "this is no sound at all");
    write("assets/outside.mp3", wave);
    // Asked for below as baked.mp3, a name under which no file exists. The .wav beside it is
    // accepted instead, so it is not reported.
    write("assets/sounds/baked.wav", wave);

    for (const char* path : {"corrupt.mp3", "absent.mp3", "../outside.mp3", "good.mp3", "baked.mp3"}) {
        CQZplayEffect(path);
        CQZplayBgSound(path);
        host::platform::poll();
        host::platform::poll();
    }
    // A bad path stands here once though it was asked for twice, and the names are in alphabetical
    // order. good.mp3 holds WAV data and is absent here, so the ending does not have to match the
    // content.
    EXPECT_EQ(host::platform::missingSounds(), (Texts{"../outside.mp3", "absent.mp3", "corrupt.mp3"}));

    // An effect's file is read on another thread; a corrupt one is reported once read.
    write("assets/sounds/noise.mp3", "no sound either");
    CQZplayEffect("noise.mp3");
    // How long the other thread takes is not known, so the loop polls until the fourth name
    // appears, or gives up after ten seconds. The steady clock ignores changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (host::platform::missingSounds().size() < 4 && std::chrono::steady_clock::now() < deadline)
        host::platform::poll();
    EXPECT_EQ(host::platform::missingSounds(), (Texts{"../outside.mp3", "absent.mp3", "corrupt.mp3", "noise.mp3"}));

    CQZSetBGSoundIsPlay(0);
    reopen();
    EXPECT_EQ(CQZGetXMLData("Music"), 0);
    EXPECT_EQ(CQZGetXMLData("SoundEffect"), 1);
}

// The desktop bus library keeps what SDL has it read until the process ends; under LeakSanitizer such a block of its
// own is no fault of the game's, and this program would fail on leaving if it were told.
TEST(DesktopBus, ABlockThatItsLibraryKeepsIsNoLeakOfOurs) {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW);
    if (!library)
        GTEST_SKIP() << "no desktop bus library";
    // A message that is never let go, made inside the library.
    using NewSignal = void* (*)(const char* path, const char* interface, const char* name);
    const auto newSignal = reinterpret_cast<NewSignal>(dlsym(library, "dbus_message_new_signal"));
    ASSERT_NE(newSignal, nullptr);
    EXPECT_NE(newSignal("/org/example/Game", "org.example.Game", "Started"), nullptr);
}

class SettingsFile : public PlatformFixture {
protected:
    // Further options go after the program name and --settings with its file. The next call
    // overwrites the same settings.toml.
    host::SettingsResult load(std::string_view toml, std::vector<const char*> options = {}) {
        // Makes the assets folder exist, since a folder that does not is refused, as /nowhere is
        // in a later test.
        write("assets/present", "");
        const std::string file = write("settings.toml", toml);
        options.insert(options.begin(), {"five-banners", "--settings", file.c_str()});
        return host::loadSettings(static_cast<int>(options.size()), options.data());
    }
};

TEST_F(SettingsFile, OptionsOverrideTheFile) {
    // The channel is given twice, 105 in the file and 129 on the command line, and the latter
    // wins. An option may take its value after a space or an equals sign.
    const auto result = load("account-server = 'https://example.org/'\nsignature-key = 'k'\nchannel = 105",
                             {"--channel", "129", "--renderer=software"});
    ASSERT_TRUE(result.settings) << result.message;
    EXPECT_EQ(result.settings->renderer, host::Renderer::Software);
    EXPECT_TRUE(result.settings->dataFolder.ends_with("/five-banners"));

    settings = *result.settings;
    // The folder just loaded is the default one, not the scratch folder, so it is cleared before
    // the platform opens with these settings.
    settings.dataFolder.clear();
    reopen();
    EXPECT_EQ(CQZGetMarketCid(), 129);
    EXPECT_EQ(noticeServerAddress(), "https://example.org:12920");

    const auto help = load("", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--account-server"), std::string::npos);
}

TEST_F(SettingsFile, AnAccountServerWithoutAPortIsReachedOnTheSettingsPort12920ByDefault) {
    struct Case {
        const char* toml;
        const char* address;
    };
    // The port goes between host and path, and a closing slash is dropped: port 8080 and /base
    // give example.org:8080/base. A port within the address, 81, beats account-port. The colons
    // inside the brackets of [::1] belong to the IPv6 address and are not taken for a port.
    for (const auto& [toml, address] : {
             Case{"account-server = 'http://example.org/'", "http://example.org:12920"},
             Case{"account-server = 'http://example.org/base'\naccount-port = 8080", "http://example.org:8080/base"},
             Case{"account-server = 'http://example.org:81'\naccount-port = 8080", "http://example.org:81"},
             Case{"account-server = 'http://[::1]'", "http://[::1]:12920"},
             Case{"account-server = 'http://[::1]:81/'", "http://[::1]:81"},
         }) {
        const auto result = load(fmt::format("{}\nsignature-key = 'k'", toml));
        ASSERT_TRUE(result.settings) << result.message;
        settings = *result.settings;
        settings.dataFolder.clear();
        reopen();
        EXPECT_EQ(accountServerAddress(), address);
        EXPECT_EQ(paymentServerAddress(), address);
    }
    EXPECT_FALSE(load("account-port = 65536").settings);
}

TEST_F(SettingsFile, TheFileIsShutToOthersBeforeItIsReadOrRefusedByName) {
    write("assets/present", "");
    const std::string usual = write("config/five-banners/settings.toml", "microblog-secret = 'hush'");
    const std::string chosen = write("elsewhere/secrets.toml", "social-network-secret = 'hush'");
    for (const std::string& file : {usual, chosen}) {
        fs::permissions(file, fs::perms(0644));
        fs::permissions(fs::path(file).parent_path(), fs::perms(0755));
    }
    const char* xdgConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = xdgConfig ? xdgConfig : "";
    setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    const std::array usualStart{"five-banners"};
    const auto fromUsual = host::loadSettings(usualStart.size(), usualStart.data());
    // Put back before the first ASSERT, which leaves the function when it fails and would
    // otherwise leave the variable pointing into the scratch folder.
    xdgConfig ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    ASSERT_TRUE(fromUsual.settings) << fromUsual.message;
    EXPECT_EQ(fromUsual.settings->microblogSecret, "hush");
    EXPECT_EQ(fs::status(usual).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(fs::path(usual).parent_path()).permissions(), fs::perms(0700));

    // A file named on the command line is shut, but not the folder that it lies in, which may be anyone's.
    const std::array chosenStart{"five-banners", "--settings", chosen.c_str()};
    ASSERT_TRUE(host::loadSettings(chosenStart.size(), chosenStart.data()).settings);
    EXPECT_EQ(fs::status(chosen).permissions(), fs::perms(0600));
    EXPECT_EQ(fs::status(fs::path(chosen).parent_path()).permissions(), fs::perms(0755));

    // A device named as the settings, such as /dev/null, is the system's and is left as it is; it is read to its end,
    // and an empty one means the defaults. Here a twin of /dev/null, which root alone can make, and one of /dev/zero,
    // which never ends and is no settings.
    const std::string device = folder + "/null";
    // Making a device needs privileges, so for an ordinary user this part is passed over and the
    // real /dev/null below has to do.
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        // mknod() lessens its mode by the umask, so the bits are set outright.
        fs::permissions(device, fs::perms(0666));
        const std::array deviceStart{"five-banners", "--settings", device.c_str()};
        const auto fromDevice = host::loadSettings(deviceStart.size(), deviceStart.data());
        ASSERT_TRUE(fromDevice.settings) << fromDevice.message;
        EXPECT_EQ(fromDevice.settings->channelId, host::Settings{}.channelId);
        EXPECT_EQ(fs::status(device).permissions(), fs::perms(0666));
    }
    const std::array nullStart{"five-banners", "--settings", "/dev/null"};
    EXPECT_TRUE(host::loadSettings(nullStart.size(), nullStart.data()).settings);
    // Reading to the end would never finish here, so the loader has to stop by itself, and calls
    // the file unreadable.
    const std::array endlessStart{"five-banners", "--settings", "/dev/zero"};
    const auto endless = host::loadSettings(endlessStart.size(), endlessStart.data());
    ASSERT_TRUE(endless.fileError);
    EXPECT_EQ(endless.fileError->kind, host::SettingsFileError::Kind::Unreadable);

    // Not even the superuser can change the bits of a process's own files.
    const std::array looseStart{"five-banners", "--settings", "/proc/self/cmdline"};
    const auto loose = host::loadSettings(looseStart.size(), looseStart.data());
    EXPECT_FALSE(loose.settings);
    ASSERT_TRUE(loose.fileError);
    EXPECT_EQ(loose.fileError->kind, host::SettingsFileError::Kind::Loose);
    EXPECT_NE(loose.message.find("cannot make /proc/self/cmdline readable by its owner alone"), std::string::npos)
        << loose.message;
    // The terminal says what the window says: chmod changes no owner.
    EXPECT_NE(loose.message.find("make it your own, then chmod 600 it, or choose another file"), std::string::npos)
        << loose.message;
}

TEST_F(SettingsFile, AFaultOfTheFileIsToldWithItsLineAndAMistakeOfTheCommandLineIsNot) {
    using enum host::SettingsFileError::Kind;
    const struct {
        host::SettingsResult result;
        std::optional<host::SettingsFileError::Kind> kind;
        int line = 0;
        std::string setting;
    } cases[] = {
        {load("channel = 100\n\nnot settings at all"), NotToml, 3},
        {load("channel = 100\n[[\nrenderer = \"gpu\""), NotToml, 2}, // fails a check of the TOML library's own
        // The library's tables of white space held these for unreachable.
        {load("channel = 100、"), NotToml, 1},
        {load("\nch\u01c5 100"), NotToml, 2},
        {load("channel = 100\nrenderer = \"foo\""), BadValue, 2, "renderer"},
        {load("\n\nchanel = 100"), UnknownKey, 3, "chanel"},
        {load("channel = 100\naccount-server = 'http://example.org'"), MissingKey, 2, "signature-key"},
        {load("", {"--renderer", "crayon"}), std::nullopt},
        {load("", {"--frobnicate"}), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.settings);
        // An ASSERT, because the dereference below needs the error to be there once a kind is
        // expected.
        ASSERT_EQ(c.result.fileError.has_value(), c.kind.has_value()) << c.result.message;
        if (!c.kind)
            continue;
        const host::SettingsFileError& error = *c.result.fileError;
        EXPECT_EQ(std::tie(error.kind, error.line, error.setting), std::tie(*c.kind, c.line, c.setting))
            << c.result.message;
        EXPECT_EQ(error.file, folder + "/settings.toml");
        EXPECT_EQ(error.what(), c.result.message);
    }
}

TEST_F(SettingsFile, BadInputGivesOneLineThatNamesIt) {
    const std::array unreadable{"five-banners", "--settings", "/nowhere.toml"};
    const std::pair<host::SettingsResult, const char*> cases[] = {
        {host::loadSettings(unreadable.size(), unreadable.data()), "/nowhere.toml"},
        {load("\nsignature-key = hush"), "line 2"},
        {load("chanel = 100"), "chanel"},
        {load("channel = [1]"), "channel"},
        {load("notice-server = 'file:///etc'"), "notice-server"},
        {load("account-server = 'http://example.org'"), "signature-key"},
        {load("", {"--renderer", "crayon"}), "renderer"},
        {load("", {"--frobnicate"}), "--frobnicate"},
        {load("", {"--assets-folder", "/nowhere"}), "/nowhere"}};
    for (const auto& [result, named] : cases) {
        EXPECT_FALSE(result.settings) << named;
        EXPECT_NE(result.exitCode, 0) << named;
        EXPECT_NE(result.message.find(named), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find('\n'), std::string::npos) << result.message;
    }
}

} // namespace
