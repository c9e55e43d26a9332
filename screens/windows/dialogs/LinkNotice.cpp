/*
 * Tries the device first, and falls back to a notice with the address in readable form.
 */
#include "screens/windows/dialogs/LinkNotice.h"

#include <string_view>

#include "core/tables/TableDataManager.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/NoticeWindow.h"

namespace game {
namespace {

/// A mail address without its subject and body, which are for the mail program alone.
std::string_view Readable(std::string_view address) {
    constexpr std::string_view kMail = "mailto:";
    if (!address.starts_with(kMail)) return address;
    address.remove_prefix(kMail.size());
    // "mailto:NAME?subject=Hi" becomes "NAME"; with no '?' `find` gives `npos`, and the whole rest
    // is kept.
    return address.substr(0, address.find('?'));
}

}  // namespace

void OpenLinkOrShowAddress(const std::string& address) {
    constexpr int kNotOpenedText = 244;
    if (platform::Services::Current().device.OpenLink(address)) return;
    WindowManager* windows = WindowManager::Instance();
    // Both the manager and the window can be missing, and then nothing is shown.
    if (auto* notice = windows ? windows->Open<NoticeWindow>(WindowIds::notice_window) : nullptr) {
        notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(kNotOpenedText) + "\n" +
                               std::string(Readable(address)));
    }
}

}  // namespace game
