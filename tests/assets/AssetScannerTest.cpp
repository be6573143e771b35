// The scanner on small source texts: which names it finds and which problems it reports.
#include "AssetScanner.hpp"
#include "AssetFolder.hpp"
#include "AssetRange.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mendora::assets;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The names are compared in order, and a scan lists those from declarations before those from
// literals.
struct ScanCase {
    const char* what;
    const char* source;
    std::vector<std::string> names;
    std::vector<std::string> problemParts; // one substring per expected problem, in order
};

// Shows the case by its description in test output.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class ScanSource : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanSource, FindsNamesAndProblems) {
    const ScanCase& c = GetParam();
    const ScanResult r = scanSource(c.source, "Scene.cpp");
    EXPECT_THAT(r.names, ElementsAreArray(c.names));
    // This must be an ASSERT: the loop below indexes r.problems by the expected count and would
    // read past its end if the scan reported fewer.
    ASSERT_EQ(r.problems.size(), c.problemParts.size()) << ::testing::PrintToString(r.problems);
    for (std::size_t i = 0; i < c.problemParts.size(); ++i) {
        // Matching substrings lets a case pin the file and line where they matter and leave the
        // rest of the wording free.
        EXPECT_THAT(r.problems[i], HasSubstr(c.problemParts[i]));
    }
}

const ScanCase kCases[] = {
    {"literals of every asset kind",
     R"(play("Button.m4a"); sprite("level_bg.png"); fire("Title_Fire.plist"); m("other button.mp3");)",
     {"Button.m4a", "level_bg.png", "Title_Fire.plist", "other button.mp3"},
     {}},
    {"other literals and comments are not asset uses",
     "log(\"x--->%f\"); // \"old.png\"\n/* \"gone.m4a\" */ t(\"a.pngx\"); c('\"');",
     {},
     {}},
    {"an escaped quote does not end the literal",
     R"(s("say \"hi\" now.png");)",
     {"say \"hi\" now.png"},
     {}},
    {"an undeclared pattern is named with its line",
     "int a;\nname(\"char%d_face.png\", girl);\n",
     {},
     {"Scene.cpp:2: pattern \"char%d_face.png\" has no asset-range"}},
    {"a declared pattern expands over its ranges",
     "// asset-range: \"char%d_lips_%d.png\" 1-2 5,7-8\nname(\"char%d_lips_%d.png\", g, n);\n",
     {"char1_lips_5.png", "char1_lips_7.png", "char1_lips_8.png", "char2_lips_5.png",
      "char2_lips_7.png", "char2_lips_8.png"},
     {}},
    {"a declaration needs one range per %d",
     "// asset-range: \"char%d_lips_%d.png\" 1-2\nname(\"char%d_lips_%d.png\", g, n);\n",
     {},
     {"Scene.cpp:1: asset-range \"char%d_lips_%d.png\": needs one range per %d",
      "Scene.cpp:2: pattern \"char%d_lips_%d.png\" has no asset-range"}},
    {"a range that cannot be read is reported",
     "// asset-range: \"a_%d.png\" 3-1\n",
     {},
     {"cannot read range '3-1'"}},
    {"conversions other than %d are reported",
     "n(\"%s_big.png\");\n",
     {},
     {"uses a conversion other than %d"}},
    {"a file the game writes at run time is not an asset",
     "// written-file: \"Image_Save.png\"\nsave(\"Image_Save.png\"); s(\"level_bg.png\");\n",
     {"level_bg.png"},
     {}},
};

// Tests are named by index because the descriptions contain spaces, which GoogleTest does not
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Cases, ScanSource, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AssetRange, ParsesItemsAndRejectsBadText) {
    EXPECT_THAT(*parseRange("5,7-9,12"), ElementsAre(5, 7, 8, 9, 12));
    EXPECT_THAT(*parseRange("2"), ElementsAre(2));
    // In turn: empty text, a range without an end, one without a start, a non-number, an empty
    // item between commas, a falling range and a blank inside the text.
    for (const char* bad : {"", "1-", "-3", "a", "1,,2", "9-2", "1 2"}) {
        EXPECT_FALSE(parseRange(bad).has_value()) << bad;
    }
}

// The last %d changes fastest: 1 is paired with 10 and 11 before 2 is.
TEST(AssetRange, ExpandsEachConversionInOrder) {
    EXPECT_THAT(expandPattern("char_%d_%d.png", {{1, 2}, {10, 11}}),
                ElementsAre("char_1_10.png", "char_1_11.png", "char_2_10.png", "char_2_11.png"));
    EXPECT_EQ(countConversions("a%d_%d.png"), 2);
    EXPECT_EQ(countConversions("a%s.png"), -1);
}

TEST(AssetFolder, NamesEveryMissingFileOnce) {
    const std::set<std::string> present = {"Button.m4a", "char1_face.png"};
    // The name no.m4a is asked for twice but expected once, and the expected order is
    // alphabetical, not the order of asking.
    EXPECT_THAT(missingNames({"Button.m4a", "no.m4a", "char2_face.png", "no.m4a"}, present),
                ElementsAre("char2_face.png", "no.m4a"));
    EXPECT_THAT(missingNames({"char1_face.png"}, present), IsEmpty());
}

} // namespace
