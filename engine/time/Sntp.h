#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/time/Environment.h"

/// A client of the Simple Network Time Protocol (RFC 4330).
namespace engine::sntp {

/// Asks the host's first IPv4 address, and blocks for the name look-up and then up to `timeout`. None on any failure.
std::optional<UtcTime> Query(const std::string& host, int port,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(3000));

/// The time that a reply carries; none unless it is whole and comes from a server that knows the time.
std::optional<UtcTime> ReadReply(std::span<const std::uint8_t> reply);

constexpr std::uint32_t SwapEndianness(std::uint32_t x) {
    return x << 24 | (x & 0xFF00) << 8 | (x >> 8 & 0xFF00) | x >> 24;
}

}  // namespace engine::sntp
