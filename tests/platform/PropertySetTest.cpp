// Stored property sets: the byte format, and every set of the program read
// back equal to the rows it was written from.
#include "platform/PropertySet.h"
#include "ui/ControlTable.h"

#include <gtest/gtest.h>

namespace {

QByteArray bytes(std::initializer_list<int> b) {
    QByteArray out;
    for (int v : b) out.append(static_cast<char>(v));
    return out;
}

// Each case encodes a single entry, checks the bytes exactly, then decodes them back to that one
// entry.
TEST(PropertySet, EncodesTheDocumentedEntriesByteForByte) {
    struct Case {
        PropEntry entry;
        bool checkBox;
        QByteArray value;
    };
    // The checkBox flag is set only for the boolean Value case. That case gives Value a one-byte
    // form instead of the eight bytes the integer Value takes.
    const std::vector<Case> cases = {
        {P("Left", 732), false, bytes({0xDC, 0x02, 0, 0, 0, 0, 0, 0})},
        {P("Index", std::int64_t{-2147483648LL}), false, bytes({0, 0, 0, 0x80, 0xFF, 0xFF, 0xFF, 0xFF})},
        {P("Value", 96), false, bytes({0x60, 0, 0, 0, 0, 0, 0, 0})},
        {P("Value", true), true, bytes({0x01})},
        {P("HelpTag", "0.5º North"), false,
         bytes({0x0B, 0, 0, 0, 0x30, 0x2E, 0x35, 0xC2, 0xBA, 0x20, 0x4E, 0x6F, 0x72, 0x74, 0x68})},
        {P("HelpTag", ""), false, bytes({0, 0, 0, 0})},
        {P("TextColor", Color{255, 0, 0, 0}), false, bytes({0x00, 0x00, 0xFF, 0x00})},
        {P("TextColor", Color{0, 0, 255, 0}), false, bytes({0xFF, 0x00, 0x00, 0x00})},
        {P("TextSize", Single{16}), false, bytes({0x00, 0x00, 0x80, 0x41})},
        {P("LineSpacing", 1.0), false, bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
        {P("TextUnit", EnumByte{0}), false, bytes({0x00})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.key);
        // The expected set is the key's bytes, one space, then the case's value bytes, so each
        // value column holds the value's encoding alone.
        const QByteArray expected = QByteArray::fromStdString(c.entry.key) + ' ' + c.value;
        const QByteArray encoded = EncodePropertySet({c.entry}, c.checkBox);
        // Hex strings with spaced bytes are compared so that a mismatch prints readable byte lists
        // rather than raw data.
        EXPECT_EQ(encoded.toHex(' '), expected.toHex(' '));
        EXPECT_EQ(DecodePropertySet(encoded, c.checkBox), PropList{c.entry});
    }
}

// Each damaged set must throw PropertySetError, and both key() and the message must name the entry
// where reading failed.
TEST(PropertySet, RejectsDamagedSetsNamingTheKey) {
    // This is a valid two-entry set that the cases below cut short, extend or replace.
    const QByteArray good = EncodePropertySet({P("Left", 5), P("Title", "Big Ideas")}, false);
    struct Case {
        const char* what;
        QByteArray set;
        std::string key;
    };
    // Cutting three bytes damages the trailing text value. Cutting to seven bytes leaves "Left "
    // (five bytes) plus two bytes of its integer. Appending a second encoded Left makes a
    // duplicate key.
    const std::vector<Case> cases = {
        {"value cut short", good.left(good.size() - 3), "Title"},
        {"integer cut short", good.left(7), "Left"},
        {"unknown key", QByteArray("Colour ") + bytes({1, 2, 3, 4}), "Colour"},
        {"key without value", QByteArray("Left"), "Left"},
        {"key twice", good + EncodePropertySet({P("Left", 6)}, false), "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // ADD_FAILURE records the failure without leaving the loop, so one case that does not
        // throw cannot hide the others.
        try {
            DecodePropertySet(c.set, false);
            ADD_FAILURE() << "no error";
        } catch (const PropertySetError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos);
        }
    }
    // An encoder given a value of the wrong type refuses it too.
    EXPECT_THROW(EncodePropertySet({P("Left", true)}, false), PropertySetError);
    // Value's width follows the class: a check box's is one byte.
    EXPECT_THROW(DecodePropertySet(EncodePropertySet({P("Value", 3)}, false), true), PropertySetError);
}

// Every control row of both windows must round-trip its stored set against its full property list.
// Both window designs must survive encode and decode too.
TEST(PropertySet, EverySetReadsBackAsItsRows) {
    std::vector<const ControlRow*> rows;
    for (const ControlRow& r : MainWindowControlRows()) rows.push_back(&r);
    for (const ControlRow& r : BigIdeasControlRows()) rows.push_back(&r);
    // The row count is pinned, so a table that gains or loses rows fails here instead of quietly
    // changing what the loop covers.
    ASSERT_EQ(rows.size(), 163u);
    for (const ControlRow* r : rows) {
        SCOPED_TRACE(r->name);
        const QByteArray set = StoredPropertySet(*r);
        // Only check-box rows decode with checkBox true, which selects the one-byte width of their
        // Value entry.
        const bool checkBox = r->cls == ControlClass::CheckBox;
        const PropList decoded = DecodePropertySet(set, checkBox);
        EXPECT_EQ(decoded, FullPropertyList(*r));
        ASSERT_FALSE(decoded.empty());
        EXPECT_EQ(decoded.front().key, "Name");
        // The set ends exactly where its last value ends.
        EXPECT_EQ(EncodePropertySet(decoded, checkBox), set);
    }
    for (const PropList& design : {MainWindowDesign(), BigIdeasWindowDesign()})
        EXPECT_EQ(DecodePropertySet(EncodePropertySet(design, false), false), design);
}

// The tab panel's set must end with InitialParent holding an empty text, which encodes as four
// zero bytes, the same as the empty HelpTag case above.
TEST(PropertySet, TabPanelSetEndsWithAnEmptyParent) {
    const ControlRow* tabs = FindMainWindowControlRow("NavigationTabPanel");
    ASSERT_NE(tabs, nullptr);
    const QByteArray set = StoredPropertySet(*tabs);
    EXPECT_TRUE(set.endsWith(QByteArray("InitialParent ") + bytes({0, 0, 0, 0})));
    const PropList decoded = DecodePropertySet(set, false);
    auto def = std::find_if(decoded.begin(), decoded.end(), [](const PropEntry& e) { return e.key == "TabDefinition"; });
    ASSERT_NE(def, decoded.end());
    // The tab names are one text value separated by CR LF pairs.
    EXPECT_EQ(std::get<std::string>(def->value),
              "Overview\r\nVectors\r\nColor Vectors\r\nAdding Vectors\r\nForces\r\nWind\r\nGlobal Winds\r\nAbout");
}

// Counts the stored sets give across all 163 controls.
TEST(PropertySet, FlagsAcrossAllSetsMatchTheDesign) {
    // Tallies come from FullPropertyList, not from decoded sets; the round-trip test above ties
    // the two together.
    int hidden = 0, helpTags = 0, transparent = 0;
    std::map<std::string, int> fonts;
    auto count = [&](const ControlRow& r) {
        for (const PropEntry& e : FullPropertyList(r)) {
            if (e.key == "Visible" && !std::get<bool>(e.value)) ++hidden;
            if (e.key == "HelpTag" && !std::get<std::string>(e.value).empty()) ++helpTags;
            if (e.key == "Transparent" && std::get<bool>(e.value)) ++transparent;
            // Fonts are counted by exact spelling, so names that differ in case or letters fall
            // into separate buckets.
            if (e.key == "TextFont") ++fonts[std::get<std::string>(e.value)];
        }
    };
    for (const ControlRow& r : MainWindowControlRows()) count(r);
    for (const ControlRow& r : BigIdeasControlRows()) count(r);
    EXPECT_EQ(hidden, 15);
    EXPECT_EQ(helpTags, 24);
    EXPECT_EQ(transparent, 60);
    EXPECT_EQ(fonts["Helvetica"], 67);
    EXPECT_EQ(fonts["helvetica"], 21);
    EXPECT_EQ(fonts["Helveticaica"], 3);
}

}  // namespace
