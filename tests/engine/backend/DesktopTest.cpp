/*
 * Checks that OpenLink answers false both when the search path leads to an empty folder and when
 * the address is a file, a script or blank.
 */
#include "engine/backend/Desktop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/Files.h"

namespace engine {
namespace {

/// Sets the search path for programs for as long as it lives.
class SearchPath {
public:
    explicit SearchPath(const std::string& folders) {
        if (const char* path = std::getenv("PATH")) m_old = path;
        ::setenv("PATH", folders.c_str(), 1);
    }
    // Runs before the temporary folder goes, as that was declared first. If PATH was not set
    // before, it is taken away again rather than left blank.
    ~SearchPath() { m_old ? ::setenv("PATH", m_old->c_str(), 1) : ::unsetenv("PATH"); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::optional<std::string> m_old;
};

TEST(Desktop, SaysSoWhenNothingCanOpenALink) {
    const test::TempFolder nothing;
    const SearchPath path(nothing.Path().string());
    EXPECT_FALSE(desktop::OpenLink("https://crumbfall.example/privacy"));
    EXPECT_FALSE(desktop::OpenLink("mailto:support@crumbfall.example"));
}

TEST(Desktop, RefusesAddressesThatCouldRunAFile) {
    for (const char* address : {"file:///bin/sh", "/bin/sh", "javascript:alert(1)", ""}) {
        EXPECT_FALSE(desktop::OpenLink(address)) << address;
    }
}

}  // namespace
}  // namespace engine
