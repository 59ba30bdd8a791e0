/*
 * Makes damaged or invented messages out of honest ones, to try how handlers cope with odd input.
 * Spoiler learns from messages that pass by, keeping the latest of each kind and the numbers seen
 * in them. Attempt then copies a message with random fields, records and packed texts changed, or
 * makes one up from nothing, while Exaggeration keeps the structure and turns whole columns into
 * one extreme figure. Both walk a record through its field descriptions, so they need no code for
 * a particular message type. A result that would exceed the size limit is replaced by an undamaged
 * one.
 */
#include "spoiler/spoiler.h"

#include <algorithm>
#include <array>
#include <climits>

#include "base/numbers.h"
#include "base/text.h"
#include "data/tables/card.h"
#include "data/tables/equip.h"
#include "data/tables/instance.h"
#include "data/tables/item.h"
#include "data/tables/monster.h"
#include "data/tables/skill.h"
#include "protocol/codec.h"

namespace {

// INT_MAX stands here twice, so an even pick takes it with two chances in thirteen.
constexpr std::array extremeNumbers = {INT_MAX, INT_MAX, INT_MAX - 1, INT_MIN, INT_MIN + 1, 1 << 30, -(1 << 30),
                                       65536,   1000,    100,         -1,      -2,          0};
// Among these are bare separators, format marks, bytes that are not valid UTF-8, characters
// outside the basic plane, and numbers that an int cannot hold.
constexpr std::array oddTexts = {"",
                                 "|",
                                 "_",
                                 "||__,,;;",
                                 "%s%n%d",
                                 "\xFF\xC3",
                                 "𠀀😀",
                                 "nan",
                                 "1e308",
                                 "-0.5",
                                 "\n\n",
                                 "<b>&#0;",
                                 "99999999999999999999"};
constexpr std::string_view digits = "0123456789";
constexpr size_t mostRepeats = 40;
constexpr size_t mostMadeUpRecords = 6;
constexpr size_t mostMadeUpColumns = 12;
/// A failed result ends most handlers at their first line, so it is spoiled this much more rarely.
constexpr size_t resultRarity = 8;

using Fields = std::span<const FieldType>;

template <class Row>
int idFrom(const Sheet<Row>& sheet, Dice& dice) {
    return sheet.begin()[dice.below(sheet.size())].id;
}

int tableId(Dice& dice) {
    // One id is drawn from each sheet before one of them is picked, so a small sheet has the same
    // chance as a large one. The braces fix the order of the draws, which keeps a run repeatable
    // for the same seeds.
    return dice.pick(std::array{idFrom(meskar_card.card, dice), idFrom(meskar_item.item, dice),
                                idFrom(meskar_equip.equip, dice), idFrom(meskar_equip.pet, dice),
                                idFrom(meskar_instance.levels, dice), idFrom(meskar_skill.skill, dice),
                                idFrom(meskar_skill.effect, dice), idFrom(meskar_monster.monster, dice)});
}

/// Where the runs of digits stand in a text, as start and length.
std::vector<std::pair<size_t, size_t>> numbersIn(std::string_view text) {
    std::vector<std::pair<size_t, size_t>> runs;
    // "7_ab_30" gives (0, 1) and (5, 2). A minus sign is not part of a run, so "-12" gives (1, 2).
    // A run that reaches the end of the text is bounded by its size, and the next search then ends
    // the loop.
    for (size_t start = text.find_first_of(digits); start != text.npos;) {
        const size_t end = std::min(text.find_first_not_of(digits, start), text.size());
        runs.emplace_back(start, end - start);
        start = text.find_first_of(digits, end);
    }
    return runs;
}

void collectNumbers(const void* record, Fields fields, std::vector<int>& numbers) {
    // Lists are entered recursively, so numbers at any depth are collected. A run of digits too
    // long for an int is taken as 0.
    for (const FieldType& field : fields) {
        if (field.kind == FieldKind::Number) {
            numbers.push_back(field.number(record));
        } else if (field.kind == FieldKind::Text) {
            const std::string_view text = field.text(record);
            for (const auto& [start, length] : numbersIn(text))
                numbers.push_back(parseInt(text.substr(start, length)).value_or(0));
        } else {
            for (size_t index = 0; index < field.count(record); ++index)
                collectNumbers(field.element(record, index), field.elementFields(), numbers);
        }
    }
}

/// One making of a hostile message.
class Attempt {
public:
    Attempt(Dice& dice, const std::vector<int>& knownNumbers) : dice_(dice), knownNumbers_(knownNumbers) {}

    /// Copies a record into one with defaults, spoiling about one field in `rarity`.
    void copy(const void* source, void* target, Fields fields, size_t rarity) {
        for (const FieldType& field : fields) {
            // With a rarity of 3, an ordinary field is spoiled once in 3 times and a result once
            // in 24. The target must start with empty lists, because list records are appended.
            const bool spoiled = dice_.oneIn(field.name == "result" ? rarity * resultRarity : rarity);
            if (field.kind == FieldKind::Number)
                field.number(target) = spoiled ? number(field.number(source)) : field.number(source);
            else if (field.kind == FieldKind::Text)
                field.text(target) = spoiled ? text(field.text(source)) : field.text(source);
            else
                copyList(source, target, field, spoiled);
        }
    }

    /// Gives every field of a record a value: likely ones, for the most part.
    void makeUp(void* record, Fields fields) {
        // A result stays 0, so that a handler goes past its first check. A list gets 0 to 5
        // records, each made up in the same way.
        for (const FieldType& field : fields) {
            if (field.kind == FieldKind::Number)
                field.number(record) = field.name == "result" ? 0 : madeUpNumber();
            else if (field.kind == FieldKind::Text)
                field.text(record) = packedList();
            else
                for (size_t left = dice_.below(mostMadeUpRecords); left > 0; --left)
                    makeUp(field.append(record), field.elementFields());
        }
    }

private:
    void copyList(const void* source, void* target, const FieldType& list, bool spoiled) {
        const Fields fields = list.elementFields();
        const size_t count = list.count(source);
        // The victim may lie one past the last record. In that case no record is damaged, and a
        // made-up one is appended below instead.
        const size_t victim = dice_.below(count + 1);
        // One spoiled list in four is cut off before the victim; a victim of 0 leaves it empty.
        const size_t kept = spoiled && dice_.oneIn(4) ? victim : count;
        for (size_t index = 0; index < kept; ++index) {
            // Fields of the victim are spoiled every second time. For the rest the chance shrinks
            // with the size of the list: 5 records of 4 fields give 40, so about half a field is
            // spoiled per list and not a share of each record.
            const size_t rarity = spoiled && index == victim ? 2 : 2 * count * fields.size();
            // The victim may be copied zero times, which drops it, or many times, which makes
            // duplicates. Each copy is spoiled separately.
            for (size_t left = spoiled && index == victim ? repeats() : 1; left > 0; --left)
                copy(list.element(source, index), list.append(target), fields, rarity);
        }
        if (spoiled && victim == count)
            makeUp(list.append(target), fields);
    }

    // Usually 0 to 2 copies, and once in six times 0 to 39.
    size_t repeats() { return dice_.oneIn(6) ? dice_.below(mostRepeats) : dice_.below(3); }

    int likelyNumber() {
        // Half of the numbers are 0 to 7, the range of small states and places. The others are
        // table ids or numbers seen before, and table ids alone while nothing has been learned.
        if (dice_.oneIn(2))
            return static_cast<int>(dice_.below(8));
        return dice_.oneIn(2) || knownNumbers_.empty() ? tableId(dice_) : dice_.pick(knownNumbers_);
    }

    int madeUpNumber() { return dice_.oneIn(5) ? dice_.pick(extremeNumbers) : likelyNumber(); }

    int number(int honest) {
        // Widened first, because INT_MAX + 1, the negative of INT_MIN and a thousandfold value do
        // not fit an int. Honest 3000000 times 1000 is clamped to INT_MAX.
        const int64_t wide = honest;
        if (dice_.oneIn(6))
            return clampToInt(dice_.pick(std::array{wide + 1, wide - 1, -wide, wide * 1000}));
        return dice_.oneIn(3) ? likelyNumber() : dice_.pick(extremeNumbers);
    }

    std::string packedList() {
        // The width is drawn once, so the records of a text have the same number of columns: 1 to
        // 3 half of the time, otherwise 1 to 12.
        const size_t columns = 1 + dice_.below(dice_.oneIn(2) ? 3 : mostMadeUpColumns);
        const char* separator = dice_.oneIn(5) ? "," : "_";
        std::string list;
        for (size_t left = 1 + dice_.below(mostMadeUpRecords); left > 0; --left) {
            std::vector<int> record(columns);
            std::ranges::generate(record, [this] { return madeUpNumber(); });
            list += joinInts(record, separator) + (left > 1 ? "|" : "");
        }
        return list;
    }

    std::string withColumnSpoiled(std::string record, size_t column) {
        const auto runs = numbersIn(record);
        if (runs.empty())
            return record;
        // The column can be any large number and is wrapped to the runs at hand: 11 in a record
        // with 4 runs means run 3. Records of the same shape are therefore changed in the same
        // place.
        const auto [start, length] = runs[column % runs.size()];
        const int honest = parseInt(record.substr(start, length)).value_or(0);
        return record.replace(start, length, dice_.oneIn(12) ? dice_.pick(oddTexts) : std::to_string(number(honest)));
    }

    std::string text(const std::string& honest) {
        if (dice_.oneIn(10))
            return dice_.pick(oddTexts);
        // An empty text has nothing to damage, so it becomes a made-up list. Handling it here also
        // keeps the cut below from drawing a length out of 0.
        if (honest.empty() || dice_.oneIn(10))
            return packedList();
        // The cut is by bytes and always shorter than the text, so it may end within a record or a
        // character.
        if (dice_.oneIn(10))
            return honest.substr(0, dice_.below(honest.size()));

        const std::vector<std::string_view> records = splitText(honest, '|');
        const size_t victim = dice_.below(records.size());
        // Drawn once for the whole text, so that with wholeColumn the same column is damaged in
        // each record.
        const size_t column = dice_.below(INT_MAX);
        const bool wholeColumn = dice_.oneIn(2);
        const size_t victimCopies = dice_.oneIn(3) ? repeats() : 1;
        std::string list;
        for (size_t index = 0; index < records.size(); ++index) {
            const std::string record(records[index]);
            // Without wholeColumn, a victim that is repeated or dropped keeps its figures, and the
            // change in number is the whole damage. A single copy gets one figure changed.
            const bool spoiled = wholeColumn || (index == victim && victimCopies == 1);
            for (size_t left = index == victim ? victimCopies : 1; left > 0; --left)
                list += (list.empty() ? "" : "|") + (spoiled ? withColumnSpoiled(record, column) : record);
        }
        return list;
    }

    Dice& dice_;
    // Both members are references, so the dice and the learned numbers must outlive the attempt.
    const std::vector<int>& knownNumbers_;
};

bool namesSomething(std::string_view field) {
    // The marks match anywhere in a name and heed case, so "charId" is caught by "Id". Such a
    // field names or places something, and an extreme value there would mostly end in a failed
    // lookup.
    constexpr std::array marks = {"Id",    "id",  "ID",   "result", "batch", "leader",
                                  "order", "pos", "Form", "form",   "Side",  "charLevel"};
    return std::ranges::any_of(marks, [&](const char* mark) { return field.find(mark) != field.npos; });
}

// Packed texts have no column names, so ids in them are recognised by whether a table knows the
// number.
bool isTemplateId(int id) {
    return meskar_card.card.contains(id) || meskar_item.item.contains(id) || isEquipId(id) || isPetId(id);
}

/// Chooses the figures of one message that become extreme: whole columns of its lists and packed texts.
class Exaggeration {
public:
    // The extreme figure is drawn once, so one message repeats a single value in its chosen
    // columns.
    Exaggeration(size_t rarity, Dice& dice)
        : rarity_(rarity), dice_(dice), extreme_(dice.pick(std::array{INT_MAX, INT_MIN, dice.pick(extremeNumbers)})) {}

    void copy(const void* source, void* target, Fields fields) {
        for (const FieldType& field : fields) {
            if (field.kind == FieldKind::Number)
                field.number(target) =
                    !namesSomething(field.name) && isChosen(field, 0) ? extreme_ : field.number(source);
            else if (field.kind == FieldKind::Text)
                field.text(target) = packedText(field, field.text(source));
            else
                for (size_t index = 0; index < field.count(source); ++index)
                    copy(field.element(source, index), field.append(target), field.elementFields());
        }
    }

private:
    bool isChosen(const FieldType& field, size_t column) {
        // The key is the address of the field description, which the records of a list share, so a
        // decision holds for the whole column. The dice are rolled on each call, but try_emplace
        // keeps the first answer.
        return chosen_.try_emplace({&field, column}, dice_.oneIn(rarity_)).first->second;
    }

    std::string packedText(const FieldType& field, std::string_view honest) {
        std::string text;
        // If column 1 is chosen and 100 and 300 are no template ids, "7_100_2|8_300_4" becomes
        // "7_X_2|8_X_4", with X for the extreme figure.
        for (const std::string_view piece : splitText(honest, '|')) {
            std::string record(piece);
            const auto runs = numbersIn(piece);
            // The first column is the record's key. From the back, so that the places of the others hold.
            for (size_t column = runs.size(); column-- > 1;) {
                const auto [start, length] = runs[column];
                if (isChosen(field, column) && !isTemplateId(parseInt(piece.substr(start, length)).value_or(0)))
                    record.replace(start, length, std::to_string(extreme_));
            }
            text += record + '|';
        }
        // Each record was given a closing "|", and the last one is taken off again unless the
        // honest text ended with it. An empty text comes back empty.
        return text.substr(0, honest.ends_with('|') ? text.npos : text.size() - 1);
    }

    size_t rarity_;
    Dice& dice_;
    int extreme_;
    std::map<std::pair<const FieldType*, size_t>, bool> chosen_;
};

} // namespace

Dice::Dice(std::initializer_list<uint32_t> seeds) {
    // The same seeds in the same order give the same sequence, so a message can be made again from
    // them.
    std::seed_seq sequence(seeds);
    engine_.seed(sequence);
}

void Spoiler::learn(MessageView message) {
    // A newer message replaces the older one of its kind, while the numbers of both stay. Repeats
    // are kept too, so a frequent number is picked more often.
    latest_.insert_or_assign(message.protId(), AnyMessage(message));
    collectNumbers(message.record(), message.type().fields, numbers_);
}

AnyMessage Spoiler::spoil(MessageView message, Dice& dice) const {
    const MessageType& type = message.type();
    AnyMessage spoiled(type);
    // The rarity lies between 1, where each field but the result is spoiled, and the number of
    // fields, where it is about one. The lower bound of 1 serves messages without fields.
    const size_t rarity = 1 + dice.below(std::max<size_t>(type.fields.size(), 1));
    Attempt(dice, numbers_).copy(message.record(), spoiled.record(), type.fields, rarity);
    return encodedSize(spoiled) <= maxMessageSize ? spoiled : AnyMessage(message);
}

AnyMessage Spoiler::exaggerate(MessageView message, size_t rarity, Dice& dice) {
    AnyMessage extreme(message.type());
    // Nothing learned is used here. A rarity of 1 makes each column extreme that is neither named
    // as an id nor holding template ids.
    Exaggeration(rarity, dice).copy(message.record(), extreme.record(), message.type().fields);
    return encodedSize(extreme) <= maxMessageSize ? extreme : AnyMessage(message);
}

AnyMessage Spoiler::forge(const MessageType& type, Dice& dice) const {
    // A message of this kind seen before is the better start, since its ids and lists fit the
    // game. Otherwise one is made up, and if it grows too large, a message with default fields
    // takes its place.
    if (const auto honest = latest_.find(type.protId); honest != latest_.end())
        return spoil(honest->second, dice);
    AnyMessage madeUp(type);
    Attempt(dice, numbers_).makeUp(madeUp.record(), type.fields);
    return encodedSize(madeUp) <= maxMessageSize ? madeUp : AnyMessage(type);
}
