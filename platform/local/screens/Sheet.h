#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace platform {

/// A screen of the local services, which covers the game until it is closed and is then destroyed.
class Sheet final : public engine::Component {
public:
    /// Makes that button run `choice` at once, close the sheet, and run `closed` when it has gone.
    void CloseOn(std::string_view button, engine::Action closed, engine::Action choice = nullptr);
    /// The same for the button that the back key stands for.
    void DismissOn(std::string_view button, engine::Action closed = nullptr);
    void Back();

    void SetText(std::string_view label, std::string_view text) const;
    bool IsClosing() const { return m_closing; }
    /// Neither on its way in nor on its way out.
    bool IsAtRest() const { return !m_closing && node().tint.a == 1; }

protected:
    void OnEnable() override;

private:
    void Close(engine::Action closed);

    engine::Action m_back;
    bool m_closing = false;
};

}  // namespace platform
