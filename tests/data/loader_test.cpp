/*
 * Feeds small JSON texts to readTable and checks the rows, the error messages and the sharing of
 * equal lists. The row and table types declare their columns and sheets with FIELDS, and those
 * names must match the keys in the JSON. Reading merges the files of a table first; references
 * between rows are checked in a separate step afterwards. Tests of sharing compare the addresses
 * of lists, since equal contents alone would not prove that one copy serves several rows.
 */
#include "data/loader/define.h"
#include "data/tables/cells.h"
#include "data/tables/skill.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace {

struct SampleRow : SheetRow {
    std::string name;
    // The column is called "class", a C++ keyword, hence the underscore, which the loader drops.
    // The 7 stays in place when a row has no such cell.
    int class_ = 7;
    std::optional<int> next;
    std::vector<GoodsPair> goods;
    std::pair<int, double> odds;
    FIELDS(name, class_, next, goods, odds)
};

struct SampleTable {
    // The field's name is the sheet's key in the JSON and also appears in error messages, as in
    // "demo.sample".
    Sheet<SampleRow> sample;
    FIELDS(sample)
};

/// Reads and checks the files a.json, b.json...
SampleTable load(const std::vector<std::string>& texts) {
    std::vector<TableFile> files;
    // Files are named by position, so the first text is a.json and the second b.json, which the
    // expected messages rely on.
    for (const std::string& text : texts)
        files.push_back({static_cast<char>('a' + files.size()) + std::string(".json"), text});
    SampleTable table;
    readTable("demo", files, table);
    // Must follow the reading of all files, because a row may refer to one that a later file
    // brings.
    checkColumn(table.sample, "next", &SampleRow::next, table.sample);
    return table;
}

std::string withRows(const std::string& rows) {
    return R"({"sample": [)" + rows + "]}";
}

TEST(Loader, MergesFilesInKeyOrderAndSettlesEveryKindOfCell) {
    // The first file holds the highest key and the second the lower ones, so joining them in
    // reading order would give 9, 0, 4.
    const SampleTable table = load({
        withRows(
            R"({"id": 9, "name": 838383, "class": 2, "next": 0, "goods": [[21, 5], {"id": 6}], "odds": [1, 0.5]})"),
        withRows(R"({"id": 0, "next": "", "goods": 0}, {"id": 4, "goods": ""})"),
    });

    std::vector<int> keys;
    for (const SampleRow& row : table.sample)
        keys.push_back(row.id);
    EXPECT_EQ(keys, (std::vector{0, 4, 9}));

    const SampleRow& full = table.sample.at(9);
    EXPECT_EQ(full.name, "838383");
    EXPECT_EQ(full.class_, 2);
    // A 0 is a real reference and needs the row 0 from the other file; an empty text, as in row 0
    // itself, means no reference.
    EXPECT_EQ(full.next, 0);
    ASSERT_EQ(full.goods.size(), 2U);
    // A pair may be written as a [type, id] list or as an object with named members; this cell
    // mixes both.
    EXPECT_EQ(full.goods[0].type, 21);
    EXPECT_EQ(full.goods[1].id, 6);
    EXPECT_EQ(full.odds, std::pair(1, 0.5));

    const SampleRow& bare = table.sample.at(0);
    EXPECT_EQ(bare.class_, 7);
    EXPECT_FALSE(bare.next);
    // A bare 0 stands for an empty list here, as does an empty text in row 4. Other numbers, such
    // as the 3 in the next test, are refused.
    EXPECT_TRUE(bare.goods.empty());

    EXPECT_EQ(table.sample.find(5), nullptr);
    EXPECT_EQ(table.sample.findOr(5, 4).id, 4);
    EXPECT_THROW(table.sample.at(5), TableError);
}

TEST(Loader, NamesThePlaceOfEachMistake) {
    // Each case is read as the second file, after an a.json that holds row 1. That is why the
    // repeated id 1 is reported against a.json, with b.json named as the place of the repeat.
    const std::string place = "b.json: sheet demo.sample, row 2, column ";
    const std::pair<std::string, std::string> cases[] = {
        {withRows(R"({"id": 2, "class": ""})"), place + "class: expected a whole number"},
        {withRows(R"({"id": 2, "class": 1.5})"), place + "class: expected a whole number"},
        {withRows(R"({"id": 2, "class": 3000000000})"), place + "class: expected a whole number"},
        {withRows(R"({"id": 2, "goods": 3})"), place + "goods: expected a list"},
        {withRows(R"({"id": 2, "goods": [[1, 2, 3]]})"), place + "goods: expected [type, id]"},
        {withRows(R"({"id": 2, "goods": [{"kind": 1}]})"), place + "goods: unknown member kind"},
        {withRows(R"({"id": 2, "odds": [1]})"), place + "odds: expected a list of 2"},
        {withRows(R"({"id": 2, "nmae": "x"})"), place + "nmae: unknown column"},
        {withRows(R"({"id": 2, "next": 3})"), place + "next: demo.sample has no row 3"},
        {withRows(R"({"id": 1})"), "a.json: sheet demo.sample, row 1, column id: repeated in b.json"},
        {withRows(R"({"name": "x"})"), "b.json: sheet demo.sample: a row lacks a whole-number id"},
        {R"({"other": []})", "b.json: unknown sheet other"},
        {"{", "b.json: "},
    };
    for (const auto& [text, expected] : cases) {
        try {
            load({withRows(R"({"id": 1})"), text});
            // Reached when the load throws nothing; the loop still goes on to the remaining cases.
            ADD_FAILURE() << "accepted " << text;
        } catch (const TableError& error) {
            // Compares just the beginning, so the broken text "{" pins the file name and leaves
            // the wording after it open.
            EXPECT_EQ(std::string(error.what()).substr(0, expected.size()), expected);
        }
    }
}

struct RewardRow : SheetRow {
    SharedList<KeyedDrop> lost;
    SharedList<KeyedDrop> won;
    FIELDS(lost, won)
};

struct RewardTable {
    Sheet<RewardRow> rewards;
    FIELDS(rewards)
};

TEST(Loader, RowsShareTheListsOfEachColumnThatTheyReadAlike) {
    std::string rows;
    // Doubled braces print as single ones. Row 3 alone gets a different "won" list, which puts a
    // stranger between the equal lists of rows 2 and 4.
    for (int id = 1; id <= 4; ++id)
        rows += fmt::format(R"({}{{"id": {}, "lost": [[1, 10]], "won": {}}})", id > 1 ? ", " : "", id,
                            id == 3 ? "[[1, 30]]" : "[[1, 20], [2, 21]]");
    RewardTable table;
    readTable("demo", {{"a.json", R"({"rewards": [)" + rows + "]}"}}, table);

    // Returns the address of the list, so equality below means the same object in memory.
    const auto list = [&](int id, auto column) { return &(table.rewards.at(id).*column).list(); };
    for (const int id : {2, 3, 4})
        EXPECT_EQ(list(id, &RewardRow::lost), list(1, &RewardRow::lost)) << id;
    EXPECT_EQ(list(2, &RewardRow::won), list(1, &RewardRow::won));
    EXPECT_NE(list(3, &RewardRow::won), list(1, &RewardRow::won));
    // Sharing must look back past the list just before: row 3 intervenes, yet row 4 still finds
    // the list of row 1.
    EXPECT_EQ(list(4, &RewardRow::won), list(1, &RewardRow::won));
    EXPECT_EQ(table.rewards.at(3).won.list(), (std::vector{KeyedDrop{1, 30}}));
    EXPECT_EQ(table.rewards.at(4).won.list(), (std::vector{KeyedDrop{1, 20}, KeyedDrop{2, 21}}));
}

struct GroupsRow : SheetRow {
    // The 8 sets how far back equal lists are found. Without repeats, rows 1 to 6 read seven
    // lists: six of their own and the common one.
    std::vector<SharedList<KeyedDrop, 8>> groups;
    FIELDS(groups)
};

struct GroupsTable {
    Sheet<GroupsRow> rows;
    FIELDS(rows)
};

TEST(Loader, ListsRecurringFurtherApartShareWithALongerMemory) {
    // Rows 1-6 hold a group of their own and a common one; row 7 holds row 1's own again, seven lists later.
    std::string rows;
    for (int id = 1; id <= 6; ++id)
        rows += fmt::format(R"({{"id": {}, "groups": [[[{}, 10]], [[0, 1]]]}}, )", id, id);
    GroupsTable table;
    readTable("demo", {{"a.json", R"({"rows": [)" + rows + R"({"id": 7, "groups": [[[1, 10]]]}]})"}}, table);

    // Index 0 is the row's own group and index 1 the common one.
    const auto group = [&](int id, size_t index) { return &table.rows.at(id).groups.at(index).list(); };
    EXPECT_EQ(group(7, 0), group(1, 0));
    for (const int id : {2, 3, 4, 5, 6}) {
        EXPECT_EQ(group(id, 1), group(1, 1)) << id;
        EXPECT_NE(group(id, 0), group(1, 0)) << id;
    }
    EXPECT_EQ(*group(3, 0), (std::vector{KeyedDrop{3, 10}}));
    EXPECT_EQ(*group(7, 0), (std::vector{KeyedDrop{1, 10}}));
}

TEST(Loader, AMovedSharedListKeepsItsItemsAndLeavesTheEmptyList) {
    // Growing the vector moves every list; the moved-from ones hold the empty list and let it go again.
    std::vector<SharedList<int>> lists;
    // No space is reserved, so the vector has to reallocate and move its lists several times on
    // the way to 40.
    for (int item = 0; item < 40; ++item)
        lists.emplace_back(std::vector{item});
    for (int item = 0; item < 40; ++item)
        EXPECT_EQ(lists[item].list(), std::vector{item});
    const SharedList<int> moved(std::move(lists[0]));
    EXPECT_EQ(moved.list(), std::vector{0});
    EXPECT_TRUE(lists[0].empty()); // NOLINT(bugprone-use-after-move): a moved-from list is the empty one
    // Destroys the moved-from list together with the others. The fresh list made next must still
    // be empty, so letting go of the shared empty list must not harm it.
    lists.clear();
    EXPECT_TRUE(SharedList<int>().empty());
}

struct StrengthRow : SheetRow {
    NumberOrList<double> strength;
    FIELDS(strength)
};

struct StrengthTable {
    Sheet<StrengthRow> rows;
    FIELDS(rows)
};

TEST(Loader, ACellOfANumberOrAListCountsItsLastNumber) {
    StrengthTable table;
    readTable("demo", {{"a.json", R"({"rows": [{"id": 1, "strength": -1.6}, {"id": 2, "strength": [0.5, 0.9]},
                                         {"id": 3, "strength": 0}, {"id": 4, "strength": ""}, {"id": 5}]})"}},
              table);
    // A single number is its own last one and [0.5, 0.9] gives 0.9. A zero, an empty text and a
    // missing cell all come out as 0.
    const double expected[] = {-1.6, 0.9, 0, 0, 0};
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(table.rows.at(id).strength.last(), expected[id - 1]) << id;
    // Text other than the empty one is an error rather than a 0.
    EXPECT_THROW(readTable("demo", {{"a.json", R"({"rows": [{"id": 1, "strength": "x"}]})"}}, table), TableError);
}

} // namespace
