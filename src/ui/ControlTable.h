// The layout data of the windows: each control as a readable row (its class,
// place, and the values that differ from its class's usual ones), from which
// the stored property sets are encoded.
#pragma once

#include "platform/PropertySet.h"

#include <QByteArray>
#include <string>
#include <vector>

enum class ControlClass { TabPanel, Canvas, ScrollBar, Label, PopupMenu, CheckBox, PushButton, TextArea };

const char* ControlClassName(ControlClass cls);

struct ControlRow {
    int place = 0;  // 1-based creation order on its window
    std::string name;
    ControlClass cls = ControlClass::Canvas;
    // Per-control values (Left, Top, Width, Height, TabPanelIndex, TabIndex,
    // texts) and every value that differs from the class's usual one.
    PropList own;
    bool logo = false;  // a logo canvas: gets the logo picture as backdrop
    bool noInitialParent = false;  // the set ends before InitialParent (it holds no entry for it)
};

// The keys of a class's set, in stored order, with the class's usual values.
// Keys without a usual value (per control) hold no value here.
struct ClassKey {
    std::string key;
    bool perControl = false;
    PropValue usual;
};
const std::vector<ClassKey>& ClassKeys(ControlClass cls);

// The complete entries of a control's set, in stored order: the row's own
// values where given, the class's usual values elsewhere. Throws
// PropertySetError for a per-control key the row lacks or a key the class
// does not hold.
PropList FullPropertyList(const ControlRow& row);
QByteArray StoredPropertySet(const ControlRow& row);

// All 161 controls of the main window, in creation order.
const std::vector<ControlRow>& MainWindowControlRows();
const ControlRow* FindMainWindowControlRow(const std::string& name);

// The window sets.
PropList MainWindowDesign();
PropList BigIdeasWindowDesign();
// The two controls of the Big Ideas window, in creation order.
const std::vector<ControlRow>& BigIdeasControlRows();

// Rows of each page, defined beside the page's data.
void AddTabPanelAndOverviewRows(std::vector<ControlRow>& rows);
void AddGlobalWindsAndAboutRows(std::vector<ControlRow>& rows);
void AddVectorsPageRows(std::vector<ControlRow>& rows);
void AddForcesPageRows(std::vector<ControlRow>& rows);
void AddColorVectorsPageRows(std::vector<ControlRow>& rows);
void AddWindPageRows(std::vector<ControlRow>& rows);
void AddAddingVectorsPageRows(std::vector<ControlRow>& rows);
void AddLastBatchRows(std::vector<ControlRow>& rows);

// Short helpers for writing rows.
inline PropEntry P(const char* key, std::int64_t v) { return {key, v}; }
inline PropEntry P(const char* key, int v) { return {key, static_cast<std::int64_t>(v)}; }
inline PropEntry P(const char* key, bool v) { return {key, v}; }
inline PropEntry P(const char* key, const char* v) { return {key, std::string(v)}; }
inline PropEntry P(const char* key, const std::string& v) { return {key, v}; }
inline PropEntry P(const char* key, Color v) { return {key, v}; }
inline PropEntry P(const char* key, Single v) { return {key, v}; }
inline PropEntry P(const char* key, double v) { return {key, v}; }
inline PropEntry P(const char* key, EnumByte v) { return {key, v}; }
// Place, size, page and focus order: the values every control has of its own.
inline PropList Box(int left, int top, int width, int height, int page, int tabIndex) {
    return {P("Left", left), P("Top", top), P("Width", width), P("Height", height),
            P("TabPanelIndex", page), P("TabIndex", tabIndex)};
}
inline PropList operator+(PropList a, const PropList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A check box that starts ticked: its state and its value both say so.
inline PropList Ticked() { return {P("State", 1), P("Value", true)}; }
// The small italic caption ("Mag", "Dir") beside a step row.
inline PropList SmallItalicCaption(const char* text, Color color) {
    return {P("Text", text), P("TextColor", color), P("TextFont", "helvetica"), P("TextSize", Single{14.0f}),
            P("Italic", true)};
}
// A page's logo canvas, 150 x 55, kept at the bottom of the page: it shows the
// logo picture, and a click on it the page's "Big Ideas".
inline ControlRow LogoCanvasRow(int place, const char* name, int left, int top, int page, int tabIndex) {
    return {place, name, ControlClass::Canvas,
            Box(left, top, 150, 55, page, tabIndex) +
                PropList{P("LockTop", false), P("LockBottom", true), P("HelpTag", "Click for Big Ideas of Tab")},
            true};
}
