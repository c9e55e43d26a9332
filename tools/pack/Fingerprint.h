#pragma once

#include <string>
#include <string_view>

namespace game {

/// Tells whether the inputs of a piece of work have changed. Their order and their boundaries count.
class Fingerprint {
public:
    Fingerprint& Add(std::string_view input);

    /// In hexadecimal digits, fit for a file name.
    const std::string& Text() const { return m_text; }

private:
    /// Raise the number when the same sources come to give other results; all earlier work is then done again.
    std::string m_text = "1";
};

}  // namespace game
