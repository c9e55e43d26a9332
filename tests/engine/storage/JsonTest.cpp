#include "engine/storage/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

enum class Flavour { Burnt = -3, Plain = 0, Jam2 = 100 };

struct Bun {
    Flavour flavour = Flavour::Plain;
    std::string label;
};
BOOST_DESCRIBE_STRUCT(Bun, (), (flavour, label))

struct Tray {
    int size = 6;
    std::vector<int> prices{2, 2, 2};
    std::array<bool, 2> warm{};
    std::vector<Bun> buns;
    std::optional<Bun> spare;
    int notStored = 0;
};
BOOST_DESCRIBE_STRUCT(Tray, (), (size, prices, warm, buns, spare))

TEST(JsonTest, WritesFieldsInOrderAndLeavesOutWhatIsEmpty) {
    const Tray tray{.buns = {{Flavour::Burnt, ""}, {Flavour::Jam2, "b"}}};
    const std::string text = ToJsonText(tray);
    EXPECT_EQ(text, R"({"size":6,"prices":[2,2,2],"warm":[false,false],)"
                    R"("buns":[{"flavour":"Burnt"},{"flavour":"Jam2","label":"b"}]})");
    EXPECT_EQ(ToJsonText(FromJsonText<Tray>(text)), text);
}

TEST(JsonTest, AbsentMembersKeepTheirDefaultsAndListsReplaceTheirs) {
    const auto tray = FromJsonText<Tray>(R"({"size": null, "prices": [9], "spare": {}, "notStored": 5, "new": 1})");
    EXPECT_EQ(tray.size, 6);
    EXPECT_THAT(tray.prices, testing::ElementsAre(9));
    EXPECT_TRUE(tray.spare);
    EXPECT_EQ(tray.notStored, 0);
}

TEST(JsonTest, AnErrorNamesTheValueThatDoesNotFit) {
    const std::pair<std::string, const char*> kCases[] = {
        {R"({"buns": [{}, {"flavour": "jam2"}]})", R"(buns[1].flavour: expected a known name, found "jam2")"},
        {R"({"buns": [{"flavour": ""}]})", "buns[0].flavour: expected a known name"},
        {R"({"warm": [true]})", "warm: expected 2 entries, found 1"},
        {R"({"warm": [true, 1]})", "warm[1]: "},
        {R"({"size": 1.5})", "size: expected a whole number"},
        {R"({"size": 2147483648})", "size: expected a smaller number"},
        {R"({"size": -2147483649})", "size: expected a smaller number"},
        {"[]", "expected an object, found an array"},
        {"{", "parse error"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& each : kCases) {
        EXPECT_THAT([&] { FromJsonText<Tray>(each.first); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace engine
