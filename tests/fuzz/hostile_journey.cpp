// Plays a journey against a server that lies: the form in which a found input is written out for replay, with the
// false message as a `server push`. A line that cannot be played is passed over.

#include "hostile_journey.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/network.h"
#include "core/player.h"
#include "fuzz_target.h"
#include "host/bridge/layers.h"
#include "protocol/messages/account_bind.h"
#include "protocol/messages/character.h"
#include "protocol/messages/function_open.h"
#include "protocol/messages/gateway.h"
#include "protocol/messages/guide.h"
#include "protocol/messages/heartbeat.h"
#include "protocol/messages/instance.h"
#include "protocol/messages/login_reward.h"
#include "protocol/messages/version.h"
#include "protocol/registry.h"
#include "spoiler/spoiler.h"
#include "support/journey.h"
#include "support/screen.h"
#include "support/test_game.h"

namespace {

/// Coarse frames make a battle cheap.
constexpr int stepMs = 100;
constexpr int pauseMs = 300;
constexpr int64_t longestPlayMs = 400'000;
constexpr size_t mostTries = 12;
constexpr int mostMissedTaps = 2;

/// A lie in one of these keeps a journey from its first screen, so they are mostly left true.
constexpr std::array gates = {ServerListReply::protId,    VersionReply::protId,          CharListMessage::protId,
                              CharSelectMessage::protId,  OpenFeaturesReply::protId,     MenuSwitchesReply::protId,
                              GuideProgressReply::protId, CampaignProgressReply::protId, LoginRewardStateReply::protId,
                              BindStateReply::protId,     HeartbeatReply::protId};
constexpr size_t gateRarity = 16;

/// What happens to the server's messages on their way. A rarity of 0 leaves them honest.
struct Lying {
    bool swells = false;
    uint32_t seed = 0;
    uint32_t rarity = 0;

    bool touches(int protId, Dice& dice) const {
        Dice perId{seed, static_cast<uint32_t>(protId)};
        if (rarity == 0 || (std::ranges::count(gates, protId) > 0 && !perId.oneIn(gateRarity)))
            return false;
        return swells ? perId.oneIn(2) : dice.oneIn(rarity);
    }
};

class HostilePlay {
public:
    HostilePlay() : game_({.stepMs = stepMs}) {
        // Few journeys draw: the rest would keep threads decoding the pictures of every screen that they open.
        game_.screen().decodeOnlyWhenDrawn();
        setLogSink([](LogLevel level, std::string_view line) {
            const bool ruleThrew = level == LogLevel::Error && line.starts_with("stand-in:");
            if (ruleThrew || isLogged(LogLevel::Debug))
                fmt::print(stderr, "{}\n", line);
            require(!ruleThrew, "the stand-in refuses what it cannot do");
        });
    }

    void play(std::string_view script) {
        for (const std::string_view line : splitText(script, '\n')) {
            if (game_.elapsed() > longestPlayMs)
                break;
            logDebug("> {}", line);
            playLine(splitText(trimmed(line), ' '), line);
        }
    }

private:
    /// Stands in the place of a message's handler, and passes the message on to it.
    struct Interceptor {
        HostilePlay* play;
        ProtHandler handler;

        void operator()(MessageView message) const { handler(play->intercept(message)); }
    };

    void playLine(const std::vector<std::string_view>& words, std::string_view line) {
        const auto word = [&](size_t index) { return index < words.size() ? words[index] : ""; };
        const auto number = [&](size_t index) { return static_cast<uint32_t>(parseInt(word(index)).value_or(0)); };
        const std::string_view verb = word(0);
        if (verb.empty() || verb.starts_with('#') || verb == "shot" || verb == "look" || verb == "not")
            return;
        if (verb == "spoil" || verb == "swell") {
            lying_ = {.swells = verb == "swell", .seed = number(1), .rarity = number(2)};
            return;
        }
        if (verb == "player")
            return enter(server::startingSaveNamed(word(1)).value_or(server::StartingSave::Veteran));
        if (!entered_)
            enter(server::StartingSave::Veteran);

        interceptHandlers();
        Dice dice{number(1)};
        if (verb == "forge")
            forgeReply(dice);
        else if (verb == "cheat")
            forgeRequest(dice);
        else if (verb == "poke")
            poke(dice);
        else if (verb == "draw")
            game_.screen().drawScene();
        else if (verb == "tap")
            tap(line);
        else if (verb != "open" || canAct())
            tryJourneyLine(game_, line);
    }

    /// A box that the journey does not expect is confirmed away. A journey that has lost its road goes on at random.
    void tap(std::string_view line) {
        if (tryJourneyLine(game_, line) || (confirmBox() && tryJourneyLine(game_, line)))
            missedTaps_ = 0;
        else if (++missedTaps_ > mostMissedTaps)
            poke(strayTaps_);
    }

    bool confirmBox() {
        return tryJourneyLine(game_, "tap 确定 within 0") || tryJourneyLine(game_, "tap 确认 within 0");
    }

    static bool canAct() { return QZGetGlobalCharLv() > 0 && CQZGetLayerTouchEnabled(); }

    void enter(server::StartingSave save) {
        entered_ = true;
        if (save == server::StartingSave::New)
            game_.launch();
        else
            game_.beginLogIn(save);
        interceptHandlers();
        game_.step(pauseMs);
    }

    /// Screens register handlers as they open, and a restart registers them all anew.
    void interceptHandlers() {
        handled_.clear();
        for (const MessageType& type : messageCatalogue()) {
            const ProtHandler handler = QZProtGetHandler(type.protId);
            if (handler)
                handled_.push_back(type.protId);
            if (handler && !handler.target<Interceptor>())
                QZProtRegHandler(type.protId, Interceptor{this, handler});
        }
    }

    MessageView intercept(MessageView message) {
        if (forging_)
            return message;
        spoiler_.learn(message);
        latestReplies_.push_back(message.protId());
        Dice dice{lying_.seed, static_cast<uint32_t>(message.protId()), arrivals_[message.protId()]++};
        if (!lying_.touches(message.protId(), dice))
            return message;
        const AnyMessage spoiled =
            lying_.swells ? Spoiler::exaggerate(message, lying_.rarity, dice) : spoiler_.spoil(message, dice);
        logDebug("spoiled: {}", describeMessage(spoiled));
        AnyMessage& shared = QZProtGet(message.type());
        message.type().assign(shared.record(), spoiled.record());
        return shared;
    }

    /// The reply that the client waits for, one that it has just had, or any that it can handle.
    int chooseReply(Dice& dice) {
        const std::vector<int> sent = game_.sentIds();
        if (dice.oneIn(3) && !sent.empty() && QZProtGetHandler(sent.back() + 1))
            return sent.back() + 1;
        if (dice.oneIn(3) && !latestReplies_.empty())
            return latestReplies_.rbegin()[dice.below(std::min(latestReplies_.size(), mostTries))];
        return dice.pick(handled_);
    }

    void forgeReply(Dice& dice) {
        const AnyMessage reply = spoiler_.forge(*findMessageType(chooseReply(dice)), dice);
        forging_ = true;
        game_.push(reply);
        forging_ = false;
    }

    /// Sends the server a spoiled copy of one of the latest requests.
    void forgeRequest(Dice& dice) {
        const std::vector<server::ReceivedMessage> sent = game_.server().received();
        if (sent.empty())
            return;
        const server::ReceivedMessage& honest = sent.rbegin()[dice.below(std::min<size_t>(sent.size(), 3))];
        QZNetSendProt(spoiler_.spoil(decodeMessage(honest.bytes).value(), dice));
        game_.settle();
    }

    void poke(Dice& dice) {
        pokeAButton(game_, dice);
        game_.step(pauseMs);
    }

    Spoiler spoiler_;
    Dice strayTaps_{0};
    int missedTaps_ = 0;
    Lying lying_;
    std::map<int, uint32_t> arrivals_;
    std::vector<int> handled_;
    std::vector<int> latestReplies_;
    bool entered_ = false;
    bool forging_ = false;
    TestGame game_;
};

} // namespace

void playHostileJourney(std::string_view script) {
    HostilePlay().play(script);
}

void pokeAButton(TestGame& game, Dice& dice) {
    std::vector<host::scene::Sighting> buttons = host::scene::sightings();
    std::erase_if(buttons, [](const auto& seen) { return !seen.takesTouches; });
    for (size_t tries = 0; tries < mostTries && !buttons.empty() && CQZGetLayerTouchEnabled(); ++tries) {
        // What lies in front is the likelier to be in reach.
        const size_t depth = dice.below(std::max<size_t>(buttons.size() >> tries / 2, 1));
        if (const auto at = host::scene::tapPointOf(buttons.rbegin()[depth])) {
            logDebug("tap {:.0f} {:.0f}", at->x, at->y);
            tapAt(game, *at);
            return;
        }
    }
}
