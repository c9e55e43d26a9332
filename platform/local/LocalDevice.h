#pragma once

#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "platform/Device.h"

namespace platform {

/// This computer. Its identifier is made up once for each data folder, and says nothing about the machine.
class LocalDevice final : public Device {
public:
    Info info;
    /// The addresses that were asked for while links are not to be opened.
    std::vector<std::string> withheldLinks;
    /// What a withheld link answers: as on a desktop with a program for links, or with none.
    bool withheldLinksOpen = true;

    LocalDevice(engine::Preferences& state, std::string productName, std::string version, bool opensLinks);

    const Info& GetInfo() const override { return info; }
    bool OpenLink(const std::string& address) override;

private:
    bool m_opensLinks;
};

}  // namespace platform
