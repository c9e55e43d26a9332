#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::tcf {

/// What a consent form records of one answer, as the framework's consent string carries it.
struct ConsentRecord {
    std::chrono::sys_time<std::chrono::milliseconds> when;
    int cmpId = 0;
    int cmpVersion = 1;
    int policyVersion = 4;
    std::string_view language = "EN";          ///< Two capital letters.
    std::string_view publisherCountry = "AA";  ///< Two capital letters.
    std::size_t purposeCount = 11;
    bool purposesGiven = false;  ///< For every purpose alike.
    std::size_t vendor = 0;      ///< The one vendor that is asked about, counted from 1.
    bool vendorGiven = false;
};

/// The core segment of the consent string, in the URL-safe base64 of the framework, without padding.
std::string EncodeCoreString(const ConsentRecord& record);

}  // namespace platform::tcf
