/*
 * Lets a test work the editor as a designer would, with clicks, drags and wheel turns at the
 * screen points of cells and buttons, and read the outcome back as short text. Input is set on the
 * engine first and takes effect when a frame is stepped, so helpers that end with Step leave a
 * finished result. Load and Save go through the file of stage kStage, while Record, Layers and
 * PieceAt look at the live stage in memory.
 */
#pragma once

#include <fmt/format.h>

#include "core/stage/DataManager.h"
#include "core/stage/StageJson.h"
#include "editor/EditorManager.h"
#include "editor/cells/EBoard.h"
#include "editor/palette/CompManager.h"
#include "engine/resources/Files.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"

namespace game {

/// The editor's scene, open on a stage that has neither file nor record, and a designer's hands.
class EditorTest : public GameTest {
protected:
    using enum PanelType;

    static constexpr int kStage = 999;

    EditorTest() { OpenEditor(kStage); }

    static EditorManager& Editor() { return *EditorManager::Instance(); }
    // Refers to the live stage, so a test that compares before and after must copy it.
    static const Stage& Record() { return *Editor().CSD; }
    static std::string Label(std::string_view name) { return Editor().node().Child<Text>(name).GetText(); }
    static Vec2 At(int cell) { return ScreenPointOf(Editor().GetEBoard(cell)->node()); }
    static std::filesystem::path File() { return DataManager::StagePath(kStage, 0); }

    /// Such as "Default_Full Wafer_floor:2 Warp_In=1", with the defence after a colon and the value after the sign.
    static std::string Layers(int cell, const Stage& stage = Record()) {
        // The default stage is looked up anew at each call, so the text shows the current record.
        // A defence of -1 and a value of 0 are left out, but a defence of 0 is printed.
        std::string text;
        for (const PanelData& layer : stage.panels[cell].listinfo) {
            text += fmt::format("{}{}", text.empty() ? "" : " ", EnumName(layer.paneltype));
            if (layer.defence != -1) text += fmt::format(":{}", layer.defence);
            if (layer.value != 0) text += fmt::format("={}", layer.value);
        }
        return text;
    }

    static std::string PieceAt(int cell) { return SketchOfPiece(Record().items[cell], Record().colors[cell]); }

    void Load(std::string_view fileText) {
        // The file must be in place before the button is pressed, since reloading reads it.
        ReplaceFile(File(), fileText);
        Press("reload");
    }

    // Returns what reached the file, not the record. It is meant for the editor open on kStage,
    // whatever else may have been opened since.
    Stage Save() {
        Press("save");
        return ParseStage(ReadFile(File()));
    }

    /// Takes an entry from its button's pop-up.
    void Pick(const Comp* entry) {
        // A failed assertion leaves only this helper; the calling test goes on with the old
        // selection.
        ASSERT_NE(entry, nullptr);
        const CompManager& button = *entry->node().GetInParents<CompManager>();
        Wait(0.5f);  // Or it would be a double click.
        RightClick(ScreenPointOf(button.node()));
        // A button with a single entry is clicked itself, as there is no choice to make in a
        // pop-up.
        Click(ScreenPointOf(button.Ext_Cnt > 1 ? entry->node() : button.node()));
        ASSERT_EQ(Editor().SelectComp(), entry);
    }
    void Pick(PanelType type, int defence = -1) { Pick(CompManager::GetPanelComp(type, defence)); }
    void Pick(ItemType type, ColorType color) { Pick(CompManager::GetItemComp(type, color)); }
    void Pick(DROP_DIR side) { Pick(CompManager::GetDropComp(side)); }

    void RightClick(Vec2 at) { Drag(at, at, Key::MouseRight); }
    void Paint(int cell) { Click(At(cell)); }
    void Erase(int cell) { RightClick(At(cell)); }

    /// One drag, in straight lines from cell to cell.
    void Stroke(const std::vector<int>& corners, Key button = Key::MouseLeft) {
        // All movement happens before the one Step, so the editor has to fill in the cells between
        // corners: {0, 4} touches cells 0 to 4. The list must not be empty.
        Input& input = engine().input();
        input.PlacePointer(At(corners.front()));
        input.SetKey(button, true);
        for (const int cell : corners) input.MovePointer(At(cell));
        input.SetKey(button, false);
        Step();
    }

    // Does not step, so a key can be held across several actions or pressed and released within
    // one frame.
    void Hold(Key key, bool down) { engine().input().SetKey(key, down); }

    void Wheel(int cell, float notches, bool withControl = false) {
        // Ctrl is up again before the frame runs, so what counts is its state at the moment the
        // wheel turns.
        Hold(Key::LeftCtrl, withControl);
        engine().input().PlacePointer(At(cell));
        engine().input().TurnWheel(notches);
        Hold(Key::LeftCtrl, false);
        Step();
    }
};

}  // namespace game
