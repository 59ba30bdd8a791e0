#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <random>
#include <vector>

#include "protocol/any_message.h"

/// Chance that depends on nothing but its seeds.
class Dice {
public:
    Dice(std::initializer_list<uint32_t> seeds);

    size_t below(size_t limit) { return engine_() % limit; }
    bool oneIn(size_t times) { return below(times) == 0; }
    /// One element of a range that is not empty.
    template <class Range>
    auto pick(const Range& range) {
        return *std::next(std::begin(range), static_cast<ptrdiff_t>(below(std::size(range))));
    }

private:
    std::mt19937 engine_;
};

/// Makes well-formed messages with hostile values: extreme numbers, real ids in the wrong place, and lists and packed
/// texts with records changed, repeated or missing. The tables must be loaded. What it gives always fits the wire.
class Spoiler {
public:
    /// Notes an honest message: its numbers turn up in later ones, and forge() starts from it.
    void learn(MessageView message);

    /// A copy in which a few fields are hostile.
    AnyMessage spoil(MessageView message, Dice& dice) const;

    /// A copy in which about one figure in `rarity` is extreme. What looks like an id or a result stays, so that the
    /// game plays on and reckons with the figures.
    static AnyMessage exaggerate(MessageView message, size_t rarity, Dice& dice);

    /// The latest honest message of the type, spoiled; without one, a message that is made up altogether.
    AnyMessage forge(const MessageType& type, Dice& dice) const;

private:
    std::map<int, AnyMessage> latest_;
    std::vector<int> numbers_;
};
