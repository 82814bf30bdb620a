// Data-entry checks of the layout rows of the "Wind" and "Adding Vectors"
// pages, the last batch of main-window controls and the "Big Ideas" window:
// counts per page, creation places, the encoded bytes of chosen entries and
// the values each page calls out.
#include "ui/ControlTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

// The main window's controls in creation order, place 1 first.
const char* const kCreationOrder[161] = {
    "NavigationTabPanel", "ForcesCanvas", "MagnitudeScrollBarD", "MagnitudeLabelD",
    "BalancedForcesPopupMenuD", "IntroductionCanvas", "AddingVectorsCanvasC", "Vec1MagYScrollBarC",
    "Vec2MagYScrollBarC", "Vec1LabelC", "NumberVectorsPopupMenuC", "VectorCanvasA",
    "magnitudeScrollBarA", "magnitudeLabelA", "WindCanvasE", "WindPopupMenuE",
    "LatitudeLabelE", "ZLabelE", "HowAddPopupMenuC", "ZOutLabelE",
    "magnitudeOutLabelA", "Vec2MagYOutLabelC", "Vec1MagYOutLabelC", "QuillmoorCanvasA",
    "QuillmoorCanvas0", "QuillmoorCanvasD", "QuillmoorCanvasE", "MagnitudeOutLabelD",
    "AboutCanvas", "ChallengePopupMenuE", "directionScrollBarA", "directionOutLabelA",
    "VectorsFromOriginCheckBoxC", "ChallengeTextAreaE", "ChallengeTextAreaD", "ChallengeTextAreaC",
    "ChallengeTextAreaA", "directionDecreaseCanvasA", "directionIncreaseCanvasA", "magnitudeDecreaseCanvasA",
    "magnitudeIncreaseCanvasA", "Vec2MagYDecreaseCanvasC", "Vec2MagYIncreaseCanvasC", "Vec1MagYDecreaseCanvasC",
    "Vec1MagYIncreaseCanvasC", "LatitudeDecreaseCanvasE", "LatitudeIncreaseCanvasE", "yScrollBarA",
    "YdirectionLabelA", "yOutLabelA", "yDecreaseCanvasA", "yIncreaseCanvasA",
    "xScrollBarA", "XdirectionLabelA", "xDecreaseCanvasA", "xIncreaseCanvasA",
    "xOutLabelA", "Vec2LabelC", "Vec3MagYScrollBarC", "Vec3MagYDecreaseCanvasC",
    "Vec3MagYIncreaseCanvasC", "Vec3LabelC", "Vec3MagYOutLabelC", "directionLabelA",
    "LatitudeOutLabelE", "PGFScrollBarE", "PGFLabelE", "PGFDecreaseCanvasE",
    "PGFIncreaseCanvasE", "PGFOutLabelE", "FrictionScrollBarE", "FrictionLabelE",
    "FrictionDecreaseCanvasE", "FrictionIncreaseCanvasE", "FrictionOutLabelE", "Vec1DirXScrollBarC",
    "Vec1DirXDecreaseCanvasC", "Vec1DirXIncreaseCanvasC", "Vec1DirXOutLabelC", "Vec2DirXScrollBarC",
    "Vec2DirXDecreaseCanvasC", "Vec2DirXIncreaseCanvasC", "Vec2DirXOutLabelC", "Vec3DirXScrollBarC",
    "Vec3DirXDecreaseCanvasC", "Vec3DirXIncreaseCanvasC", "Vec3DirXOutLabelC", "ShowQuestionAnswerButtonA",
    "MagDirComponentsPopupMenuC", "V1YLabelC", "V1XLabelC", "V2YLabelC",
    "V2XLabelC", "V3YLabelC", "V3XLabelC", "ShowResultantCheckBoxC",
    "AddingColorVectorsCanvasB", "ColorSpacePopupMenuB", "V1YLabelB", "Vec1LabelB",
    "Vec1MagYDecreaseCanvasB", "Vec1MagYScrollBarB", "Vec1MagYIncreaseCanvasB", "Vec2MagYIncreaseCanvasB",
    "Vec2MagYScrollBarB", "Vec2MagYDecreaseCanvasB", "V2YLabelB", "Vec2LabelB",
    "Vec3MagYIncreaseCanvasB", "Vec3MagYScrollBarB", "Vec3MagYDecreaseCanvasB", "V3YLabelB",
    "Vec3LabelB", "ShowColorCubeCheckBoxB", "ShowResultantCheckBoxB", "ChallengeTextAreaB",
    "QuillmoorCanvasB", "QuillmoorCanvasC", "Vec1MagYOutLabelB", "Vec2MagYOutLabelB",
    "Vec3MagYOutLabelB", "ReverseOrderCheckBoxC", "DirectionLabelD", "DirectionDecreaseCanvasD",
    "DirectionScrollBarD", "DirectionIncreaseCanvasD", "DirectionOutLabelD", "NumberForcesPopupMenuD",
    "NewForcesButtonD", "LatitudeScrollBarE", "ShowWindCheckBoxE", "ShowPGFCheckBoxE",
    "ExploreTestPopupMenuA", "VectorViewPopupMenuA", "BalancedButtonD", "UnbalancedButtonD",
    "MagnitudeIncreaseCanvasD", "MagnitudeDecreaseCanvasD", "ShowResultantCheckBoxD", "ShowAnswerButtonD",
    "GlobalWindCanvasF", "SeasonPopupMenuf", "ShowFrictionCheckBoxE", "ShowCoriolisCheckBoxE",
    "ShowCentrifugalCheckBoxE", "RotationOutLabelF", "RotationIncreaseCanvasF", "RotationScrollBarF",
    "RotationDecreaseCanvasF", "RotationLabelF", "ChallengeTextAreaF", "QuillmoorCanvasF",
    "IntroductionPopupMenu", "OverviewLabel", "ReverseOrderCheckBoxB", "PolarCheckBoxA",
    "RectangularCheckBoxA", "ShowComponentsCheckBoxB", "ShowColorCheckBoxB", "ShowPolarCheckBoxC",
    "ShowRectangularCheckBoxC",
};

// Adapts one of the row-adding functions, which append to a caller's vector, into a call that
// returns that batch alone, so each batch can be checked apart from the others.
std::vector<ControlRow> Rows(void (*add)(std::vector<ControlRow>&)) {
    std::vector<ControlRow> rows;
    add(rows);
    return rows;
}

// Every row these files define, main window first, then the Big Ideas window.
const std::vector<ControlRow>& AllRows() {
    // Built once on first use and kept for the program's life, so every helper below searches the
    // same vector and the add functions run only once. The order is Wind, Adding Vectors, the last
    // batch, then the Big Ideas rows appended after them.
    static const std::vector<ControlRow> all = [] {
        std::vector<ControlRow> r;
        AddWindPageRows(r);
        AddAddingVectorsPageRows(r);
        AddLastBatchRows(r);
        const auto& big = BigIdeasControlRows();
        r.insert(r.end(), big.begin(), big.end());
        return r;
    }();
    return all;
}

// rfind with a start position of 0 looks for the prefix only at the first character, so this is a
// starts-with test on the name.
bool IsBigIdeas(const ControlRow& row) { return row.name.rfind("BigIdeas", 0) == 0; }

// A linear search that returns the first row with this name. An unknown name throws instead of
// returning a dangling reference, which fails the calling test with the name in the message.
const ControlRow& Row(const std::string& name) {
    for (const ControlRow& r : AllRows())
        if (r.name == name) return r;
    throw std::runtime_error("no row " + name);
}

// Builds the row's full property list on every call and returns the value of the first entry with
// this key. A key the row's class lacks throws with the row and key named.
PropValue Stored(const ControlRow& row, const std::string& key) {
    for (const PropEntry& e : FullPropertyList(row))
        if (e.key == key) return e.value;
    throw std::runtime_error(row.name + " holds no " + key);
}

// std::get throws std::bad_variant_access if the stored value is not the 64-bit integer
// alternative, so a key stored as a bool, colour or text fails loudly here.
std::int64_t Int(const ControlRow& row, const char* key) { return std::get<std::int64_t>(Stored(row, key)); }

// Collects into a std::set, so the result is sorted and duplicate names collapse, and it can be
// compared with an expected set regardless of row order.
std::set<std::string> NamesWhere(const std::function<bool(const ControlRow&)>& pred) {
    std::set<std::string> out;
    for (const ControlRow& r : AllRows())
        if (pred(r)) out.insert(r.name);
    return out;
}

// Each int is narrowed to one char, so the values 0 to 255 each give exactly one byte, in the
// order written.
QByteArray Bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (int v : b) out.append(static_cast<char>(v));
    return out;
}

// A stored string value: its byte length, then its UTF-8 bytes.
QByteArray Str(const char* utf8) {
    // QByteArray built from a char pointer stops at the first NUL, so size() is the UTF-8 byte
    // count, not the character count.
    const QByteArray text(utf8);
    const auto n = static_cast<std::uint32_t>(text.size());
    // The length is written in four bytes, low byte first. For "mb / 10km", nine bytes, this gives
    // 09 00 00 00 followed by the text; for "0.5º North" the º takes two bytes, so the length is
    // 11 and the first byte is 0x0B, as the spelled-out case below repeats by hand.
    return Bytes({int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF), int(n >> 24)}) + text;
}

}  // namespace

// Checks each batch's page totals, that every row sits at its recorded place in kCreationOrder,
// and how the places split across the six builders.
TEST(PageRowsWindAddingLast, CountsPagesAndCreationPlaces) {
    // One expected outcome per batch: perPage maps TabPanelIndex to a row count, and perBuilder
    // gives rows per block of 30 creation places.
    struct Batch {
        const char* what;
        std::vector<ControlRow> rows;
        std::map<int, int> perPage;       // page -> controls
        std::vector<int> perBuilder;      // controls made by _CreateControls0 .. 5
    };
    // The Wind split {7, 3, 11, 0, 6, 0} adds up to its 27 rows. Adding Vectors leaves perBuilder
    // empty, so its split is not checked.
    const std::vector<Batch> batches = {
        {"Wind", Rows(AddWindPageRows), {{6, 27}}, {7, 3, 11, 0, 6, 0}},
        {"Adding Vectors", Rows(AddAddingVectorsPageRows), {{4, 42}}, {}},
        {"last batch", Rows(AddLastBatchRows), {{1, 2}, {2, 2}, {3, 3}, {4, 2}, {7, 2}}, {0, 0, 0, 0, 0, 11}},
    };
    for (const Batch& b : batches) {
        SCOPED_TRACE(b.what);
        std::map<int, int> perPage;
        std::vector<int> perBuilder(6, 0);
        int lastPlace = 0;
        // Two SCOPED_TRACE levels make each failure report both the batch and the row.
        for (const ControlRow& r : b.rows) {
            SCOPED_TRACE(r.name);
            // Int throws if a row has no TabPanelIndex, so every row in these batches must hold
            // one.
            ++perPage[static_cast<int>(Int(r, "TabPanelIndex"))];
            // ASSERT rather than EXPECT, because the next line indexes kCreationOrder with place -
            // 1 and a place outside 1 to 161 would read past the array.
            ASSERT_GE(r.place, 1);
            ASSERT_LE(r.place, 161);
            EXPECT_EQ(r.name, kCreationOrder[r.place - 1]) << "place " << r.place;
            // Strictly rising places also rule out two rows of one batch sharing a place.
            EXPECT_GT(r.place, lastPlace) << "rows not in creation order";
            lastPlace = r.place;
            // Places 1 to 30 fall in builder 0, 31 to 60 in builder 1, and so on; for example,
            // place 61 gives 60 / 30 = 2. std::min keeps the index within the six slots, so places
            // 151 to 161 all land in slot 5, matching the last batch's {0, 0, 0, 0, 0, 11}.
            ++perBuilder[std::min((r.place - 1) / 30, 5)];
        }
        EXPECT_EQ(perPage, b.perPage);
        if (!b.perBuilder.empty()) {
            EXPECT_EQ(perBuilder, b.perBuilder);
        }
    }
    // With its two grid check boxes from the last batch the page holds 44.
    int addingVectors = 0;
    // The comparison yields a bool that adds 0 or 1. Counted over AllRows, this is the 42 Adding
    // Vectors rows plus the two from the last batch that name page 4.
    for (const ControlRow& r : AllRows()) addingVectors += Int(r, "TabPanelIndex") == 4;
    EXPECT_EQ(addingVectors, 44);
    // The last batch is places 151 to 161, one each.
    std::vector<int> places;
    for (const ControlRow& r : Rows(AddLastBatchRows)) places.push_back(r.place);
    EXPECT_EQ(places, (std::vector<int>{151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161}));
    // The Big Ideas window: the button first, both on the window itself.
    const auto& big = BigIdeasControlRows();
    // ASSERT stops the test before big[0] and big[1] are read if the window has fewer than two
    // rows.
    ASSERT_EQ(big.size(), 2u);
    EXPECT_EQ(big[0].name, "BigIdeasClosePushButton");
    EXPECT_EQ(big[1].name, "BigIdeasTextArea");
    for (const ControlRow& r : big) EXPECT_EQ(Int(r, "TabPanelIndex"), 0) << r.name;
}

// For every row, encodes the stored set, decodes it back, and compares the result with the full
// list. It then checks key order, check-box consistency, position bounds and tab-index uniqueness
// per page.
TEST(PageRowsWindAddingLast, EveryRowEncodesInClassOrderAndFitsItsPage) {
    std::map<std::int64_t, std::set<std::int64_t>> tabIndexes;
    for (const ControlRow& r : AllRows()) {
        SCOPED_TRACE(r.name);
        const bool checkBox = r.cls == ControlClass::CheckBox;
        QByteArray set;
        // ASSERT ends the whole test at the first row whose encoding throws, since nothing after
        // it can be checked without the bytes.
        ASSERT_NO_THROW(set = StoredPropertySet(r));
        const PropList full = FullPropertyList(r);
        // The decoder is told whether the row is a check box, because a check box stores Value in
        // one byte where other classes store eight.
        EXPECT_EQ(DecodePropertySet(set, checkBox), full);

        // The class's keys in stored order; only the Big Ideas text area lacks InitialParent.
        std::vector<std::string> expectKeys, keys;
        for (const ClassKey& k : ClassKeys(r.cls))
            if (!(r.name == "BigIdeasTextArea" && k.key == "InitialParent")) expectKeys.push_back(k.key);
        for (const PropEntry& e : full) keys.push_back(e.key);
        EXPECT_EQ(keys, expectKeys);
        // The first stored entry is always the control's own name as a string.
        EXPECT_EQ(std::get<std::string>(full.front().value), r.name);

        if (checkBox) {
            // A check box's integer State must match its bool Value: 1 when ticked, 0 when not.
            EXPECT_EQ(Int(r, "State"), std::get<bool>(Stored(r, "Value")) ? 1 : 0);
        }
        if (!IsBigIdeas(r)) {
            // On the main window's pages, below the tab strip and inside its design size.
            EXPECT_EQ(std::get<std::string>(Stored(r, "InitialParent")), "NavigationTabPanel");
            // The main-window rows must fit the box from 15 to 1024 across and 48 to 741 down,
            // counting both the near edge and the far edge.
            EXPECT_GE(Int(r, "Left"), 15);
            EXPECT_LE(Int(r, "Left") + Int(r, "Width"), 1024);
            EXPECT_GE(Int(r, "Top"), 48);
            EXPECT_LE(Int(r, "Top") + Int(r, "Height"), 741);
        }
        // Big Ideas rows are filed under -1, so their tab indexes form their own set and cannot
        // clash with any main-window page numbered 0.
        const std::int64_t page = IsBigIdeas(r) ? -1 : Int(r, "TabPanelIndex");
        // insert(...).second is false when the tab index is already in that page's set, which
        // flags a second control using it.
        EXPECT_TRUE(tabIndexes[page].insert(Int(r, "TabIndex")).second) << "tab index used twice on its page";
    }
    // The Wind page's focus order has gaps: 0-2, 4, 5, 7-12, 15-25, 36-40.
    std::set<std::int64_t> wind = {0, 1, 2, 4, 5, 36, 37, 38, 39, 40};
    for (int i = 7; i <= 12; ++i) wind.insert(i);
    for (int i = 15; i <= 25; ++i) wind.insert(i);
    // Page 6 is the Wind page, and its tab indexes must equal this exact set, gaps included.
    EXPECT_EQ(tabIndexes[6], wind);
}

TEST(PageRowsWindAddingLast, StoredBytesOfChosenEntries) {
    // Anywhere accepts the bytes at any offset in the set; AtEnd requires them to be its last
    // bytes.
    enum Where { Anywhere, AtEnd };
    struct Case {
        const char* name;
        QByteArray bytes;
        Where where;
    };
    // Built with Str, so these share the length prefix the first case spells out byte by byte.
    const QByteArray north = Str("0.5\xC2\xBA North");
    const QByteArray south = Str("0.5\xC2\xBA South");
    // Most cases pair a key name and its value bytes with the next key's name, which pins both the
    // value's width and the key that follows it.
    const std::vector<Case> cases = {
        // "0.5º North" and "0.5º South": 10 characters, 11 bytes.
        {"LatitudeIncreaseCanvasE",
         "HelpTag " + Bytes({0x0B, 0, 0, 0, 0x30, 0x2E, 0x35, 0xC2, 0xBA, 0x20, 0x4E, 0x6F, 0x72, 0x74, 0x68}),
         Anywhere},
        {"PGFIncreaseCanvasE", "HelpTag " + north + "AutoDeactivate ", Anywhere},
        {"FrictionIncreaseCanvasE", "HelpTag " + north + "AutoDeactivate ", Anywhere},
        {"Vec2MagYIncreaseCanvasC", "HelpTag " + north + "AutoDeactivate ", Anywhere},
        {"PGFDecreaseCanvasE", "HelpTag " + south + "AutoDeactivate ", Anywhere},
        {"FrictionDecreaseCanvasE", "HelpTag " + south + "AutoDeactivate ", Anywhere},
        // An empty text is four zero bytes, followed straight by the next key.
        {"LatitudeDecreaseCanvasE", "HelpTag " + Bytes({0, 0, 0, 0}) + "AutoDeactivate ", Anywhere},
        {"PGFOutLabelE", "HelpTag " + Str("mb / 10km"), Anywhere},
        {"ChallengeTextAreaE", "Left " + Bytes({0xDC, 0x02, 0, 0, 0, 0, 0, 0}), Anywhere},
        {"WindCanvasE", "Index " + Bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}), Anywhere},
        // Value: one byte in a check box's set, eight in a scroll bar's.
        {"ShowWindCheckBoxE", "State " + Bytes({1, 0, 0, 0, 0, 0, 0, 0}) + "Value " + Bytes({1}) + "DataSource ",
         Anywhere},
        {"ShowPGFCheckBoxE", "Value " + Bytes({0}) + "DataSource ", Anywhere},
        {"LatitudeScrollBarE", "Value " + Bytes({0x5A, 0, 0, 0, 0, 0, 0, 0}) + "Maximum ", Anywhere},
        // Colours blue first.
        {"Vec1LabelC", "TextColor " + Bytes({0, 0, 0xFF, 0}), Anywhere},
        {"Vec3LabelC", "TextColor " + Bytes({0xFF, 0, 0, 0}), Anywhere},
        {"V2XLabelC", "TextColor " + Bytes({39, 169, 64, 0}), Anywhere},
        {"OverviewLabel", "TextColor " + Bytes({100, 100, 100, 0}), Anywhere},
        {"BigIdeasTextArea", "BackColor " + Bytes({0xA0, 0xF0, 0xF0, 0}), Anywhere},
        // Single and Double numbers, the enumeration byte.
        {"Vec1LabelC", "TextSize " + Bytes({0, 0, 0x80, 0x41}), Anywhere},
        {"V1YLabelC", "TextSize " + Bytes({0, 0, 0x60, 0x41}), Anywhere},
        {"ChallengeTextAreaE", "TextSize " + Bytes({0, 0, 0x90, 0x41}) + "TextUnit " + Bytes({0}), Anywhere},
        {"ChallengeTextAreaE", "LineSpacing " + Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}), Anywhere},
        // Texts count bytes: "45.0ºN" is 7, "45º" is 4.
        {"LatitudeOutLabelE", "Text " + Str("45.0\xC2\xBAN"), Anywhere},
        {"Vec1DirXOutLabelC", "Text " + Str("45\xC2\xBA"), Anywhere},
        {"ChallengeTextAreaE", "TextFont " + Str("Helveticaica"), Anywhere},
        {"ShowCoriolisCheckBoxE", "TextFont " + Str("helvetica"), Anywhere},
        // Rows texts: only two popups end with CR LF.
        {"WindPopupMenuE", "High Pressure System\r\nListIndex ", Anywhere},
        {"MagDirComponentsPopupMenuC", "Axial Components\r\nListIndex ", Anywhere},
        {"ChallengePopupMenuE", "\r\nCurved Vs Straight WindsListIndex ", Anywhere},
        {"NumberVectorsPopupMenuC", "Add 3 VectorsListIndex ", Anywhere},
        {"IntroductionPopupMenu", "as are snow/ice)ListIndex ", Anywhere},
        // How the sets end.
        {"ChallengeTextAreaF", "DataField " + Bytes({0, 0, 0, 0}) + "InitialParent " + Str("NavigationTabPanel"),
         AtEnd},
        {"BigIdeasClosePushButton", "InitialParent " + Bytes({0, 0, 0, 0}), AtEnd},
        {"BigIdeasTextArea", "DataSource " + Bytes({0, 0, 0, 0}) + "DataField " + Bytes({0, 0, 0, 0}), AtEnd},
    };
    // The trace prints the expected bytes in spaced hex, so a failing case shows what was searched
    // for.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.bytes.toHex(' ').toStdString());
        // Row throws for an unknown name, and StoredPropertySet is computed fresh for each case,
        // so a name may appear in several cases.
        const QByteArray set = StoredPropertySet(Row(c.name));
        if (c.where == AtEnd)
            EXPECT_TRUE(set.endsWith(c.bytes));
        else
            EXPECT_TRUE(set.contains(c.bytes));
    }
    // The text area's set holds no InitialParent key at all, while the push button's holds one
    // with an empty text.
    EXPECT_FALSE(StoredPropertySet(Row("BigIdeasTextArea")).contains("InitialParent"));
}

// Compares single stored values with their expected values. Each expected value is built as the
// exact variant alternative, I, Single, std::string, bool or Color, so a match needs the same
// alternative as well as an equal value.
TEST(PageRowsWindAddingLast, ValuesThePagesCallOut) {
    struct Case {
        const char* name;
        const char* key;
        PropValue value;
    };
    using I = std::int64_t;
    // Each Color field lists its channels in the order opposite to the stored bytes. The Big Ideas
    // background Color{240, 240, 160, 0} is stored as A0 F0 F0 00, and Color{64, 169, 39, 0} as
    // 39, 169, 64, 0.
    const Color red{255, 0, 0, 0}, green{0, 175, 0, 0}, blue{0, 0, 255, 0};
    const std::vector<Case> cases = {
        // Scroll-bar ranges, values and page steps.
        {"LatitudeScrollBarE", "Minimum", I{0}}, {"LatitudeScrollBarE", "Maximum", I{360}},
        {"LatitudeScrollBarE", "Value", I{90}}, {"LatitudeScrollBarE", "PageStep", I{10}},
        {"PGFScrollBarE", "Minimum", I{0}}, {"PGFScrollBarE", "Maximum", I{70}},
        {"PGFScrollBarE", "Value", I{25}}, {"PGFScrollBarE", "PageStep", I{10}},
        {"FrictionScrollBarE", "Maximum", I{20}}, {"FrictionScrollBarE", "Value", I{7}},
        {"FrictionScrollBarE", "PageStep", I{1}}, {"FrictionScrollBarE", "LineStep", I{1}},
        {"Vec1MagYScrollBarC", "Maximum", I{100}}, {"Vec1MagYScrollBarC", "Value", I{40}},
        {"Vec1MagYScrollBarC", "PageStep", I{10}},
        {"Vec2MagYScrollBarC", "Maximum", I{100}}, {"Vec2MagYScrollBarC", "Value", I{20}},
        {"Vec3MagYScrollBarC", "Maximum", I{100}}, {"Vec3MagYScrollBarC", "Value", I{60}},
        {"Vec1DirXScrollBarC", "Maximum", I{360}}, {"Vec1DirXScrollBarC", "Value", I{45}},
        {"Vec1DirXScrollBarC", "PageStep", I{15}}, {"Vec1DirXScrollBarC", "Left", I{845}},
        {"Vec1DirXScrollBarC", "Top", I{181}},
        {"Vec2DirXScrollBarC", "Value", I{270}}, {"Vec2DirXScrollBarC", "PageStep", I{15}},
        {"Vec3DirXScrollBarC", "Value", I{180}}, {"Vec3DirXScrollBarC", "PageStep", I{15}},
        {"Vec3DirXScrollBarC", "Top", I{322}},
        // Hidden at creation, and the boxes that are ticked.
        {"ZLabelE", "Visible", false}, {"ZOutLabelE", "Visible", false},
        {"ShowCentrifugalCheckBoxE", "Visible", false}, {"ReverseOrderCheckBoxC", "Visible", true},
        {"Vec3LabelC", "Visible", true},
        {"ShowWindCheckBoxE", "Value", true}, {"ShowCoriolisCheckBoxE", "Value", false},
        {"PolarCheckBoxA", "Value", true}, {"RectangularCheckBoxA", "Value", false},
        {"ShowComponentsCheckBoxB", "Value", true}, {"ShowColorCheckBoxB", "Value", true},
        {"ShowPolarCheckBoxC", "Value", true}, {"ShowRectangularCheckBoxC", "Value", false},
        {"ReverseOrderCheckBoxB", "State", I{0}},
        // Colours: each vector's own, vector 2's captions apart.
        {"Vec1MagYOutLabelC", "TextColor", red}, {"V1XLabelC", "TextColor", red},
        {"Vec2LabelC", "TextColor", green}, {"Vec2DirXOutLabelC", "TextColor", green},
        {"V2YLabelC", "TextColor", Color{0, 175, 39, 0}}, {"V2XLabelC", "TextColor", Color{64, 169, 39, 0}},
        {"Vec3DirXOutLabelC", "TextColor", blue}, {"V3YLabelC", "TextColor", blue},
        {"OverviewLabel", "TextColor", Color{100, 100, 100, 0}},
        {"ChallengeTextAreaC", "BackColor", Color{255, 255, 255, 0}},
        {"BigIdeasTextArea", "BackColor", Color{240, 240, 160, 0}},
        // Fonts and styles as stored.
        {"V3XLabelC", "TextFont", std::string("helvetica")}, {"V3XLabelC", "TextSize", Single{14}},
        {"V3XLabelC", "Italic", true}, {"Vec1LabelC", "Bold", true}, {"Vec1MagYOutLabelC", "Bold", false},
        {"ChallengePopupMenuE", "TextFont", std::string("Helveticaica")},
        {"WindPopupMenuE", "TextFont", std::string("Helvetica")},
        {"ChallengeTextAreaF", "TextFont", std::string("Helveticaica")},
        {"ChallengeTextAreaF", "TextSize", Single{18}},
        {"IntroductionPopupMenu", "TextFont", std::string("helvetica")},
        {"OverviewLabel", "TextFont", std::string("helvetica")},
        {"ReverseOrderCheckBoxB", "TextFont", std::string("Helvetica")},
        {"BigIdeasClosePushButton", "TextFont", std::string("Helvetica")},
        {"BigIdeasTextArea", "TextFont", std::string("Helvetica")}, {"BigIdeasTextArea", "TextSize", Single{18}},
        // Popup rows and texts.
        {"WindPopupMenuE", "InitialValue",
         std::string("Forces Creating Wind\r\nLow Pressure System\r\nHigh Pressure System\r\n")},
        {"MagDirComponentsPopupMenuC", "InitialValue", std::string("Magnitude and Direction\r\nAxial Components\r\n")},
        {"HowAddPopupMenuC", "InitialValue",
         std::string("View Vectors from Origin\r\nAdd Vectors Graphically\r\nAdd Vectors Mathematically\r\n"
                     "Create Practice Problems")},
        {"WindPopupMenuE", "ListIndex", I{0}}, {"ChallengePopupMenuE", "ListIndex", I{0}},
        {"LatitudeOutLabelE", "Text", std::string("45.0\xC2\xBAN")},
        {"PGFOutLabelE", "Text", std::string("2.5mb/100km")}, {"FrictionOutLabelE", "Text", std::string("0.014")},
        {"Vec2DirXOutLabelC", "Text", std::string("270\xC2\xBA")},
        {"VectorsFromOriginCheckBoxC", "Caption", std::string("Axial Components")},
        {"PolarCheckBoxA", "Caption", std::string("Polar Coordinate Grid")},
        {"ShowRectangularCheckBoxC", "Caption", std::string("Rect Grid")},
        {"BigIdeasClosePushButton", "Caption", std::string("Close")},
        // Locks: the canvases and text areas that grow, the bottom rows and logos.
        {"WindCanvasE", "LockLeft", true}, {"WindCanvasE", "LockBottom", true},
        {"AddingVectorsCanvasC", "LockLeft", true}, {"AddingVectorsCanvasC", "LockBottom", true},
        {"ChallengeTextAreaE", "LockBottom", true}, {"ChallengeTextAreaE", "LockLeft", false},
        {"IntroductionPopupMenu", "LockLeft", true}, {"IntroductionPopupMenu", "LockTop", false},
        {"IntroductionPopupMenu", "LockBottom", true}, {"OverviewLabel", "LockTop", false},
        {"OverviewLabel", "LockBottom", true}, {"ShowPolarCheckBoxC", "LockBottom", false},
        {"QuillmoorCanvasE", "LockTop", false}, {"QuillmoorCanvasE", "LockBottom", true},
        {"QuillmoorCanvasF", "LockLeft", false}, {"QuillmoorCanvasF", "Transparent", true},
        {"BigIdeasClosePushButton", "LockLeft", false}, {"BigIdeasClosePushButton", "LockTop", false},
        {"BigIdeasClosePushButton", "LockBottom", true},
        {"BigIdeasTextArea", "LockLeft", true}, {"BigIdeasTextArea", "LockBottom", true},
        // The window's default button, and the editable text areas.
        {"BigIdeasClosePushButton", "Default", true}, {"BigIdeasClosePushButton", "Cancel", false},
        {"BigIdeasTextArea", "ReadOnly", false}, {"ChallengeTextAreaF", "ReadOnly", false},
    };
    // std::variant equality is false whenever the alternatives differ, so, for example, I{0} never
    // equals a stored false.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "." + c.key);
        // Stored throws when the row lacks the key, which the test reports as a failure with the
        // trace showing name.key.
        EXPECT_EQ(Stored(Row(c.name), c.key), c.value);
    }
}

// Each case selects rows with a predicate over AllRows and compares the selected names with an
// exact set, so any extra or missing control fails.
TEST(PageRowsWindAddingLast, ControlsSharingAStatedValue) {
    // text throws std::bad_variant_access if the key holds a non-string value. The help-tag
    // predicates call it on every row, so every row must hold HelpTag as a string.
    auto text = [](const ControlRow& r, const char* key) { return std::get<std::string>(Stored(r, key)); };
    // Asks the class's key list rather than the row's values, so the TextFont predicate can use &&
    // to skip rows whose class has no font before calling text.
    auto holds = [](const ControlRow& r, const char* key) {
        for (const ClassKey& k : ClassKeys(r.cls))
            if (k.key == key) return true;
        return false;
    };
    // Returns an empty string both when InitialParent is missing and when it is stored empty, so
    // the Big Ideas text area, which lacks the key, and the button, which stores it empty, both
    // select.
    auto parent = [](const ControlRow& r) {
        for (const PropEntry& e : FullPropertyList(r))
            if (e.key == "InitialParent") return std::get<std::string>(e.value);
        return std::string();
    };
    // The substring matches both Increase and Decrease step canvases.
    auto isStep = [](const ControlRow& r) {
        return r.name.find("creaseCanvas") != std::string::npos;
    };
    using Names = std::set<std::string>;
    struct Case {
        const char* what;
        std::function<bool(const ControlRow&)> pred;
        Names expected;
    };
    const std::vector<Case> cases = {
        {"stored hidden", [](const ControlRow& r) { return !std::get<bool>(Stored(r, "Visible")); },
         {"ZLabelE", "ZOutLabelE", "ShowCentrifugalCheckBoxE"}},
        {"font Helveticaica",
         [&](const ControlRow& r) { return holds(r, "TextFont") && text(r, "TextFont") == "Helveticaica"; },
         {"ChallengePopupMenuE", "ChallengeTextAreaE", "ChallengeTextAreaF"}},
        {"logo canvases", [](const ControlRow& r) { return r.logo; },
         {"QuillmoorCanvasE", "QuillmoorCanvasC", "QuillmoorCanvasF"}},
        {"help tag for Big Ideas",
         [&](const ControlRow& r) { return text(r, "HelpTag") == "Click for Big Ideas of Tab"; },
         {"QuillmoorCanvasE", "QuillmoorCanvasC", "QuillmoorCanvasF"}},
        {"step arrows with a help tag", [&](const ControlRow& r) { return isStep(r) && !text(r, "HelpTag").empty(); },
         {"LatitudeIncreaseCanvasE", "PGFDecreaseCanvasE", "PGFIncreaseCanvasE", "FrictionDecreaseCanvasE",
          "FrictionIncreaseCanvasE", "Vec2MagYIncreaseCanvasC"}},
        {"labels with a help tag",
         [&](const ControlRow& r) { return r.cls == ControlClass::Label && !text(r, "HelpTag").empty(); },
         {"PGFOutLabelE"}},
        {"rows ending in CR LF",
         [&](const ControlRow& r) {
             // ends_with is C++20's std::string member. Only popup menus are tested, so text is
             // never called on classes without InitialValue.
             return r.cls == ControlClass::PopupMenu && text(r, "InitialValue").ends_with("\r\n");
         },
         {"WindPopupMenuE", "MagDirComponentsPopupMenuC"}},
        {"ticked",
         [](const ControlRow& r) { return r.cls == ControlClass::CheckBox && std::get<bool>(Stored(r, "Value")); },
         {"ShowWindCheckBoxE", "PolarCheckBoxA", "ShowComponentsCheckBoxB", "ShowColorCheckBoxB",
          "ShowPolarCheckBoxC"}},
        {"not in the tab panel", [&](const ControlRow& r) { return parent(r).empty(); },
         {"BigIdeasClosePushButton", "BigIdeasTextArea"}},
    };
    // NamesWhere runs each predicate over every row, Big Ideas included, so a predicate that
    // throws on any row fails the whole case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NamesWhere(c.pred), c.expected);
    }
    // Rows of each popup, a trailing CR LF making no row.
    const std::map<std::string, int> rowCounts = {
        {"WindPopupMenuE", 3}, {"ChallengePopupMenuE", 13}, {"NumberVectorsPopupMenuC", 2},
        {"HowAddPopupMenuC", 4}, {"MagDirComponentsPopupMenuC", 2}, {"IntroductionPopupMenu", 3}};
    // Counts rows as separators plus one, after dropping a single trailing CR LF. The Wind popup's
    // three rows end in CR LF; with it dropped two separators remain, giving 3. HowAddPopupMenuC
    // has no trailing pair and three separators, giving 4. An empty text would count as one row.
    for (const auto& [name, count] : rowCounts) {
        std::string rows = text(Row(name), "InitialValue");
        // Only one trailing pair is removed, so a text ending in two CR LF pairs would still count
        // an empty last row.
        if (rows.ends_with("\r\n")) rows.resize(rows.size() - 2);
        int n = 1;
        // Searching resumes two bytes past each match, so a CR LF pair is counted once and never
        // overlaps the next search.
        for (std::size_t at = rows.find("\r\n"); at != std::string::npos; at = rows.find("\r\n", at + 2)) ++n;
        EXPECT_EQ(n, count) << name;
        // Rows are parted by CR LF only: no lone CR or LF.
        std::string rest;
        // Copies everything except CR LF pairs into rest, so any CR or LF left there must have
        // stood alone.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // The extra increment plus the loop's own skips both bytes of the pair.
            if (rows.compare(i, 2, "\r\n") == 0) ++i;
            else rest += rows[i];
        }
        EXPECT_EQ(rest.find_first_of("\r\n"), std::string::npos) << name;
    }
}

// Checks the Big Ideas window's own design list: its key order against the main window's, an
// encode and decode round trip, chosen bytes, and the layout its two controls keep inside the
// design size.
TEST(PageRowsWindAddingLast, BigIdeasWindowDesign) {
    const PropList design = BigIdeasWindowDesign();
    const std::vector<std::string> order = {
        "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame", "Title",
        "CloseButton", "Resizeable", "MaximizeButton", "MinimizeButton", "FullScreenButton", "Composite",
        "MacProcID", "Placement", "Visible", "LiveResize", "FullScreen", "HasBackColor", "BackColor",
        "MenuBarVisible"};
    std::vector<std::string> keys;
    for (const PropEntry& e : design) keys.push_back(e.key);
    EXPECT_EQ(keys, order);
    // The same keys, in the same order, as the main window's set.
    std::vector<std::string> mainKeys;
    for (const PropEntry& e : MainWindowDesign()) mainKeys.push_back(e.key);
    EXPECT_EQ(mainKeys, order);

    QByteArray set;
    // Encoded with the check-box flag false, and decoded below with the same flag, so its Visible
    // and other bool entries use the one-byte form this set ends with.
    ASSERT_NO_THROW(set = EncodePropertySet(design, false));
    EXPECT_EQ(DecodePropertySet(set, false), design);
    // Width is the first key, stored in eight bytes, low byte first.
    EXPECT_TRUE(set.startsWith("Width " + Bytes({0xE8, 0x03, 0, 0, 0, 0, 0, 0})));
    EXPECT_TRUE(set.contains("Title " + Str("Big Ideas") + "CloseButton " + Bytes({1})));
    EXPECT_TRUE(set.contains("BackColor " + Bytes({0xA0, 0xF0, 0xF0, 0})));
    EXPECT_TRUE(set.endsWith("MenuBarVisible " + Bytes({1})));

    // Returns a default-constructed PropValue for a missing key instead of throwing.
    auto value = [&](const char* key) {
        for (const PropEntry& e : design)
            if (e.key == key) return e.value;
        return PropValue{};
    };
    using I = std::int64_t;
    // 756 is the design height that the layout checks below subtract from.
    EXPECT_EQ(value("Height"), PropValue{I{756}});
    EXPECT_EQ(value("MinWidth"), PropValue{I{1000}});
    EXPECT_EQ(value("MinHeight"), PropValue{I{700}});
    EXPECT_EQ(value("MaxHeight"), PropValue{I{32000}});
    EXPECT_EQ(value("FullScreenButton"), PropValue{false});

    // At the design size the text area leaves 20 at the left, top and right
    // and ends 48 above the bottom; the button sits 20 from the right, 16 from
    // the bottom and 12 below the text area.
    const ControlRow& button = Row("BigIdeasClosePushButton");
    const ControlRow& text = Row("BigIdeasTextArea");
    // These follow from the checks below: with Left and Top at 20 in a 1000 by 756 window, the
    // text area is 960 wide and 756 - 20 - 48 = 688 high.
    EXPECT_EQ(Int(text, "Left"), 20);
    EXPECT_EQ(Int(text, "Top"), 20);
    // Gives Left + Width = 980, that is, 20 from the right edge of the 1000-wide window.
    EXPECT_EQ(1000 - Int(text, "Left") - Int(text, "Width"), 20);
    EXPECT_EQ(756 - Int(text, "Top") - Int(text, "Height"), 48);
    EXPECT_EQ(1000 - Int(button, "Left") - Int(button, "Width"), 20);
    EXPECT_EQ(756 - Int(button, "Top") - Int(button, "Height"), 16);
    // With the text area ending at 20 + 688 = 708, the button's Top is 720, and leaving 16 at the
    // bottom makes it 756 - 720 - 16 = 20 high.
    EXPECT_EQ(Int(button, "Top") - Int(text, "Top") - Int(text, "Height"), 12);
    // The text area's list ends with DataField, matching the AtEnd byte case, which has DataSource
    // then DataField as the last bytes.
    EXPECT_EQ(FullPropertyList(text).back().key, "DataField");
    // The button's last entry is InitialParent with an empty text, the key the text area omits.
    EXPECT_EQ(FullPropertyList(button).back(), (PropEntry{"InitialParent", std::string()}));
}
