/*
 * Reads and writes zip archives in memory through libzip. Write adds entries to an archive over an
 * empty buffer, closes it and copies the result out; an Archive opens existing bytes, and its
 * lookups end in ReadAt. The library's failures become ArchiveError with its reason. Sources are
 * counted by reference, and the order of checks, keeps and releases is what frees each exactly
 * once.
 */
#include "engine/resources/Archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <array>
#include <charconv>
#include <cstdint>

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// The closing record alone. The library will not write an archive without entries.
constexpr std::array<char, 22> kEmptyArchive{'P', 'K', 5, 6};

// The 0 tells libzip not to free the buffer, and it makes no copy, so `bytes` must outlive the
// source.
Source SourceOver(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Zip Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    // zip_discard frees an archive without writing it, so an exception drops unfinished work.
    Zip archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied before zip_error_fini, which frees the text that the error owns.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive) throw ArchiveError("cannot open the archive: " + reason);
    // A failed open leaves the reference with the caller, so one is added only after the check.
    // With its own reference, Write can still read `output` once the archive is closed.
    zip_source_keep(source.get());  // The archive took the caller's reference.
    return archive;
}

void Add(zip_t* archive, const Archive::Entry& entry, const std::string& password) {
    const auto failure = [&](const char* reason) {
        return ArchiveError(fmt::format("cannot add \"{}\" to the archive: {}", entry.name, reason));
    };
    // ReadAt enforces the same limit, so no entry is written that would be too large to read back.
    if (entry.content.size() > Archive::kMaxEntrySize) throw failure("it is too large");
    Source source = SourceOver(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    // The library takes the source only on success. Until the release below, the unique_ptr must
    // still own it.
    if (index < 0) throw failure(zip_strerror(archive));
    static_cast<void>(source.release());  // Now the archive's.
    if (!password.empty() && zip_file_set_encryption(archive, index, ZIP_EM_TRAD_PKWARE, password.c_str()) < 0) {
        throw failure(zip_strerror(archive));
    }
}

std::string BytesOf(const Source& source) {
    zip_stat_t stat;
    if (zip_source_stat(source.get(), &stat) == 0 && zip_source_open(source.get()) == 0) {
        std::string bytes(stat.size, '\0');
        const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
        zip_source_close(source.get());
        if (count == std::ssize(bytes)) return bytes;
    }
    throw ArchiveError(fmt::format("cannot write the archive: {}", zip_error_strerror(zip_source_error(source.get()))));
}

// Each unit is four digits, low byte first: "4100" parses as 0x4100 and is swapped to 0x0041, the
// letter A.
char32_t Utf16UnitAt(std::string_view hex, std::size_t index) {
    const std::string_view digits = hex.substr(index * 4, 4);
    std::uint16_t swapped = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so any end but the
    // last is bad input.
    if (std::from_chars(digits.begin(), digits.end(), swapped, 16).ptr != digits.end()) {
        throw std::invalid_argument("the archive password must be written in hexadecimal digits");
    }
    return (swapped >> 8) | (swapped & 0xFF) << 8;
}

void AppendUtf8(std::string& text, char32_t code) {
    constexpr std::array<char32_t, 4> kLeads{0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the first. U+20AC passes two of the bounds, so it has two and becomes
    // E2 82 AC.
    int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    text += static_cast<char>(kLeads[tail] | code >> 6 * tail);
    while (tail-- > 0) text += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
}

}  // namespace

std::string Archive::Write(std::span<const Entry> entries, const std::string& password) {
    if (entries.empty()) return {kEmptyArchive.begin(), kEmptyArchive.end()};
    const Source output = SourceOver({});
    Zip archive = Open(output, ZIP_TRUNCATE);
    for (const Entry& entry : entries) Add(archive.get(), entry, password);
    // The contents are read, compressed and encrypted only here, so they must stay in place until
    // now. If this fails, the archive is still ours and zip_discard frees it.
    if (zip_close(archive.get()) < 0) {
        throw ArchiveError(fmt::format("cannot write the archive: {}", zip_strerror(archive.get())));
    }
    static_cast<void>(archive.release());  // Closing freed it.
    return BytesOf(output);
}

// The temporary Source ends with the initializer, and the archive's own reference keeps libzip's
// source alive. The caller must keep the bytes themselves for as long as this object.
Archive::Archive(std::string_view bytes, std::string password)
    : m_zip(Open(SourceOver(bytes), ZIP_RDONLY)), m_password(std::move(password)) {
    // libzip opens an empty buffer as an archive without entries, so that case is refused here.
    if (bytes.empty()) throw ArchiveError("cannot open the archive: it has no bytes");
}

std::optional<std::string> Archive::ReadFirst() const {
    if (zip_get_num_entries(m_zip.get(), 0) <= 0) return std::nullopt;
    return ReadAt(0);
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    // Case is ignored: "Data.txt" finds "data.txt". A missing name gives nullopt, while an entry
    // that cannot be read throws.
    const zip_int64_t index = zip_name_locate(m_zip.get(), name.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    return ReadAt(index);
}

std::string Archive::ReadAt(std::size_t index) const {
    const auto failure = [&](std::string reason) {
        const char* name = zip_get_name(m_zip.get(), index, 0);
        return ArchiveError(fmt::format("cannot read \"{}\" from the archive: {}", name ? name : "", reason));
    };
    // The library leaks what it had set up when it refuses to open an entry for its method, so it is not asked to.
    zip_stat_t stat;
    if (zip_stat_index(m_zip.get(), index, 0, &stat) < 0) throw failure(zip_strerror(m_zip.get()));
    // A field of `stat` holds a value only if its bit in `valid` is set.
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && !zip_encryption_method_supported(stat.encryption_method, 0)) {
        throw failure(fmt::format("its encryption (method {}) is not supported", stat.encryption_method));
    }
    if ((stat.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(stat.comp_method, 0)) {
        throw failure(fmt::format("its compression (method {}) is not supported", stat.comp_method));
    }
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index_encrypted(m_zip.get(), index, 0, m_password.c_str()), zip_fclose);
    if (!file) throw failure(zip_strerror(m_zip.get()));

    // The size that the archive states is not trusted, and only reading past the end verifies the checksum.
    std::string content;
    std::array<char, 16 << 10> chunk;
    while (const zip_int64_t count = zip_fread(file.get(), chunk.data(), chunk.size())) {
        if (count < 0) throw failure(zip_file_strerror(file.get()));
        content.append(chunk.data(), count);
        // Checked after each chunk, so the content never exceeds the limit by more than 16 KiB.
        if (content.size() > kMaxEntrySize) throw failure("it is too large");
    }
    return content;
}

std::string DecodeHexPassword(std::string_view hex) {
    // Without its low ten bits, every unit from 0xD800 to 0xDBFF gives the same value.
    const auto isHigh = [](char32_t unit) { return unit >> 10 == 0xD800 >> 10; };
    const auto isLow = [](char32_t unit) { return unit >> 10 == 0xDC00 >> 10; };
    const std::size_t units = hex.size() / 4;
    std::string password;
    for (std::size_t i = 0; i < units; ++i) {
        char32_t code = Utf16UnitAt(hex, i);
        if (isHigh(code) && i + 1 < units && isLow(Utf16UnitAt(hex, i + 1))) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10 | 0x200), which
            // is 0x1F600. The increment skips the second half.
            code = 0x10000 + ((code & 0x3FF) << 10 | (Utf16UnitAt(hex, ++i) & 0x3FF));
        }
        // A surrogate without its partner has no UTF-8 form, so U+FFFD takes its place.
        AppendUtf8(password, isHigh(code) || isLow(code) ? 0xFFFD : code);
    }
    return password;
}

}  // namespace engine
