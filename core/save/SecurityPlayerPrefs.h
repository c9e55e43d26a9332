#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Typed values in the engine's preference store, obscured so that they cannot be read or edited there at a glance: a
/// key is replaced by a salted hash, and a value is encrypted with a check appended. They are not secret: the pass
/// phrases and the salt come from `Settings`, and so ship with the game in Assets/settings.json, where anyone can read
/// them. A value that is absent, empty, damaged or not of the type asked for gives the caller's default.
class SecurityPlayerPrefs {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr int keySize = 256;    ///< In bits.
    static constexpr int blockSize = 128;  ///< In bits.

    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string_view value);

    static int GetInt(std::string_view key, int fallback);
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback);
    static float GetFloat(std::string_view key, float fallback);
    static bool GetBool(std::string_view key, bool fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void DeleteKey(std::string_view key);
    /// Empties the engine's whole store, its unencrypted entries included.
    static void DeleteAll();
    /// Writes the store to disk now.
    static void Save();

    static void SetSecurityValue(std::string_view key, std::string_view value);
    /// Empty when the value is absent or damaged.
    static std::string GetSecurityValue(std::string_view key);

    /// MD5, as 32 lower-case hexadecimal digits.
    static std::string MakeHash(std::string_view text);

    // AES-256-CBC; the text forms carry the cipher in Base64. Decrypting gives none for what `Encrypt` cannot have
    // made.
    static Bytes Encrypt(std::span<const std::uint8_t> plain);
    static std::optional<Bytes> Decrypt(std::span<const std::uint8_t> cipher);
    static std::string Encrypt(std::string_view text);
    static std::optional<std::string> Decrypt(std::string_view base64);
};

}  // namespace game
