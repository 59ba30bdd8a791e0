/*
 * Exercises the base helpers one by one: field visiting, resettable game state with its snapshots,
 * text formatting, number parsing, text decoding and asset paths. The GameState objects are shared
 * by the tests of this program, so a test that depends on their starting values resets them first.
 */
#include "base/assets.h"
#include "base/fields.h"
#include "base/format.h"
#include "base/game_state.h"
#include "base/numbers.h"
#include "base/text.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The field class_ is visited as "class", so the trailing underscore is no part of its name.
struct Sample {
    int level = 3;
    int class_ = 4;
    FIELDS(level, class_)
};

GameState<Sample> sample;

TEST(Fields, AreVisitedInOrderUnderTheirNames) {
    std::string seen;
    const Sample record;
    forEachField(record, [&](std::string_view name, int value) { seen += formatText("%s=%d ", name, value); });
    EXPECT_EQ(seen, "level=3 class=4 ");
}

TEST(GameState, StartsAfreshAfterEveryReset) {
    // The second round shows that a reset works again on a state that was reset before.
    for (int round = 0; round < 2; ++round) {
        sample->level = 9;
        resetGameState();
        EXPECT_EQ(sample->level, 3);
    }
}

/// A value that cannot be copied, as a socket.
struct Held {
    // Must be spelled out, because declaring the move constructor suppresses the implicit default
    // one.
    Held() = default;
    Held(Held&&) = default;
    Held& operator=(Held&&) = default;
    std::unique_ptr<int> value = std::make_unique<int>(1);
};

GameState<Held> held;
// First changed after a snapshot is taken, to stand for a state that the snapshot does not know.
GameState<std::vector<int>> later;

TEST(GameState, ComesBackFromASnapshotInPlace) {
    resetGameState();
    sample->level = 5;
    *held->value = 6;
    Sample* const place = &*sample;
    const GameStateSnapshot snapshot = takeGameStateSnapshot();
    sample->level = 7;
    *held->value = 8;
    later->push_back(1);
    // One snapshot serves repeatedly: the push at the end of round one is undone in round two.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(restoreGameState(snapshot));
        EXPECT_EQ(sample->level, 5);
        EXPECT_EQ(&*sample, place) << "references into a state stay good";
        EXPECT_EQ(*held->value, 8) << "what cannot be copied runs on";
        EXPECT_TRUE(later->empty()) << "a state made since is made afresh";
        later->push_back(2);
    }
    resetGameState();
    // A reset makes older snapshots useless: the restore refuses and leaves the fresh value 3 in
    // place.
    EXPECT_FALSE(restoreGameState(snapshot));
    EXPECT_EQ(sample->level, 3);
}

TEST(GameState, PutsBackTheStatesUsedSinceAndKeepsWhatIsTakenAgain) {
    resetGameState();
    sample->level = 5;
    GameStateSnapshot snapshot = takeGameStateSnapshot();
    for (int round = 0; round < 2; ++round) {
        sample->level = 7 + round;
        later->push_back(1);
        ASSERT_TRUE(restoreUsedGameState(snapshot));
        EXPECT_EQ(sample->level, 5) << "each put-back marks the states afresh";
        EXPECT_TRUE(later->empty()) << "a state made since is made afresh";
    }
    sample->level = 9;
    later->push_back(2);
    // Moves the snapshot on to the present values, so the next restore gives 9 and {2} instead of
    // 5 and an empty list.
    retakeUsedGameState(snapshot);
    sample->level = 1;
    later->clear();
    ASSERT_TRUE(restoreUsedGameState(snapshot));
    EXPECT_EQ(sample->level, 9);
    EXPECT_EQ(*later, std::vector{2});
}

TEST(FormatText, FillsPlaceholdersAndNeverFails) {
    // "-7" already fills the width of 2, so no zero is added.
    EXPECT_EQ(formatText("%02d:%02d %.1f%% %s", 5, -7, 12.34, 0.5), "05:-7 12.3% 0.5");
    EXPECT_EQ(formatText("%d级", 2.9), "2级");
    // An argument is not scanned for placeholders again, and a placeholder without an argument
    // stays as it is written.
    EXPECT_EQ(formatText("%s and %d", "%n%s"), "%n%s and %d");
    EXPECT_EQ(formatText("100%", 1), "100%");
}

TEST(Numbers, ParseWholeTextsOnlyAndDivideDownwards) {
    EXPECT_EQ(parseInt(" -12 "), -12);
    for (const char* bad : {"", "1x", "1.5", "99999999999"})
        EXPECT_FALSE(parseInt(bad)) << bad;
    EXPECT_FALSE(parseReal("nan"));
    // Plain division would truncate to -3; rounding down gives -4, with the remainder 1 since -4 *
    // 2 + 1 = -7.
    EXPECT_EQ(floorDiv(-7, 2), -4);
    EXPECT_EQ(floorMod(-7, 2), 1);
    // 0.29 * 100 is slightly below 29 in binary floating point.
    EXPECT_EQ(floorToInt(0.29 * 100), 28);
}

TEST(Text, SkipsMalformedRecordsAndSurvivesBadUtf8) {
    // "x_3" is no number, "4" has one field instead of two, and the empty records drop out.
    EXPECT_EQ(splitIntRecords("1_2|x_3|4||5_6|", 2), (std::vector<std::vector<int>>{{1, 2}, {5, 6}}));
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé五𠀀")), "aé五𠀀");
    // Each byte that cannot be decoded becomes one U+FFFD, and the z between them survives.
    EXPECT_EQ(decodeUtf8("\xE4\xBAz\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Assets, PathsCannotLeaveTheirSection) {
    EXPECT_TRUE(assetFile("art", "newRes/np/a..b.png"));
    // "a/../../x" goes down one folder and up two, so it ends outside the section.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x"})
        EXPECT_FALSE(assetFile("art", bad)) << bad;
}

} // namespace
