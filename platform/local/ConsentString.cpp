#include "platform/local/ConsentString.h"

#include <cstdint>
#include <vector>

namespace platform::tcf {
namespace {

constexpr int kVersion = 2;
constexpr int kVendorListVersion = 1;
constexpr int kPurposeFields = 24;

/// Fields of given widths, most significant bit first.
class Bits {
public:
    void Add(std::uint64_t value, int width) {
        for (int bit = width - 1; bit >= 0; --bit) m_bits.push_back(((value >> bit) & 1) != 0);
    }
    void AddFlag(bool value) { m_bits.push_back(value); }
    void AddZeros(std::size_t count) { m_bits.insert(m_bits.end(), count, false); }
    /// Each letter as its distance from 'A'.
    void AddLetters(std::string_view letters) {
        for (const char letter : letters.substr(0, 2)) Add(static_cast<std::uint64_t>(letter - 'A'), 6);
    }

    std::string Base64Url() const {
        static constexpr std::string_view kAlphabet =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::string text;
        for (std::size_t at = 0; at < m_bits.size(); at += 6) {
            std::size_t sextet = 0;
            for (std::size_t bit = at; bit < at + 6; ++bit) sextet = sextet << 1 | (bit < m_bits.size() && m_bits[bit]);
            text += kAlphabet[sextet];
        }
        return text;
    }

private:
    std::vector<bool> m_bits;
};

}  // namespace

std::string EncodeCoreString(const ConsentRecord& record) {
    const auto deciseconds = static_cast<std::uint64_t>(record.when.time_since_epoch().count() / 100);
    Bits bits;
    bits.Add(kVersion, 6);
    bits.Add(deciseconds, 36);  // Created,
    bits.Add(deciseconds, 36);  // and last updated.
    bits.Add(static_cast<std::uint64_t>(record.cmpId), 12);
    bits.Add(static_cast<std::uint64_t>(record.cmpVersion), 12);
    bits.Add(1, 6);  // The screen on which consent was given.
    bits.AddLetters(record.language);
    bits.Add(kVendorListVersion, 12);
    bits.Add(static_cast<std::uint64_t>(record.policyVersion), 6);
    bits.AddFlag(true);   // Service-specific.
    bits.AddFlag(false);  // Standard texts.
    bits.Add(0, 12);      // No special feature.
    for (std::size_t purpose = 1; purpose <= kPurposeFields; ++purpose)
        bits.AddFlag(record.purposesGiven && purpose <= record.purposeCount);
    bits.AddZeros(kPurposeFields);  // No legitimate interest.
    bits.AddFlag(false);            // Purpose one was treated as usual.
    bits.AddLetters(record.publisherCountry);

    bits.Add(record.vendor, 16);  // Vendor consents, as a field of bits.
    bits.AddFlag(false);
    for (std::size_t vendor = 1; vendor <= record.vendor; ++vendor)
        bits.AddFlag(record.vendorGiven && vendor == record.vendor);
    bits.Add(record.vendor, 16);  // No legitimate interest of any vendor.
    bits.AddFlag(false);
    bits.AddZeros(record.vendor);
    bits.Add(0, 12);  // No publisher restriction.
    return bits.Base64Url();
}

}  // namespace platform::tcf
