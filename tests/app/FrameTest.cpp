// The main window's frame: its controls, handlers, menus, Open event,
// placement on the screen, resizing, pictures and tab navigation.
#include "app/OpenClose.h"
#include "app/Pictures.h"
#include "platform/ScreenFit.h"
#include "platform/ScreenPlacement.h"
#include "platform/WindowSystem.h"
#include "ui/BigIdeasWindow.h"
#include "support/WindowFixture.h"
#include "ui/ControlTable.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace {

using Frame = WindowFixture;

TEST_F(Frame, EveryControlResolvesByNameToItsClassAndPage) {
    std::map<std::string, int> byClass;
    std::map<std::int64_t, int> byPage;
    const auto& rows = MainWindowControlRows();
    ASSERT_EQ(rows.size(), 161u);
    ASSERT_EQ(w->Controls().size(), 161u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ControlRow& row = rows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.place, static_cast<int>(i) + 1);
        Control* c = w->_ControlByName(QString::fromStdString(row.name));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(w->Controls()[i], c) << "creation order";
        EXPECT_STREQ(c->ClassName(), ControlClassName(row.cls));
        ++byClass[c->ClassName()];
        ++byPage[c->TabPanelIndex];
        // The stored place and size, at the design size of the window.
        for (const PropEntry& e : FullPropertyList(row)) {
            if (e.key == "Left") EXPECT_EQ(c->Left(), std::get<std::int64_t>(e.value));
            if (e.key == "Top") EXPECT_EQ(c->Top(), std::get<std::int64_t>(e.value));
            if (e.key == "Width") EXPECT_EQ(c->Width(), std::get<std::int64_t>(e.value));
            if (e.key == "Height") EXPECT_EQ(c->Height(), std::get<std::int64_t>(e.value));
            if (e.key == "HelpTag") EXPECT_EQ(c->HelpTag().toStdString(), std::get<std::string>(e.value));
        }
    }
    EXPECT_EQ(byClass, (std::map<std::string, int>{{"Canvas", 53}, {"Label", 47}, {"ScrollBar", 19}, {"CheckBox", 18},
                                                   {"PopupMenu", 12}, {"TextArea", 6}, {"PushButton", 5}, {"TabPanel", 1}}));
    EXPECT_EQ(byPage, (std::map<std::int64_t, int>{{0, 1}, {1, 4}, {2, 28}, {3, 27}, {4, 44}, {5, 20}, {6, 27}, {7, 9}, {8, 1}}));
    // Accessors return the registered control of their class.
    EXPECT_EQ(w->magnitudeScrollBarA(), w->_ControlByName(QStringLiteral("magnitudeScrollBarA")));
    EXPECT_NE(w->magnitudeScrollBarA(), static_cast<Control*>(w->MagnitudeScrollBarD()));
    EXPECT_THROW(Cast<Label>(w->_ControlByName(QStringLiteral("SeasonPopupMenuf"))), CastError);
    // Names are looked up with their exact case, and no two differ in case alone.
    EXPECT_EQ(w->_ControlByName(QStringLiteral("SeasonPopupMenuF")), nullptr);
    EXPECT_EQ(w->_ControlByName(QStringLiteral("MagnitudeScrollBarA")), nullptr);
    std::set<std::string> folded;
    for (const ControlRow& row : rows) folded.insert(QString::fromStdString(row.name).toLower().toStdString());
    EXPECT_EQ(folded.size(), 161u);
}

TEST_F(Frame, HandlersAreWiredByEvent) {
    std::map<std::string, int> byEvent;
    std::set<std::string> handlerNames;
    int logos = 0;
    // Every attached handler bears its own name, the control's and the
    // event's, also where several share one body.
    auto count = [&](Control* c, const auto& handler, const char* event, const char* key) {
        if (!handler) return;
        ++byEvent[key];
        EXPECT_EQ(handler.name, c->Name().toStdString() + "_" + event);
        handlerNames.insert(handler.name);
    };
    for (Control* c : w->Controls()) {
        if (auto* cv = dynamic_cast<Canvas*>(c)) {
            count(c, cv->Paint, "Paint", "Paint");
            count(c, cv->MouseDown, "MouseDown", "MouseDown");
            count(c, cv->MouseDrag, "MouseDrag", "MouseDrag");
            if (cv->Backdrop()) ++logos;
        } else if (auto* sb = dynamic_cast<ScrollBar*>(c)) {
            count(c, sb->ValueChanged, "ValueChanged", "ValueChanged");
            count(c, sb->MouseMove, "MouseMove", "MouseMove");
        } else if (auto* cb = dynamic_cast<CheckBox*>(c)) {
            count(c, cb->Action, "Action", "CheckBox Action");
        } else if (auto* pb = dynamic_cast<PushButton*>(c)) {
            count(c, pb->Action, "Action", "PushButton Action");
        } else if (auto* pm = dynamic_cast<PopupMenu*>(c)) {
            count(c, pm->Change, "Change", "PopupMenu Change");
        } else if (auto* tp = dynamic_cast<TabPanel*>(c)) {
            count(c, tp->Change, "Change", "TabPanel Change");
        }
    }
    EXPECT_EQ(handlerNames.size(), 152u);
    EXPECT_EQ(byEvent, (std::map<std::string, int>{{"MouseDown", 48}, {"Paint", 46}, {"ValueChanged", 19},
                                                   {"CheckBox Action", 18}, {"PopupMenu Change", 12},
                                                   {"PushButton Action", 5}, {"MouseDrag", 2}, {"MouseMove", 1},
                                                   {"TabPanel Change", 1}}));
    EXPECT_EQ(w->directionScrollBarA()->MouseMove.name, "directionScrollBarA_MouseMove");
    EXPECT_TRUE(w->VectorCanvasA()->MouseDrag);
    EXPECT_TRUE(w->ForcesCanvas()->MouseDrag);
    // Each logo canvas shows the logo when the picture ships.
    if (Quillmoorsmall()) EXPECT_EQ(logos, 7);
}

TEST_F(Frame, WindowDesignTabsAndMenus) {
    EXPECT_EQ(w->Title(), QStringLiteral("Quillmoor: Ventaris"));
    EXPECT_EQ(w->Width(), 1024);
    EXPECT_EQ(w->Height(), 756);
    EXPECT_EQ(w->MinWidth(), 1024);
    EXPECT_EQ(w->MinHeight(), 700);
    EXPECT_EQ(w->BackColor(), (Color{255, 255, 240, 0}));

    TabPanel* tabs = w->NavigationTabPanel();
    QStringList captions;
    for (int i = 0; i < tabs->PanelCount(); ++i) captions << tabs->Caption(i);
    EXPECT_EQ(captions, (QStringList{"Overview", "Vectors", "Color Vectors", "Adding Vectors", "Forces", "Wind",
                                     "Global Winds", "About"}));
    EXPECT_EQ(tabs->Value(), 0);

    // One shared menu bar, shown as File and Edit with their items.
    EXPECT_EQ(w->MenuBar(), static_cast<::MenuBar*>(::MainMenuBar()));
    EXPECT_EQ(::MainMenuBar(), ::MainMenuBar());
    QMenuBar* bar = w->qMenuBar();
    ASSERT_NE(bar, nullptr);
    QStringList shown;
    for (QAction* menu : bar->actions()) {
        shown << menu->text();
        for (QAction* item : menu->menu()->actions())
            shown << (item->isSeparator() ? QStringLiteral("-")
                                          : item->text() + QStringLiteral("|") + item->shortcut().toString());
    }
    EXPECT_EQ(shown, (QStringList{"&File", "Save Diagram|Ctrl+S", "E&xit|", "&Edit", "&Undo|Ctrl+Z", "-",
                                  "Cu&t|Ctrl+X", "&Copy|Ctrl+C", "&Paste|Ctrl+V", "&Delete|", "-",
                                  "Select &All|Ctrl+A"}));
    EXPECT_NE(w->FileQuit(), nullptr);
    EXPECT_EQ(w->EditSelmectAll()->Text, QStringLiteral("Select &All"));
    EXPECT_TRUE(w->EditSeparator1()->CommandKey.isEmpty());
    EXPECT_TRUE(w->EditSeparator2()->CommandKey.isEmpty());
    EXPECT_TRUE(w->EditClear()->CommandKey.isEmpty());
}

TEST_F(Frame, OpenSetsTheInitialStateAndConstants) {
    EXPECT_EQ(w->Pi, 3.141592654);
    EXPECT_EQ(w->DtR, 0.017453292522222223);
    EXPECT_EQ(w->DtR, 3.141592654 / 180);
    EXPECT_EQ(w->CR, QString(QChar(13)));
    EXPECT_EQ(w->spaceDot, 3);
    EXPECT_FALSE(w->ShowAnswerA);
    EXPECT_FALSE(w->CheckAnswerD);
    EXPECT_EQ(w->ShowQuestionAnswerButtonA()->Caption(), QStringLiteral("Show Vector Details"));
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), 40);
    EXPECT_EQ(w->directionScrollBarA()->Value(), 45);
    for (Control* c : std::initializer_list<Control*>{
             w->Vec3LabelC(), w->V3YLabelC(), w->V3XLabelC(), w->Vec3MagYDecreaseCanvasC(), w->Vec3MagYScrollBarC(),
             w->Vec3MagYIncreaseCanvasC(), w->Vec3MagYOutLabelC(), w->Vec3DirXDecreaseCanvasC(),
             w->Vec3DirXScrollBarC(), w->Vec3DirXIncreaseCanvasC(), w->Vec3DirXOutLabelC(), w->ReverseOrderCheckBoxC()})
        EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
    for (Label* l : {w->MagnitudeLabelD(), w->MagnitudeOutLabelD(), w->DirectionLabelD(), w->DirectionOutLabelD()}) {
        EXPECT_TRUE(l->Bold());
        EXPECT_EQ(l->TextColor(), RGB(0, 0, 255));
    }
    EXPECT_TRUE(w->ShowResultantCheckBoxD()->Visible());
    EXPECT_TRUE(w->MagnitudeScrollBarD()->Visible());
    EXPECT_FALSE(w->BalancedButtonD()->Visible());
    EXPECT_FALSE(w->UnbalancedButtonD()->Visible());
    EXPECT_FALSE(w->ShowAnswerButtonD()->Visible());
    // Every section's text area stays empty until its tab is first shown.
    for (TextArea* t : {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(), w->ChallengeTextAreaC(),
                        w->ChallengeTextAreaD(), w->ChallengeTextAreaE(), w->ChallengeTextAreaF()})
        EXPECT_TRUE(t->Text().isEmpty());
    EXPECT_FALSE(::BigIdeasWindow()->Visible());
    EXPECT_EQ(::BigIdeasWindow()->Height(), w->Height());
}

// The season popup offers its five stored rows, no empty one after
// "October"; the rotation bar moves by 48 on a click in its track and by 1
// on its arrows, and never leaves 32 to 288.
TEST_F(Frame, SeasonRowsAndTheRotationBarAsStored) {
    PopupMenu* season = w->SeasonPopupMenuf();
    QStringList rows;
    for (int i = 0; i < season->ListCount(); ++i) rows << season->List(i);
    EXPECT_EQ(rows, (QStringList{"Idealized Global Data", "January", "April", "July", "October"}));
    EXPECT_EQ(season->ListIndex(), 0);

    ScrollBar* bar = w->RotationScrollBarF();
    struct Step {
        int start;
        QAbstractSlider::SliderAction action;
        std::int64_t after;
    };
    for (const Step& s : std::vector<Step>{{96, QAbstractSlider::SliderPageStepAdd, 144},
                                           {96, QAbstractSlider::SliderPageStepSub, 48},
                                           {96, QAbstractSlider::SliderSingleStepAdd, 97},
                                           {96, QAbstractSlider::SliderSingleStepSub, 95},
                                           {64, QAbstractSlider::SliderPageStepSub, 32},
                                           {260, QAbstractSlider::SliderPageStepAdd, 288},
                                           {288, QAbstractSlider::SliderSingleStepAdd, 288},
                                           {32, QAbstractSlider::SliderSingleStepSub, 32}}) {
        SCOPED_TRACE(std::to_string(s.start) + " action " + std::to_string(s.action));
        bar->Value(s.start);
        bar->bar()->triggerAction(s.action);
        EXPECT_EQ(bar->Value(), s.after);
    }
}

TEST(WindowPlacement, FitsAndCentresOnTheFirstScreen) {
    struct Case {
        int screenW, screenH;
        std::int64_t height, top, left;
    };
    const std::vector<Case> cases = {
        {1920, 1080, 756, 182, 448}, {1366, 768, 756, 26, 171}, {1366, 720, 756, 2, 171},
        {1366, 719, 700, 29, 171},   {1366, 600, 700, -30, 171}, {1366, 601, 700, -29, 171},
        {1365, 768, 756, 26, 170},   {1023, 768, 756, 26, 0},    {800, 800, 756, 42, -112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenW) + "x" + std::to_string(c.screenH));
        const WindowPlacement p = PlaceMainWindow(c.screenW, c.screenH, 1024, 756, 700);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.top, c.top);
        EXPECT_EQ(p.left, c.left);
    }
}

// The scroll bars a page shows: only in a direction that does not fit, where
// the other bar's room counts too. The page is at least 1024 x 700, each bar
// takes 16 pixels.
TEST(WindowPlacement, ThePageScrollsOnlyWhereItDoesNotFit) {
    struct Case {
        QSize view;
        bool down, across;
    };
    for (const Case& c : std::vector<Case>{{{1024, 700}, false, false},
                                           {{2000, 2000}, false, false},
                                           {{1040, 699}, true, false},
                                           {{1039, 699}, true, true},
                                           {{1023, 716}, false, true},
                                           {{1023, 715}, true, true},
                                           {{1023, 700}, true, true},
                                           {{0, 0}, true, true}}) {
        SCOPED_TRACE(std::to_string(c.view.width()) + "x" + std::to_string(c.view.height()));
        const PageScrolling s = PageScrolls(c.view, {1024, 700}, {16, 16});
        EXPECT_EQ(s.down, c.down);
        EXPECT_EQ(s.across, c.across);
    }
}

// The main window placed on its screen as it opens, then fitted to the
// screen's available area. The window's client area is 1024 wide and its 756
// (at least 700) high content sits under a 25-pixel menu bar; below that
// minimum the page scrolls, each scroll bar taking 16 pixels. Where the
// client area does not fit inside the whole frame, the side and bottom
// borders reach past the area's edges as far as needed.
TEST(WindowPlacement, TheTitleBarAndClientAreaStayOnTheAvailableArea) {
    const QMargins thin(1, 20, 1, 5), thick(4, 28, 4, 4), none;
    const int menu = 25;
    const QSize pageMin(1024, 700 + menu), bars(16, 16);
    struct Case {
        const char* name;
        QSize screen;
        QRect available;
        QMargins border;
        QRect expected;  // the frame after the fit
    };
    const std::vector<Case> cases = {
        {"large screen: as placed", {1920, 1080}, {0, 0, 1920, 1080}, thin, {448, 182, 1026, 806}},
        {"laptop: shorter, at the top", {1366, 768}, {0, 0, 1366, 768}, thin, {171, 0, 1026, 768}},
        {"laptop, 40-pixel task bar: the bottom border under it, the page scrolls, wider by the bar",
         {1366, 768}, {0, 0, 1366, 728}, thin, {171, 0, 1042, 733}},
        {"laptop, 28-pixel top panel: the title bar below it", {1366, 768}, {0, 28, 1366, 740}, thin,
         {171, 28, 1042, 745}},
        {"laptop, thicker frame: fits whole", {1366, 768}, {0, 0, 1366, 768}, thick, {171, 0, 1032, 768}},
        {"laptop at 125 %", {1093, 614}, {0, 0, 1093, 614}, thin, {34, 0, 1042, 619}},
        {"1280 x 800", {1280, 800}, {0, 0, 1280, 800}, thin, {128, 0, 1026, 800}},
        {"1280 x 720: the bottom border past the edge", {1280, 720}, {0, 0, 1280, 720}, thin, {128, 0, 1042, 725}},
        {"1024 x 768: the side borders past the edges, the page whole", {1024, 768}, {0, 0, 1024, 768}, thin,
         {-1, 0, 1026, 768}},
        {"1024 x 768, thicker frame", {1024, 768}, {0, 0, 1024, 768}, thick, {-4, 0, 1032, 768}},
        {"800 x 600: the client as large as the area less the title bar", {800, 600}, {0, 0, 800, 600}, thin,
         {-1, 0, 802, 605}},
        {"dock on the left: moved right onto the area", {1920, 1080}, {500, 0, 1420, 1080}, thin, {500, 182, 1026, 806}},
        {"dock on the right: moved left", {1920, 1080}, {0, 0, 1420, 1080}, thin, {394, 182, 1026, 806}},
        {"framed with no border: the client area is the frame", {1366, 768}, {0, 0, 1366, 768}, none,
         {171, 0, 1024, 768}},
        {"area of no size: as placed", {1366, 768}, {0, 0, 0, 0}, thin, {171, 26, 1026, 806}},
        {"area of negative size: as placed", {1366, 768}, {0, 0, -20, 768}, thin, {171, 26, 1026, 806}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowPlacement p = PlaceMainWindow(c.screen.width(), c.screen.height(), 1024, 756, 700);
        const QRect placed(static_cast<int>(p.left), static_cast<int>(p.top), 1024 + c.border.left() + c.border.right(),
                           static_cast<int>(p.height) + menu + c.border.top() + c.border.bottom());
        const QRect fitted = FitFrameToArea(placed, c.border, c.available, pageMin, bars);
        EXPECT_EQ(fitted, c.expected);
        // With an area, the window is on the area; where the page does not
        // scroll, the window is at least its minimum; a frame that fits lies
        // wholly on the area.
        if (c.available.isValid()) {
            const QRect client = fitted.marginsRemoved(c.border);
            EXPECT_TRUE(PlacedOnArea({client, c.border}, c.available));
            const PageScrolling s = PageScrolls(client.size(), pageMin, bars);
            if (!s.down) EXPECT_GE(client.height(), pageMin.height());
            if (!s.across) EXPECT_GE(client.width(), pageMin.width());
            if (fitted.width() <= c.available.width() && fitted.height() <= c.available.height())
                EXPECT_TRUE(c.available.contains(fitted));
        }
    }
}

// A window is on the area when its title bar and client area are, and no
// other border reaches past an edge by more than its own width.
TEST(WindowPlacement, OnTheAreaMeansTitleBarAndClientOnItBordersAtMostTheirWidthPast) {
    const QRect area(0, 0, 1024, 768);
    const QMargins border(1, 20, 1, 5);
    struct Case {
        const char* name;
        QRect client;
        int slack;
        bool on;
    };
    for (const Case& c : std::vector<Case>{
             {"whole frame on the area", {10, 20, 1000, 700}, 0, true},
             {"side borders past the edges", {0, 20, 1024, 743}, 0, true},
             {"bottom border past the edge", {0, 20, 1024, 748}, 0, true},
             {"title bar above the area", {0, 0, 1024, 743}, 0, false},
             {"title bar a pixel above", {0, 19, 1024, 743}, 0, false},
             {"client past the right edge", {1, 20, 1024, 743}, 0, false},
             {"client past the bottom", {0, 20, 1024, 749}, 0, false},
             {"client past the left edge", {-1, 20, 1000, 743}, 0, false},
             {"a pixel over, forgiven at a fractional scale", {0, 20, 1024, 749}, 1, true},
             {"title bar a pixel above, forgiven at a fractional scale", {0, 19, 1024, 743}, 1, true},
             {"client 18 pixels above, not forgiven", {0, 2, 1024, 743}, 1, false},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacedOnArea({c.client, border}, area, c.slack), c.on);
    }
}

// After a display change a shown window is fitted again only where it must
// be: off the new area, or with its page scrolling where the area now holds
// more of it. The main window as under a thin frame: a 20-pixel menu bar over
// a page of at least 1024 x 700, shown with a 756-high page.
TEST(WindowPlacement, ADisplayChangeRefitsOnlyAWindowOffTheAreaOrWithRoomToGrow) {
    const QMargins border(1, 20, 1, 5);
    const QSize pageMin(1024, 720), bars(16, 16), shown(1024, 776);
    const QRect large(0, 0, 1920, 1080), projector(0, 0, 1024, 768), netbook(0, 0, 1024, 600);
    struct Case {
        const char* name;
        QRect client;
        Qt::WindowStates states;
        QRect available;
        std::optional<QRect> expected;  // the new frame, if any
    };
    const std::vector<Case> cases = {
        {"off the new area: fitted to it, the page whole", {449, 202, 1024, 776}, {}, projector,
         QRect(-1, 0, 1026, 768)},
        {"on the new area with the whole page: left alone", {0, 20, 1024, 743}, {}, large, std::nullopt},
        {"placed by the user on the area: left alone", {600, 300, 1024, 743}, {}, large, std::nullopt},
        {"its page scrolling, the area larger again: grown back to its whole page", {0, 20, 1024, 580}, {}, large,
         QRect(0, 0, 1026, 801)},
        {"its page scrolling, no more room: left alone", {0, 20, 1024, 580}, {}, netbook, std::nullopt},
        {"wider by a scroll bar while its page scrolled: back to the size it was shown at", {0, 20, 1040, 580}, {},
         large, QRect(0, 0, 1026, 801)},
        {"off a smaller area, its page then scrolling", {449, 202, 1024, 776}, {}, netbook,
         QRect(-1, 0, 1026, 605)},
        {"maximised: the window manager's", {0, 20, 1024, 743}, Qt::WindowMaximized, netbook, std::nullopt},
        {"full screen: the window manager's", {0, 0, 1920, 1080}, Qt::WindowFullScreen, projector, std::nullopt},
        {"minimised: the window manager's", {449, 202, 1024, 776}, Qt::WindowMinimized, projector, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FrameReport window{c.client, border};
        const std::optional<QRect> fitted =
            RefitAfterDisplayChange(window, c.states, shown, c.available, pageMin, bars);
        EXPECT_EQ(fitted, c.expected);
        if (fitted) EXPECT_TRUE(PlacedOnArea({fitted->marginsRemoved(border), border}, c.available));
    }

    // A window the window manager framed with no border at all, dragged half
    // off a laptop's screen that then becomes 1280 x 720, is fitted like any
    // other; one that no window manager framed is left where it is.
    const QRect dragged(-383, 373, 1024, 776), smaller(0, 0, 1280, 720);
    EXPECT_EQ(RefitAfterDisplayChange({dragged, QMargins()}, {}, shown, smaller, pageMin, bars),
              QRect(0, 0, 1024, 720));
    EXPECT_EQ(RefitAfterDisplayChange({dragged, QMargins(), false}, {}, shown, smaller, pageMin, bars), std::nullopt);
}

// The area windows may use is the window manager's work area on that screen;
// without one, the platform's own view of the screen.
TEST(WindowPlacement, TheAvailableAreaIsTheWorkAreaOnTheScreen) {
    const QRect laptop(0, 0, 1366, 768), platform(0, 0, 1366, 768);
    struct Case {
        const char* name;
        std::optional<QRect> workArea;
        QRect screen;
        QRect expected;
    };
    const std::vector<Case> cases = {
        {"a 40-pixel dock at the bottom", QRect(0, 0, 1366, 728), laptop, {0, 0, 1366, 728}},
        {"a 28-pixel panel at the top", QRect(0, 28, 1366, 740), laptop, {0, 28, 1366, 740}},
        {"no work area published", std::nullopt, laptop, platform},
        {"a work area over two screens: the laptop's part", QRect(0, 0, 3286, 1040), QRect(1920, 0, 1366, 768),
         {1920, 0, 1366, 768}},
        {"a work area over two screens: the first screen's part", QRect(0, 0, 3286, 1040), QRect(0, 0, 1920, 1080),
         {0, 0, 1920, 1040}},
        {"a work area that misses the screen", QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768), platform},
        {"a work area of no size", QRect(0, 0, 0, 0), laptop, platform},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AreaOnScreen(c.workArea, c.screen, platform), c.expected);
    }
}

// The current desktop's work area as the window manager publishes it, and
// that area in the program's pixels at a desktop scale.
TEST(WindowPlacement, TheWorkAreaIsReadForTheCurrentDesktop) {
    const std::vector<std::uint32_t> two = {0, 0, 1366, 728, 0, 28, 1366, 740};
    struct Case {
        const char* name;
        std::vector<std::uint32_t> workAreas, desktop;
        std::optional<QRect> expected;
    };
    const std::vector<Case> cases = {
        {"the first desktop", two, {0}, QRect(0, 0, 1366, 728)},
        {"the second desktop", two, {1}, QRect(0, 28, 1366, 740)},
        {"no current desktop published: the first", two, {}, QRect(0, 0, 1366, 728)},
        {"a desktop past the list", two, {2}, std::nullopt},
        {"a desktop number far past the list", two, {0xffffffffu}, std::nullopt},
        {"no work area published", {}, {0}, std::nullopt},
        {"a list cut short", {0, 0, 1366}, {0}, std::nullopt},
        {"a work area of no height", {0, 0, 1366, 0}, {0}, std::nullopt},
        {"a work area of impossible width", {0, 0, 0x80000000u, 768}, {0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorkAreaOfDesktop(c.workAreas, c.desktop), c.expected);
    }

    EXPECT_EQ(InProgramPixels({0, 0, 1366, 728}, {0, 0}, 1.0), QRect(0, 0, 1366, 728));
    // 728 screen pixels are 582.4 of the program's at 125 %: the area ends
    // inside the last whole one.
    EXPECT_EQ(InProgramPixels({0, 0, 1366, 728}, {0, 0}, 1.25), QRect(0, 0, 1092, 582));
    // A 30-pixel panel at the top: the area starts at the first whole pixel
    // below it.
    EXPECT_EQ(InProgramPixels({0, 30, 1920, 1050}, {0, 0}, 1.5), QRect(0, 20, 1280, 700));
    EXPECT_EQ(InProgramPixels({0, 31, 1920, 1049}, {0, 0}, 1.5), QRect(0, 21, 1280, 699));
    // A second screen keeps its corner; its pixels count from there.
    EXPECT_EQ(InProgramPixels({1920, 0, 1366, 728}, {1920, 0}, 1.25), QRect(1920, 0, 1092, 582));
}

// The window's state as the window manager sets it on the window: the atoms
// of _NET_WM_STATE, and WM_STATE's first value. A property that is missing,
// or not of the type and format the window manager writes, tells nothing.
TEST(WindowPlacement, TheStateIsReadFromTheWindowManagersProperties) {
    const StateAtoms atoms{4, 300, 301, 302, 303, 304};
    const std::uint32_t vert = 301, horz = 302, full = 303, hidden = 304, above = 399;
    auto netWmState = [](std::vector<std::uint32_t> v) { return WindowProperty{4, 32, std::move(v)}; };
    auto wmState = [](std::uint32_t state) { return WindowProperty{300, 32, {state, 0}}; };
    const WindowProperty none;
    struct Case {
        const char* name;
        WindowProperty netWmState, wmState;
        Qt::WindowStates expected;
    };
    const std::vector<Case> cases = {
        {"no properties: normal", none, none, {}},
        {"an empty state, a normal window", netWmState({}), wmState(1), {}},
        {"maximised both ways", netWmState({vert, horz}), wmState(1), Qt::WindowMaximized},
        {"maximised one way only: normal", netWmState({vert}), wmState(1), {}},
        {"full screen", netWmState({full}), wmState(1), Qt::WindowFullScreen},
        {"hidden", netWmState({hidden}), none, Qt::WindowMinimized},
        {"iconic", none, wmState(3), Qt::WindowMinimized},
        {"withdrawn: not minimised", none, wmState(0), {}},
        {"unknown atoms beside known ones", netWmState({above, horz, 0, vert}), wmState(1), Qt::WindowMaximized},
        {"minimised from maximised", netWmState({vert, horz, hidden}), wmState(3),
         Qt::WindowMaximized | Qt::WindowMinimized},
        {"a state of the wrong type", WindowProperty{6, 32, {vert, horz}}, none, {}},
        {"a state of the wrong format", WindowProperty{4, 8, {}}, none, {}},
        {"WM_STATE of the wrong type", none, WindowProperty{6, 32, {3}}, {}},
        {"WM_STATE of the wrong format", none, WindowProperty{300, 16, {}}, {}},
        {"WM_STATE with no value", none, WindowProperty{300, 32, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatesFromProperties(c.netWmState, c.wmState, atoms), c.expected);
    }
}

// A display change that met the window minimised, maximised or full screen is
// answered when the window comes back to its normal state, by the rule of a
// display change, and once; with no display change in between, the window
// comes back as the window manager gives it. The main window as above, shown
// on a 1920 x 1080 screen at (449, 202), and a projector's 1024 x 768.
TEST(WindowPlacement, AWindowBackFromAStateTheWindowManagerSizesIsFittedAfterADisplayChange) {
    const QMargins border(1, 20, 1, 5);
    const QSize pageMin(1024, 720), bars(16, 16), shown(1024, 776);
    const QRect projector(0, 0, 1024, 768);
    const QRect oldPlace(449, 202, 1024, 776), onProjector(0, 20, 1024, 743);
    struct Case {
        const char* name;
        Qt::WindowStates held;  // the state the window is in while the screen changes
        bool displayChanged;
        QRect back;  // the client area the window manager gives back
        std::optional<QRect> expected;
    };
    const std::vector<Case> cases = {
        {"minimised, back where it was on the old screen: fitted", Qt::WindowMinimized, true, oldPlace,
         QRect(-1, 0, 1026, 768)},
        {"maximised, restored where it was on the old screen: fitted", Qt::WindowMaximized, true, oldPlace,
         QRect(-1, 0, 1026, 768)},
        {"full screen, restored too tall for the area: fitted", Qt::WindowFullScreen, true, QRect(0, 20, 1024, 784),
         QRect(-1, 0, 1026, 768)},
        {"back on the area with its whole page: left", Qt::WindowMaximized, true, onProjector, std::nullopt},
        {"no display change: left where the window manager gives it back", Qt::WindowMaximized, false, oldPlace,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwedRefit owed;
        if (c.displayChanged) owed.DisplayChanged();
        // The window manager answers the display change while it holds the
        // window: nothing to do yet.
        EXPECT_EQ(owed.Answered({{0, 0, 1024, 768}, border}, c.held, shown, projector, pageMin, bars), std::nullopt);
        EXPECT_EQ(owed.Owed(), c.displayChanged);
        // Then it gives the window back.
        EXPECT_EQ(owed.Answered({c.back, border}, {}, shown, projector, pageMin, bars), c.expected);
        EXPECT_FALSE(owed.Owed());
        // Answered once: maximised and restored again, it comes back as given.
        EXPECT_EQ(owed.Answered({oldPlace, border}, {}, shown, projector, pageMin, bars), std::nullopt);
    }
}

// A window is framed once its window manager publishes the frame's extents,
// even four zeros; with no window manager there are none.
TEST(WindowPlacement, AWindowIsFramedOnceItsExtentsArePublished) {
    constexpr std::uint32_t cardinal = 6, atom = 4;
    struct Case {
        const char* name;
        WindowProperty extents;
        std::optional<QMargins> expected;
    };
    const std::vector<Case> cases = {
        {"no extents: no window manager", WindowProperty{}, std::nullopt},
        {"all four 0: framed with no border", WindowProperty{cardinal, 32, {0, 0, 0, 0}}, QMargins()},
        {"left, right, top, bottom", WindowProperty{cardinal, 32, {1, 2, 20, 5}}, QMargins(1, 20, 2, 5)},
        {"only a title bar", WindowProperty{cardinal, 32, {0, 0, 24, 0}}, QMargins(0, 24, 0, 0)},
        {"cut short", WindowProperty{cardinal, 32, {0, 0, 0}}, std::nullopt},
        {"of another type", WindowProperty{atom, 32, {1, 1, 20, 5}}, std::nullopt},
        {"of another format", WindowProperty{cardinal, 8, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BorderFromExtents(c.extents), c.expected);
    }
}

// A display change that meets the window maximised, full screen or minimised
// lowers its minimum to what the new area holds below the title bar, so that
// the window manager can fit the window; the other borders may reach past the
// area's edges, as in the fit. The main window's page needs 1024 x 719.
TEST(WindowPlacement, AHeldWindowsMinimumIsNoMoreThanTheNewAreaHolds) {
    const QSize page(1024, 719);
    const QMargins openbox(1, 20, 1, 5), xfwm4Maximised(0, 24, 0, 0), none;
    struct Case {
        const char* name;
        QSize minimum;
        QRect available;
        QMargins border;
        QSize expected;
    };
    const std::vector<Case> cases = {
        {"an area larger than the page: the page's", page, {0, 0, 1920, 1040}, openbox, page},
        {"a projector with a 40-pixel panel: shorter", page, {0, 0, 1024, 728}, openbox, {1024, 708}},
        {"the same, maximised with only a title bar", page, {0, 0, 1024, 728}, xfwm4Maximised, {1024, 704}},
        {"full screen on a 1024 x 600 screen: no frame", page, {0, 0, 1024, 600}, none, {1024, 600}},
        {"an 800 x 600 screen: smaller both ways", page, {0, 0, 800, 600}, openbox, {800, 580}},
        {"a wide, short screen: the width stays", page, {0, 0, 1920, 540}, openbox, {1024, 520}},
        {"a minimum already below the area's stays", {1024, 560}, {0, 0, 1024, 728}, openbox, {1024, 560}},
        {"an area of no size", page, {0, 0, 0, 0}, openbox, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MinimumOnArea(c.minimum, c.available, c.border), c.expected);
    }
}

// The minimum reaches the X server as WM_NORMAL_HINTS: the window's own hints
// with the minimum put in, nothing where they hold it already.
TEST(WindowPlacement, TheMinimumIsWrittenIntoTheWindowsSizeHints) {
    constexpr std::uint32_t sizeHints = 41, minFlag = 16, positionFlags = 4 | 8;
    auto hints = [](std::uint32_t flags, std::uint32_t w, std::uint32_t h) {
        // Qt's: a position and size, a minimum, the largest maximum, gravity.
        return std::vector<std::uint32_t>{flags, 448, 182, 1024, 775, w, h, 16777215, 16777215,
                                          0,     0,   0,   0,    0,   0, 0, 0, 10};
    };
    std::vector<std::uint32_t> onlyMinimum(18, 0);
    onlyMinimum[0] = minFlag;
    onlyMinimum[5] = 1024;
    onlyMinimum[6] = 709;
    struct Case {
        const char* name;
        WindowProperty property;
        std::optional<std::vector<std::uint32_t>> expected;
    };
    const std::vector<Case> cases = {
        {"the page's minimum: lowered, the rest kept", {sizeHints, 32, hints(positionFlags | minFlag, 1024, 719)},
         hints(positionFlags | minFlag, 1024, 709)},
        {"that minimum already: nothing written", {sizeHints, 32, hints(positionFlags | minFlag, 1024, 709)},
         std::nullopt},
        {"the numbers, but not flagged as a minimum", {sizeHints, 32, hints(positionFlags, 1024, 709)},
         hints(positionFlags | minFlag, 1024, 709)},
        {"no hints: only a minimum", {}, onlyMinimum},
        {"hints of the old, shorter kind: only a minimum", {sizeHints, 32, {positionFlags, 0, 0, 0, 0}}, onlyMinimum},
        {"hints of another type: only a minimum", {6, 32, hints(minFlag, 1024, 719)}, onlyMinimum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NormalHintsWithMinimum(c.property, QSize(1024, 709)), c.expected);
    }
}

// Once the window manager has answered a display change, a window it holds
// maximised or full screen is asked for that state again where the window
// does not keep to it: a maximised one's title bar or client area off the
// area, a full-screen one not covering the screen. Once for each display
// change, and a minimised window is looked at when it comes back. Borders as
// window managers give a maximised window: a title bar only (xfwm4), or a
// title bar and 5-pixel borders hidden past the edges (icewm).
TEST(WindowPlacement, AHeldWindowIsAskedForItsStateAgainWhereItLeftIt) {
    const QRect screen(0, 0, 1024, 768), area(0, 0, 1024, 728);
    const QMargins titleOnly(0, 24, 0, 0), hiddenBorders(5, 24, 5, 5);
    const Qt::WindowStates normal, maximised = Qt::WindowMaximized, full = Qt::WindowFullScreen;
    const Qt::WindowStates minimised = Qt::WindowMinimized, held = Qt::WindowMaximized | Qt::WindowMinimized;
    struct Answer {
        FrameReport window;
        Qt::WindowStates states;
        Qt::WindowStates askedAgain;
    };
    struct Case {
        const char* name;
        int displayChanges;  // before the answers
        std::vector<Answer> answers;
    };
    const FrameReport maximisedOn{{0, 24, 1024, 704}, titleOnly}, maximisedPast{{-5, 19, 1024, 744}, titleOnly};
    const FrameReport fullOn{{0, 0, 1024, 768}, QMargins()}, fullOld{{0, 0, 1920, 1080}, QMargins()};
    const std::vector<Case> cases = {
        {"maximised on the area: not asked", 1, {{maximisedOn, maximised, {}}}},
        {"maximised, its borders hidden past the edges: not asked", 1,
         {{{{0, 19, 1024, 709}, hiddenBorders}, maximised, {}}}},
        {"maximised past the panel: asked once", 1,
         {{maximisedPast, maximised, maximised}, {maximisedPast, maximised, {}}}},
        {"maximised, its title bar above the area: asked", 1,
         {{{{0, 10, 1024, 700}, titleOnly}, maximised, maximised}}},
        {"full screen on exactly the screen: not asked", 1, {{fullOn, full, {}}}},
        {"full screen at the old screen's size: asked once", 1, {{fullOld, full, full}, {fullOld, full, {}}}},
        {"full screen on the area, not the screen: asked", 1, {{{{0, 0, 1024, 728}, QMargins()}, full, full}}},
        {"maximised and full screen: asked for full screen", 1, {{fullOld, maximised | full, full}}},
        {"a second display change: asked once more", 2, {{fullOld, full, full}}},
        {"no display change: not asked", 0, {{maximisedPast, maximised, {}}}},
        {"minimised: asked once it comes back maximised", 1,
         {{maximisedPast, held, {}}, {maximisedPast, maximised, maximised}, {maximisedPast, maximised, {}}}},
        {"back in its normal state: nothing to ask", 1, {{maximisedPast, normal, {}}, {maximisedPast, maximised, {}}}},
        {"minimised alone: nothing", 1, {{maximisedPast, minimised, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateRenewal renewal;
        if (c.displayChanges == 2) {
            renewal.DisplayChanged();
            EXPECT_EQ(renewal.Answered(fullOld, full, area, screen), full);
        }
        if (c.displayChanges > 0) renewal.DisplayChanged();
        for (const Answer& a : c.answers) EXPECT_EQ(renewal.Answered(a.window, a.states, area, screen), a.askedAgain);
    }
}

TEST(ShortScreen, OpensAtTheMinimumHeight) {
    DestroyImplicitWindows();
    SetScreenSizeOverride(QSize(1366, 700));
    auto* w = ::VentarisWindow();
    EXPECT_EQ(w->Height(), 700);
    EXPECT_EQ(::BigIdeasWindow()->Height(), 700);
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// Where the window is, as the offscreen platform has it.
static FrameReport OnScreen(const QWidget* frame) {
    const QRect f = frame->frameGeometry(), c = frame->geometry();
    return {c, QMargins(c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom())};
}

// Shows the window and waits until its frame is known and it has been fitted
// onto the screen of that size.
static void ShowOnScreen(Window* w, QSize screen) {
    w->Show();
    const QRect area(QPoint(0, 0), screen);
    (void)QTest::qWaitFor([&] { return PlacedOnArea(OnScreen(w->widget()), area); }, 2000);
    QTest::qWait(150);  // and nothing else moves it
}

// The main window made afresh and shown on a screen of that size.
static QWidget* ShowMainWindowOnScreen(QSize screen) {
    DestroyImplicitWindows();
    SetScreenSizeOverride(screen);
    auto* w = ::VentarisWindow();
    ShowOnScreen(w, screen);
    return w->widget();
}

// On screen, with its frame known (the offscreen platform draws a thin one),
// the window keeps its title bar and client area on the screen: shorter where
// it must be, moved up where that is enough, as it was placed on a large
// screen. Where even its minimum does not fit, its client area reaches the
// screen's bottom (and sides) and its page, never below the minimum, scrolls
// inside it; elsewhere the page fills the window under the menu bar, with no
// scroll bar.
TEST(ScreenFit, TheMainWindowOpensWhollyOnItsScreen) {
    struct Case {
        QSize screen;
        bool shorter, moved, scrollsDown, scrollsAcross;
    };
    for (const Case& c : {Case{{1366, 768}, true, true, false, false}, Case{{1280, 800}, false, true, false, false},
                          Case{{1920, 1080}, false, false, false, false}, Case{{1366, 600}, true, true, true, false},
                          Case{{900, 600}, true, true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        DestroyImplicitWindows();
        SetScreenSizeOverride(c.screen);
        auto* w = ::VentarisWindow();
        const QPoint placed(w->Left(), w->Top());
        ShowOnScreen(w, c.screen);
        QWidget* frame = w->widget();
        ASSERT_FALSE(frame->frameGeometry() == frame->geometry()) << "no frame to fit";
        EXPECT_TRUE(PlacedOnArea(OnScreen(w->widget()), QRect(QPoint(0, 0), c.screen)));
        EXPECT_EQ(QPoint(w->Left(), w->Top()) != placed, c.moved);
        if (!c.scrollsAcross) EXPECT_EQ(w->Left(), std::max(placed.x(), 0)) << "moved only up";

        const int menu = w->qMenuBar()->height();
        const QScrollArea* view = w->pageView();
        EXPECT_EQ(view->verticalScrollBar()->isVisible(), c.scrollsDown);
        EXPECT_EQ(view->horizontalScrollBar()->isVisible(), c.scrollsAcross);
        EXPECT_EQ(w->content()->size(), QSize(w->Width(), w->Height()));
        EXPECT_GE(w->Height(), 700);
        EXPECT_GE(w->Width(), 1024);
        EXPECT_EQ(frame->height() - menu < 756, c.shorter);
        if (c.scrollsDown) {
            EXPECT_EQ(w->Height(), 700) << "the page keeps its minimum layout";
            EXPECT_EQ(frame->geometry().bottom() + 1, c.screen.height()) << "the client area reaches the bottom";
        } else {
            EXPECT_EQ(w->Height(), frame->height() - menu - (c.scrollsAcross ? view->horizontalScrollBar()->height() : 0));
        }
        if (!c.scrollsDown && !c.scrollsAcross) {
            // The page stands where it stood before there was a view to
            // scroll: right under the menu bar, as large as the rest.
            EXPECT_EQ(w->content()->mapTo(frame, QPoint(0, 0)), QPoint(0, menu));
            EXPECT_EQ(w->content()->size(), QSize(frame->width(), frame->height() - menu));
        }
        DestroyImplicitWindows();
        SetScreenSizeOverride(std::nullopt);
    }
}

// On a screen too small for the page, the wheel over the page's ground
// scrolls it, and so does moving the keyboard focus to a control out of view.
TEST(ScreenFit, ASmallScreensPageScrollsByWheelAndFocus) {
    DestroyImplicitWindows();
    SetScreenSizeOverride(QSize(1366, 560));
    auto* w = ::VentarisWindow();
    ShowOnScreen(w, QSize(1366, 560));
    QScrollBar* bar = w->pageView()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);
    const int range = bar->maximum();
    EXPECT_EQ(range, 700 - w->pageView()->viewport()->height());

    // The wheel over the tab panel's ground left of the Overview's text goes
    // on to the page's view (the platform passes on what a widget leaves),
    // which scrolls down to the page's bottom, and back up.
    const QPoint at(10, 150);
    QWidget* ground = w->content()->childAt(at);
    ASSERT_EQ(ground, w->NavigationTabPanel()->widget()) << "not the page's ground";
    QWidget* viewport = w->pageView()->viewport();
    auto wheel = [&](QWidget* target, int delta) {
        const QPoint local = target->mapFromGlobal(w->content()->mapToGlobal(at));
        QWheelEvent e(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(wheel(ground, -120)) << "the panel keeps the wheel to itself";
    EXPECT_EQ(bar->value(), 0);
    for (int i = 0; i < 20; ++i) wheel(viewport, -120);
    EXPECT_EQ(bar->value(), range);
    for (int i = 0; i < 20; ++i) wheel(viewport, 120);
    EXPECT_EQ(bar->value(), 0);

    // The Overview's picture chooser stands low on the page: the Tab key
    // brings it into view.
    PopupMenu* chooser = w->IntroductionPopupMenu();
    QWidget* before = nullptr;
    for (QWidget* f = chooser->widget()->previousInFocusChain(); f && !before; f = f->previousInFocusChain())
        if (f->isVisible() && (f->focusPolicy() & Qt::TabFocus)) before = f;
    ASSERT_NE(before, nullptr);
    before->setFocus(Qt::OtherFocusReason);
    bar->setValue(0);
    auto inView = [&] {
        const QRect at(chooser->widget()->mapTo(viewport, QPoint(0, 0)), chooser->widget()->size());
        return viewport->rect().contains(at);
    };
    ASSERT_FALSE(inView());
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chooser->widget());
    EXPECT_TRUE(inView()) << "scrolled to " << bar->value();
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// Once the window manager has answered the fit, the window is where the
// window manager says, not where the fit was told it was. Here the window
// manager puts Big Ideas with its title bar above the screen right after the
// fit has read a position that is already stale: the window is placed again,
// once. A move after that one, such as the user's own drag, stays.
TEST(ScreenFit, AWindowLeftOffTheAreaAfterTheFitIsPlacedAgainOnce) {
    const QSize screen(1366, 768);
    const QRect area(QPoint(0, 0), screen);
    DestroyImplicitWindows();
    SetScreenSizeOverride(screen);
    auto* main = ::VentarisWindow();
    ShowOnScreen(main, screen);
    auto* big = ::BigIdeasWindow();
    QWidget* frame = big->widget();
    const QPoint offArea(-1, -30);  // the frame's corner: the title bar above the screen
    bool stale = true;
    int reads = 0;
    SetFrameReporter([&](const QWidget* w) -> std::optional<FrameReport> {
        if (w == frame && w->windowHandle() && w->windowHandle()->isExposed()) {
            ++reads;
            if (std::exchange(stale, false)) QTimer::singleShot(0, frame, [&] { frame->move(offArea); });
        }
        return OnScreen(w);
    });
    big->Show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !PlacedOnArea(OnScreen(frame), area); }, 2000)) << "never moved off";
    EXPECT_TRUE(QTest::qWaitFor([&] { return PlacedOnArea(OnScreen(frame), area); }, 2000))
        << "left at " << frame->x() << "," << frame->y() << " after " << reads << " reads";

    frame->move(offArea);
    QTest::qWait(300);
    EXPECT_FALSE(PlacedOnArea(OnScreen(frame), area)) << "placed again more than once";

    SetFrameReporter({});
    big->Hide();
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// Closed while maximised, a window shown again starts from its normal state
// and size, placed as at its first showing.
TEST(ScreenFit, AWindowClosedMaximisedOpensAgainInItsNormalState) {
    const QSize screen(1366, 768);
    DestroyImplicitWindows();
    SetScreenSizeOverride(screen);
    auto* main = ::VentarisWindow();
    ShowOnScreen(main, screen);
    auto* big = ::BigIdeasWindow();
    ShowOnScreen(big, screen);
    const QRect first = big->widget()->frameGeometry();
    big->widget()->showMaximized();
    QTest::qWait(100);
    ASSERT_TRUE(big->widget()->isMaximized());
    big->Close();
    ASSERT_FALSE(big->Visible());
    ShowOnScreen(big, screen);
    EXPECT_FALSE(big->widget()->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    EXPECT_EQ(big->widget()->frameGeometry(), first);
    big->Hide();
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// The screen changes under the shown main window, as when a projector is
// mirrored at 1024 x 768, then a 1024 x 600 one, then the large screen comes
// back: the window follows each screen onto its area, its page scrolling only
// where the area cannot hold it, and gets its whole page back when the area
// holds it again. A window on the new area with its whole page stays where
// it is; a maximised window is the window manager's.
TEST(ScreenFit, AShownWindowFollowsItsScreenAfterADisplayChange) {
    DestroyImplicitWindows();
    SetScreenSizeOverride(QSize(1920, 1080));
    auto* w = ::VentarisWindow();
    ShowOnScreen(w, QSize(1920, 1080));
    QWidget* frame = w->widget();
    const QScrollBar* down = w->pageView()->verticalScrollBar();
    const QSize shown = frame->size();
    auto changeTo = [&](QSize screen) {
        SetScreenSizeOverride(screen);
        RefitWindowsAfterDisplayChange();
        const QRect area(QPoint(0, 0), screen);
        (void)QTest::qWaitFor([&] { return PlacedOnArea(OnScreen(frame), area); }, 2000);
        QTest::qWait(400);  // the window held still, and was fitted if it had to be
    };
    struct Step {
        QSize screen;
        bool scrolls;
        bool moved;  // from where the step before left it
    };
    for (const Step& step : {Step{{1024, 768}, false, true}, Step{{1920, 1080}, false, false},
                             Step{{1024, 600}, true, true}, Step{{1920, 1080}, false, true}}) {
        SCOPED_TRACE(std::to_string(step.screen.width()) + "x" + std::to_string(step.screen.height()));
        const QRect before = frame->frameGeometry();
        changeTo(step.screen);
        EXPECT_TRUE(PlacedOnArea(OnScreen(frame), QRect(QPoint(0, 0), step.screen)));
        EXPECT_EQ(down->isVisible(), step.scrolls);
        EXPECT_EQ(frame->frameGeometry() != before, step.moved);
    }
    EXPECT_EQ(frame->size(), shown) << "grown back to the size it was shown at";

    frame->showMaximized();
    QTest::qWait(100);
    const QRect maximised = frame->geometry();
    changeTo(QSize(1024, 600));
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->geometry(), maximised);
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// The screen changes while the main window is maximised or minimised, and the
// window comes back to its normal state at its place on the old screen: it is
// fitted onto the new area. Maximised and restored with no display change in
// between, it comes back where the window manager puts it, even half off the
// screen where the user dragged it.
TEST(ScreenFit, AWindowBackFromMaximisedOrMinimisedFollowsADisplayChangeItMissed) {
    const QSize large(1920, 1080), projector(1024, 768);
    auto settle = [] { QTest::qWait(400); };  // the window held still, and was fitted if it had to be
    for (const Qt::WindowState held : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(held == Qt::WindowMaximized ? "maximised" : "minimised");
        QWidget* frame = ShowMainWindowOnScreen(large);
        const QRect before = frame->frameGeometry();
        ASSERT_FALSE(PlacedOnArea(OnScreen(frame), QRect(QPoint(0, 0), projector))) << "already on the projector's";

        frame->setWindowState(held);
        QTest::qWait(100);
        SetScreenSizeOverride(projector);
        RefitWindowsAfterDisplayChange();
        settle();
        EXPECT_TRUE(frame->windowState() & held) << "the window manager's while it holds the window";
        frame->setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(QTest::qWaitFor([&] { return PlacedOnArea(OnScreen(frame), QRect(QPoint(0, 0), projector)); },
                                    2000))
            << "back at " << frame->x() << "," << frame->y() << " (" << before.x() << "," << before.y() << " before)";
        settle();

        // Half off the screen by the user's drag, then maximised and restored:
        // nothing owed, so it stays off the area. (The offscreen platform's
        // own restore may shift it by its thin frame.)
        frame->move(-300, 200);
        settle();
        for (int round = 0; round < 2; ++round) {
            frame->setWindowState(Qt::WindowMaximized);
            QTest::qWait(100);
            frame->setWindowState(Qt::WindowNoState);
            settle();
            EXPECT_LT(frame->x(), -290) << "round " << round + 1;
        }
    }
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

// While the window manager holds the main window, the screen becomes a
// 1024 x 600 one: the window's minimum is lowered to what that area holds, so
// that the window manager can fit it there, and never raised above the
// window's size. The large screen comes back before the window does, at its
// place with its whole page: it stays there, and its minimum is the page's
// again.
TEST(ScreenFit, AHeldWindowsMinimumFollowsTheAreaUntilItComesBack) {
    const QSize large(1920, 1080), small(1024, 600);
    auto changeTo = [](QSize screen) {
        SetScreenSizeOverride(screen);
        RefitWindowsAfterDisplayChange();
        QTest::qWait(400);  // the window held still, and was looked at
    };
    for (const Qt::WindowState held : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(held == Qt::WindowMaximized ? "maximised" : "minimised");
        QWidget* frame = ShowMainWindowOnScreen(large);
        const QRect before = frame->frameGeometry();
        const QSize pageMin = frame->minimumSize();
        const int titleBar = OnScreen(frame).border.top();
        ASSERT_GT(pageMin.height(), small.height() - titleBar) << "the page fits the small screen";

        frame->setWindowState(held);
        QTest::qWait(100);
        changeTo(small);
        EXPECT_LE(frame->minimumHeight(), small.height() - titleBar);
        EXPECT_LE(frame->minimumWidth(), std::min(pageMin.width(), frame->width()));
        const QSize lowered = frame->minimumSize();
        changeTo(large);
        EXPECT_EQ(frame->minimumSize(), lowered) << "raised while held";

        frame->setWindowState(Qt::WindowNoState);
        QTest::qWait(400);
        EXPECT_EQ(frame->frameGeometry(), before);
        EXPECT_EQ(frame->minimumSize(), pageMin);
    }
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
}

TEST_F(Frame, ControlsFollowTheWindowEdgesByTheirLocks) {
    struct Before {
        Control* c;
        int left, top, width, height;
    };
    std::vector<Before> before;
    for (Control* c : w->Controls()) before.push_back({c, c->Left(), c->Top(), c->Width(), c->Height()});
    const int dx = 200, dy = 100;
    w->Width(1024 + dx);
    w->Height(756 + dy);
    for (const Before& b : before) {
        Control* c = b.c;
        SCOPED_TRACE(c->Name().toStdString());
        const bool stretchX = c->LockLeft && c->LockRight, stretchY = c->LockTop && c->LockBottom;
        EXPECT_EQ(c->Width(), b.width + (stretchX ? dx : 0));
        EXPECT_EQ(c->Height(), b.height + (stretchY ? dy : 0));
        EXPECT_EQ(c->Left(), b.left + (c->LockRight && !c->LockLeft ? dx : 0));
        EXPECT_EQ(c->Top(), b.top + (c->LockBottom && !c->LockTop ? dy : 0));
    }
    // The named cases: canvases grow, logos move, side panels keep their top.
    EXPECT_EQ(w->IntroductionCanvas()->Width(), 962 + dx);
    EXPECT_EQ(w->QuillmoorCanvas0()->Left(), 834 + dx);
    EXPECT_EQ(w->QuillmoorCanvas0()->Top(), 663 + dy);
    EXPECT_EQ(w->SeasonPopupMenuf()->Left(), 732 + dx);
    EXPECT_EQ(w->SeasonPopupMenuf()->Top(), 50);
    // Back to the design size: everything where it was.
    w->Width(1024);
    w->Height(756);
    for (const Before& b : before) EXPECT_EQ(b.c->Left(), b.left);
}

// A size asked for outside the window's limits gives the nearest size within
// them; the size read back and the controls' places follow what the window got.
TEST_F(Frame, SizesOutsideTheLimitsStopAtTheLimits) {
    struct Case {
        int askW, askH, gotW, gotH;
    };
    for (const Case& c : std::vector<Case>{{900, 600, 1024, 700}, {1024, 699, 1024, 700}, {1000, 800, 1024, 800}}) {
        SCOPED_TRACE(std::to_string(c.askW) + "x" + std::to_string(c.askH));
        w->Width(c.askW);
        w->Height(c.askH);
        EXPECT_EQ(w->Width(), c.gotW);
        EXPECT_EQ(w->Height(), c.gotH);
        EXPECT_EQ(w->QuillmoorCanvas0()->Top(), 663 + c.gotH - 756);
        EXPECT_EQ(w->content()->height(), c.gotH);
        EXPECT_EQ(w->IntroductionCanvas()->Height(), 561 + c.gotH - 756);
    }
}

// The Tab key walks each page's controls in their stored TabIndex order, also
// where that differs from the order in which they were made.
TEST_F(Frame, KeyboardFocusFollowsEachPagesTabIndex) {
    std::map<QWidget*, Control*> byWidget;
    for (Control* c : w->Controls()) byWidget[c->widget()] = c;
    byWidget[w->NavigationTabPanel()->tabBar()] = w->NavigationTabPanel();
    std::vector<Control*> chain;
    QWidget* start = w->NavigationTabPanel()->tabBar();
    QWidget* at = start;
    do {
        auto it = byWidget.find(at);
        if (it != byWidget.end() && (at->focusPolicy() & Qt::TabFocus)) chain.push_back(it->second);
        at = at->nextInFocusChain();
    } while (at && at != start);
    ASSERT_FALSE(chain.empty());
    EXPECT_EQ(chain.front(), w->NavigationTabPanel());
    for (size_t i = 1; i < chain.size(); ++i)
        EXPECT_LT(std::tie(chain[i - 1]->TabPanelIndex, chain[i - 1]->TabIndex),
                  std::tie(chain[i]->TabPanelIndex, chain[i]->TabIndex))
            << chain[i - 1]->Name().toStdString() << " before " << chain[i]->Name().toStdString();
    // On the Forces and Wind pages the stored order is not the creation order.
    auto pos = [&](Control* c) { return std::find(chain.begin(), chain.end(), c) - chain.begin(); };
    EXPECT_LT(pos(w->DirectionScrollBarD()), pos(w->BalancedForcesPopupMenuD()));
    EXPECT_LT(pos(w->LatitudeScrollBarE()), pos(w->ChallengePopupMenuE()));
}

TEST_F(Frame, OnlyTheCurrentPageShows) {
    w->Show();
    for (int tab : {0, 4, 7, 1}) {
        ShowTab(tab);
        for (Control* c : w->Controls()) {
            if (c == w->NavigationTabPanel()) continue;
            const bool expected = c->Visible() && c->TabPanelIndex == tab + 1;
            EXPECT_EQ(c->widget()->isVisible(), expected) << c->Name().toStdString() << " on tab " << tab;
        }
    }
    // A hidden control stays hidden on its own page, and its flag reads back.
    ShowTab(3);
    EXPECT_FALSE(w->Vec3MagYScrollBarC()->widget()->isVisible());
    w->Vec3MagYScrollBarC()->Visible(true);
    EXPECT_TRUE(w->Vec3MagYScrollBarC()->widget()->isVisible());
    ShowTab(0);
    EXPECT_TRUE(w->Vec3MagYScrollBarC()->Visible());
    EXPECT_FALSE(w->Vec3MagYScrollBarC()->widget()->isVisible());
}

// The tab panel's tip shows wherever the pointer rests on the panel itself, its
// strip and the ground of every page, and not over the controls that stand on
// the pages: they show their own tip, or none.
TEST_F(Frame, TheTabPanelsTipShowsOverTheStripAndThePagesOnly) {
    w->Show();
    const QString panelTip = QStringLiteral("Click for Big Ideas of Tab");
    QWidget* content = w->content();
    QWidget* panel = w->NavigationTabPanel()->widget();
    // The tip the platform shows for a pointer resting at p in the window. A
    // stand-in tip is up first: a place with no tip of its own leaves it there.
    auto tipAt = [&](QPoint p) -> QString {
        const QString none = QStringLiteral("(no tip)");
        QToolTip::showText(content->mapToGlobal(p), none, content);
        QWidget* target = content->childAt(p);
        if (!target) target = content;
        QHelpEvent help(QEvent::ToolTip, target->mapFrom(content, p), content->mapToGlobal(p));
        QApplication::sendEvent(target, &help);
        return QToolTip::text() == none ? QString() : QToolTip::text();
    };
    const QRect strip = w->NavigationTabPanel()->tabBar()->geometry().translated(panel->pos());
    for (int tab = 0; tab < 8; ++tab) {
        ShowTab(tab);
        SCOPED_TRACE("tab " + std::to_string(tab));
        EXPECT_EQ(tipAt(strip.center()), panelTip) << "the strip";
        // A patch of the page's own ground, clear of every control.
        QPoint ground;
        for (int y = strip.bottom() + 8; y < panel->geometry().bottom() && ground.isNull(); y += 8)
            for (int x = 8; x < panel->width() - 8 && ground.isNull(); x += 8)
                if (content->childAt(x, y) == panel) ground = QPoint(x, y);
        ASSERT_FALSE(ground.isNull());
        EXPECT_EQ(tipAt(ground), panelTip) << "the page at " << ground.x() << "," << ground.y();
        // Every control on show gives its own tip, the empty one included.
        for (Control* c : w->Controls()) {
            if (c == w->NavigationTabPanel() || !c->widget()->isVisible()) continue;
            const QPoint centre = c->widget()->geometry().center();
            if (content->childAt(centre) != c->widget() && !c->widget()->isAncestorOf(content->childAt(centre)))
                continue;  // covered by another control
            EXPECT_EQ(tipAt(centre), c->HelpTag()) << c->Name().toStdString();
        }
    }
}

// The desktop's keys for the next and the previous tab work from anywhere in
// the window, a text area with the focus included, and go round at the ends.
TEST_F(Frame, ControlTabAndControlPageKeysSwitchTabs) {
    w->Show();
    w->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->widget()));
    struct Step {
        QKeyCombination key;
        int tab;
    };
    ShowTab(6);
    w->ChallengeTextAreaF()->widget()->setFocus();
    for (const Step& s : {Step{Qt::CTRL | Qt::Key_Tab, 7}, Step{Qt::CTRL | Qt::Key_Tab, 0},
                          Step{Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 7}, Step{Qt::CTRL | Qt::Key_PageUp, 6},
                          Step{Qt::CTRL | Qt::Key_PageDown, 7}, Step{Qt::CTRL | Qt::Key_PageDown, 0}}) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, s.key.key(), s.key.keyboardModifiers());
        EXPECT_EQ(w->NavigationTabPanel()->Value(), s.tab) << QKeySequence(s.key).toString().toStdString();
    }
}

TEST_F(Frame, SaveDiagramRunsFromTheMenu) {
    bool ran = false;
    w->_AddMenuHandler(QStringLiteral("FileSaveDiagram"), [&] { ran = true; return true; });
    EXPECT_TRUE(w->ChooseMenuItem(QStringLiteral("FileSaveDiagram")));
    EXPECT_TRUE(ran);
    // And from its key, Ctrl+S, wherever the focus is.
    ran = false;
    w->Show();
    w->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->widget()));
    ShowTab(1);
    w->ChallengeTextAreaA()->widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ran);
}

TEST_F(Frame, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    int after = 0;
    w->IntroductionPopupMenu()->Change = {"IntroductionPopupMenu_Change", [&](PopupMenu*) {
                                              throw std::runtime_error("boom");
                                          }};
    testing::internal::CaptureStderr();
    w->IntroductionPopupMenu()->ListIndex(1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("IntroductionPopupMenu_Change"), std::string::npos);
    EXPECT_NE(err.find("boom"), std::string::npos);
    ++after;
    EXPECT_EQ(after, 1);
    EXPECT_EQ(w->IntroductionPopupMenu()->ListIndex(), 1);
}

TEST(Pictures, LoadOnFirstUseAndRetryUntilTheFileIsThere) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const String saved = Picture::PictureFolder();
    Picture::SetPictureFolder(dir.path());
    PictureCache cache(QStringLiteral("Probe.png"));
    EXPECT_EQ(cache.Get(), nullptr);
    {
        QFile damaged(dir.filePath(QStringLiteral("Probe.png")));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a picture");
    }
    EXPECT_EQ(cache.Get(), nullptr) << "a damaged file yields no picture";
    QImage img(150, 55, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("Probe.png"))));
    auto first = cache.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 150);
    EXPECT_EQ(first->Height(), 55);
    QFile::remove(dir.filePath(QStringLiteral("Probe.png")));
    EXPECT_EQ(cache.Get(), first) << "once loaded, held for the run";
    // Names only: a path in the name does not leave the picture folder.
    EXPECT_EQ(Picture::_OpenFilesFromApp({QStringLiteral("../") + QFileInfo(dir.path()).fileName() +
                                          QStringLiteral("/Probe.png")}),
              nullptr);
    Picture::SetPictureFolder(saved);
}

}  // namespace
