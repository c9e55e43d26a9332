/*
 * Turns a value into text, appends the text's MD5, encrypts both with AES and stores the Base64
 * under a hashed key. Reading undoes these steps and checks the MD5; a step that fails yields an
 * empty string, for which the typed getters return the caller's fallback. Both directions use key
 * material that is derived from the settings once and then kept. Setting a value does not call
 * `Save`, so a caller can set several and write them together.
 */
#include "core/save/SecurityPlayerPrefs.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

#include "core/Settings.h"
#include "core/save/RecordStorage.h"
#include "core/util/ParseNumber.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"

namespace game {
namespace {

using Bytes = SecurityPlayerPrefs::Bytes;
using ByteView = std::span<const std::uint8_t>;

// In bytes: 256 bits make a key of 32, and 128 bits make a block of 16, which is also the length
// of the initialization vector.
constexpr std::size_t kKeyBytes = SecurityPlayerPrefs::keySize / 8;
constexpr std::size_t kBlockBytes = SecurityPlayerPrefs::blockSize / 8;
constexpr std::size_t kSaltBytes = 8;
// The length of an MD5 in hexadecimal: 16 bytes at two digits each.
constexpr std::size_t kHashLength = 32;
// Part of the stored format, like the salt and the pass phrases: with another number the derived
// keys differ, and existing saves can no longer be found or decrypted.
constexpr int kIterations = 1000;

ByteView BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string ToBase64(ByteView bytes) {
    // Every three bytes, or part of three, become four digits, and OpenSSL adds a closing zero: 16
    // bytes need 6 * 4 + 1 = 25. The returned string leaves the zero out.
    Bytes digits((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(digits.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {digits.begin(), digits.begin() + length};
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes(text.size());
    const int length = EVP_DecodeBlock(bytes.data(), BytesOf(text).data(), static_cast<int>(text.size()));
    // OpenSSL counts the padding in the length: 16 bytes come as 24 digits ending in "==" and
    // decode to 18, of which the last two must go.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;  // Decoded as zero bytes.
    // Also catches the -1 that OpenSSL returns for malformed text, before it could reach `resize`.
    if (length < padding) return std::nullopt;
    bytes.resize(length - padding);
    return bytes;
}

Bytes Derive(const std::string& passPhrase, std::size_t length) {
    std::array<std::uint8_t, kSaltBytes> salt{};
    std::size_t saltLength = 0;
    // The buffer limits the salt to 8 bytes; the comparison of lengths also refuses a shorter one,
    // which the conversion alone would accept.
    if (!OPENSSL_hexstr2buf_ex(salt.data(), salt.size(), &saltLength, Settings::Current().store.salt.c_str(), '\0') ||
        saltLength != salt.size()) {
        throw std::runtime_error("settings.json: store.salt must be 16 hexadecimal digits");
    }
    Bytes derived(length);
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), salt.size(),
                                kIterations, static_cast<int>(length), derived.data())) {
        throw std::runtime_error("cannot derive the keys of the saved game");
    }
    return derived;
}

/// Deriving is slow by design, so it is done once.
struct Secrets {
    // One block of 16 bytes, as 24 Base64 digits. `StoredName` appends it to a key before hashing.
    std::string saltForKey = ToBase64(Derive(Settings::Current().store.keyPassPhrase, kBlockBytes));
    // 48 bytes from one derivation: the first 32 are the AES key, the last 16 the initialization
    // vector.
    Bytes keyThenIv = Derive(Settings::Current().store.valuePassPhrase, kKeyBytes + kBlockBytes);

    static const Secrets& Get();
};

const Secrets& Secrets::Get() {
    // Filled on first use. If deriving throws, the optional stays empty and the next call tries
    // again.
    static engine::PerEngine<std::optional<Secrets>> secrets;
    if (!*secrets) *secrets = Secrets();
    return **secrets;
}

// The values are those that `EVP_CipherInit_ex` expects for its last argument, so they must not be
// renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

// Runs the whole input through AES in one go, either way. None when any OpenSSL step fails.
std::optional<Bytes> RunCipher(Direction direction, ByteView input) {
    const std::uint8_t* key = Secrets::Get().keyThenIv.data();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encrypting pads to a whole block and adds a full one when the input already fits: 32 bytes
    // become 48. One spare block is therefore enough.
    Bytes output(input.size() + kBlockBytes);
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure. When decrypting, the final step is the one that
    // refuses an input of broken blocks or with wrong padding.
    const bool done =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key, key + kKeyBytes,
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail);
    if (!done) return std::nullopt;
    output.resize(body + tail);
    return output;
}

engine::Preferences& Store() {
    return engine::Engine::Current().preferences();
}

// Setting, reading and deleting must all name an entry through this function, or they would miss
// each other's entries.
std::string StoredName(std::string_view key) {
    return SecurityPlayerPrefs::MakeHash(std::string(key) + Secrets::Get().saltForKey);
}

// Only `text` is lowered, so the word must be given in lower case. Taking `unsigned char` keeps
// `tolower` defined for bytes above 127.
bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(TrimWhiteSpace(text), lowerCaseWord, {}, [](unsigned char c) { return std::tolower(c); });
}

}  // namespace

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void SecurityPlayerPrefs::SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, fmt::to_string(value));
}

void SecurityPlayerPrefs::SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int fallback) {
    return ParseNumber<int>(GetSecurityValue(key)).value_or(fallback);
}

std::int64_t SecurityPlayerPrefs::GetLong(std::string_view key, std::int64_t fallback) {
    return ParseNumber<std::int64_t>(GetSecurityValue(key)).value_or(fallback);
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float fallback) {
    return ParseNumber<float>(GetSecurityValue(key)).value_or(fallback);
}

bool SecurityPlayerPrefs::GetBool(std::string_view key, bool fallback) {
    const std::string text = GetSecurityValue(key);
    if (IsWord(text, "true")) return true;
    if (IsWord(text, "false")) return false;
    return fallback;
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string text = GetSecurityValue(key);
    // Empty text stands for a missing value, so a stored empty string gives the fallback as well.
    return text.empty() ? std::string(fallback) : text;
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(StoredName(key));
}

void SecurityPlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void SecurityPlayerPrefs::Save() {
    Store().Save();
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    // The hash covers the plain value and goes inside the encryption: "True" becomes 4 + 32 = 36
    // bytes, padded to 48.
    Store().SetString(StoredName(key), Encrypt(std::string(value) + MakeHash(value)));
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    const std::string stored = Store().GetString(StoredName(key));
    if (stored.empty()) return {};
    const std::optional<std::string> plain = Decrypt(stored);
    // Text shorter than a hash cannot be split, and the subtraction below would wrap around.
    if (!plain || plain->size() < kHashLength) return {};
    const std::string value = plain->substr(0, plain->size() - kHashLength);
    // The value counts only if its hash, computed anew, matches the one stored behind it.
    return plain->ends_with(MakeHash(value)) ? value : std::string();
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    std::array<std::uint8_t, kHashLength / 2> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("the saved game needs MD5, which this system's OpenSSL refuses");
    }
    // Two digits for each byte, so 10 gives "0a". Without the leading zero the length would vary,
    // and `GetSecurityValue` could not find where the value ends.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

Bytes SecurityPlayerPrefs::Encrypt(ByteView plain) {
    // Throws if the cipher fails, so that nothing is stored in place of the value.
    return RunCipher(Direction::Encrypt, plain).value();
}

std::optional<Bytes> SecurityPlayerPrefs::Decrypt(ByteView cipher) {
    return RunCipher(Direction::Decrypt, cipher);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    return ToBase64(Encrypt(BytesOf(text)));
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view base64) {
    const std::optional<Bytes> cipher = FromBase64(base64);
    const std::optional<Bytes> plain = cipher ? Decrypt(*cipher) : std::nullopt;
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

void KeepUnreadableRecord(std::string_view key, std::string_view text) {
    const std::filesystem::path copy = Store().KeepDamagedValue(key, text);
    if (!copy.empty()) engine::Log::Error(fmt::format("{} cannot be read; it is kept as {}", key, copy.string()));
}

}  // namespace game
