#pragma once

#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct zip;

namespace engine {

/// A damaged archive, a wrong password or an entry that is too large.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads and writes password-protected zip archives in memory. Every failure is an `ArchiveError`.
class Archive {
public:
    /// A few bytes of a hostile archive could otherwise unpack to gigabytes.
    static constexpr std::size_t kMaxEntrySize = 16 << 20;

    struct Entry {
        std::string name;
        std::string content;
    };

    /// The bytes of an archive of the entries, in their order. The cipher is zip's traditional one, which every tool
    /// opens: it keeps out the curious, not the determined. An empty password leaves the entries unprotected.
    static std::string Write(std::span<const Entry> entries, const std::string& password);

    /// `bytes` is not copied, and must outlive the archive.
    Archive(std::string_view bytes, std::string password);

    /// None when the archive has no entry.
    std::optional<std::string> ReadFirst() const;

    /// Letter case is ignored; none when there is no such entry.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::string ReadAt(std::size_t index) const;

    std::unique_ptr<zip, void (*)(zip*)> m_zip;
    std::string m_password;
};

/// The password that `hex` spells as UTF-16LE, four digits to a unit, in UTF-8. Digits left over at the end are
/// ignored, and half a surrogate pair becomes U+FFFD. Throws `std::invalid_argument` on anything but hexadecimal
/// digits.
std::string DecodeHexPassword(std::string_view hex);

}  // namespace engine
