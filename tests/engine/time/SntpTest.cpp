/*
 * Checks the network time query against a UDP socket on loopback. A test starts a query in the
 * background, then calls Answer, which takes the request and sends back a packet made by Reply,
 * and last reads the query's result. Parsing alone is checked by handing a packet to ReadReply.
 */
#include "engine/time/Sntp.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace engine {
namespace {

using namespace std::chrono;
using Packet = std::vector<std::uint8_t>;

// Builds a 48-byte reply: two header bytes, zeros up to byte 40, then the transmit time as two
// big-endian words. The fraction counts in units of 2^-32 seconds.
Packet Reply(std::uint32_t seconds, std::uint32_t fraction, std::uint8_t header = 0x1C, std::uint8_t stratum = 2) {
    Packet packet{header, stratum};
    packet.resize(40);
    for (const std::uint32_t word : {seconds, fraction}) {
        for (int shift = 24; shift >= 0; shift -= 8) packet.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    return packet;
}

constexpr std::uint32_t kNewYear2024 = 3'913'056'000;

/// A time server on loopback that answers only when it is told to.
class SntpTest : public testing::Test {
protected:
    void SetUp() override {
        // The port is left at zero, so the system picks a free one, which getsockname then reads
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Without a limit, a request that never comes would hang the test in Answer.
        const timeval patience{.tv_sec = 30};
        setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    ~SntpTest() override { close(m_socket); }

    /// Returns the request.
    Packet Answer(const Packet& reply) const {
        // Larger than the 48 bytes expected, so an overlong request shows up in the comparison
        // instead of being cut to fit.
        Packet request(100);
        sockaddr client{};
        socklen_t length = sizeof client;
        // A failed or timed-out receive returns -1, which becomes an empty packet.
        request.resize(std::max<ssize_t>(0, recvfrom(m_socket, request.data(), request.size(), 0, &client, &length)));
        sendto(m_socket, reply.data(), reply.size(), 0, &client, length);
        return request;
    }

    int port = 0;
    const SystemEnvironment environment{true};

private:
    int m_socket = socket(AF_INET, SOCK_DGRAM, 0);
};

TEST_F(SntpTest, TheQueryReturnsBeforeTheServerAnswersAndThenCarriesItsTime) {
    NetworkTimeQuery query = environment.QueryNetworkTime("127.0.0.1", port);
    Packet request(48);
    request[0] = 0x1B;
    // 1u << 31 is half of 2^32, hence the 500ms expected below.
    EXPECT_EQ(Answer(Reply(kNewYear2024, 1u << 31)), request);

    const std::optional<NetworkTime> answer = query.get();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->network, sys_days{2024y / 1 / 1} + 500ms);
}

TEST_F(SntpTest, RepliesThatCannotBeTrustedGiveNoTime) {
    // Cuts or zero-pads a reply that is otherwise good, so that its length is the sole reason to
    // refuse it.
    const auto ofLength = [](std::size_t length) {
        Packet packet = Reply(kNewYear2024, 0);
        packet.resize(length);
        return packet;
    };
    const std::pair<const char*, Packet> cases[] = {
        {"short", ofLength(47)},
        {"long", ofLength(60)},
        {"client mode", Reply(kNewYear2024, 0, 0x1B)},
        {"refusal", Reply(kNewYear2024, 0, 0x1C, 0)},
        {"unsynchronised", Reply(kNewYear2024, 0, 0x1C, 16)},
        {"no timestamp", Reply(0, 0)},
    };
    for (const auto& [name, reply] : cases) {
        NetworkTimeQuery query = environment.QueryNetworkTime("127.0.0.1", port);
        Answer(reply);
        EXPECT_FALSE(query.get()) << name;
    }
}

TEST_F(SntpTest, ASilentServerGivesNoTime) {
    EXPECT_FALSE(sntp::Query("127.0.0.1", port, 1ms));
}

TEST_F(SntpTest, TheSecondsRunOnPastTheirOverflowIn2036) {
    // The 32-bit count of seconds from 1900 wraps on 7 February 2036 at 06:28:16. A count of 1 is
    // therefore read as one second after that, not as a moment in 1900.
    EXPECT_EQ(sntp::ReadReply(Reply(1, 0)), sys_days{2036y / 2 / 7} + 6h + 28min + 17s);
}

}  // namespace
}  // namespace engine
