#pragma once

#include "core/Prelude.h"
#include "engine/base/EnumNames.h"

namespace game {

enum class CompType { Item, Panel, Drop, Etc };

/// One entry of the editor's palette: something that can be painted on a cell, and the picture that stands for it.
///
/// Template key: `anyColor`.
class Comp : public Component {
public:
    const CompType m_CompType;
    Image* m_Image = nullptr;
    bool m_AnyColor = false;  ///< The game chooses the colour; the picture's is only an example, and wears a badge.

    virtual void Init();
    /// Gives `image` this entry's sprite and colour, and shows or hides its child "any" if it has one.
    void ShowOn(Image& image) const;

protected:
    explicit Comp(CompType type) : m_CompType(type) {}

    void Configure(const Props& props) override;

    template <class Enum>
    static Enum Named(const Props& name) {
        const std::optional<Enum> value = ParseEnum<Enum>(name.As<std::string>());
        if (!value) name.Fail("there is no value of that name");
        return *value;
    }
};

}  // namespace game
