// Checks of the layout rows of the "Vectors", "Forces" and "Color Vectors"
// pages: which controls each page has and where they fall in creation order,
// the flags that single out a few controls, the values the layout calls out,
// and a few stored byte sequences.
#include "ui/ControlTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using AddRows = void (*)(std::vector<ControlRow>&);

// Runs one page builder into an empty vector, so each page's rows are checked on their own, with
// nothing left over from another builder.
std::vector<ControlRow> RowsOf(AddRows add) {
    std::vector<ControlRow> rows;
    add(rows);
    return rows;
}

// Runs the three builders one after another into one vector, so that the name lookups below can
// reach a control on any of the three pages.
std::vector<ControlRow> AllRows() {
    std::vector<ControlRow> rows;
    AddVectorsPageRows(rows);
    AddForcesPageRows(rows);
    AddColorVectorsPageRows(rows);
    return rows;
}

// Linear search that returns the first row with the exact name, or nullptr. If a name occurred on
// two pages, the earlier builder's row would win, because the builders run in Vectors, Forces,
// Color Vectors order.
const ControlRow* Find(const std::vector<ControlRow>& rows, const std::string& name) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const ControlRow& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

// Returns the value of the first entry with the key, or nullopt when the list has no such key. An
// absent key therefore compares unequal to every PropValue.
std::optional<PropValue> Lookup(const PropList& list, const std::string& key) {
    for (const PropEntry& e : list)
        if (e.key == key) return e.value;
    return std::nullopt;
}

// Both ends are inclusive: Range(37, 41) gives the five places 37 to 41, and first > last gives an
// empty set.
std::set<int> Range(int first, int last) {
    std::set<int> out;
    for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

// Set union. The left operand is taken by value, so the chained expressions in the cases build a
// new set at each step and leave their operands untouched.
std::set<int> operator|(std::set<int> a, const std::set<int>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// One page under test: its builder, the tab panel its rows must report, and the exact row count
// and places the builder must produce.
struct PageCase {
    const char* page;
    AddRows add;
    int tabPanelIndex;
    std::size_t count;     // controls of the page made by the first five builders
    std::set<int> places;  // their places in the window's creation order
};

// Every row lands on its page, in its builder's places, inside the page area,
// and encodes into a set that reads back to the same entries.
TEST(PageRowsVectorsForcesColorTest, PagesHoldTheirControlsAtTheirPlaces) {
    // The counts agree with the place sets. For Vectors, 5 + 2 + 5 + 10 + 4 = 26. For Forces, 7 +
    // 7 + 6 = 20. For Color Vectors, 21 + 3 = 24.
    const PageCase cases[] = {
        // 28 on the page, less the two grid check boxes of the last builder.
        {"Vectors", AddVectorsPageRows, 2, 26,
         std::set<int>{12, 13, 14, 21, 24} | std::set<int>{31, 32} | Range(37, 41) | Range(48, 57) |
             std::set<int>{64, 88, 133, 134}},
        {"Forces", AddForcesPageRows, 5, 20,
         std::set<int>{2, 3, 4, 5, 26, 28, 35} | Range(123, 129) | Range(135, 140)},
        // 27 on the page, less the three check boxes of the last builder.
        {"Color Vectors", AddColorVectorsPageRows, 3, 24, Range(97, 117) | Range(119, 121)},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.page);
        const auto rows = RowsOf(c.add);
        EXPECT_EQ(rows.size(), c.count);
        // Both containers are sets, so a place or name that repeats is stored once. The size and
        // equality checks after the loop then catch the repeat.
        std::set<int> places;
        std::set<std::string> names;
        for (const ControlRow& row : rows) {
            SCOPED_TRACE(row.name);
            places.insert(row.place);
            names.insert(row.name);
            // The complete list holds the usual values as well as the ones the row gives; the
            // stored set is its byte encoding. Both are built inside ASSERT_NO_THROW, so a builder
            // that throws stops this page rather than the whole test.
            PropList full;
            QByteArray bytes;
            ASSERT_NO_THROW(full = FullPropertyList(row));
            ASSERT_NO_THROW(bytes = StoredPropertySet(row));
            // The decoder is told whether the row is a check box, because a check box stores its
            // Value in a single byte. The round trip must give back exactly the complete list,
            // entries in the same order.
            EXPECT_EQ(DecodePropertySet(bytes, row.cls == ControlClass::CheckBox), full);
            // Every stored set must end with the parent entry. Here 12000000 is a little-endian
            // length of 18, the byte count of "NavigationTabPanel".
            EXPECT_TRUE(bytes.endsWith(QByteArray("InitialParent ") + QByteArray::fromHex("12000000") +
                                       QByteArray("NavigationTabPanel")));
            // Whole numbers are held as std::int64_t inside PropValue. The expected value is built
            // with that alternative, since a plain int would make a different variant and compare
            // unequal.
            EXPECT_EQ(Lookup(full, "TabPanelIndex"), PropValue(std::int64_t{c.tabPanelIndex}));
            // std::get throws std::bad_variant_access if any of the four geometry entries is held
            // as another alternative.
            const auto left = std::get<std::int64_t>(*Lookup(full, "Left"));
            const auto top = std::get<std::int64_t>(*Lookup(full, "Top"));
            const auto width = std::get<std::int64_t>(*Lookup(full, "Width"));
            const auto height = std::get<std::int64_t>(*Lookup(full, "Height"));
            // Each control must lie within the page area, from x = 15 to 1024 and from y = 48 to
            // 741. The right and bottom edges are computed as origin plus size.
            EXPECT_GE(left, 15);
            EXPECT_LE(left + width, 1024);
            EXPECT_GE(top, 48);
            EXPECT_LE(top + height, 741);
        }
        // The places must match exactly, so a missing place and an extra place both fail.
        EXPECT_EQ(places, c.places);
        // Equal sizes mean that no two rows of this page share a name.
        EXPECT_EQ(names.size(), rows.size()) << "a name occurs twice";
    }
}

using Pick = std::function<bool(const ControlRow&, const PropList&)>;

// True only when the key is present and holds v with the same variant alternative. A key absent
// from the list never matches.
bool Is(const PropList& full, const char* key, const PropValue& v) { return Lookup(full, key) == v; }

// One property rule applied to one page, with the full set of names it must select.
struct FlagCase {
    const char* what;
    AddRows add;
    Pick pick;
    std::set<std::string> expected;
};

// The controls that stand out from their class are exactly the ones named.
TEST(PageRowsVectorsForcesColorTest, FlaggedControlsAreExactlyTheNamedOnes) {
    const Pick hidden = [](const ControlRow&, const PropList& f) { return Is(f, "Visible", false); };
    // An absent HelpTag also counts here, since nullopt differs from the empty string. So this
    // picks every row that does not explicitly hold an empty tag.
    const Pick helpTag = [](const ControlRow&, const PropList& f) { return !Is(f, "HelpTag", std::string()); };
    // Unlike the other picks, this one reads a field of the row itself and ignores its property
    // list.
    const Pick logo = [](const ControlRow& r, const PropList&) { return r.logo; };
    // Canvases are left out, so only the other classes that are transparent get counted.
    const Pick transparentNonCanvas = [](const ControlRow& r, const PropList& f) {
        return r.cls != ControlClass::Canvas && Is(f, "Transparent", true);
    };
    const Pick alignZero = [](const ControlRow&, const PropList& f) { return Is(f, "TextAlign", std::int64_t{0}); };
    // The match is case-sensitive. A control whose font is "Helvetica" is not picked.
    const Pick lowerCaseFont = [](const ControlRow&, const PropList& f) {
        return Is(f, "TextFont", std::string("helvetica"));
    };
    const Pick fourSides = [](const ControlRow&, const PropList& f) {
        return Is(f, "LockLeft", true) && Is(f, "LockTop", true) && Is(f, "LockRight", true) &&
               Is(f, "LockBottom", true);
    };
    const Pick bottomRightOnly = [](const ControlRow&, const PropList& f) {
        return Is(f, "LockLeft", false) && Is(f, "LockTop", false) && Is(f, "LockRight", true) &&
               Is(f, "LockBottom", true);
    };
    // LockRight is not tested, so a control that is also locked on the right still counts as
    // stretching down.
    const Pick stretchesDown = [](const ControlRow&, const PropList& f) {
        return Is(f, "LockLeft", false) && Is(f, "LockTop", true) && Is(f, "LockBottom", true);
    };

    // An empty expected set asserts that no row of that page matches the rule.
    const FlagCase cases[] = {
        {"Vectors hidden", AddVectorsPageRows, hidden, {"ShowQuestionAnswerButtonA"}},
        {"Forces hidden", AddForcesPageRows, hidden,
         {"MagnitudeScrollBarD", "MagnitudeLabelD", "MagnitudeOutLabelD", "MagnitudeDecreaseCanvasD",
          "MagnitudeIncreaseCanvasD", "DirectionLabelD", "DirectionDecreaseCanvasD", "DirectionScrollBarD",
          "DirectionIncreaseCanvasD", "DirectionOutLabelD", "ShowAnswerButtonD"}},
        {"Color Vectors hidden", AddColorVectorsPageRows, hidden, {}},

        {"Vectors help tags", AddVectorsPageRows, helpTag,
         {"QuillmoorCanvasA", "directionDecreaseCanvasA", "directionIncreaseCanvasA", "magnitudeDecreaseCanvasA",
          "magnitudeIncreaseCanvasA", "yDecreaseCanvasA", "yIncreaseCanvasA", "xDecreaseCanvasA",
          "xIncreaseCanvasA"}},
        {"Forces help tags", AddForcesPageRows, helpTag, {"QuillmoorCanvasD"}},
        {"Color Vectors help tags", AddColorVectorsPageRows, helpTag, {"QuillmoorCanvasB", "Vec2MagYIncreaseCanvasB"}},

        {"Vectors logo", AddVectorsPageRows, logo, {"QuillmoorCanvasA"}},
        {"Forces logo", AddForcesPageRows, logo, {"QuillmoorCanvasD"}},
        {"Color Vectors logo", AddColorVectorsPageRows, logo, {"QuillmoorCanvasB"}},

        {"Vectors transparent", AddVectorsPageRows, transparentNonCanvas, {}},
        {"Forces transparent", AddForcesPageRows, transparentNonCanvas,
         {"MagnitudeScrollBarD", "DirectionScrollBarD", "MagnitudeLabelD", "DirectionLabelD",
          "BalancedForcesPopupMenuD", "NumberForcesPopupMenuD"}},
        {"Color Vectors transparent", AddColorVectorsPageRows, transparentNonCanvas, {}},

        {"Vectors align 0", AddVectorsPageRows, alignZero,
         {"magnitudeLabelA", "directionLabelA", "YdirectionLabelA", "XdirectionLabelA"}},
        {"Forces align 0", AddForcesPageRows, alignZero, {}},
        {"Color Vectors align 0", AddColorVectorsPageRows, alignZero, {}},

        {"Vectors lower-case font", AddVectorsPageRows, lowerCaseFont, {"ShowQuestionAnswerButtonA"}},
        {"Forces lower-case font", AddForcesPageRows, lowerCaseFont,
         {"NewForcesButtonD", "BalancedButtonD", "UnbalancedButtonD", "ShowAnswerButtonD"}},
        {"Color Vectors lower-case font", AddColorVectorsPageRows, lowerCaseFont,
         {"V1YLabelB", "V2YLabelB", "V3YLabelB"}},

        {"Vectors four sides", AddVectorsPageRows, fourSides, {"VectorCanvasA"}},
        {"Forces four sides", AddForcesPageRows, fourSides, {"ForcesCanvas"}},
        {"Color Vectors four sides", AddColorVectorsPageRows, fourSides, {"AddingColorVectorsCanvasB"}},
        {"Vectors bottom right", AddVectorsPageRows, bottomRightOnly, {"QuillmoorCanvasA"}},
        {"Forces bottom right", AddForcesPageRows, bottomRightOnly, {"QuillmoorCanvasD"}},
        {"Color Vectors bottom right", AddColorVectorsPageRows, bottomRightOnly, {"QuillmoorCanvasB"}},
        {"Vectors grows in height", AddVectorsPageRows, stretchesDown, {"ChallengeTextAreaA"}},
        {"Forces grows in height", AddForcesPageRows, stretchesDown, {"ChallengeTextAreaD"}},
        {"Color Vectors grows in height", AddColorVectorsPageRows, stretchesDown, {"ChallengeTextAreaB"}},
    };
    // The complete list is rebuilt for every row of every case, so a rule sees the same values
    // that the first test checked for round-tripping.
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::set<std::string> got;
        for (const ControlRow& row : RowsOf(c.add))
            if (c.pick(row, FullPropertyList(row))) got.insert(row.name);
        // Exact set equality. Both a name picked without being listed and a listed name not picked
        // fail the case.
        EXPECT_EQ(got, c.expected);
    }
}

// One expected value of one named control's property.
struct SpotCase {
    const char* name;
    const char* key;
    PropValue value;
};

// Values the layout calls out, read from the complete sets (so a usual value
// counts as much as one the row gives).
TEST(PageRowsVectorsForcesColorTest, CalledOutValues) {
    using I = std::int64_t;
    // A Color is written red, green, blue, then a fourth component. The stored bytes put blue
    // first, so greenMag {0, 175, 39, 0} is expected as 27 AF 00 00 in the StoredBytes test.
    const Color red{255, 0, 0, 0}, blue{0, 0, 255, 0}, magenta{255, 0, 255, 0};
    const Color green{0, 175, 0, 0}, eastWest{0, 175, 100, 0}, greenMag{0, 175, 39, 0}, black{0, 0, 0, 0};
    // Scroll bar values such as PageStep may come from the usual values rather than the row. This
    // is why the lookup below reads the complete list.
    const SpotCase cases[] = {
        // Scroll bars: Minimum, Maximum, Value, PageStep.
        {"magnitudeScrollBarA", "Minimum", I{0}}, {"magnitudeScrollBarA", "Maximum", I{100}},
        {"magnitudeScrollBarA", "Value", I{40}}, {"magnitudeScrollBarA", "PageStep", I{20}},
        {"directionScrollBarA", "Minimum", I{0}}, {"directionScrollBarA", "Maximum", I{360}},
        {"directionScrollBarA", "Value", I{45}}, {"directionScrollBarA", "PageStep", I{15}},
        {"yScrollBarA", "Minimum", I{0}}, {"yScrollBarA", "Maximum", I{200}},
        {"yScrollBarA", "Value", I{150}}, {"yScrollBarA", "PageStep", I{20}},
        {"xScrollBarA", "Minimum", I{0}}, {"xScrollBarA", "Maximum", I{200}},
        {"xScrollBarA", "Value", I{50}}, {"xScrollBarA", "PageStep", I{20}},
        {"MagnitudeScrollBarD", "Minimum", I{0}}, {"MagnitudeScrollBarD", "Maximum", I{500}},
        {"MagnitudeScrollBarD", "Value", I{500}}, {"MagnitudeScrollBarD", "PageStep", I{50}},
        {"DirectionScrollBarD", "Minimum", I{0}}, {"DirectionScrollBarD", "Maximum", I{720}},
        {"DirectionScrollBarD", "Value", I{200}}, {"DirectionScrollBarD", "PageStep", I{20}},
        {"Vec1MagYScrollBarB", "Minimum", I{0}}, {"Vec1MagYScrollBarB", "Maximum", I{200}},
        {"Vec1MagYScrollBarB", "Value", I{50}}, {"Vec1MagYScrollBarB", "PageStep", I{10}},
        {"Vec2MagYScrollBarB", "Minimum", I{0}}, {"Vec2MagYScrollBarB", "Maximum", I{200}},
        {"Vec2MagYScrollBarB", "Value", I{100}}, {"Vec2MagYScrollBarB", "PageStep", I{10}},
        {"Vec3MagYScrollBarB", "Minimum", I{0}}, {"Vec3MagYScrollBarB", "Maximum", I{200}},
        {"Vec3MagYScrollBarB", "Value", I{150}}, {"Vec3MagYScrollBarB", "PageStep", I{10}},
        // Read-outs start with the stored texts.
        {"magnitudeOutLabelA", "Text", std::string("4.0")}, {"directionOutLabelA", "Text", std::string("45.0º")},
        {"yOutLabelA", "Text", std::string("5.0 N")}, {"xOutLabelA", "Text", std::string("5.0 W")},
        {"MagnitudeOutLabelD", "Text", std::string("?")}, {"DirectionOutLabelD", "Text", std::string("215º")},
        {"Vec1MagYOutLabelB", "Text", std::string("25%")}, {"Vec2MagYOutLabelB", "Text", std::string("50%")},
        {"Vec3MagYOutLabelB", "Text", std::string("75%")},
        // Row colours.
        {"magnitudeLabelA", "TextColor", blue}, {"magnitudeOutLabelA", "TextColor", blue},
        {"directionLabelA", "TextColor", magenta}, {"directionOutLabelA", "TextColor", magenta},
        {"YdirectionLabelA", "TextColor", red}, {"yOutLabelA", "TextColor", red},
        {"XdirectionLabelA", "TextColor", eastWest}, {"xOutLabelA", "TextColor", green},
        {"MagnitudeLabelD", "TextColor", black}, {"DirectionOutLabelD", "TextColor", black},
        {"Vec1LabelB", "TextColor", red}, {"V1YLabelB", "TextColor", red}, {"Vec1MagYOutLabelB", "TextColor", red},
        {"Vec2LabelB", "TextColor", green}, {"V2YLabelB", "TextColor", greenMag},
        {"Vec2MagYOutLabelB", "TextColor", green},
        {"Vec3LabelB", "TextColor", blue}, {"V3YLabelB", "TextColor", blue}, {"Vec3MagYOutLabelB", "TextColor", blue},
        // Text styles of the Color Vectors rows.
        {"Vec2LabelB", "Bold", true}, {"Vec2LabelB", "TextSize", Single{16.0f}},
        {"V2YLabelB", "Italic", true}, {"V2YLabelB", "Bold", false}, {"V2YLabelB", "TextSize", Single{14.0f}},
        {"ChallengeTextAreaB", "TextSize", Single{18.0f}}, {"ChallengeTextAreaB", "TextFont", std::string("Helvetica")},
        // Places the layout singles out.
        {"V1YLabelB", "Top", I{91}}, {"Vec1MagYOutLabelB", "Left", I{972}}, {"Vec2MagYOutLabelB", "Left", I{973}},
        {"MagnitudeIncreaseCanvasD", "Left", I{955}}, {"DirectionIncreaseCanvasD", "Left", I{954}},
        {"ShowResultantCheckBoxB", "Top", I{205}}, {"ShowColorCubeCheckBoxB", "Top", I{235}},
        {"ShowColorCubeCheckBoxB", "TabIndex", I{17}}, {"ShowResultantCheckBoxB", "TabIndex", I{18}},
        {"Vec2MagYIncreaseCanvasB", "TabIndex", I{7}}, {"Vec3MagYDecreaseCanvasB", "TabIndex", I{14}},
        // Check boxes: state and value agree.
        {"ShowResultantCheckBoxB", "State", I{1}}, {"ShowResultantCheckBoxB", "Value", true},
        {"ShowColorCubeCheckBoxB", "State", I{0}}, {"ShowColorCubeCheckBoxB", "Value", false},
        {"ShowResultantCheckBoxD", "State", I{0}}, {"ShowResultantCheckBoxD", "Value", false},
        // Captions and help tags.
        {"ShowQuestionAnswerButtonA", "Caption", std::string("Hide Vector Details")},
        {"NewForcesButtonD", "Caption", std::string("Create Random Forces")},
        {"ShowAnswerButtonD", "Caption", std::string("Check Answer")},
        {"directionDecreaseCanvasA", "HelpTag", std::string("0.5º South")},
        {"directionIncreaseCanvasA", "HelpTag", std::string("0.5º North")},
        {"xDecreaseCanvasA", "HelpTag", std::string("-1 Sol")}, {"xIncreaseCanvasA", "HelpTag", std::string("+1 Sol")},
        {"Vec2MagYIncreaseCanvasB", "HelpTag", std::string("0.5º North")},
        // Popup rows, no CR LF after the last one, first row selected.
        {"VectorViewPopupMenuA", "InitialValue",
         std::string("Magnitude and Direction\r\nDirectional Components\r\nAxial Components")},
        {"ExploreTestPopupMenuA", "InitialValue", std::string("Explore\r\nConverting Vectors")},
        {"BalancedForcesPopupMenuD", "InitialValue",
         std::string("Explore Balanced Forces\r\nAre These Forces Balanced?\r\nModify Force to Balance All")},
        {"NumberForcesPopupMenuD", "InitialValue", std::string("3 Forces\r\n4 Forces")},
        {"ColorSpacePopupMenuB", "InitialValue",
         std::string("Add Red-Green-Blue Vectors\r\nAdd Cyan-Magenta-Yellow Vectors")},
        {"ColorSpacePopupMenuB", "ListIndex", I{0}},
    };
    // Built once and shared by every case. Each name is searched across all three pages.
    const auto rows = AllRows();
    for (const SpotCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key);
        const ControlRow* row = Find(rows, c.name);
        ASSERT_NE(row, nullptr);
        // Optional comparison: a missing key fails, and so does a value of the wrong alternative.
        // For example, TextSize must be a Single, not a double.
        EXPECT_EQ(Lookup(FullPropertyList(*row), c.key), c.value);
    }
}

// Turns pairs of hex digits into raw bytes. This lets fragments spell out little-endian lengths
// and numbers next to the plain entry names.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// A run of bytes that must appear unchanged somewhere in one control's stored set.
struct BytesCase {
    const char* name;
    QByteArray fragment;  // must occur in the control's stored set
};

// Byte sequences of a few entries: lengths count UTF-8 bytes, colours are
// stored blue first, a check box's Value is one byte, a bar's Value comes
// before its Maximum, popup rows carry no CR LF after the last one.
TEST(PageRowsVectorsForcesColorTest, StoredBytes) {
    // Lengths are little-endian 32-bit byte counts. For example, 0B000000 is 11, which counts
    // "0.5", the two-byte degree sign and " North". Likewise 06000000 counts "45.0" plus the same
    // two bytes. Integers such as Minimum and Value take eight bytes: 9600000000000000 is 150 and
    // C800000000000000 is 200, matching yScrollBarA in the called-out values. The empty HelpTag of
    // Vec1MagYIncreaseCanvasB is a zero length with nothing after it.
    const BytesCase cases[] = {
        {"directionIncreaseCanvasA", QByteArray("HelpTag ") + Hex("0B000000") + QByteArray("0.5\xC2\xBA North") +
                                         QByteArray("AutoDeactivate ")},
        {"Vec2MagYIncreaseCanvasB", QByteArray("HelpTag ") + Hex("0B000000") + QByteArray("0.5\xC2\xBA North") +
                                        QByteArray("AutoDeactivate ")},
        {"directionDecreaseCanvasA", QByteArray("HelpTag ") + Hex("0B000000") + QByteArray("0.5\xC2\xBA South") +
                                         QByteArray("AutoDeactivate ")},
        {"Vec1MagYIncreaseCanvasB", QByteArray("HelpTag ") + Hex("00000000") + QByteArray("AutoDeactivate ")},
        {"directionOutLabelA", QByteArray("Text ") + Hex("06000000") + QByteArray("45.0\xC2\xBA") +
                                   QByteArray("TextAlign ")},
        {"DirectionOutLabelD", QByteArray("Text ") + Hex("05000000") + QByteArray("215\xC2\xBA") +
                                   QByteArray("TextAlign ")},
        {"yOutLabelA", QByteArray("TextColor ") + Hex("0000FF00") + QByteArray("Multiline ")},
        {"magnitudeLabelA", QByteArray("TextAlign ") + Hex("0000000000000000") + QByteArray("TextColor ") +
                                Hex("FF000000") + QByteArray("Multiline ")},
        {"V2YLabelB", QByteArray("TextColor ") + Hex("27AF0000") + QByteArray("Multiline ")},
        {"V3YLabelB", QByteArray("TextFont ") + Hex("09000000") + QByteArray("helvetica") + QByteArray("TextSize ") +
                          Hex("00006041") + QByteArray("TextUnit ") + Hex("00")},
        {"ShowResultantCheckBoxB", QByteArray("State ") + Hex("0100000000000000") + QByteArray("Value ") + Hex("01") +
                                       QByteArray("DataSource ")},
        {"yScrollBarA", QByteArray("Minimum ") + Hex("0000000000000000") + QByteArray("Value ") +
                            Hex("9600000000000000") + QByteArray("Maximum ") + Hex("C800000000000000")},
        {"MagnitudeScrollBarD", QByteArray("Value ") + Hex("F401000000000000") + QByteArray("Maximum ") +
                                    Hex("F401000000000000") + QByteArray("LineStep ") + Hex("0100000000000000") +
                                    QByteArray("PageStep ") + Hex("3200000000000000")},
        {"NumberForcesPopupMenuD", QByteArray("InitialValue ") + Hex("12000000") + QByteArray("3 Forces\r\n4 Forces") +
                                       QByteArray("ListIndex ")},
        {"VectorCanvasA", QByteArray("Index ") + Hex("00000080FFFFFFFF") + QByteArray("Left ") +
                              Hex("0F00000000000000")},
    };
    // Built once for all cases, as in CalledOutValues. A control name on any page can be checked.
    const auto rows = AllRows();
    for (const BytesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ControlRow* row = Find(rows, c.name);
        ASSERT_NE(row, nullptr);
        // The same encoding that the first test decodes back, here searched as raw bytes.
        const QByteArray bytes = StoredPropertySet(*row);
        // Only the presence and inner order of the fragment are checked, not its position in the
        // set. On failure, both the fragment and the whole set are printed as spaced hex so that
        // they can be compared by eye.
        EXPECT_TRUE(bytes.contains(c.fragment)) << "missing " << c.fragment.toHex(' ').toStdString() << "\nin "
                                                << bytes.toHex(' ').toStdString();
    }
}

}  // namespace
