// The Big Ideas window and the logo clicks that fill it: the texts' form,
// their styling, showing and hiding, and a window built anew after its
// destruction.
#include "support/WindowFixture.h"
#include "ui/BigIdeasTexts.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <vector>

namespace {

const String kCR = QString(QChar(13));

struct LogoCase {
    const char* name;
    Canvas* (VentarisWindow::*logo)();
    int tab;
    BigIdeasTab topic;
    int paragraphs;
    const char* firstWords;  // the first paragraph's opening
    const char* lastWords;   // the end of the whole text
    std::vector<const char*> quoted;  // pieces that stand in the text as given
};

const std::vector<LogoCase>& LogoCases() {
    static const std::vector<LogoCase> cases = {
        {"Overview", &VentarisWindow::QuillmoorCanvas0, 0, BigIdeasTab::Overview, 5, "Earth Systems Science studies",
         "Energy/Ombrell, Wendaro, and Orvina.", {"Energy/Ombrell, Wendaro, and Orvina", "graphical/visual"}},
        {"Vectors", &VentarisWindow::QuillmoorCanvasA, 1, BigIdeasTab::Vectors, 4, "Vectors are quantities with both",
         "changes nothing in your east/west position.", {"0\u00ba", "90\u00ba", "counterclockwise"}},
        {"Color Vectors", &VentarisWindow::QuillmoorCanvasB, 2, BigIdeasTab::ColorVectors, 3,
         "This activity comes from my classroom.", "through a magnifying glass.", {"tail to tip", "(CMY)", "(RGB)"}},
        {"Adding Vectors", &VentarisWindow::QuillmoorCanvasC, 3, BigIdeasTab::AddingVectors, 6,
         "Vectors of the same type of quantity", "Use this software to practice both techniques.",
         {"resultant", "tail to tip"}},
        {"Forces", &VentarisWindow::QuillmoorCanvasD, 4, BigIdeasTab::Forces, 7, "Energy can make things move",
         "(an unbalanced force).", {"F = ma", "We will focus on #2:"}},
        {"Global Winds", &VentarisWindow::QuillmoorCanvasF, 6, BigIdeasTab::GlobalWinds, 7,
         "Large-scale convection cells", "a research project on Earth\u2019s past and future.",
         {"Use the slider in \u2018Global Wind\u2019 to explore how the global circulation would change.", "71%",
          "0.91 days", "6-8 hours"}},
    };
    return cases;
}

// The form every summary has: the heading, two CR, the paragraphs with two
// CR between them, nothing before or after; the heading alone bold, and the
// whole text "Helvetica" 20.
void ExpectBigIdeasText(TextArea* area, const LogoCase& c) {
    const String text = area->Text();
    const QStringList blocks = text.split(kCR + kCR);
    ASSERT_EQ(blocks.size(), c.paragraphs + 1) << text.toStdString();
    EXPECT_EQ(blocks.front(), QStringLiteral("Big Ideas"));
    for (const QString& block : blocks) {
        EXPECT_FALSE(block.isEmpty()) << "no three CR in a row";
        EXPECT_FALSE(block.contains(kCR) || block.contains(QChar('\n'))) << block.toStdString();
        EXPECT_FALSE(block.startsWith(QChar(' ')) || block.endsWith(QChar(' '))) << block.toStdString();
    }
    EXPECT_TRUE(blocks[1].startsWith(QString::fromUtf8(c.firstWords))) << blocks[1].toStdString();
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(c.lastWords))) << text.right(80).toStdString();
    for (const char* piece : c.quoted) EXPECT_TRUE(text.contains(QString::fromUtf8(piece))) << piece;

    StyledText styled = area->StyledText();
    int bold = 0, wrongSize = 0, wrongFont = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (styled.IsBold(i)) {
            EXPECT_LT(i, 9) << "bold beyond the heading at " << i;
            ++bold;
        }
        if (styled.SizeAt(i) != 20) ++wrongSize;
        if (styled.FontAt(i) != QStringLiteral("Helvetica")) ++wrongFont;
    }
    EXPECT_EQ(bold, 9);
    EXPECT_EQ(wrongSize, 0);
    EXPECT_EQ(wrongFont, 0);
}

using BigIdeas = WindowFixture;

TEST_F(BigIdeas, HiddenAndEmptyUntilTheFirstLogoClick) {
    class BigIdeasWindow* big = ::BigIdeasWindow();
    EXPECT_FALSE(big->Visible());
    EXPECT_TRUE(big->BigIdeasTextArea()->Text().isEmpty());
    EXPECT_EQ(big->Title(), QStringLiteral("Big Ideas"));
    EXPECT_EQ(big->BackColor(), (Color{240, 240, 160, 0}));
    EXPECT_EQ(big->BigIdeasClosePushButton()->Caption(), QStringLiteral("Close"));
    EXPECT_TRUE(big->BigIdeasClosePushButton()->Default());
    EXPECT_FALSE(big->BigIdeasTextArea()->edit()->isReadOnly()) << "the student may edit the text";
}

// A click anywhere on a logo writes that tab's text and shows the window; the
// handler wants no drags.
TEST_F(BigIdeas, EachLogoClickWritesItsTabsTextAndShowsTheWindow) {
    for (const LogoCase& c : LogoCases()) {
        SCOPED_TRACE(c.name);
        Canvas* logo = (w->*(c.logo))();
        for (QPoint at : {QPoint(0, 0), QPoint(75, 27), QPoint(149, 54)}) {
            ::BigIdeasWindow()->Hide();
            EXPECT_FALSE(logo->MouseDown.Raise(true, logo, at.x(), at.y()));
            EXPECT_TRUE(::BigIdeasWindow()->Visible());
            ExpectBigIdeasText(::BigIdeasWindow()->BigIdeasTextArea(), c);
        }
    }
}

// The same through the mouse on the shown page: the logo canvas is wired to
// its handler, and pressing and dragging on it does nothing more.
TEST_F(BigIdeas, MouseOnTheLogoOfTheShownTab) {
    w->Show();
    for (const LogoCase& c : LogoCases()) {
        SCOPED_TRACE(c.name);
        ShowTab(c.tab);
        ::BigIdeasWindow()->Hide();
        QWidget* logo = (w->*(c.logo))()->widget();
        ASSERT_TRUE(logo->isVisible());
        QTest::mousePress(logo, Qt::LeftButton, {}, QPoint(40, 20));
        QTest::mouseMove(logo, QPoint(100, 50));
        QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(100, 50));
        EXPECT_TRUE(::BigIdeasWindow()->Visible());
        ExpectBigIdeasText(::BigIdeasWindow()->BigIdeasTextArea(), c);
    }
}

// A later click replaces everything: the student's edits and styling are
// gone, nothing is appended, no bold survives beyond the new heading.
TEST_F(BigIdeas, NextClickReplacesTextEditsAndStyling) {
    const LogoCase& forces = LogoCases()[4];
    const LogoCase& vectors = LogoCases()[1];
    w->QuillmoorCanvasD()->MouseDown.Raise(true, w->QuillmoorCanvasD(), 5, 5);
    TextArea* area = ::BigIdeasWindow()->BigIdeasTextArea();
    area->edit()->moveCursor(QTextCursor::End);
    area->edit()->insertPlainText(QStringLiteral(" my own notes"));
    StyledText styled = area->StyledText();
    styled.Bold(0, Len(area->Text()), true);
    styled.Size(0, Len(area->Text()), 40);

    w->QuillmoorCanvasA()->MouseDown.Raise(true, w->QuillmoorCanvasA(), 5, 5);
    EXPECT_TRUE(::BigIdeasWindow()->Visible());
    EXPECT_FALSE(area->Text().contains(QStringLiteral("my own notes")));
    EXPECT_FALSE(area->Text().contains(QString::fromUtf8(forces.lastWords)));
    ExpectBigIdeasText(area, vectors);
}

// The Close button and the title-bar close box both hide the one window;
// the next click shows that same window again with the new text.
TEST_F(BigIdeas, CloseHidesAndTheNextClickShowsTheSameWindow) {
    w->QuillmoorCanvas0()->MouseDown.Raise(true, w->QuillmoorCanvas0(), 1, 1);
    class BigIdeasWindow* big = ::BigIdeasWindow();
    ASSERT_TRUE(big->Visible());

    big->BigIdeasClosePushButton()->Push();
    EXPECT_FALSE(big->Visible());
    w->QuillmoorCanvasB()->MouseDown.Raise(true, w->QuillmoorCanvasB(), 1, 1);
    EXPECT_EQ(::BigIdeasWindow(), big);
    EXPECT_TRUE(big->Visible());
    ExpectBigIdeasText(big->BigIdeasTextArea(), LogoCases()[2]);

    big->widget()->close();  // the title-bar close box
    QApplication::processEvents();
    EXPECT_FALSE(big->Visible());
    EXPECT_EQ(::BigIdeasWindow(), big) << "closing keeps the window";
    w->QuillmoorCanvasF()->MouseDown.Raise(true, w->QuillmoorCanvasF(), 1, 1);
    EXPECT_TRUE(big->Visible());
    ExpectBigIdeasText(big->BigIdeasTextArea(), LogoCases()[5]);
}

// The window opens centred over the main window, wherever that stands; while
// it is on show, a further click leaves it where the user put it.
TEST_F(BigIdeas, OpensCentredOverTheMainWindow) {
    w->Show();
    class BigIdeasWindow* big = ::BigIdeasWindow();
    auto centre = [](Window* win) { return win->widget()->frameGeometry().center(); };
    for (const QPoint at : {QPoint(100, 50), QPoint(400, 10)}) {
        w->widget()->move(at);
        w->QuillmoorCanvas0()->MouseDown.Raise(true, w->QuillmoorCanvas0(), 1, 1);
        ASSERT_TRUE(big->Visible());
        EXPECT_LE((centre(big) - centre(w)).manhattanLength(), 1) << "main window at " << at.x() << "," << at.y();
        big->widget()->move(big->widget()->pos() + QPoint(30, 40));
        const QPoint moved = big->widget()->pos();
        w->QuillmoorCanvasA()->MouseDown.Raise(true, w->QuillmoorCanvasA(), 1, 1);
        EXPECT_EQ(big->widget()->pos(), moved);
        big->BigIdeasClosePushButton()->Push();
    }
}

// A click while the window is shown brings it before the user with the new
// text, the focus its own: back from minimised in the state it had,
// maximised included. One in front keeps its place, its size and its native
// window.
TEST_F(BigIdeas, AClickBringsTheShownWindowBeforeTheUser) {
    w->Show();
    class BigIdeasWindow* big = ::BigIdeasWindow();
    w->QuillmoorCanvas0()->MouseDown.Raise(true, w->QuillmoorCanvas0(), 1, 1);
    QWidget* frame = big->widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    const WId native = frame->winId();
    struct Case {
        const char* name;
        Qt::WindowStates held, back;
    };
    for (const Case& c : {Case{"in front", {}, {}}, Case{"minimised", Qt::WindowMinimized, {}},
                          Case{"minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized,
                               Qt::WindowMaximized},
                          Case{"in front, maximised", Qt::WindowMaximized, Qt::WindowMaximized}}) {
        SCOPED_TRACE(c.name);
        frame->setWindowState(c.held);
        w->widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w->widget()));
        const QRect before = frame->geometry();
        w->QuillmoorCanvasD()->MouseDown.Raise(true, w->QuillmoorCanvasD(), 1, 1);
        EXPECT_EQ(ReportedStates(frame), c.back);
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        EXPECT_EQ(frame->winId(), native);
        if (!(c.held & Qt::WindowMinimized)) EXPECT_EQ(frame->geometry(), before);
        ExpectBigIdeasText(big->BigIdeasTextArea(), LogoCases()[4]);
        frame->setWindowState(Qt::WindowNoState);
    }
}

// A destroyed window is built again from its design by the next click:
// design height, and filled with the clicked tab's text.
TEST_F(BigIdeas, ADestroyedWindowIsBuiltAnewByTheNextClick) {
    w->QuillmoorCanvasC()->MouseDown.Raise(true, w->QuillmoorCanvasC(), 1, 1);
    ::BigIdeasWindow()->Height(700);
    ::BigIdeasWindow()->BigIdeasTextArea()->Text(QStringLiteral("left over"));
    delete ::BigIdeasWindow();

    w->QuillmoorCanvasA()->MouseDown.Raise(true, w->QuillmoorCanvasA(), 1, 1);
    class BigIdeasWindow* big = ::BigIdeasWindow();
    EXPECT_TRUE(big->Visible());
    EXPECT_EQ(big->Height(), 756);
    EXPECT_EQ(big->BigIdeasTextArea()->Text().indexOf(QStringLiteral("left over")), -1);
    ExpectBigIdeasText(big->BigIdeasTextArea(), LogoCases()[1]);
    big->BigIdeasClosePushButton()->Push();
    EXPECT_FALSE(big->Visible()) << "the new window's button is wired";
}

// The text area follows all four edges, the button keeps its distances to
// the right and bottom, and the window stays at least 1000 x 700.
TEST_F(BigIdeas, ResizingMovesTheButtonAndStretchesTheText) {
    class BigIdeasWindow* big = ::BigIdeasWindow();
    struct Size {
        int width, height;
    };
    for (Size s : {Size{1000, 756}, Size{1300, 900}, Size{1000, 700}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        big->Width(s.width);
        big->Height(s.height);
        TextArea* area = big->BigIdeasTextArea();
        PushButton* button = big->BigIdeasClosePushButton();
        EXPECT_EQ(QRect(area->Left(), area->Top(), area->Width(), area->Height()),
                  QRect(20, 20, s.width - 40, s.height - 68));
        EXPECT_EQ(QRect(button->Left(), button->Top(), button->Width(), button->Height()),
                  QRect(s.width - 100, s.height - 36, 80, 20));
        EXPECT_EQ(area->widget()->geometry(), QRect(20, 20, s.width - 40, s.height - 68));
    }
    EXPECT_EQ(big->widget()->minimumSize(), QSize(1000, 700));
}

// The texts themselves: the quoted openings of the "Forces" laws, the
// closing instruction of "Global Winds", and degrees always written "º".
TEST(BigIdeasTexts, ParagraphsKeepTheirQuotedPieces) {
    struct Piece {
        BigIdeasTab tab;
        int paragraph;  // 1-based
        const char* starts;
        const char* ends;
    };
    const Piece pieces[] = {
        {BigIdeasTab::Forces, 2, "", ":"},
        {BigIdeasTab::Forces, 3, "1)", "F = ma."},
        {BigIdeasTab::Forces, 5, "2)", ""},
        {BigIdeasTab::Forces, 6, "3)", ""},
        {BigIdeasTab::Forces, 7, "We will focus on #2:", ""},
        {BigIdeasTab::AddingVectors, 6, "Use this software to practice both techniques.",
         "Use this software to practice both techniques."},
        {BigIdeasTab::GlobalWinds, 6, "",
         "Use the slider in \u2018Global Wind\u2019 to explore how the global circulation would change."},
    };
    for (const Piece& p : pieces) {
        const QString para = BigIdeasParagraphs(p.tab).value(p.paragraph - 1);
        EXPECT_TRUE(para.startsWith(QString::fromUtf8(p.starts))) << para.toStdString();
        EXPECT_TRUE(para.endsWith(QString::fromUtf8(p.ends))) << para.toStdString();
    }
    for (const LogoCase& c : LogoCases()) {
        const String text = BigIdeasText(c.topic, kCR);
        EXPECT_FALSE(text.contains(QChar(0x00B0))) << c.name << ": degrees are written with U+00BA";
    }
}

}  // namespace
