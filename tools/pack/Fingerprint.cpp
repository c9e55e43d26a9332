/*
 * Hashes the text so far together with each new input, so the digest after the last `Add` depends
 * on all of them.
 */
#include "tools/pack/Fingerprint.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace game {

Fingerprint& Fingerprint::Add(std::string_view input) {
    m_text += input;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(m_text.data()), m_text.size(), digest.data());
    m_text = fmt::format("{:02x}", fmt::join(digest, ""));
    return *this;
}

}  // namespace game
