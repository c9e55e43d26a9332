/*
 * Asks a time server for the time with a single UDP packet and turns the answer into UTC
 * milliseconds. `Query` does the network part, step by step, and gives up at the first step that
 * fails, without a retry. `ReadReply` checks and converts the bytes and needs no socket.
 */
#include "engine/time/Sntp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace engine::sntp {
namespace {

constexpr std::size_t kPacketSize = 48;
constexpr std::uint8_t kClientHeader = 0x1B;  // No leap warning, version 3, client mode.
constexpr std::uint8_t kModeBits = 0x07;
constexpr std::uint8_t kServerMode = 4;
constexpr std::uint8_t kLowestStratum = 15;  // Stratum 0 is a refusal.
constexpr std::size_t kTransmitSeconds = 40;
constexpr std::size_t kTransmitFraction = 44;

class UdpSocket {
public:
    UdpSocket() = default;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket() {
        if (descriptor >= 0) close(descriptor);
    }

    // Negative if no socket could be had, which `Query` checks before use and the destructor
    // before closing.
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
};

/// A connected socket hears nobody but its peer.
bool Connect(const UdpSocket& udp, const std::string& host, int port) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    return connect(udp.descriptor, addresses->ai_addr, addresses->ai_addrlen) == 0;
}

// Words are big-endian on the wire. The result is 64 bits wide so that the caller can add 2^32 or
// multiply by 1000 without overflow.
std::uint64_t ReadWord(std::span<const std::uint8_t> packet, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, packet.data() + offset, sizeof word);
    return std::endian::native == std::endian::big ? word : SwapEndianness(word);
}

}  // namespace

std::optional<UtcTime> Query(const std::string& host, int port, std::chrono::milliseconds timeout) {
    const UdpSocket udp;
    if (udp.descriptor < 0 || !Connect(udp, host, port)) return std::nullopt;

    std::array<std::uint8_t, kPacketSize + 1> packet{
        kClientHeader};  // The spare byte shows up a reply that is too long.
    if (send(udp.descriptor, packet.data(), kPacketSize, 0) < 0) return std::nullopt;
    pollfd reply{.fd = udp.descriptor, .events = POLLIN};
    if (poll(&reply, 1, static_cast<int>(timeout.count())) <= 0) return std::nullopt;
    // Does not block even if the packet that `poll` announced is gone. A reply of 60 bytes is cut
    // to 49, which `ReadReply` refuses.
    const ssize_t length = recv(udp.descriptor, packet.data(), packet.size(), MSG_DONTWAIT);
    if (length < 0) return std::nullopt;
    return ReadReply(std::span(packet).first(length));
}

std::optional<UtcTime> ReadReply(std::span<const std::uint8_t> reply) {
    // The length is checked first, as the reads below rely on it.
    if (reply.size() != kPacketSize || (reply[0] & kModeBits) != kServerMode) return std::nullopt;
    if (reply[1] == 0 || reply[1] > kLowestStratum) return std::nullopt;
    std::uint64_t seconds = ReadWord(reply, kTransmitSeconds);
    const std::uint64_t fraction = ReadWord(reply, kTransmitFraction);
    if (seconds == 0 && fraction == 0) return std::nullopt;

    constexpr std::uint64_t kWordRange = std::uint64_t{1} << 32;
    // Counts below 2^31 belong to the new round, so the range runs from 1968 to 2104.
    if (seconds < kWordRange / 2) seconds += kWordRange;  // The count starts over in 2036.
    constexpr UtcTime kEpoch = std::chrono::sys_days{std::chrono::year{1900} / 1 / 1};
    // A fraction of 2^31 is half a second: 2^31 * 1000 / 2^32 = 500.
    return kEpoch + std::chrono::milliseconds(seconds * 1000 + fraction * 1000 / kWordRange);
}

}  // namespace engine::sntp
