/*
 * Gives tests the path of the source tree and scratch folders whose files are written and read
 * byte for byte, with no newline translation.
 */
#include "tests/support/Files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

fs::path SourceFolder() {
    return CRUMBFALL_SOURCE_DIR;
}

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "crumbfall-XXXXXX";
    // mkdtemp fills in the six X's in place, so `pattern` names the real folder only after this
    // call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a removal that fails is passed over.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempFolder::Write(const fs::path& name, std::string_view content) const {
    fs::create_directories((m_path / name).parent_path());
    std::ofstream(m_path / name, std::ios::binary) << content;
}

std::string TempFolder::Read(const fs::path& name) const {
    std::ifstream file(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace test
