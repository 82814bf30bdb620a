// The "Color Vectors" tab's controls driven as the student drives them: the
// colour-space popup (row names and colours, explanation text), the intensity
// read-outs, the option check boxes and the redraws they ask for.
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <array>
#include <functional>

namespace {

std::string Show(const Color& c) {
    return "RGB(" + std::to_string(c.Red) + ", " + std::to_string(c.Green) + ", " + std::to_string(c.Blue) + ")";
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

const QString kRgbStart = QStringLiteral("Change the magnitude of the Red, Green, and Blue");
const QString kCmyStart = QStringLiteral("Change the magnitude of the Cyan, Magenta, and Yellow");

}  // namespace

class ColorVectorsControlsTest : public WindowFixture {
protected:
    struct RowLabels {
        Label* name;
        Label* caption;
        Label* readout;
    };

    std::array<RowLabels, 3> Rows() {
        return {{{w->Vec1LabelB(), w->V1YLabelB(), w->Vec1MagYOutLabelB()},
                 {w->Vec2LabelB(), w->V2YLabelB(), w->Vec2MagYOutLabelB()},
                 {w->Vec3LabelB(), w->V3YLabelB(), w->Vec3MagYOutLabelB()}}};
    }

    void ExpectRows(const char* const names[3], const Color colors[3]) {
        const auto rows = Rows();
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(names[r]);
            EXPECT_EQ(rows[r].name->Caption(), QString::fromUtf8(names[r]));
            EXPECT_EQ(rows[r].caption->Caption(), "Mag");
            EXPECT_EQ(Show(rows[r].name->TextColor()), Show(colors[r]));
            EXPECT_EQ(Show(rows[r].caption->TextColor()), Show(colors[r]));
            EXPECT_EQ(Show(rows[r].readout->TextColor()), Show(colors[r]));
        }
    }

    String InfoText() { return w->ChallengeTextAreaB()->StyledText().Text(); }
};

// Switching to pigment renames and recolours the three rows, keeps the bars
// and read-outs, and writes the pigment text; switching back restores light,
// including the green row's "Mag", which starts a shade off.
TEST_F(ColorVectorsControlsTest, ColourSpaceSwitchesRowsAndText) {
    ShowTab(2);
    w->Vec1MagYScrollBarB()->Value(37);
    const char* const lightNames[3] = {"Red", "Green", "Blue"};
    const char* const pigmentNames[3] = {"Cyan", "Magenta", "Yellow"};
    const Color lightColors[3] = {RGB(255, 0, 0), RGB(0, 175, 0), RGB(0, 0, 255)};
    const Color pigmentColors[3] = {RGB(0, 175, 175), RGB(255, 0, 255), RGB(175, 175, 0)};
    EXPECT_EQ(Show(w->V2YLabelB()->TextColor()), Show(RGB(0, 175, 39)));

    w->ColorSpacePopupMenuB()->ListIndex(1);
    ExpectRows(pigmentNames, pigmentColors);
    EXPECT_TRUE(InfoText().startsWith(kCmyStart));
    EXPECT_EQ(InfoText().size(), 504);

    w->ColorSpacePopupMenuB()->ListIndex(0);
    ExpectRows(lightNames, lightColors);
    EXPECT_TRUE(InfoText().startsWith(kRgbStart));
    EXPECT_EQ(InfoText().size(), 475);

    // The intensities survive both changes.
    EXPECT_EQ(w->Vec1MagYScrollBarB()->Value(), 37);
    EXPECT_EQ(w->Vec2MagYScrollBarB()->Value(), 100);
    EXPECT_EQ(w->Vec3MagYScrollBarB()->Value(), 150);
    EXPECT_EQ(w->Vec1MagYOutLabelB()->Caption(), "18.5%");
    EXPECT_EQ(w->Vec2MagYOutLabelB()->Caption(), "50%");
    EXPECT_EQ(w->Vec3MagYOutLabelB()->Caption(), "75%");
}

// Each bar writes its own read-out, value / 2 then "%", and no other.
TEST_F(ColorVectorsControlsTest, ReadoutsFollowTheirBars) {
    struct Case {
        int bar;
        std::int64_t value;
        const char* readout;
    };
    const Case cases[] = {{0, 0, "0%"}, {0, 1, "0.5%"}, {1, 51, "25.5%"}, {1, 200, "100%"}, {2, 199, "99.5%"},
                          {2, 0, "0%"}};
    ScrollBar* bars[3] = {w->Vec1MagYScrollBarB(), w->Vec2MagYScrollBarB(), w->Vec3MagYScrollBarB()};
    Label* readouts[3] = {w->Vec1MagYOutLabelB(), w->Vec2MagYOutLabelB(), w->Vec3MagYOutLabelB()};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar + 1 << " = " << c.value);
        QString others[3];
        for (int k = 0; k < 3; ++k) others[k] = readouts[k]->Caption();
        bars[c.bar]->Value(c.value);
        EXPECT_EQ(readouts[c.bar]->Caption(), QString::fromUtf8(c.readout));
        for (int k = 0; k < 3; ++k) {
            if (k != c.bar) {
                EXPECT_EQ(readouts[k]->Caption(), others[k]);
            }
        }
    }
}

// "Add in Reverse Order" is offered only while "Components" is ticked, and
// keeps its tick while hidden.
TEST_F(ColorVectorsControlsTest, ComponentsShowAndHideReverseOrder) {
    CheckBox* components = w->ShowComponentsCheckBoxB();
    CheckBox* reverse = w->ReverseOrderCheckBoxB();
    ASSERT_TRUE(components->Value());
    ASSERT_TRUE(reverse->Visible());
    reverse->box()->click();
    ASSERT_TRUE(reverse->Value());

    components->box()->click();
    EXPECT_FALSE(components->Value());
    EXPECT_FALSE(reverse->Visible());
    EXPECT_TRUE(reverse->Value());

    components->box()->click();
    EXPECT_TRUE(reverse->Visible());
    EXPECT_TRUE(reverse->Value());
}

// Every input of the diagram asks for a redraw of the canvas; the explanation
// text is not touched by any of them.
TEST_F(ColorVectorsControlsTest, EveryInputRedrawsTheDiagram) {
    w->Show();
    ShowTab(2);
    QWidget* canvas = w->AddingColorVectorsCanvasB()->widget();
    PaintCounter counter(canvas);
    QApplication::processEvents();
    const String text = InfoText();

    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"red bar", [&] { w->Vec1MagYScrollBarB()->Value(10); }},
        {"green bar", [&] { w->Vec2MagYScrollBarB()->Value(10); }},
        {"blue bar", [&] { w->Vec3MagYScrollBarB()->Value(10); }},
        {"3D Color Space", [&] { w->ShowColorCubeCheckBoxB()->box()->click(); }},
        {"Resultant Vector", [&] { w->ShowResultantCheckBoxB()->box()->click(); }},
        {"Selected Color", [&] { w->ShowColorCheckBoxB()->box()->click(); }},
        {"Add in Reverse Order", [&] { w->ReverseOrderCheckBoxB()->box()->click(); }},
        {"Components", [&] { w->ShowComponentsCheckBoxB()->box()->click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        counter.paints = 0;
        c.act();
        QApplication::processEvents();
        EXPECT_GT(counter.paints, 0);
        EXPECT_EQ(InfoText(), text);
    }
    counter.paints = 0;
    w->ColorSpacePopupMenuB()->ListIndex(1);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

// The text area stays empty until the tab is first shown; then the text of
// the current colour space is written, in grey Helvetica 18 throughout, and
// written again, discarding the student's edits, on each selection of the
// tab and each change of colour space, but not on other changes.
TEST_F(ColorVectorsControlsTest, ExplanationTextPerColourSpace) {
    EXPECT_TRUE(InfoText().isEmpty());
    ShowTab(2);
    EXPECT_TRUE(InfoText().startsWith(kRgbStart));

    struct Check {
        int space;
        int length;
    };
    for (const Check c : {Check{1, 504}, Check{0, 475}}) {
        SCOPED_TRACE(c.space);
        w->ColorSpacePopupMenuB()->ListIndex(c.space);
        ::StyledText st = w->ChallengeTextAreaB()->StyledText();
        ASSERT_EQ(st.Text().size(), c.length);
        EXPECT_EQ(st.Text().count(QChar('\r')), 6);
        for (std::int64_t pos : {std::int64_t{0}, std::int64_t{c.length / 2}, std::int64_t{c.length - 1}}) {
            EXPECT_EQ(st.SizeAt(pos), 18) << pos;
            EXPECT_EQ(Show(st.TextColorAt(pos)), Show(RGB(100, 100, 100))) << pos;
            EXPECT_EQ(st.FontAt(pos), "Helvetica") << pos;
            EXPECT_FALSE(st.IsBold(pos)) << pos;
        }
    }

    // The student's edit survives an intensity change and a check box...
    w->ChallengeTextAreaB()->Text(QStringLiteral("my notes"));
    w->Vec2MagYScrollBarB()->Value(3);
    w->ShowColorCubeCheckBoxB()->box()->click();
    EXPECT_EQ(InfoText(), "my notes");
    // ...but not a new visit to the tab, which writes the current space's text.
    w->ColorSpacePopupMenuB()->ListIndex(1);
    w->ChallengeTextAreaB()->Text(QStringLiteral("my notes"));
    ShowTab(3);
    ShowTab(2);
    EXPECT_TRUE(InfoText().startsWith(kCmyStart));
}
