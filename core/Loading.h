#pragma once

#include "core/Prelude.h"

namespace game {

enum class LoadingType { Circle, Icon };

/// The overlay that blocks the screen while a request runs.
class Loading final : public Component, public SingleInstance<Loading> {
public:
    void SetShow(bool show, LoadingType type = LoadingType::Circle);
    bool IsShown() const { return m_isShow; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Node* root = nullptr;
    bool m_isShow = false;
    Node* loading1 = nullptr;
};

}  // namespace game
