/*
 * Builds, for each control class, the ordered list of keys its stored property set holds, with the
 * class's usual values, and merges one control row into that list to get the full set that
 * EncodePropertySet turns into bytes. The class tables and the main window's rows are each built
 * once, on first use, into function-local statics and then only read. FullPropertyList first
 * checks that every one of the row's own entries names a class key. It then walks the class keys
 * in stored order: Name comes from the row, InitialParent is skipped on request, and otherwise the
 * row's own value is used, else the usual value, else it throws.
 */
#include "ui/ControlTable.h"

#include <algorithm>
#include <map>

namespace {

// The usual Index of every class: the lowest 32-bit signed value, held as a 64-bit integer.
constexpr std::int64_t kNoIndex = -2147483648LL;

// K gives a key with a usual value, so a row may leave it out; Own gives a per-control key with an
// empty value, which FullPropertyList requires the row to supply.
ClassKey K(const char* key, PropValue usual) { return {key, false, std::move(usual)}; }
ClassKey Own(const char* key) { return {key, true, PropValue{}}; }

// These are the thirteen keys that open every class's set. Only LockLeft and LockBottom change
// between classes: TabPanel passes true, true, TextArea false, true, and the rest false, false.
std::vector<ClassKey> head(bool lockLeft, bool lockBottom) {
    // Every control begins with these.
    return {Own("Name"),
            K("Index", kNoIndex),
            Own("Left"),
            Own("Top"),
            Own("Width"),
            Own("Height"),
            K("LockLeft", lockLeft),
            K("LockTop", true),
            K("LockRight", true),
            K("LockBottom", lockBottom),
            Own("TabPanelIndex"),
            Own("TabIndex"),
            K("TabStop", true)};
}

// The six font keys. TextSize is stored as a Single and TextUnit as an EnumByte 0; the callers
// choose the font and size, e.g. 18 for TabPanel and TextArea, 16 elsewhere.
std::vector<ClassKey> textStyle(const char* font, float size) {
    return {K("TextFont", std::string(font)), K("TextSize", Single{size}), K("TextUnit", EnumByte{0}),
            K("Bold", false), K("Italic", false), K("Underline", false)};
}

// The parts are appended in the order given, and that order is the stored key order, so swapping
// two parts changes the encoded set.
std::vector<ClassKey> join(std::initializer_list<std::vector<ClassKey>> parts) {
    std::vector<ClassKey> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The closing key of every class but TabPanel, whose own InitialParent key has an empty string as
// its usual value.
const std::vector<ClassKey> kParent = {K("InitialParent", std::string("NavigationTabPanel"))};

// Each vector lists a class's keys in stored order. Inserting, removing or moving a key changes
// every set of that class, and the rows must then match.
std::map<ControlClass, std::vector<ClassKey>> buildClassKeys() {
    std::map<ControlClass, std::vector<ClassKey>> m;
    m[ControlClass::TabPanel] = join({head(true, true),
                                      {Own("TabDefinition"), K("SmallTabs", false), K("Value", std::int64_t{0}),
                                       K("Visible", true), K("HelpTag", std::string("Click for Big Ideas of Tab")),
                                       K("AutoDeactivate", true), K("Enabled", true), K("Transparent", true)},
                                      textStyle("Helvetica", 18),
                                      {K("InitialParent", std::string())}});
    m[ControlClass::Canvas] = join({head(false, false),
                                    {K("Visible", true), K("HelpTag", std::string()), K("AutoDeactivate", true),
                                     K("Enabled", true), K("UseFocusRing", true), K("AcceptFocus", false),
                                     K("AcceptTabs", false), K("DoubleBuffer", false), K("EraseBackground", true),
                                     K("Transparent", true)},
                                    kParent});
    // The usual range is 0 to 360 with Value 40, LineStep 1 and PageStep 10; rows override these,
    // e.g. Maximum 100 for the magnitude bars.
    m[ControlClass::ScrollBar] = join({head(false, false),
                                       {K("Enabled", true), K("Visible", true), K("HelpTag", std::string()),
                                        K("AutoDeactivate", true), K("Transparent", false),
                                        K("Minimum", std::int64_t{0}), K("Value", std::int64_t{40}),
                                        K("Maximum", std::int64_t{360}), K("LineStep", std::int64_t{1}),
                                        K("PageStep", std::int64_t{10}), K("LiveScroll", true), K("AcceptFocus", true)},
                                       kParent});
    // In a Label, Text sits right after the shared opening keys, while a TextArea stores Text only
    // after its text style.
    m[ControlClass::Label] = join({head(false, false),
                                   {Own("Text"), K("TextAlign", std::int64_t{1}), K("TextColor", Color{0, 0, 0, 0}),
                                    K("Multiline", false), K("Enabled", true), K("Visible", true),
                                    K("Selectable", false), K("HelpTag", std::string()), K("AutoDeactivate", true),
                                    K("Transparent", false)},
                                   textStyle("Helvetica", 16),
                                   {K("DataSource", std::string()), K("DataField", std::string())},
                                   kParent});
    m[ControlClass::PopupMenu] = join({head(false, false),
                                       {K("Enabled", true), Own("InitialValue"), K("ListIndex", std::int64_t{0}),
                                        K("Visible", true), K("HelpTag", std::string()), K("AutoDeactivate", true),
                                        K("Transparent", false)},
                                       textStyle("Helvetica", 16),
                                       {K("DataSource", std::string()), K("DataField", std::string())},
                                       kParent});
    m[ControlClass::CheckBox] = join({head(false, false),
                                      {Own("Caption"), K("Enabled", true), K("Visible", true),
                                       K("HelpTag", std::string()), K("AutoDeactivate", true), K("Transparent", false)},
                                      textStyle("Helvetica", 16),
                                      {K("State", std::int64_t{0}), K("Value", false), K("DataSource", std::string()),
                                       K("DataField", std::string())},
                                      kParent});
    m[ControlClass::PushButton] = join({head(false, false),
                                        {Own("Caption"), K("Default", false), K("Cancel", false), K("Enabled", true),
                                         K("Visible", true), K("HelpTag", std::string()), K("AutoDeactivate", true),
                                         K("ButtonStyle", std::int64_t{0}), K("Transparent", false)},
                                        textStyle("helvetica", 16),
                                        kParent});
    // The Text key comes late here, after the text style, so it is still per-control even though
    // it is not in the first group.
    m[ControlClass::TextArea] = join(
        {head(false, true),
         {K("Border", true), K("Multiline", true), K("ScrollbarHorizontal", false), K("ScrollbarVertical", true),
          K("Styled", true), K("UseFocusRing", true), K("TextColor", Color{0, 0, 0, 0}),
          K("BackColor", Color{255, 255, 255, 0}), K("Enabled", true), K("Format", std::string()), K("Visible", true),
          K("HelpTag", std::string()), K("AutoDeactivate", true), K("HideSelection", true), K("LineHeight", 0.0),
          K("LineSpacing", 1.0), K("Transparent", false)},
         textStyle("Helvetica", 18),
         {Own("Text"), K("Mask", std::string()), K("ReadOnly", false), K("LimitText", std::int64_t{0}),
          K("AcceptTabs", false), K("Alignment", std::int64_t{0}), K("AutomaticallyCheckSpelling", true),
          K("DataSource", std::string()), K("DataField", std::string())},
         kParent});
    return m;
}

// Each page builder pushes only its own rows, so places from different pages interleave, e.g. the
// Adding Vectors page pushes 7, 8, 9 and then 19.
std::vector<ControlRow> buildMainRows() {
    std::vector<ControlRow> rows;
    AddTabPanelAndOverviewRows(rows);
    AddGlobalWindsAndAboutRows(rows);
    AddVectorsPageRows(rows);
    AddForcesPageRows(rows);
    AddColorVectorsPageRows(rows);
    AddWindPageRows(rows);
    AddAddingVectorsPageRows(rows);
    AddLastBatchRows(rows);
    // Sorting by place restores creation order across all pages. std::sort is not stable, so two
    // rows with the same place would come out in no fixed order.
    std::sort(rows.begin(), rows.end(), [](const ControlRow& a, const ControlRow& b) { return a.place < b.place; });
    return rows;
}

}  // namespace

// Gives the names used in the PropertySetError messages; "?" is returned only for a value outside
// the enum.
const char* ControlClassName(ControlClass cls) {
    switch (cls) {
        case ControlClass::TabPanel: return "TabPanel";
        case ControlClass::Canvas: return "Canvas";
        case ControlClass::ScrollBar: return "ScrollBar";
        case ControlClass::Label: return "Label";
        case ControlClass::PopupMenu: return "PopupMenu";
        case ControlClass::CheckBox: return "CheckBox";
        case ControlClass::PushButton: return "PushButton";
        case ControlClass::TextArea: return "TextArea";
    }
    return "?";
}

// The table is built on the first call, and the C++ rules run that initialisation once even with
// concurrent callers. at() throws std::out_of_range for a class missing from the map; all eight
// enum values are present.
const std::vector<ClassKey>& ClassKeys(ControlClass cls) {
    static const auto table = buildClassKeys();
    return table.at(cls);
}

// The row's own entries may come in any order, because the output follows the class key order.
PropList FullPropertyList(const ControlRow& row) {
    const auto& keys = ClassKeys(row.cls);
    // This check runs before anything is built, so a misspelt own key throws instead of being
    // dropped silently.
    for (const PropEntry& e : row.own)
        if (std::none_of(keys.begin(), keys.end(), [&](const ClassKey& k) { return k.key == e.key; }))
            throw PropertySetError(e.key, row.name + ": the class " + ControlClassName(row.cls) + " holds no such key");
    PropList out;
    for (const ClassKey& k : keys) {
        // The name always comes from row.name. An own "Name" entry passes the check above but is
        // never used.
        if (k.key == "Name") {
            out.push_back({"Name", row.name});
            continue;
        }
        // The skipped key writes nothing at all, not even its usual value.
        if (k.key == "InitialParent" && row.noInitialParent) continue;
        // If the row gives a key twice, the first entry wins.
        auto own = std::find_if(row.own.begin(), row.own.end(), [&](const PropEntry& e) { return e.key == k.key; });
        if (own != row.own.end())
            out.push_back(*own);
        else if (k.perControl)
            throw PropertySetError(k.key, row.name + ": the row gives no value");
        else
            out.push_back({k.key, k.usual});
    }
    return out;
}

QByteArray StoredPropertySet(const ControlRow& row) {
    // The second argument is true only for check boxes.
    return EncodePropertySet(FullPropertyList(row), row.cls == ControlClass::CheckBox);
}

const std::vector<ControlRow>& MainWindowControlRows() {
    // Built once and never changed, so references and pointers into it stay valid for the life of
    // the program.
    static const std::vector<ControlRow> rows = buildMainRows();
    return rows;
}

// This is a linear search over the rows that returns the first row with that name, or nullptr when
// none matches.
const ControlRow* FindMainWindowControlRow(const std::string& name) {
    for (const ControlRow& r : MainWindowControlRows())
        if (r.name == name) return &r;
    return nullptr;
}

// These are window-level entries. They are not checked against any class key table.
PropList MainWindowDesign() {
    return {P("Width", 1024), P("Height", 756), P("MinWidth", 1024), P("MinHeight", 700),
            P("MaxWidth", 32000), P("MaxHeight", 32000), P("Frame", 0), P("Title", "Quillmoor: Ventaris"),
            P("CloseButton", true), P("Resizeable", true), P("MaximizeButton", true), P("MinimizeButton", true),
            P("FullScreenButton", false), P("Composite", false), P("MacProcID", 0), P("Placement", 0),
            P("Visible", true), P("LiveResize", true), P("FullScreen", false), P("HasBackColor", true),
            P("BackColor", Color{255, 255, 240, 0}), P("MenuBarVisible", true)};
}
