/*
 * Checks broadly that the game's windows and texts are complete. One test opens the windows in
 * each shown language and measures their labels, another searches the source code for names of
 * clips, sprites and texts and looks each one up, and the last puts the tutorial's words into its
 * own labels. Both the search and the loops guard against finding nothing, as an empty result
 * would otherwise pass.
 */
#include <regex>

#include "core/tables/TableDataManager.h"
#include "engine/base/EnumNames.h"
#include "engine/resources/Files.h"
#include "engine/resources/Resources.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/widgets/text/TextLocalization.h"
#include "tests/screens/map/MapTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::Not;

class EveryWindowTest : public MapTest {
protected:
    // The map is entered first, so that the managers and windows used by the tests exist.
    EveryWindowTest() { EnterMap(5); }

    /// What the first group of `pattern` matches anywhere in the game's sources, with the file's name.
    static std::vector<std::pair<std::string, std::string>> InSources(const char* pattern) {
        const std::regex expression(pattern);
        std::vector<std::pair<std::string, std::string>> found;
        for (const char* folder : {"abilities", "board", "core", "match", "screens", "services"}) {
            for (const auto& file : std::filesystem::recursive_directory_iterator(test::SourceFolder() / folder)) {
                // Headers are passed over, so a name that is written only in a header is not
                // checked.
                if (file.path().extension() != ".cpp") continue;
                const std::string code = ReadFile(file.path());
                // A default sregex_iterator marks the end. Matches are taken from the whole file
                // at once, and a file may give several.
                for (std::sregex_iterator hit(code.begin(), code.end(), expression), end; hit != end; ++hit) {
                    found.emplace_back((*hit)[1], file.path().filename());
                }
            }
        }
        // A pattern that no longer fits the way the code is written would find nothing, and the
        // tests would then check nothing.
        EXPECT_FALSE(found.empty()) << pattern;
        return found;
    }
};

TEST_F(EveryWindowTest, AllOpenAndTheirLabelsFitInEveryLanguage) {
    Play("goal Red 30; R R : R; : : : :");
    for (const Language language : kShownLanguages) {
        TableDataManager::Instance()->SetCurrentLanguage(language);
        int opened = 0;
        for (const WindowIds id : EnumValues<WindowIds>()) {
            const BaseWindow* window = Windows().Open(id);
            // Not every id has a window to open; those are skipped and not counted.
            if (!window) continue;
            ++opened;
            // The language was set directly in the table, so the labels fetch their words anew
            // before they are measured.
            for (TextLocalization* label : window->node().GetAllInChildren<TextLocalization>()) label->Change();
            for (Text* label : window->node().GetAllInChildren<Text>()) {
                // Texts without this component do not come from the table, so they are left out.
                if (!label->node().Get<TextLocalization>()) continue;
                EXPECT_THAT(label->GetText(), Not(HasSubstr("NULL"))) << label->node().Path();
                EXPECT_TRUE(label->Layout().Fits()) << label->node().Path() << ": " << label->GetText();
            }
            Windows().CloseAll();
        }
        // Catches a window that quietly stops opening. The number has to follow when a window is
        // added or removed.
        EXPECT_EQ(opened, 23);
    }
}

TEST_F(EveryWindowTest, TheClipsSpritesAndTextsThatTheCodeNamesExist) {
    // Finds names written out in the call, as in PlayEffect("x") or PlayEffect("x", 1). A name
    // held in a variable is not seen.
    for (const auto& [clip, file] : InSources(R"re(Play(?:Effect|BGM)\("([^"]+)"[,)])re")) {
        EXPECT_TRUE(Audio::Current().Find(clip)) << clip << " in " << file;
    }
    // Takes a plain name, or the first of two in a choice: from SetSprite(on ? "a" : "b") it gets
    // "a".
    for (const auto& [sprite, file] : InSources(R"re([GS]etSprite\((?:[^"();]*\? )?"([^"]+)"(?:\)| :))re")) {
        EXPECT_TRUE(engine().resources().FindSprite(sprite)) << sprite << " in " << file;
    }
    // Looks for constants such as kTitleText = 12 and takes the number, which is digits only, so
    // std::stoi can read it.
    for (const auto& [number, file] : InSources(R"re(\bk\w+Text = (\d+))re")) {
        EXPECT_THAT(TableDataManager::Instance()->GetLocalizeText(std::stoi(number)), Not(HasSubstr("NULL")))
            << number << " in " << file;
    }
}

TEST_F(EveryWindowTest, TheTutorialsWordsExistAndFitInEveryLanguage) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    ASSERT_FALSE(tutorial.List_TutoInfo.empty());
    // Puts the words into the real label, so that its own font and box decide whether they fit.
    const auto fits = [&](std::string_view label, int number) {
        Text& text = tutorial.node().Child<Text>(label);
        text.SetText(TableDataManager::Instance()->GetLocalizeText(number));
        EXPECT_THAT(text.GetText(), Not(HasSubstr("NULL"))) << label;
        EXPECT_TRUE(text.Layout().Fits()) << label << ": " << text.GetText();
    };
    for (const Language language : kShownLanguages) {
        TableDataManager::Instance()->SetCurrentLanguage(language);
        // The same label shows either text, so both must fit.
        for (const int number : {91, 93}) fits("tutorial_next/label", number);
        fits("tutorial_skip/label", 92);
        for (const TutorialInfo* page : tutorial.List_TutoInfo) {
            // A page whose index is below 1 has no words in the table to measure.
            if (page->m_TextTableIndex >= 1) fits("talk_box/bubble/talk", page->m_TextTableIndex);
        }
    }
}

}  // namespace
}  // namespace game
