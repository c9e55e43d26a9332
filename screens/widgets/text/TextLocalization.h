#pragma once

#include "core/Prelude.h"

namespace game {

/// Keeps the label on its node showing a text of the table in the current language. Template key: `index`.
class TextLocalization final : public Component {
public:
    /// Whoever changes the language raises this.
    static inline PerScene<Event<>> ChangeCall;

    int TextIndex = -1;  ///< Below 0 the words are the code's to set, and only the font follows the language.

    void Change();

protected:
    void Configure(const Props& props) override { props.Read("index", TextIndex); }
    void OnEnable() override;
    void OnDisable() override { ChangeCall->Unsubscribe(this); }

private:
    void ReadText();
};

}  // namespace game
