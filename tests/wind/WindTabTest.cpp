// The "Wind" tab's controls: the model's window method, the step rows'
// read-outs and the gradient cap, the scenario switch and the challenge list,
// the check boxes, the click on the diagram, the explanation texts and the
// logo with the answers.
#include "ui/BigIdeasWindow.h"
#include "wind/WindModel.h"
#include "wind/WindTestSupport.h"
#include "wind/WindTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QTextEdit>

#include <functional>

namespace {

using namespace windcolors;
using WindTab = WindTabFixture;

// Carriage return: the explanation and Big Ideas texts are built with it, and two in a row
// separate paragraphs.
const QChar kCR(13);

// Copies the popup's rows in order through ListCount and List, so that a whole challenge list can
// be compared with an expected QStringList in one check.
QStringList Rows(PopupMenu* popup) {
    QStringList rows;
    for (int i = 0; i < popup->ListCount(); ++i) rows << popup->List(i);
    return rows;
}

// Splits on a doubled kCR, so a single kCR inside a paragraph stays in that paragraph. A text with
// no double break gives one element.
QStringList Paragraphs(const String& text) { return text.split(String(kCR) + kCR); }

// ---------------------------------------------------------------- the model's window method

TEST_F(WindTab, CalculateWindRunsTheModelWithTheWindowsDragAndConstants) {
    // CalculateWind reads the drag coefficient from the window's own Cd, so Cd must be set before
    // each call.
    w->Cd = 0.014;
    w->CalculateWind(45, 1, 1000, 2.5, 0, 0);
    EXPECT_NEAR(w->Ufinal, 6.22, 0.005);
    EXPECT_NEAR(w->Vfinal, 9.85, 0.005);
    EXPECT_NEAR(w->Wgeo, 21.8, 0.05);
    EXPECT_NEAR(w->Density, 1.114207, 1e-9);
    EXPECT_NEAR(w->Fc, 1.0313e-4, 1e-8);
    // With these inputs the iteration is expected to converge; the second run below is expected
    // not to.
    EXPECT_TRUE(w->WindIterationConverged);

    // The same as the model run directly with the window's constants.
    WindState s;
    // The free CalculateWind is given the window's Pi and DtR. EXPECT_EQ on doubles then demands
    // bit-identical results, so the window method must do the same arithmetic as the free function
    // with the same constants.
    s.Cd = 0.010;
    CalculateWind(s, 45, 1, 1000, 0.5, -1, 500000, w->Pi, w->DtR);
    // The window's Cd must match s.Cd, or the two runs would differ.
    w->Cd = 0.010;
    w->CalculateWind(45, 1, 1000, 0.5, -1, 500000);
    EXPECT_EQ(w->Ufinal, s.Ufinal);
    EXPECT_EQ(w->Vfinal, s.Vfinal);
    // With these arguments the iteration is expected to stop without converging.
    EXPECT_FALSE(w->WindIterationConverged);

    // At the equator the geostrophic speed is not written: it keeps its value.
    w->Wgeo = 12.5;
    // Set back to 0.014 because the run above left Cd at 0.010.
    w->Cd = 0.014;
    w->CalculateWind(0, 1, 1000, 2.5, 0, 0);
    // 12.5 is written just before the call so that an untouched Wgeo can be told apart from a
    // recomputed one.
    EXPECT_EQ(w->Wgeo, 12.5);
    EXPECT_EQ(w->Ufinal, 0);
    EXPECT_NEAR(w->Vfinal, 400, 1);
    // At latitude 0, Fc comes out exactly 0, not merely small.
    EXPECT_EQ(w->Fc, 0);
}

// ---------------------------------------------------------------- step rows

TEST_F(WindTab, ScrollBarsWriteTheirReadOuts) {
    // One read-out check: the bar to move, the label it writes, the value to set and the expected
    // caption in UTF-8.
    struct Case {
        ScrollBar* bar;
        Label* label;
        std::int64_t value;
        const char* text;
    };
    // Latitude runs 0 to 360 in half degrees from the north pole. For example 89 gives 90 - 89/2 =
    // 45.5ºN, 180 gives "0º" with no hemisphere, and 181 gives 0.5ºS. Gradient values are tenths
    // of a millibar (25 gives 2.5), and friction values step by 0.002 (9 gives 0.018). Trailing
    // zeros are dropped: 70 gives "7", and 90 gives "45ºN" rather than the stored "45.0ºN".
    const Case cases[] = {
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 0, "90ºN"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 89, "45.5ºN"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 179, "0.5ºN"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 180, "0º"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 181, "0.5ºS"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 360, "90ºS"},
        {w->LatitudeScrollBarE(), w->LatitudeOutLabelE(), 90, "45ºN"},
        {w->PGFScrollBarE(), w->PGFOutLabelE(), 0, "0mb/100km"},
        {w->PGFScrollBarE(), w->PGFOutLabelE(), 1, "0.1mb/100km"},
        {w->PGFScrollBarE(), w->PGFOutLabelE(), 70, "7mb/100km"},
        {w->PGFScrollBarE(), w->PGFOutLabelE(), 25, "2.5mb/100km"},
        {w->FrictionScrollBarE(), w->FrictionOutLabelE(), 0, "0"},
        {w->FrictionScrollBarE(), w->FrictionOutLabelE(), 9, "0.018"},
        {w->FrictionScrollBarE(), w->FrictionOutLabelE(), 20, "0.04"},
        {w->FrictionScrollBarE(), w->FrictionOutLabelE(), 7, "0.014"},
    };
    // Until a bar first changes, the read-outs keep their stored texts.
    EXPECT_EQ(w->LatitudeOutLabelE()->Caption(), QStringLiteral("45.0ºN"));
    // The stored gradient text already has the format a change would write.
    EXPECT_EQ(w->PGFOutLabelE()->Caption(), QStringLiteral("2.5mb/100km"));
    // Cases run in order on the same window. Consecutive values for one bar differ, so each set is
    // a real change that rewrites its label.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        c.bar->Value(c.value);
        // fromUtf8 is needed because the expected texts hold the non-ASCII "º".
        EXPECT_EQ(c.label->Caption(), QString::fromUtf8(c.text));
    }
}

// The straight isobars copy the latitude read-out into their caption line.
TEST_F(WindTab, StraightCaptionLineShowsTheLatitudeReadOut) {
    // TextStarting matches by prefix, so only the latitude part and the five spaces after it are
    // checked. Before any change the stored "45.0ºN" text is what is copied.
    EXPECT_TRUE(Draw().TextStarting(QStringLiteral("Lat = 45.0ºN     ")));
    // 181 is the first step south of the equator; see the table above.
    w->LatitudeScrollBarE()->Value(181);
    EXPECT_TRUE(Draw().TextStarting(QStringLiteral("Lat = 0.5ºS     ")));
}

// Taken together, the cases show the high's rule. Entering the high lowers any gradient above 10
// to 10 and keeps values up to 10. While in the high, values above 15 are set back to 15. Leaving
// the high leaves the value as it is.
TEST_F(WindTab, HighCapsTheGradient) {
    struct Case {
        const char* name;
        int fromScenario;
        std::int64_t before;  // the gradient before the switch
        int toScenario;
        std::int64_t set;     // then set on the bar (-1: nothing)
        std::int64_t expected;
        const char* readOut;
    };
    // The "before" gradient is set while still in fromScenario. Where that scenario is the high
    // (2), it stays at or below 15 so the cap does not alter it.
    const Case cases[] = {
        {"entering the high lowers 25 to 10", 0, 25, 2, -1, 10, "1mb/100km"},
        {"entering the high keeps 8", 0, 8, 2, -1, 8, "0.8mb/100km"},
        {"entering the high keeps 10", 1, 10, 2, -1, 10, "1mb/100km"},
        {"12 in the low becomes 10, not 12 or 15", 1, 12, 2, -1, 10, "1mb/100km"},
        {"the high allows 15", 0, 25, 2, 15, 15, "1.5mb/100km"},
        {"the high sets 16 back to 15", 0, 25, 2, 16, 15, "1.5mb/100km"},
        {"the high sets 70 back to 15", 0, 25, 2, 70, 15, "1.5mb/100km"},
        {"leaving the high restores nothing", 2, 13, 1, -1, 13, "1.3mb/100km"},
        {"the low reaches 70", 2, 13, 1, 70, 70, "7mb/100km"},
        {"the straight isobars reach 70", 2, 13, 0, 70, 70, "7mb/100km"},
        {"a steep gradient stays on entering the low", 0, 40, 1, -1, 40, "4mb/100km"},
        {"entering the high lowers 40 to 10, not 15", 1, 40, 2, -1, 10, "1mb/100km"},
    };
    // Each case starts from its own fromScenario, so earlier cases do not leak their gradient into
    // later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->WindPopupMenuE()->ListIndex(c.fromScenario);
        w->PGFScrollBarE()->Value(c.before);
        w->WindPopupMenuE()->ListIndex(c.toScenario);
        // A set of -1 means no value is set after the switch, so only the switch's own adjustment
        // is seen.
        if (c.set >= 0) w->PGFScrollBarE()->Value(c.set);
        EXPECT_EQ(w->PGFScrollBarE()->Value(), c.expected);
        EXPECT_EQ(w->PGFOutLabelE()->Caption(), QString::fromUtf8(c.readOut));
    }
    // In the high the increase arrow steps up to 15; at 15 it steps to 16,
    // which is set back.
    w->WindPopupMenuE()->ListIndex(2);
    // From 14, the first press gives 15. The second press would give 16, which the cap returns to
    // 15, so both iterations expect 15 and an unchanged read-out.
    w->PGFScrollBarE()->Value(14);
    for (int press = 0; press < 2; ++press) {
        w->PGFIncreaseCanvasE()->MouseDown.Raise(false, w->PGFIncreaseCanvasE(), 5, 5);
        EXPECT_EQ(w->PGFScrollBarE()->Value(), 15);
        EXPECT_EQ(w->PGFOutLabelE()->Caption(), QStringLiteral("1.5mb/100km"));
    }
}

// ---------------------------------------------------------------- scenarios and challenges

TEST_F(WindTab, ScenarioSwitchRefillsTheChallengeListAndAdaptsThePanel) {
    // Row 0 of every list is the introduction row "Challenges". The last straight caption keeps
    // its two leading spaces, since the lists are compared exactly.
    const QStringList straight = {"Challenges", "PGF", "Friction #1", "Friction #2", "Coriolis #1", "Coriolis #2",
                                  "Wind Speed", "Cross Isobar Wind Angle #1", "Cross Isobar Wind Angle #2",
                                  "Cross Isobar Wind Angle #3", "Cross Isobar Wind Angle #4",
                                  "Cross Isobar Wind Angle #5", "  Curved Vs Straight Winds"};
    const QStringList low = {"Challenges", "PGF", "Wind Rotation", "Wind Speed #1", "Wind Speed #2",
                             "Cross Isobar Wind Angle #1", "Cross Isobar Wind Angle #2",
                             "Cross Isobar Wind Angle #3", "Hurricanes"};
    const QStringList high = {"Challenges", "PGF", "Wind Rotation", "Wind Speed", "Cross Isobar Wind Angle #1",
                              "Cross Isobar Wind Angle #2", "Cross Isobar Wind Angle #3"};
    // centrifugalShown is the expected visibility of the centrifugal box. keepsSelection is the
    // expected OutputDataE after the switch.
    struct Case {
        int scenario;
        QStringList rows;
        bool centrifugalShown;
        bool keepsSelection;
    };
    // The order 1, 2, 0, 2, 1 covers low to high, high to straight, straight to high and high to
    // low.
    const Case cases[] = {{1, low, true, true}, {2, high, true, true}, {0, straight, false, false},
                          {2, high, true, true}, {1, low, true, true}};
    // The tab is shown first so the challenge area and the canvas are in their visited state.
    ShowTab(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Before each switch a row is chosen, text is typed and the canvas is clicked, so the
        // switch can be seen to reset all three.
        w->ChallengePopupMenuE()->ListIndex(3);  // a question was selected
        w->ChallengeTextAreaE()->Text(QStringLiteral("typed by the student"));
        w->WindCanvasE_MouseDown(w->WindCanvasE(), 100, 120);
        w->WindPopupMenuE()->ListIndex(c.scenario);

        EXPECT_EQ(Rows(w->ChallengePopupMenuE()), c.rows);
        // Every switch returns the challenge list to row 0 and shows that scenario's introduction
        // text.
        EXPECT_EQ(w->ChallengePopupMenuE()->ListIndex(), 0);
        EXPECT_EQ(w->ChallengeTextAreaE()->Text(), WindExplanationText(c.scenario, 0, kCR));
        EXPECT_EQ(w->ShowCentrifugalCheckBoxE()->Visible(), c.centrifugalShown);
        // Only the switch into the straight isobars clears the stored-click flag. xDataE and
        // yDataE below keep the click point in every case; only the flag changes.
        EXPECT_EQ(w->OutputDataE, c.keepsSelection);
        EXPECT_EQ(w->xDataE, 100);
        EXPECT_EQ(w->yDataE, 120);
    }
}

// The tick is set in the low, then the box is hidden by the straight isobars and shown again. The
// diagram must draw centrifugal lines from the kept tick.
TEST_F(WindTab, CentrifugalBoxKeepsItsTickWhileHidden) {
    w->WindPopupMenuE()->ListIndex(1);
    // box() exposes the underlying check box, so click() goes through the same path as a user's
    // click.
    w->ShowCentrifugalCheckBoxE()->box()->click();
    ASSERT_TRUE(w->ShowCentrifugalCheckBoxE()->Value());
    w->WindPopupMenuE()->ListIndex(0);
    EXPECT_FALSE(w->ShowCentrifugalCheckBoxE()->Visible());
    w->WindPopupMenuE()->ListIndex(1);
    EXPECT_TRUE(w->ShowCentrifugalCheckBoxE()->Visible());
    EXPECT_TRUE(w->ShowCentrifugalCheckBoxE()->Value());
    EXPECT_FALSE(Draw().Lines(kCentrifugal).empty());
}

// A click in any scenario stores the point; the low and the high mark the
// locations near it, also after a switch between them, but not after a
// switch through the straight isobars.
TEST_F(WindTab, CanvasClickMarksTheNearLocations) {
    // The low is chosen so that the click's location rings can appear.
    ShowTab(5);
    w->WindPopupMenuE()->ListIndex(1);
    const QSize size(w->WindCanvasE()->Width(), w->WindCanvasE()->Height());
    // The diagram's centre sits 50 px right of the canvas's middle. For an 800 x 700 canvas this
    // is (850/2, 350) = (425, 350), which is Location's default centre.
    const double cx = (size.width() + 50) / 2.0, cy = size.height() / 2.0;
    // At 2400 m per pixel, 500 km due north is about 208.3 px above the centre.
    const QPointF north500 = Location(500000, 0, cx, cy);

    // A click on the canvas is expected to return false from Raise while still storing the point.
    EXPECT_FALSE(w->WindCanvasE()->MouseDown.Raise(true, w->WindCanvasE(), int(north500.x()), int(north500.y())));
    EXPECT_TRUE(w->OutputDataE);
    // The stored point is the click's truncated pixel, as passed to Raise.
    EXPECT_EQ(w->xDataE, int(north500.x()));
    EXPECT_EQ(w->yDataE, int(north500.y()));

    // The diagram is drawn at the canvas's real size rather than Draw's 800 x 700, so ring
    // positions line up with the click. Only ovals in the highlight colour are kept.
    auto rings = [&] {
        RecordingWindDrawing r;
        DrawWindForcesDiagramOn(*w, r, size.width(), size.height());
        return r.Of(WindOp::Oval, kHighlight);
    };
    std::vector<WindOp> marked = rings();
    ASSERT_EQ(marked.size(), 1u);
    // For an oval, x1 and y1 are its left and top, 20 px left of and above the location.
    EXPECT_NEAR(marked[0].x1, north500.x() - 20, 1e-9);
    EXPECT_NEAR(marked[0].y1, north500.y() - 20, 1e-9);

    // On the canvas itself: a yellow ring at the top of the location.
    const QImage img = w->WindCanvasE()->Grab();
    // The pixel 18.5 px above the location lies just inside the ring's 20 px offset, so this
    // checks the grabbed canvas image, not only the recorded calls.
    const QRgb top = img.pixel(int(north500.x()), int(north500.y() - 18.5));
    // On failure the pixel value is printed in hex.
    EXPECT_TRUE(qRed(top) > 200 && qGreen(top) > 200 && qBlue(top) < 100) << std::hex << top;

    w->WindPopupMenuE()->ListIndex(2);
    EXPECT_EQ(rings().size(), 1u) << "the high's north location lies at the same point";
    // Passing through the straight isobars clears the stored-click flag, so back in the low no
    // ring is drawn.
    w->WindPopupMenuE()->ListIndex(0);
    w->WindPopupMenuE()->ListIndex(1);
    EXPECT_TRUE(rings().empty());

    // A click on the straight isobars is kept for the low.
    w->WindPopupMenuE()->ListIndex(0);
    // This click is made while in the straight isobars.
    w->WindCanvasE()->MouseDown.Raise(true, w->WindCanvasE(), int(north500.x()), int(north500.y()));
    w->WindPopupMenuE()->ListIndex(1);
    EXPECT_EQ(rings().size(), 1u);
}

// Each box, clicked, changes which arrows the next paint draws.
TEST_F(WindTab, CheckBoxesChooseTheArrows) {
    struct Case {
        CheckBox* box;
        Color color;
    };
    const Case cases[] = {{w->ShowPGFCheckBoxE(), kPgf},
                          {w->ShowCoriolisCheckBoxE(), kCoriolis},
                          {w->ShowFrictionCheckBoxE(), kFriction},
                          {w->ShowWindCheckBoxE(), kWind}};
    ShowTab(5);
    for (const Case& c : cases) {
        // Whether this box's colour is already drawn is recomputed for each box, since earlier
        // clicks do not touch other colours.
        const bool before = !Draw().Lines(c.color).empty();
        c.box->box()->click();
        EXPECT_NE(!Draw().Lines(c.color).empty(), before);
    }
}

// Which inputs ask the diagram to redraw: every box, the gradient rows (also
// when the high sets a value back), a click; a challenge row and a step at
// the end of a row do not. None of the redrawing inputs touches the text.
TEST_F(WindTab, InputsThatRedrawTheDiagram) {
    // Counts paints by wrapping the canvas's Paint function.
    int paints = 0;
    Canvas* canvas = w->WindCanvasE();
    // The previous function is captured by value so the wrapper calls it rather than itself, and
    // drawing still happens.
    auto paint = canvas->Paint.fn;
    canvas->Paint.fn = [&paints, paint](Canvas* c, Graphics& g) {
        ++paints;
        paint(c, g);
    };
    // Pumps the event queue three times so that queued repaints run before paints is read or
    // reset.
    auto settle = [] {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    // A press on a step arrow at (5, 5), used for the gradient and latitude arrows.
    auto press = [](Canvas* c) { return c->MouseDown.Raise(false, c, 5, 5); };
    // The window is shown so that repaint requests can reach the counted Paint function.
    w->Show();
    ShowTab(5);
    w->WindPopupMenuE()->ListIndex(2);  // the high: every box shown
    settle();

    struct Case {
        const char* what;
        std::function<void()> act;
        bool redraws;
    };
    // Each box is clicked twice where a second direction matters. At 15 in the high, the arrow's
    // step to 16 is set back yet still redraws. Latitude 0 is the north end, so the decrease arrow
    // there cannot move the bar and must not redraw.
    const Case cases[] = {
        {"Wind", [&] { w->ShowWindCheckBoxE()->box()->click(); }, true},
        {"Wind again", [&] { w->ShowWindCheckBoxE()->box()->click(); }, true},
        {"PGF", [&] { w->ShowPGFCheckBoxE()->box()->click(); }, true},
        {"Coriolis", [&] { w->ShowCoriolisCheckBoxE()->box()->click(); }, true},
        {"Friction", [&] { w->ShowFrictionCheckBoxE()->box()->click(); }, true},
        {"Centrifugal", [&] { w->ShowCentrifugalCheckBoxE()->box()->click(); }, true},
        {"Centrifugal again", [&] { w->ShowCentrifugalCheckBoxE()->box()->click(); }, true},
        {"click on the diagram", [&] { canvas->MouseDown.Raise(true, canvas, 200, 200); }, true},
        {"gradient up to 15", [&] { w->PGFScrollBarE()->Value(15); }, true},
        {"gradient arrow at 15 in the high", [&] { press(w->PGFIncreaseCanvasE()); }, true},
        {"latitude", [&] { w->LatitudeScrollBarE()->Value(0); }, true},
        {"the N arrow at 90N", [&] { press(w->LatitudeDecreaseCanvasE()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh typed text before each act shows that no redrawing input writes the challenge
        // area.
        w->ChallengeTextAreaE()->Text(QStringLiteral("typed by the student"));
        const std::int64_t scenario = w->WindPopupMenuE()->ListIndex();
        settle();
        // The count is zeroed only after settling, so paints left over from setup are not counted
        // against the act.
        paints = 0;
        c.act();
        settle();
        EXPECT_EQ(paints > 0, c.redraws);
        EXPECT_EQ(w->ChallengeTextAreaE()->Text(), QStringLiteral("typed by the student"));
        EXPECT_EQ(w->WindPopupMenuE()->ListIndex(), scenario);
    }
    // After all the cases, the gradient keeps its capped 15 and latitude stays at its north end, 0
    // giving "90ºN".
    EXPECT_EQ(w->PGFScrollBarE()->Value(), 15);
    EXPECT_EQ(w->LatitudeScrollBarE()->Value(), 0);
    EXPECT_EQ(w->LatitudeOutLabelE()->Caption(), QStringLiteral("90ºN"));

    // A challenge row rewrites the text and nothing else: no redraw.
    settle();
    paints = 0;
    // In the high (2), row 2 is "Wind Rotation". It only replaces the text.
    w->ChallengePopupMenuE()->ListIndex(2);
    settle();
    EXPECT_EQ(paints, 0);
    EXPECT_EQ(w->ChallengeTextAreaE()->Text(), WindExplanationText(2, 2, kCR));
}

// ---------------------------------------------------------------- explanation texts

TEST_F(WindTab, FirstVisitShowsTheStyledIntroduction) {
    // Before the tab's first visit the challenge area is empty.
    EXPECT_TRUE(w->ChallengeTextAreaE()->Text().isEmpty());
    ShowTab(5);
    const String text = w->ChallengeTextAreaE()->Text();
    EXPECT_EQ(Paragraphs(text).size(), 6);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Along straight isobars")));
    ::StyledText st = w->ChallengeTextAreaE()->StyledText();
    // The first, middle and last characters are checked, so the style must cover the whole
    // introduction.
    for (std::int64_t pos : {std::int64_t{0}, Len(text) / 2, Len(text) - 1}) {
        EXPECT_EQ(st.SizeAt(pos), 18);
        EXPECT_EQ(st.TextColorAt(pos), RGB(100, 100, 100));
        EXPECT_EQ(st.FontAt(pos), QStringLiteral("Helvetica"));
        EXPECT_FALSE(st.IsBold(pos));
    }
    // The next visit of the tab writes the introduction over the student's notes.
    w->ChallengeTextAreaE()->Text(QStringLiteral("typed by the student"));
    // Leaving and returning writes the introduction again, replacing what was typed.
    ShowTab(0);
    ShowTab(5);
    EXPECT_EQ(w->ChallengeTextAreaE()->Text(), text);
}

TEST_F(WindTab, ChallengeRowsShowTheirQuestions) {
    struct Case {
        int scenario, row;
        int paragraphs;
        const char* start;
    };
    // paragraphs counts the prompt paragraph that every row after 0 ends with. Row 12 of the
    // straight list opens with its parenthesised note as a paragraph of its own.
    const Case cases[] = {
        {0, 1, 2, "How is the pressure gradient force, abbreviated PGF,"},
        {0, 8, 2, "At PG = 2.5 mb/100 km and latitude 45ºN"},
        {0, 12, 3, "(Complete after you have tried the challenge questions for the low pressure and high pressure "
                   "centers.)"},
        {1, 0, 7, "Along curved isobars"},
        {1, 8, 3, "At PG = 7 mb/100 km, latitude 0ºN and Cd = 0.018"},
        {2, 0, 6, "Along curved isobars"},
        {2, 6, 2, "At PG = 1 mb/100 km and latitude 45ºN"},
    };
    ShowTab(5);
    for (const Case& c : cases) {
        // The trace names the case as scenario/row.
        SCOPED_TRACE(testing::Message() << c.scenario << "/" << c.row);
        w->WindPopupMenuE()->ListIndex(c.scenario);
        w->ChallengePopupMenuE()->ListIndex(c.row);
        const String text = w->ChallengeTextAreaE()->Text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.start))) << text.toStdString();
        EXPECT_EQ(Paragraphs(text).size(), c.paragraphs);
        // Row 0, the introduction, has no answer prompt.
        if (c.row > 0) EXPECT_EQ(Paragraphs(text).last(), kWindAnswerPrompt);
        // Styled to the last character, "º" included.
        EXPECT_EQ(w->ChallengeTextAreaE()->StyledText().SizeAt(Len(text) - 1), 18);
    }
    // The introductions' quoted prompts.
    EXPECT_TRUE(Paragraphs(WindExplanationText(1, 0, kCR))
                    .contains(QStringLiteral("Click on a wind location for information on pressure gradient, "
                                             "friction, Coriolis, and centrifugal forces.")));
    // The high's introduction holds its own click prompt, different from the low's.
    EXPECT_TRUE(Paragraphs(WindExplanationText(2, 0, kCR))
                    .contains(QStringLiteral("Click on the location of a wind for additional information.")));

    // No row selected: the area is emptied.
    w->ChallengePopupMenuE()->ListIndex(-1);
    // A selection of -1 means no row, and the area is emptied.
    EXPECT_TRUE(w->ChallengeTextAreaE()->Text().isEmpty());
}

TEST(WindTexts, SharedQuestionsAreOneText) {
    // Straight row 6, low row 4 and high row 3 are the three "Wind Speed" rows of the caption
    // lists. All three must return this one text.
    const String windSpeed = WindExplanationText(0, 6, kCR);
    EXPECT_EQ(WindExplanationText(1, 4, kCR), windSpeed);
    EXPECT_EQ(WindExplanationText(2, 3, kCR), windSpeed);
    EXPECT_EQ(WindExplanationText(1, 1, kCR), WindExplanationText(2, 1, kCR));
    // Row 1 ("PGF") is shared by the low and the high but not by the straight isobars.
    EXPECT_NE(WindExplanationText(0, 1, kCR), WindExplanationText(1, 1, kCR));
    // The low and the high share the answer of row 1's first part, the low
    // and the straight isobars the whole wind-speed answer.
    EXPECT_EQ(WindBigIdeasText(0, 6, kCR).text, WindBigIdeasText(1, 4, kCR).text);
    // The high's wind-speed answer differs from the shared one even though its question is the
    // same.
    EXPECT_NE(WindBigIdeasText(2, 3, kCR).text, WindBigIdeasText(0, 6, kCR).text);
    // The high asks the same wind-speed question but answers it with a look
    // back at the low.
    EXPECT_TRUE(WindBigIdeasText(2, 3, kCR).text.startsWith(
        Paragraphs(windSpeed).first() + kCR + kCR + QStringLiteral("Answer:  As around low pressure centers")));
    // Rows beyond a list and unknown scenarios have no text.
    EXPECT_TRUE(WindExplanationText(2, 7, kCR).isEmpty());
    // Scenario 3 is past the three known scenarios. Row 7 is past the high's seven rows (0 to 6).
    EXPECT_TRUE(WindExplanationText(3, 0, kCR).isEmpty());
    EXPECT_TRUE(WindChallengeCaptions(3).isEmpty());
    // Degrees are written with the ordinal sign everywhere.
    for (int scenario = 0; scenario <= 2; ++scenario)
        for (int row = 0; row < WindChallengeCaptions(scenario).size(); ++row) {
            // 0x00B0 is the degree sign, and none may appear in any question or answer.
            EXPECT_FALSE(WindExplanationText(scenario, row, kCR).contains(QChar(0x00B0)));
            EXPECT_FALSE(WindBigIdeasText(scenario, row, kCR).text.contains(QChar(0x00B0)));
            // The loop runs over the caption counts, so every caption row must have a non-empty
            // text; adding a caption without a text fails here.
            EXPECT_FALSE(WindExplanationText(scenario, row, kCR).isEmpty());
        }
}

// ---------------------------------------------------------------- logo: Big Ideas and answers

TEST_F(WindTab, LogoShowsTheBigIdeasAloneForTheIntroduction) {
    // Both the introduction row 0 and no selection (-1) show the Big Ideas without a question.
    for (std::int64_t row : {0, -1}) {
        SCOPED_TRACE(row);
        w->ChallengePopupMenuE()->ListIndex(row);
        // Raise on the logo is expected to return false.
        EXPECT_FALSE(w->QuillmoorCanvasE()->MouseDown.Raise(true, w->QuillmoorCanvasE(), 3, 4));
        TextArea* area = ::BigIdeasWindow()->BigIdeasTextArea();
        const String text = area->Text();
        const QStringList paragraphs = Paragraphs(text);
        ASSERT_EQ(paragraphs.size(), 12);
        EXPECT_EQ(paragraphs[0], QStringLiteral("Big Ideas"));
        EXPECT_TRUE(paragraphs[3].startsWith(QStringLiteral("Pressure Gradient Force:")));
        EXPECT_TRUE(paragraphs[4].startsWith(QStringLiteral("Friction:")));
        EXPECT_TRUE(paragraphs[6].startsWith(QStringLiteral("Coriolis Force:")));
        EXPECT_TRUE(paragraphs[10].startsWith(QStringLiteral("Centrifugal Force:")));
        ::StyledText st = area->StyledText();
        // "Big Ideas" is 9 characters, so bold covers offsets 0 to 8, and offset 9, the first kCR,
        // is plain.
        EXPECT_TRUE(st.IsBold(0));
        EXPECT_TRUE(st.IsBold(8));
        EXPECT_FALSE(st.IsBold(9));
        EXPECT_FALSE(st.IsBold(Len(text) - 1));
        // The Big Ideas window uses size 20, where the challenge area uses 18.
        EXPECT_EQ(st.SizeAt(0), 20);
        EXPECT_EQ(st.SizeAt(Len(text) - 1), 20);
        EXPECT_EQ(st.FontAt(Len(text) - 1), QStringLiteral("Helvetica"));
        // Hiding at the end of each pass lets the next pass see that the logo shows the window
        // again.
        EXPECT_TRUE(::BigIdeasWindow()->widget()->isVisible());
        ::BigIdeasWindow()->Hide();
    }
    // The same in every scenario.
    const String straight = WindBigIdeasText(0, 0, kCR).text;
    EXPECT_EQ(WindBigIdeasText(1, 0, kCR).text, straight);
    EXPECT_EQ(WindBigIdeasText(2, 0, kCR).text, straight);
}

// A challenge is placed before the Big Ideas. It is laid out as an optional note paragraph, then
// the question paragraphs, then the answer paragraphs; the 12 Big Ideas paragraphs follow.
TEST_F(WindTab, LogoPutsTheSelectedChallengeBeforeTheBigIdeas) {
    struct Case {
        int scenario, row;
        int questionParagraphs, answerParagraphs;
        bool prefix;
    };
    // For example, {1, 6, 2, 2, false} expects 0 + 2 + 2 = 4 paragraphs before the heading.
    // Paragraph 2 starts the answer, paragraph 4 is "Big Ideas", and 16 paragraphs appear in all.
    const Case cases[] = {{0, 3, 1, 1, false}, {0, 12, 1, 1, true}, {1, 2, 1, 3, false}, {1, 6, 2, 2, false},
                          {1, 8, 2, 1, false}, {2, 2, 1, 3, false}, {2, 6, 1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scenario << "/" << c.row);
        w->WindPopupMenuE()->ListIndex(c.scenario);
        w->ChallengePopupMenuE()->ListIndex(c.row);
        w->QuillmoorCanvasE()->MouseDown.Raise(true, w->QuillmoorCanvasE(), 0, 0);
        // Clicking twice must still give the exact paragraph count, so a second click replaces the
        // text rather than appending to it.
        w->QuillmoorCanvasE()->MouseDown.Raise(true, w->QuillmoorCanvasE(), 0, 0);  // the same text once

        TextArea* area = ::BigIdeasWindow()->BigIdeasTextArea();
        const String text = area->Text();
        const QStringList paragraphs = Paragraphs(text);
        const int before = (c.prefix ? 1 : 0) + c.questionParagraphs + c.answerParagraphs;
        ASSERT_EQ(paragraphs.size(), before + 12);
        // The question paragraphs are the text area's, without the prompt.
        const QStringList asked = Paragraphs(WindExplanationText(c.scenario, c.row, kCR));
        // The question paragraphs come from the challenge text with its last paragraph, the answer
        // prompt, dropped. With a note paragraph, the note is counted among them.
        EXPECT_EQ(paragraphs.mid(0, before - c.answerParagraphs), asked.mid(0, asked.size() - 1));
        EXPECT_TRUE(paragraphs[before - c.answerParagraphs].startsWith(QStringLiteral("Answer:  ")));
        EXPECT_EQ(paragraphs[before], QStringLiteral("Big Ideas"));

        const std::int64_t heading = text.indexOf(QStringLiteral("Big Ideas"));
        // The headingStart that WindBigIdeasText reports must equal the heading's real offset in
        // the shown text.
        EXPECT_EQ(heading, WindBigIdeasText(c.scenario, c.row, kCR).headingStart);
        ::StyledText st = area->StyledText();
        EXPECT_FALSE(st.IsBold(0));
        // Two kCR characters sit before the heading, so heading - 3 is the answer's last
        // character.
        EXPECT_FALSE(st.IsBold(heading - 3));  // the end of the answer
        EXPECT_TRUE(st.IsBold(heading));
        // As in the introduction, bold ends exactly after the 9-character heading.
        EXPECT_TRUE(st.IsBold(heading + 8));
        EXPECT_FALSE(st.IsBold(heading + 9));
        EXPECT_EQ(st.SizeAt(0), 20);
        EXPECT_EQ(st.FontAt(0), QStringLiteral("Helvetica"));
    }
}

// The figures the answers quote are the ones the diagram shows for the
// settings the questions name.
TEST_F(WindTab, AnswersQuoteWhatTheDiagramShows) {
    // Settings selects the scenario before the gradient, so the high's cap applies as it would for
    // a user. A click is set directly on the window's fields instead of being raised. The text is
    // read from an 800 x 700 drawing, which matches Location's default centre; an empty String
    // means no such text was drawn.
    auto readOut = [&](int scenario, std::int64_t lat, std::int64_t gradient, std::int64_t friction,
                       const String& prefix, std::optional<QPointF> click = std::nullopt) {
        Settings(scenario, lat, gradient, friction);
        if (click) {
            w->OutputDataE = true;
            w->xDataE = click->x();
            w->yDataE = click->y();
        }
        const auto op = Draw().TextStarting(prefix);
        return op ? op->text : String();
    };
    // The answer text is taken from the Big Ideas text, which holds both the question and its
    // answer.
    auto answer = [&](int scenario, int row) { return WindBigIdeasText(scenario, row, kCR).text; };

    // Straight isobars at 45N, Cd 0.018, 1.5 to 4 mb/100 km.
    const String friction2 = answer(0, 3), angle1 = answer(0, 7);
    const struct {
        std::int64_t gradient;
        const char* speed;
        const char* angle;
    } straight[] = {{15, "7.8", "36.4"}, {20, "9.2", "31.8"}, {35, "12.6", "24.4"}, {40, "13.6", "22.9"}};
    for (const auto& s : straight) {
        EXPECT_EQ(readOut(0, 90, s.gradient, 9, QStringLiteral("Wind Speed")),
                  QStringLiteral("Wind Speed = %1 m/s").arg(QString::fromUtf8(s.speed)));
        EXPECT_EQ(readOut(0, 90, s.gradient, 9, QStringLiteral("Wind Direction")),
                  QStringLiteral("Wind Direction = %1º from PGF").arg(QString::fromUtf8(s.angle)));
        // The answers must quote the same figures the diagram draws, so a change to the model's
        // output needs a matching change to the texts.
        EXPECT_TRUE(friction2.contains(QString::fromUtf8(s.speed) + QStringLiteral(" m/s")));
        EXPECT_TRUE(angle1.contains(QString::fromUtf8(s.angle) + QStringLiteral("º")));
    }

    // Over those steps friction grows by 0.0005 N a step, and the Coriolis
    // force in proportion to the speed.
    for (std::int64_t g = 15; g < 40; g += 5) {
        // "Friction = " is 11 characters long, so mid(11, 6) takes the six characters of the
        // number that follows.
        const double a = readOut(0, 90, g, 9, QStringLiteral("Friction = ")).mid(11, 6).toDouble();
        const double b = readOut(0, 90, g + 5, 9, QStringLiteral("Friction = ")).mid(11, 6).toDouble();
        // The tolerance allows only floating-point noise, so neighbouring printed read-outs must
        // differ by exactly 0.0005. The loop compares 15 with 20 and so on, up to 35 with 40.
        EXPECT_NEAR(b - a, 0.0005, 1e-9) << g;
    }
    EXPECT_TRUE(answer(0, 3).contains(QStringLiteral("by 0.0005 N per step")));
    EXPECT_EQ(readOut(0, 90, 15, 9, QStringLiteral("Coriolis")), QStringLiteral("Coriolis Force = 0.0009 N"));
    EXPECT_EQ(readOut(0, 90, 40, 9, QStringLiteral("Coriolis")), QStringLiteral("Coriolis Force = 0.0016 N"));
    EXPECT_TRUE(answer(0, 5).contains(QStringLiteral("from 0.0009 N at 7.8 m/s to 0.0016 N at 13.6 m/s")));

    // Cd from 0 to 0.01 at 45N and 2.5 mb/100 km: 90 to 37.8, a fall of 52.2.
    EXPECT_EQ(readOut(0, 90, 25, 0, QStringLiteral("Wind Direction")), QStringLiteral("Wind Direction = 90º from PGF"));
    EXPECT_EQ(readOut(0, 90, 25, 5, QStringLiteral("Wind Direction")),
              QStringLiteral("Wind Direction = 37.8º from PGF"));
    EXPECT_EQ(readOut(0, 90, 25, 15, QStringLiteral("Wind Direction")),
              QStringLiteral("Wind Direction = 22.4º from PGF"));
    EXPECT_EQ(readOut(0, 90, 25, 20, QStringLiteral("Wind Direction")),
              QStringLiteral("Wind Direction = 19.4º from PGF"));
    // 52.2 is 90 - 37.8, from Cd 0 (value 0) to Cd 0.01 (value 5). The 3 below is 22.4 - 19.4,
    // from value 15 to value 20.
    EXPECT_TRUE(answer(0, 8).contains(QStringLiteral("by 52.2º from Cd = 0 to 0.01")));
    EXPECT_TRUE(answer(0, 8).contains(QStringLiteral("by 3º from Cd = 0.03 to 0.04")));

    // The low at 45N, 2.5 mb/100 km, Cd 0.018, east of the centre: 9.7 m/s
    // at 41 from the PGF (49 across the isobars) at 200 km, 10.2 at 34 (56).
    const String low3 = answer(1, 3);
    // Bearing 90 is due east, so 200 km lies at (425 + 200000/2400, 350), about (508.3, 350). The
    // across-isobar angles 49 and 56 are 90 - 41 and 90 - 34.
    EXPECT_EQ(readOut(1, 90, 25, 9, QStringLiteral("Wind = "), Location(200000, 90)),
              QStringLiteral("Wind = 9.7 m/s at 41º from PGF"));
    EXPECT_EQ(readOut(1, 90, 25, 9, QStringLiteral("Wind = "), Location(500000, 90)),
              QStringLiteral("Wind = 10.2 m/s at 34º from PGF"));
    for (const char* quoted : {"9.7 m/s", "49º", "10.2 m/s", "56º", "41º", "34º"})
        EXPECT_TRUE(low3.contains(QString::fromUtf8(quoted))) << quoted;

    // The low at 10N and 60N: 68 and 77, 44 and 50 across the isobars.
    const String low6 = answer(1, 6);
    const struct {
        std::int64_t lat;
        double radius;
        const char* fromPgf;
        const char* across;
    } low[] = {{160, 200000, "22", "68º at 200 km"},
               {160, 500000, "13", "77º at 500 km"},
               {60, 200000, "46", "44º at 200 km"},
               {60, 500000, "40", "50º at 500 km"}};
    for (const auto& l : low) {
        // section(" at ", 1) keeps what follows the first " at ", such as "22º from PGF". Latitude
        // value 160 is 90 - 160/2 = 10ºN and 60 is 60ºN. Each quoted across angle is 90 minus the
        // from-PGF angle, for example 90 - 22 = 68.
        EXPECT_EQ(readOut(1, l.lat, 25, 9, QStringLiteral("Wind = "), Location(l.radius, 90))
                      .section(QStringLiteral(" at "), 1),
                  QStringLiteral("%1º from PGF").arg(QString::fromUtf8(l.fromPgf)));
        EXPECT_TRUE(low6.contains(QString::fromUtf8(l.across))) << l.across;
    }

    // 1 mb/100 km, 45N, Cd 0.018: slowest around the low, fastest around the high.
    const String curved = answer(0, 12);
    // Gradient value 10 is 1 mb/100 km. The straight speed reads exactly "6", with its trailing
    // zero dropped.
    EXPECT_EQ(readOut(0, 90, 10, 9, QStringLiteral("Wind Speed")), QStringLiteral("Wind Speed = 6 m/s"));
    // Only the speed is checked for the low and the high, since each reading goes on to give an
    // angle.
    EXPECT_TRUE(readOut(1, 90, 10, 9, QStringLiteral("Wind = "), Location(500000, 90)).startsWith("Wind = 5.8 m/s"));
    EXPECT_TRUE(readOut(2, 90, 10, 9, QStringLiteral("Wind = "), Location(500000, 90)).startsWith("Wind = 6.3 m/s"));
    for (const char* quoted : {"5.8 m/s", "6.3 m/s", "against 6 m/s"})
        EXPECT_TRUE(curved.contains(QString::fromUtf8(quoted))) << quoted;
}

}  // namespace
