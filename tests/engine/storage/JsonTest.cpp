/*
 * Checks both layers of the JSON code: structs described to Boost that go to text and back, and
 * the Json value itself with its parser. The first half uses Tray and Bun to pin down what is
 * written, what is defaulted and how errors name a value. The second half pins down member order,
 * lookup, erasing, repeated keys and the nesting limit.
 */
#include "engine/storage/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// The values are negative and far apart, so an enumerator has to be matched by its name and not by
// its position.
enum class Flavour { Burnt = -3, Plain = 0, Jam2 = 100 };

struct Bun {
    Flavour flavour = Flavour::Plain;
    std::string label;
};
// The order in this list is the order in which the members are written.
BOOST_DESCRIBE_STRUCT(Bun, (), (flavour, label))

struct Tray {
    int size = 6;
    std::vector<int> prices{2, 2, 2};
    std::array<bool, 2> warm{};
    std::vector<Bun> buns;
    std::optional<Bun> spare;
    int notStored = 0;
};
// Leaving notStored out of the list keeps it out of the text, and a "notStored" found in a text is
// passed over.
BOOST_DESCRIBE_STRUCT(Tray, (), (size, prices, warm, buns, spare))

TEST(JsonTest, WritesFieldsInOrderAndLeavesOutWhatIsEmpty) {
    const Tray tray{.buns = {{Flavour::Burnt, ""}, {Flavour::Jam2, "b"}}};
    const std::string text = ToJsonText(tray);
    // An empty label, and a spare that holds nothing, leave no member behind. Numbers and the
    // fixed array are written even at their defaults.
    EXPECT_EQ(text, R"({"size":6,"prices":[2,2,2],"warm":[false,false],)"
                    R"("buns":[{"flavour":"Burnt"},{"flavour":"Jam2","label":"b"}]})");
    EXPECT_EQ(ToJsonText(FromJsonText<Tray>(text)), text);
}

TEST(JsonTest, AbsentMembersKeepTheirDefaultsAndListsReplaceTheirs) {
    // A null counts as absent, so size stays 6. An empty object is still a value, so spare comes
    // to hold a default Bun. Unknown names such as "new" are no error.
    const auto tray = FromJsonText<Tray>(R"({"size": null, "prices": [9], "spare": {}, "notStored": 5, "new": 1})");
    EXPECT_EQ(tray.size, 6);
    EXPECT_THAT(tray.prices, testing::ElementsAre(9));
    EXPECT_TRUE(tray.spare);
    EXPECT_EQ(tray.notStored, 0);
}

TEST(JsonTest, AnErrorNamesTheValueThatDoesNotFit) {
    // Each message starts with the path to the value, list positions counted from 0. The two size
    // limits are tried one step outside the range of a 32-bit int.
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

/// Keys in an order that is neither sorted nor their hashes': "k4999", "k0", "k4998", "k1", ...
std::vector<std::string> ManyKeys(int count) {
    std::vector<std::string> keys;
    // With a count of 5000, even positions run from k4999 down to k2500 and odd ones from k0 up to
    // k2499. Each key occurs once, and k5000 is never made.
    for (int i = 0; i < count; ++i) keys.push_back(fmt::format("k{}", i % 2 == 0 ? count - 1 - i / 2 : i / 2));
    return keys;
}

TEST(JsonTest, AnObjectOfManyMembersKeepsTheirOrderAndFindsEach) {
    const std::vector<std::string> keys = ManyKeys(5000);
    std::string text = "{";
    // The value of each member is its position in the list, so a lookup that lands on the wrong
    // member shows up.
    for (std::size_t i = 0; i < keys.size(); ++i) text += fmt::format("{}\"{}\":{}", i ? "," : "", keys[i], i);
    text += "}";

    Json json = ParseJson(text);
    EXPECT_EQ(DumpJson(json), text);
    ASSERT_EQ(json.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(json.contains(keys[i])) << keys[i];
        EXPECT_EQ(json[keys[i]], i) << keys[i];
    }
    EXPECT_FALSE(json.contains("k5000"));

    // Taking members out leaves the others in order, and each still found where it now is.
    for (std::size_t i = 0; i < keys.size(); i += 3) EXPECT_EQ(json.erase(keys[i]), 1U);
    std::vector<std::string> left;
    for (const auto& [key, value] : json.items()) {
        left.push_back(key);
        // Walking the members and looking one up must agree, which fails if positions remembered
        // for lookup are not moved after an erase.
        EXPECT_EQ(json.find(key)->get<std::size_t>(), value.get<std::size_t>());
    }
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (i % 3 != 0) expected.push_back(keys[i]);
    }
    EXPECT_EQ(left, expected);

    // A member added afterwards comes last; one added again keeps its place.
    json["added"] = "last";
    // keys[0] was erased, as were all positions divisible by 3, so keys[1] now stands first and
    // must stay there when assigned again.
    json[keys[1]] = "changed";
    EXPECT_EQ(json.begin().key(), keys[1]);
    EXPECT_EQ(*json.begin(), "changed");
    EXPECT_EQ(std::prev(json.end()).key(), "added");
    EXPECT_EQ(json.size(), expected.size() + 1);
}

TEST(JsonTest, NestingIsCountedOutsideTextsOnly) {
    const auto nested = [](int depth, const std::string& inside) {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    // The inner text is 8 characters long with its quotes. Its brackets must not count, even after
    // the escaped quote, or the depth would pass 64.
    EXPECT_EQ(ParseJson(nested(64, R"("[{\"[{")")).dump().size(), 64 * 2 + 8);
    EXPECT_THAT([&] { ParseJson(nested(65, "1")); }, testing::ThrowsMessage<JsonError>("nested too deeply"));
    // If the three brackets inside the text were counted as closing, the depth would come to 1 - 3
    // + 65 = 63 and slip under the limit.
    EXPECT_THAT([&] { ParseJson(R"({"a": "]]]", "b": )" + nested(65, "") + "}"); },
                testing::ThrowsMessage<JsonError>("nested too deeply"));
}

TEST(JsonTest, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    const Json json = ParseJson(R"({"b": 1, "a": 2, "b": 3, "c": {"x": 1, "x": 2}})");
    EXPECT_EQ(DumpJson(json), R"({"b":3,"a":2,"c":{"x":2}})");
}

TEST(JsonTest, MembersTakenOutOneByOneLeaveTheRestInOrder) {
    Json json = ParseJson(R"({"include": "a", "name": "n", "params": {}, "children": [], "x": 1})");
    // The members are taken from the middle, the front and the end in turn. Each is looked up
    // afresh, since an erase may invalidate iterators found before it.
    for (const char* key : {"params", "include", "x"}) {
        const auto member = json.find(key);
        ASSERT_NE(member, json.end()) << key;
        json.erase(member);
    }
    EXPECT_EQ(DumpJson(json), R"({"name":"n","children":[]})");
    EXPECT_EQ(json.find("x"), json.end());
    EXPECT_EQ(json.value("name", ""), "n");
}

}  // namespace
}  // namespace engine
