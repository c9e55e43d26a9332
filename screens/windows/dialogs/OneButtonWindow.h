#pragma once

#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// A title, a message, pictures with their counts, and an OK button. The board cannot be touched while it is open.
class OneButtonWindow : public BackBaseWindow {
public:
    struct SetInfo {
        std::string imageName;
        int count = 0;
    };

    void OnInit() override;

    /// A negative count, an empty picture name and a negative text number each show nothing.
    virtual void SetUI(std::string_view titleText, std::string_view noticeText, int count, std::string_view imageName,
                       Action oKAction);
    virtual void SetUI(std::string_view titleText, std::string_view noticeText, const std::vector<SetInfo>& info,
                       Action oKAction);
    virtual void SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction);
    /// With the picture of a booster.
    virtual void SetUI(std::string_view titleText, std::string_view noticeText, int count, int itemIdx,
                       Action oKAction);
    virtual void SetUIByItemGet(int count, int itemIdx, Action oKAction);
    virtual void SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction);
    virtual void SetUIByCoinGet(int count, Action oKAction);

    void OnOKClickButton() { CloseWith(m_oKButtonAction); }
    void ExitClick() { Close(); }
    void BackButtonClick() override { OnOKClickButton(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Closes, and runs the action once.
    void CloseWith(Action& action);

    Action m_oKButtonAction;

private:
    /// Also empties every slot.
    void SetTexts(std::string_view titleText, std::string_view noticeText, Action oKAction);
    void PlaceMessage(bool belowPictures);
    void SetSlot(std::size_t slot, std::string_view imageName, int count);

    Text* m_titleText = nullptr;
    Text* m_noticeText = nullptr;
    std::vector<Image*> m_imageSprite;
    std::vector<Text*> m_countText;
    Node* m_showcase = nullptr;  ///< The shelf on which the pictures stand.
    bool m_init = false;
    Vec3 m_textPos{0};  ///< Where the message stands when there are pictures.
    Vec2 m_textSize{0};
};

}  // namespace game
