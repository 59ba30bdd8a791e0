// The main of the game's unit tests: one program holds the tests of every layer and feature that the game runs, and
// `--folder NAME` runs those of tests/NAME/ alone, as CTest does for each folder.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

/// The tests whose source lies in tests/<folder>/, as a filter.
std::string filterOfFolder(std::string_view folder) {
    const std::string part = "tests/" + std::string(folder) + "/";
    std::string filter;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
        const testing::TestSuite& tests = *unit.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test) {
            const testing::TestInfo& info = *tests.GetTestInfo(test);
            if (std::string_view(info.file()).find(part) == std::string_view::npos)
                continue;
            if (!filter.empty())
                filter += ':';
            filter += std::string(info.test_suite_name()) + "." + info.name();
        }
    }
    return filter;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    int kept = 1;
    for (int arg = 1; arg < argc; ++arg) {
        const std::string_view text = argv[arg];
        if (text == "--folder" && arg + 1 < argc)
            folder = argv[++arg];
        else if (text.starts_with("--folder="))
            folder = text.substr(9);
        else
            argv[kept++] = argv[arg];
    }
    argc = kept;
    testing::InitGoogleTest(&argc, argv);
    if (!folder.empty()) {
        const std::string filter = filterOfFolder(folder);
        if (filter.empty()) {
            std::fprintf(stderr, "No test lies in tests/%s/.\n", folder.c_str());
            return 1;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
