#pragma once

#include "editor/palette/Comp.h"

namespace game {

enum class EtcType { Focus };

/// A mark in the palette that is neither piece nor panel. Template key: `kind`.
class EtcComp final : public Comp {
public:
    EtcComp() : Comp(CompType::Etc) {}

    EtcType m_EtcType = EtcType::Focus;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
