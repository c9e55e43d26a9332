/*
 * Checks archives in both directions: what Write makes is read by Archive and by the unzip
 * program, and one packed by cmake is read by Archive. An archive is also cut short and altered at
 * each of its bytes, and must then give the right content or an ArchiveError.
 */
#include "engine/resources/Archive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "tests/support/Files.h"

namespace engine {
namespace {

const std::vector<Archive::Entry> kEntries{
    {"2.txt", "the first entry"}, {"Item/MysteryData.txt", std::string(50'000, 'x') + "é"}, {"empty.txt", ""}};

TEST(Archive, ReadsTheFirstEntryOrOneByNameInAnyCase) {
    const std::string bytes = Archive::Write(kEntries, "secret");
    const Archive archive(bytes, "secret");
    EXPECT_EQ(archive.ReadFirst(), "the first entry");
    EXPECT_EQ(archive.Read("item/mysterydata.TXT"), kEntries[1].content);
    EXPECT_EQ(archive.Read("empty.txt"), "");
    // The folder is part of the name, so the last part alone finds nothing.
    EXPECT_EQ(archive.Read("MysteryData.txt"), std::nullopt);

    const std::string none = Archive::Write({}, "secret");
    EXPECT_EQ(Archive(none, "secret").ReadFirst(), std::nullopt);
}

TEST(Archive, UnzipOpensItWithThePasswordAlone) {
    const test::TempFolder folder;
    folder.Write("a.zip", Archive::Write(kEntries, "secret"));
    // The option -o overwrites without asking, so the second run cannot stop at a question about
    // files left by the first.
    const auto unzip = [&](const std::string& password) {
        return std::system(
            ("cd '" + folder.Path().string() + "' && unzip -oP " + password + " a.zip >log 2>&1").c_str());
    };
    EXPECT_NE(unzip("wrong"), 0);
    ASSERT_EQ(unzip("secret"), 0) << folder.Read("log");
    EXPECT_EQ(folder.Read("Item/MysteryData.txt"), kEntries[1].content);
}

TEST(Archive, AWrongPasswordOrDamageIsAnErrorAndNeverOtherContent) {
    // A single entry keeps the archive short, as the loop opens it twice for each byte.
    const std::string bytes = Archive::Write(std::span(kEntries).first(1), "secret");
    EXPECT_THROW(Archive(bytes, "wrong").ReadFirst(), ArchiveError);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        EXPECT_THROW(Archive(std::string_view(bytes).substr(0, i), "secret").ReadFirst(), ArchiveError) << i;

        std::string damaged = bytes;
        // Flipping bits with a value other than zero is sure to change the byte. The reader may
        // not depend on that byte, so the right content is accepted as well as an ArchiveError,
        // but a missing entry is not.
        damaged[i] ^= 0x55;
        try {
            EXPECT_EQ(Archive(damaged, "secret").ReadFirst(), "the first entry") << "damaged byte " << i;
        } catch (const ArchiveError&) {
        }
    }
}

TEST(Archive, RefusesAnEntryThatUnpacksBeyondTheLimit) {
    const test::TempFolder folder;
    folder.Write("bomb", std::string(Archive::kMaxEntrySize + 1, '0'));
    ASSERT_EQ(std::system(("cd '" + folder.Path().string() + "' && cmake -E tar cf a.zip --format=zip bomb").c_str()),
              0);
    const std::string bytes = folder.Read("a.zip");
    const Archive archive(bytes, "");
    EXPECT_THROW(archive.ReadFirst(), ArchiveError);
}

TEST(Archive, DecodesHexPasswords) {
    EXPECT_EQ(DecodeHexPassword("41006200"), "Ab");
    EXPECT_EQ(DecodeHexPassword("41006"), "A");
    // Characters are UTF-16 with the low byte first: 5CD5 is U+D55C, and 3CD8 70DF is a surrogate
    // pair. Half a pair, as in the next line, becomes U+FFFD.
    EXPECT_EQ(DecodeHexPassword("e9005CD53CD870DF"), "é한🍰");
    EXPECT_EQ(DecodeHexPassword("3CD84100"), "\uFFFDA");
    EXPECT_THROW(DecodeHexPassword("41zz"), std::invalid_argument);
}

}  // namespace
}  // namespace engine
