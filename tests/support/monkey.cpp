#include "support/monkey.h"

#include "core/feature.h"
#include "core/login_state.h"
#include "core/player.h"
#include "core/scenes.h"
#include "data/tables/cells.h"
#include "host/bridge/layers.h"
#include "host/platform/platform.h"
#include "host/scene/driver.h"
#include "support/journey.h"
#include "support/monkey_moves.h"
#include "support/monkey_watch.h"
#include "support/save_edits.h"
#include "support/screen.h"
#include "support/test_game.h"

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>

namespace {

/// Longer than any story or effect that rightly keeps the player waiting.
constexpr int stuckAfterMs = 180'000;
constexpr int waitingStepMs = 500;
/// Most time passes in long frames, which cost a fifth.
constexpr int longFrameMs = 100;
constexpr int pauseMs = 300;
constexpr int longLookMs = 2500;
constexpr int hourMs = 3'600'000;
/// A monkey is poor at signing in; after so many taps outside the game it is let in again.
constexpr int mostTapsOutside = 80;
constexpr size_t mostLevelsAtOnce = 5;
/// No two battles are alike.
constexpr double battleReward = 1;
constexpr double cityMargin = 20;
constexpr size_t actionsRemembered = 25;

/// The binding box: its prompt, and where its three fields stand.
constexpr std::string_view bindingPrompt = "绑定账号后，在更换设备或不小心删除游戏后可继承原有数据";
constexpr int bindingFieldX = 386;
constexpr int bindingAccountY = 538;
constexpr int bindingPasswordY = 462;
constexpr int bindingRepeatY = 386;

/// The character creation's prompt.
constexpr std::string_view creationPrompt = "选择你的首领";

/// The exit dialog and its cancel button.
constexpr std::string_view exitQuestion = "亲爱的主公，你要离开了吗？";
constexpr std::string_view exitCancel = "newRes/nb/word/quxiao.png";

constexpr std::array typedTexts = {"张三",   "player01", "secret99",
                                   "%s%n%d", "a&b=c d",  "|_,;",
                                   "𠀀😀",    "\xFF\xC3", "一二三四五六七八九十一二三四五六七八九十"};
/// Not enough diamonds, a request that made no sense, and a code that no table knows.
constexpr std::array refusalCodes = {901000, 500, 4242};

/// How a feature's side door, to a screen that no button opens yet, is opened: with which number, and from which
/// player level on it makes sense. A door that is not listed opens at any level, with 0.
struct DoorUse {
    std::string_view name;
    int number = 0;
    int level = 1;
};

constexpr int generatedPlayer = 900'200;
constexpr std::array doorUses = std::to_array<DoorUse>({
    {"PetNetFunc::sEnter", 1, 45},
    {"PetNetFunc::sEnter", 4, 45},
    {"FurnaceRebirthFunc::enter", 0, 30},
    {"QZEquipBagUICreate", 0, 45},
    {"card_team_dataFunc::sGetOtherTeam", generatedPlayer},
    {"arena_func::show_result", 0},
    {"arena_func::show_result", 1},
    {"QZChatEnter", 1},
    {"QZChatEnter", 2},
});

/// No guild, and the stand-in's level-8, level-4 and level-1 guilds.
constexpr std::array guildIds = {-1, 1, 2, 3};
/// Some diamonds: none, too few for most prices, or plenty.
constexpr std::array diamondAmounts = {0, 30, 100'000};
/// Channels of both ways of signing in, whose settings offer different entries.
constexpr std::array channels = {100, 102, 800};
struct System {
    std::string_view name;
    host::platform::OperatingSystem system;
};
constexpr std::array systems = std::to_array<System>({
    {"linux", host::platform::OperatingSystem::Linux},
    {"android", host::platform::OperatingSystem::Android},
    {"ios", host::platform::OperatingSystem::Ios},
});

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : options_(options), random_(options.seed), game_({.seed = options.seed}) {}

    MonkeyReport run() {
        enter();
        for (int tap = 0; tap < options_.taps; ++tap) {
            try {
                turn();
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(
                    fmt::format("at tap {}: {}\nThe last actions:\n  {}\nOn screen:\n{}Picture: {}", tap, error.what(),
                                fmt::join(actions_, "\n  "), describeScreen(),
                                saveShot(game_, fmt::format("monkey-{}", options_.seed))));
            }
        }
        report_.kindsOfMove = curiosity_.kindsMade();
        return report_;
    }

private:
    int below(size_t limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(size_t times) { return below(times) == 0; }
    Point anywhere() { return {static_cast<double>(below(640)), static_cast<double>(below(960))}; }
    auto anyOf(const auto& choices) { return choices[random_() % choices.size()]; }

    void note(std::string action) {
        if (options_.trace)
            fmt::print(stderr, "{}\n", action);
        actions_.push_back(std::move(action));
        if (actions_.size() > actionsRemembered)
            actions_.pop_front();
    }

    void enter() {
        note("start the game");
        ++report_.starts;
        game_.server().resume();
        // They pile up at the login screen, and would turn every later handshake away.
        game_.server().forgetRefusals();
        curiosity_.loseThread();
        watch_.restarted();
        tapsOutside_ = 0;
        const bool isFirstStart = report_.starts == 1;
        if (!isFirstStart && oneIn(3))
            changeDevice();
        if (isFirstStart ? options_.save == server::StartingSave::New : oneIn(4))
            game_.launch();
        else if (game_.player().charId == 0 || oneIn(6))
            game_.beginLogIn(options_.save);
        else
            game_.beginLogInAgain();
    }

    /// Takes effect as the game starts next.
    void changeDevice() {
        const int channel = anyOf(channels);
        const System system = anyOf(systems);
        note(fmt::format("channel {}", channel));
        note(fmt::format("platform {}", system.name));
        game_.setChannel(channel);
        game_.setSystem(system.system);
    }

    void turn() {
        tapsOutside_ = QZGetGlobalCharLv() > 0 ? 0 : tapsOutside_ + 1;
        if (tapsOutside_ > mostTapsOutside && options_.noRestart && signIn())
            tapsOutside_ = 0;
        if (host::platform::exitRequested() || tapsOutside_ > mostTapsOutside)
            enter();
        const Move move = waitForMove();
        if (options_.faults && !watch_.suspectsDeadEnd() && oneIn(20))
            causeFault();
        act(move);
        pause();
        if (oneIn(8))
            game_.server().resume();
        takeStock();
        requireAllMedia(game_);
        watch_.check();
        if (oneIn(2))
            waitForQueuedPopup();
    }

    /// A guest who has recharged is made to bind the account, by a box with no way out but binding: bind it, as a
    /// player would.
    void bindAccount() {
        const std::string account = fmt::format("monkey{}", ++accountsBound_);
        note(fmt::format("# bind the account {}", account));
        // A field that has the keyboard gives it up at the back key, so that a tap gives it to the field tapped.
        if (host::scene::editingArea())
            host::scene::backPressed();
        playJourney(game_,
                    fmt::format(R"(tap {0} {1}
                                          erase
                                          type "{4}"
                                          tap {0} {2}
                                          erase
                                          type "secret99"
                                          tap {0} {3}
                                          erase
                                          type "secret99"
                                          tap "绑定")",
                                bindingFieldX, bindingAccountY, bindingPasswordY, bindingRepeatY, account),
                    "monkey");
    }

    /// Signs in as a player would, from the login screen or the character creation, when staying in one game is asked
    /// for; false when that did not lead into the game.
    bool signIn() {
        static constexpr std::array firsts = {"金", "木", "水", "火", "土", "风", "雷", "山"};
        static constexpr std::array seconds = {"鹤", "鹰", "虎", "豹", "龙", "凤", "狼", "熊"};
        const int named = namesTried_++;
        const std::string name =
            fmt::format("{}{}{}", firsts[named % firsts.size()], seconds[named / firsts.size() % seconds.size()], "侯");
        note(fmt::format("# sign in as {}", name));
        if (host::scene::editingArea())
            host::scene::backPressed();
        try {
            if (isOnScreen(creationPrompt))
                playJourney(game_, fmt::format("tap 240 160\nerase\ntype \"{}\"\ntap \"开始游戏\"", name), "monkey");
            else if (tapPointOf(Target{.name = "快速登录"}))
                playJourney(game_, "tap \"快速登录\"\ntap \"确认\"", "monkey");
            else if (tapPointOf(Target{.name = "开始游戏"}))
                playJourney(game_, "tap \"开始游戏\"", "monkey");
            else
                return false;
            for (int waited = 0; QZGetGlobalCharLv() == 0 && waited < longLookMs * 4; waited += waitingStepMs)
                game_.stepCoarsely(waitingStepMs, longFrameMs);
        } catch (const std::exception&) {
            return false;
        }
        return QZGetGlobalCharLv() > 0;
    }

    void waitForQueuedPopup() {
        for (int waited = 0; isPopupOverdue(); waited += waitingStepMs) {
            if (waited > stuckAfterMs)
                throw std::runtime_error("the pop-up queue is blocked");
            game_.stepCoarsely(waitingStepMs, longFrameMs);
        }
    }

    Move waitForMove() {
        for (int waited = 0; waited < stuckAfterMs; waited += waitingStepMs) {
            if (const std::optional<Move> move = CQZGetLayerTouchEnabled() ? chooseMove() : std::nullopt)
                return *move;
            if (host::platform::exitRequested())
                enter();
            // Some stalls end before the client's timeout, and some after it.
            if (oneIn(15))
                game_.server().resume();
            game_.stepCoarsely(waitingStepMs, longFrameMs);
        }
        throw std::runtime_error("input stays locked");
    }

    std::optional<Move> chooseMove() {
        if (options_.noRestart && isOnScreen(exitQuestion)) {
            if (const std::optional<Point> at = tapPointOf(Target{.name = std::string(exitCancel)}))
                return Move{.kind = "stay", .at = *at};
        }
        if (watch_.wantsHome() && isOnScreen(bindingPrompt) && tapPointOf(Target{.name = "绑定"})) {
            bindAccount();
            return std::nullopt;
        }
        if (watch_.wantsHome() && !oneIn(3)) {
            if (const std::optional<Point> at = homeButton())
                return Move{.kind = "home", .at = *at};
        }
        return curiosity_.choose(movesInSight(), watch_.wantsHome() || oneIn(10));
    }

    void act(const Move& move) {
        if (move.kind == "stay") {
            tap(move.at, move.kind);
        } else if (host::scene::editingArea() && !oneIn(3)) {
            note("type");
            host::scene::textEntered(anyOf(typedTexts));
        } else if (oneIn(12)) {
            curiosity_.loseThread();
            misbehave(move.at);
        } else if (oneIn(5) && isHome()) {
            curiosity_.loseThread();
            wanderAtHome();
        } else if (move.sweep) {
            curiosity_.made(move);
            drag(move.at, move.at + *move.sweep);
        } else {
            curiosity_.made(move);
            tap(move.at, move.kind);
        }
    }

    /// The city is several screens wide, and opens up as the player's level rises.
    void wanderAtHome() {
        if (oneIn(8)) {
            openSideDoor();
        } else if (oneIn(4)) {
            gainLevels();
        } else if (oneIn(6)) {
            changeFortune();
        } else {
            const double y = (designSize.height + anywhere().y) / 3;
            const double x = oneIn(2) ? cityMargin : designSize.width - cityMargin;
            drag({x, y}, {designSize.width - x, y});
        }
    }

    void openSideDoor() {
        std::vector<const SideDoor*> doors;
        for (const Feature* feature : gameFeatures()) {
            for (const SideDoor& door : feature->sideDoors)
                doors.push_back(&door);
        }
        if (doors.empty())
            throw std::runtime_error("no feature has a side door");
        const SideDoor& door = *anyOf(doors);
        std::vector<DoorUse> uses;
        std::ranges::copy_if(doorUses, std::back_inserter(uses),
                             [&](const DoorUse& use) { return use.name == door.name; });
        const DoorUse use = uses.empty() ? DoorUse{.name = door.name} : anyOf(uses);
        if (QZGetGlobalCharLv() < use.level)
            return;
        note(fmt::format("open {} {}", door.name, use.number));
        door.open(use.number);
    }

    void editSave(std::string_view control, int value, void (*change)(server::Context&, int)) {
        note(fmt::format("server {} {}", control, value));
        game_.server().editPlayer(loginGlobals->globalCharId,
                                  [&](server::Context& context) { change(context, value); });
    }

    void gainLevels() {
        const int level = std::min(QZGetGlobalCharLv() + 1 + below(mostLevelsAtOnce), highestPlayerLevel());
        if (level > QZGetGlobalCharLv())
            editSave("level", level, setPlayerLevel);
    }

    /// Prices, VIP privileges and the rewards of the cards; and a post in a guild, which the guild's screens follow.
    void changeFortune() {
        if (oneIn(2)) {
            editSave("diamonds", anyOf(diamondAmounts), setDiamonds);
        } else if (oneIn(3)) {
            editSave("guild", anyOf(guildIds), setGuild);
            editSave("post", below(3), setGuildPost);
        } else {
            editSave("vip", below(VipCardBit::every + 1), setVipBits);
        }
    }

    /// What no screen invites.
    void misbehave(Point onSomething) {
        if (oneIn(15) && !watch_.suspectsDeadEnd()) {
            note("back");
            if (!host::scene::backPressed())
                host::platform::pressBackKey();
        } else if (oneIn(12)) {
            const int hours = oneIn(2) ? 24 : 1 + below(12);
            note(fmt::format("server clock +{}", hours * hourMs / 1000));
            game_.skip(int64_t{hours} * hourMs);
        } else if (oneIn(4)) {
            // Both land before any reply can.
            tap(onSomething, "twice");
            tap(onSomething, "twice");
        } else if (oneIn(2)) {
            drag(onSomething, anywhere());
        } else {
            tap(anywhere(), "blindly");
        }
    }

    void tap(Point at, std::string_view what) {
        note(fmt::format("tap {:.0f} {:.0f}  # {}", at.x, at.y, what));
        host::scene::touchBegan(at);
        host::scene::touchEnded(at);
    }

    /// Half of the drags end in a fling.
    void drag(Point from, Point to) {
        note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
        host::scene::touchBegan(from);
        for (const double part : {0.2, 0.6, 1.0}) {
            game_.stepCoarsely(longFrameMs / 2, longFrameMs);
            host::scene::touchMoved(from + (to - from) * part);
        }
        if (oneIn(2)) {
            game_.stepCoarsely(pauseMs, pauseMs);
            host::scene::touchMoved(to);
        }
        host::scene::touchEnded(to);
    }

    /// Mostly at a player's pace, sometimes too fast for a screen to settle, sometimes after a long look.
    void pause() {
        if (oneIn(6))
            game_.stepCoarsely(TestGame::frameMs, TestGame::frameMs);
        else if (oneIn(QZGameGetNowSceneType() == QZSceneType::battle ? 2 : 20))
            game_.stepCoarsely(longLookMs, longFrameMs);
        else
            game_.stepCoarsely(pauseMs, oneIn(10) ? TestGame::frameMs : longFrameMs);
    }

    /// Some faults wait for a request that the game is known to send, and so strike in the middle of an exchange.
    void causeFault() {
        ++report_.faults;
        server::StandIn& standIn = game_.server();
        const int code = anyOf(refusalCodes);
        const int request =
            report_.requests.empty() ? 0 : *std::next(report_.requests.begin(), below(report_.requests.size()));
        if (oneIn(4)) {
            note(fmt::format("server refuse {}", code));
            standIn.refuseNext(code);
        } else if (oneIn(3)) {
            note(fmt::format("server refuse {} {}", code, request));
            standIn.refuseNext(code, request);
        } else if (oneIn(2)) {
            note("server stall");
            standIn.stall();
        } else if (oneIn(2)) {
            // Most replies have the id after their request's.
            note(fmt::format("# drop the link after {}", request + 1));
            standIn.dropAfter(request + 1);
        } else {
            note("server drop");
            standIn.drop();
        }
    }

    void takeStock() {
        for (const int id : game_.sentIds()) {
            report_.requests.insert(id);
            curiosity_.notice(fmt::format("request {}", id));
        }
        game_.server().clearReceived();

        const QZSceneType type = QZGameGetNowSceneType();
        const bool isNew = report_.screenTypes.insert(static_cast<int>(type)).second;
        if (std::exchange(screenType_, type) != type) {
            curiosity_.notice(fmt::format("screen {}", static_cast<int>(type)));
            if (type == QZSceneType::battle) {
                ++report_.battles;
                curiosity_.reward(battleReward);
            }
        }
        // Drawing costs as much as dozens of taps.
        if (isNew || oneIn(150))
            game_.screen().drawScene();
    }

    MonkeyOptions options_;
    std::mt19937_64 random_;
    Watch watch_;
    TestGame game_;
    Curiosity curiosity_{random_};
    MonkeyReport report_;
    std::deque<std::string> actions_;
    QZSceneType screenType_ = QZSceneType::none;
    int tapsOutside_ = 0;
    int namesTried_ = 0;
    int accountsBound_ = 0;
};

} // namespace

MonkeyReport runMonkey(const MonkeyOptions& options) {
    return Monkey(options).run();
}
