// The "Forces" tab driven through its controls: random sets per mode, the
// last-force rows and their read-outs, dragging, the control groups, the
// answers with their verdicts and messages, and the explanation texts.
#include "sections/forces/ForcesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QStringList>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// The refusal raised when a second answer or check is attempted before the set or the last force
// changes.
const QString kPushNew = QStringLiteral("Push 'Create Random Forces'");
// Last-force labels are blue with three forces and cyan with four.
const Color kBlue = RGB(0, 0, 255);
const Color kCyan = RGB(0, 175, 175);

// ------------------------------------------------------------ random sets

using ForcesRandomSets = ForcesFixture;

// Magnitude rows count tenths and direction rows half degrees, both truncated. 12.37 gives 123.7,
// so 123 and "12.3"; 107.9º gives 215.8, so 215 and "107.5º". Forces 1 and 2 keep their exact
// values: 0.2 × 25 = 5 and 0.5 × 360 = 180.
TEST_F(ForcesRandomSets, ExploreModeSetsTheRowsFromTheLastForce) {
    // Last force 12.37 at 107.9º: rows 123 tenths and 215 half degrees.
    visitForces({0.2, 0.25, 0.4, 0.5, 12.37 / 25, 107.9 / 360, 0.9});
    // Explore mode shows the answer from the start and marks the set unbalanced because the coin
    // is 0.9.
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 123);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 215);
    EXPECT_EQ(w->MagnitudeOutLabelD()->Caption(), "12.3");
    EXPECT_EQ(w->DirectionOutLabelD()->Caption(), "107.5º");
    EXPECT_FALSE(w->AnswerD);
    EXPECT_TRUE(w->ShowAnswerD);
    EXPECT_FALSE(w->CheckAnswerD);
    EXPECT_NEAR(w->fMagnitude[1], 5, 1e-9);
    EXPECT_NEAR(w->fTheta[2], 180, 1e-9);
}

// Magnitude 0.4 × 25 = 10 gives row 100 and read-out "10"; 100.2º gives 200.4 half degrees, so the
// direction row stays at 200.
TEST_F(ForcesRandomSets, FirstSetWritesTheReadOutsEvenWhenABarKeepsItsValue) {
    // The direction bar starts at 200; a last force at 100.2º sets it to 200
    // again, which raises no change. The read-outs must not keep the texts
    // they were created with ("?" and "215º").
    ASSERT_EQ(w->DirectionScrollBarD()->Value(), 200);
    // This precondition proves that the caption still holds its creation text before the visit.
    ASSERT_EQ(w->DirectionOutLabelD()->Caption(), "215º");
    visitForces({0.2, 0.25, 0.4, 0.5, 0.4, 100.2 / 360, 0.9});
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 200);
    EXPECT_EQ(w->DirectionOutLabelD()->Caption(), "100º");
    EXPECT_EQ(w->MagnitudeOutLabelD()->Caption(), "10");
}

TEST_F(ForcesRandomSets, BalancedSetInExploreModeSetsTheRowsFromTheBalancingForce) {
    // Forces 5 east and 10 south: the third is (-5, 10), 11.18 at 333.43º.
    visitForces(threeForces(0.1));
    EXPECT_TRUE(w->AnswerD);
    EXPECT_NEAR(w->fMagnitude[3], std::sqrt(125.0), 1e-9);
    EXPECT_NEAR(w->fTheta[3], 360 - std::atan(0.5) * 180 / M_PI, 1e-6);
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 111);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 666);
}

// Each round returns to explore mode to set known rows, then switches, so the new mode always
// deals its set from these numbers.
TEST_F(ForcesRandomSets, JudgeAndModifyModesClearTheFlagsAndLeaveTheRowsAlone) {
    for (int mode : {1, 2}) {
        for (double coin : {0.1, 0.9}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", coin " << coin);
            selectMode(0);
            visitForces();  // explore mode: rows 125 and 360
            ASSERT_EQ(w->MagnitudeScrollBarD()->Value(), 125);
            w->CheckAnswerD = true;
            selectMode(mode, threeForces(coin));
            // The set is balanced exactly when the coin is below 0.5.
            EXPECT_EQ(w->AnswerD, coin < 0.5);
            EXPECT_FALSE(w->ShowAnswerD);
            EXPECT_FALSE(w->CheckAnswerD);
            // The rows still hold the explore mode values; judge and modify sets do not write
            // them.
            EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 125);
            EXPECT_EQ(w->DirectionScrollBarD()->Value(), 360);
            EXPECT_NEAR(w->fMagnitude[2], 10, 1e-9);
        }
    }
}

// Only forces 1 to 3 are remade for three forces, so force 4 from the four-force set (2.5 at
// 359.64º) stays in the arrays.
TEST_F(ForcesRandomSets, ThreeForcesAfterFourKeepTheOldFourthForce) {
    visitForces();
    selectNumber(1, {0.3, 0.0, 0.6, 0.25, 0.9, 0.5, 0.15, 0.999, 0.75});
    EXPECT_NEAR(w->fMagnitude[4], 2.5, 1e-9);
    selectNumber(0, threeForces(0.9));
    EXPECT_NEAR(w->fMagnitude[4], 2.5, 1e-9);
    EXPECT_NEAR(w->fTheta[4], 359.64, 1e-9);
    // 0.6 × 25 = 15, the third magnitude of the new three-force set.
    EXPECT_NEAR(w->fMagnitude[3], 15, 1e-9);
}

// ------------------------------------------------------------ controls

using ForcesControls = ForcesFixture;

// Expected visibility per mode of the resultant check box, the two verdict buttons, the last-force
// rows and the check-answer button.
struct GroupCase {
    int mode;
    bool checkBox, verdictButtons, rows, checkAnswer;
};

// Mode 0 explores, 1 judges a given set, and 2 lets the student modify the last force.
TEST_F(ForcesControls, EachModeShowsItsControlGroups) {
    const GroupCase cases[] = {
        {1, false, true, false, false},
        {2, false, false, true, true},
        {0, true, false, true, false},
    };
    visitForces();
    w->ShowResultantCheckBoxD()->box()->click();  // hidden in modes 1 and 2, it keeps its tick
    for (const GroupCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << tc.mode);
        selectMode(tc.mode);
        EXPECT_EQ(w->ShowResultantCheckBoxD()->Visible(), tc.checkBox);
        // The tick set before the loop survives every mode change, including the ones that hide
        // the box.
        EXPECT_TRUE(w->ShowResultantCheckBoxD()->Value());
        EXPECT_EQ(w->BalancedButtonD()->Visible(), tc.verdictButtons);
        EXPECT_EQ(w->UnbalancedButtonD()->Visible(), tc.verdictButtons);
        for (Control* c : std::initializer_list<Control*>{
                 w->MagnitudeLabelD(), w->MagnitudeOutLabelD(), w->MagnitudeScrollBarD(),
                 w->MagnitudeIncreaseCanvasD(), w->MagnitudeDecreaseCanvasD(), w->DirectionLabelD(),
                 w->DirectionOutLabelD(), w->DirectionScrollBarD(), w->DirectionIncreaseCanvasD(),
                 w->DirectionDecreaseCanvasD()})
            EXPECT_EQ(c->Visible(), tc.rows) << c->Name().toStdString();
        EXPECT_EQ(w->ShowAnswerButtonD()->Visible(), tc.checkAnswer);
        // These controls show in every mode.
        for (Control* c : std::initializer_list<Control*>{w->BalancedForcesPopupMenuD(), w->NumberForcesPopupMenuD(),
                                                          w->NewForcesButtonD(), w->ChallengeTextAreaD(),
                                                          w->ForcesCanvas(), w->QuillmoorCanvasD()})
            EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
    }
}

// With four forces the last-force labels turn cyan and bold. A mode change keeps that colour, and
// returning to three forces brings back blue.
TEST_F(ForcesControls, LastForceLabelsTakeTheColourOfTheLastForce) {
    visitForces();
    auto labels = [this] {
        return std::vector<Label*>{w->MagnitudeLabelD(), w->MagnitudeOutLabelD(), w->DirectionLabelD(),
                                   w->DirectionOutLabelD()};
    };
    selectMode(2);
    // The number popup is used after the mode so that the colour change comes from the number
    // alone.
    selectNumber(1);
    for (Label* l : labels()) {
        EXPECT_EQ(l->TextColor(), kCyan) << l->Name().toStdString();
        EXPECT_TRUE(l->Bold());
    }
    // The number popup changes neither the shown groups nor the bold setting.
    EXPECT_TRUE(w->ShowAnswerButtonD()->Visible());
    EXPECT_FALSE(w->ShowResultantCheckBoxD()->Visible());
    selectMode(0);
    for (Label* l : labels()) EXPECT_EQ(l->TextColor(), kCyan) << "after a mode change with four forces";
    selectNumber(0);
    for (Label* l : labels()) EXPECT_EQ(l->TextColor(), kBlue);
}

// One row change: which bar, the raw value in tenths or half degrees, and the read-out text
// expected.
struct ReadOutCase {
    bool magnitude;
    std::int64_t value;
    const char* text;
};

// A trailing ".0" is dropped ("50", "360º"), and values below one keep a leading zero ("0.7",
// "0.5º"). Each change also clears both answer flags, which are raised again before every case.
TEST_F(ForcesControls, RowChangesWriteTheReadOutAndWithdrawTheAnswer) {
    visitForces();
    const ReadOutCase cases[] = {
        {true, 123, "12.3"}, {true, 0, "0"},         {true, 500, "50"},       {true, 7, "0.7"},
        {false, 215, "107.5º"}, {false, 720, "360º"}, {false, 0, "0º"},      {false, 1, "0.5º"},
    };
    for (const ReadOutCase& tc : cases) {
        SCOPED_TRACE(tc.text);
        w->ShowAnswerD = true;
        w->CheckAnswerD = true;
        ScrollBar* bar = tc.magnitude ? w->MagnitudeScrollBarD() : w->DirectionScrollBarD();
        bar->Value(tc.value);
        EXPECT_EQ((tc.magnitude ? w->MagnitudeOutLabelD() : w->DirectionOutLabelD())->Caption(), tc.text);
        EXPECT_FALSE(w->ShowAnswerD);
        EXPECT_FALSE(w->CheckAnswerD);
    }
}

// ------------------------------------------------------------ dragging

using ForcesDragging = ForcesFixture;

// A press position, whether it lands on the plot, and the rows it should produce when it does.
struct DragCase {
    int x, y;
    bool hit;
    std::int64_t magnitude, direction;
};

// At 700 × 685 the centre is (350, 302.5) and the radius 272. A hit must lie inside the plot
// circle, and the rim stands for magnitude 50 (row 500). (350, 31) lies 271.5 away: 271.5 / 272 ×
// 500 gives 499, due north. (450, 202) gives 141.8 × 500 / 272 = 260 at 44.86º, 89 half degrees.
// (622, 302) and (350, 575) lie just beyond 272. (80, 35) sits inside the box but far outside the
// circle.
TEST_F(ForcesDragging, PressInModifyModeSetsTheLastForceFromThePointer) {
    visitForces();
    selectMode(2);
    Canvas* canvas = w->ForcesCanvas();
    const DragCase cases[] = {
        {350, 31, true, 499, 0},   {450, 202, true, 260, 89}, {350, 400, true, 179, 360},
        {622, 302, false, 0, 0},   {350, 575, false, 0, 0},   {80, 35, false, 0, 0},
    };
    for (const DragCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << "(" << tc.x << ", " << tc.y << ")");
        // The hit box of the canvas at its design size.
        Picture pic(700, 685);
        w->DrawBalancedForcesDiagram(pic.Graphics(), 700, 685);
        ASSERT_EQ(w->canvasRadius, 272);
        // Known rows and raised flags make a miss show up as nothing changed.
        w->MagnitudeScrollBarD()->Value(33);
        w->DirectionScrollBarD()->Value(44);
        w->CheckAnswerD = w->ShowAnswerD = true;
        // The handler reports whether it took the press.
        EXPECT_EQ(canvas->MouseDown.Raise(false, canvas, tc.x, tc.y), tc.hit);
        EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), tc.hit ? tc.magnitude : 33);
        EXPECT_EQ(w->DirectionScrollBarD()->Value(), tc.hit ? tc.direction : 44);
        EXPECT_EQ(w->CheckAnswerD, !tc.hit) << "a hit withdraws the check";
    }
}

// The 800 × 700 picture gives centre (400, 310) and radius 280. The rim due east reads 500 at 90º
// (180 half degrees). Half the radius due west reads 250 at 270º (540).
TEST_F(ForcesDragging, DragFollowsThePointerAndSkipsPositionsOffThePlot) {
    visitForces();
    selectMode(2);
    Picture pic(800, 700);
    w->DrawBalancedForcesDiagram(pic.Graphics(), 800, 700);
    Canvas* canvas = w->ForcesCanvas();
    ASSERT_TRUE(canvas->MouseDown.Raise(false, canvas, 400, 310));  // the centre itself
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 0);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 0);
    EXPECT_EQ(w->MagnitudeOutLabelD()->Caption(), "0");
    EXPECT_EQ(w->DirectionOutLabelD()->Caption(), "0º");
    canvas->MouseDrag.Raise(canvas, 680, 310);  // the rim, due east
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 500);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 180);
    // (125, 35) is inside the hit box (x from 120, y from 30) but outside the circle.
    canvas->MouseDrag.Raise(canvas, 125, 35);  // a corner of the box: ignored
    canvas->MouseDrag.Raise(canvas, 900, 310);  // beyond the box: ignored
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 500);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 180);
    canvas->MouseDrag.Raise(canvas, 260, 310);  // half way, due west
    EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), 250);
    EXPECT_EQ(w->DirectionScrollBarD()->Value(), 540);
}

// Outside mode 2, presses are refused and drags leave both rows as they were.
TEST_F(ForcesDragging, PressOutsideModifyModeChangesNothing) {
    visitForces();
    Canvas* canvas = w->ForcesCanvas();
    for (int mode : {0, 1}) {
        selectMode(mode);
        Picture pic(800, 700);
        w->DrawBalancedForcesDiagram(pic.Graphics(), 800, 700);
        const auto magnitude = w->MagnitudeScrollBarD()->Value();
        const auto direction = w->DirectionScrollBarD()->Value();
        EXPECT_FALSE(canvas->MouseDown.Raise(false, canvas, 450, 250)) << "mode " << mode;
        canvas->MouseDrag.Raise(canvas, 450, 250);
        EXPECT_EQ(w->MagnitudeScrollBarD()->Value(), magnitude);
        EXPECT_EQ(w->DirectionScrollBarD()->Value(), direction);
    }
}

// ------------------------------------------------------------ answers

using ForcesAnswers = ForcesFixture;

// The coin decides the set, and the button decides the answer; the verdict follows from both.
struct JudgeCase {
    double coin;  // below 0.5: a balanced set
    bool pressBalanced;
    const char* verdict;
};

// The verdict is queued during the canvas paint and raised only after the event loop runs. Later
// repaints raise it no more. A second press raises only the refusal and leaves CheckAnswerD with
// the first answer.
TEST_F(ForcesAnswers, JudgingASetShowsItsVerdictOnceAfterThePaint) {
    const JudgeCase cases[] = {
        {0.1, true, "Correct, the forces are balanced."},
        {0.9, false, "Correct, the forces are unbalanced."},
        {0.1, false, "Incorrect, the forces are balanced."},
        {0.9, true, "Incorrect, the forces are unbalanced."},
    };
    visitForces();
    for (const JudgeCase& tc : cases) {
        SCOPED_TRACE(tc.verdict);
        // Leaving mode 1 first makes the next selection a change, so every case deals a fresh set
        // from its own numbers.
        selectMode(0);
        selectMode(1, threeForces(tc.coin));
        paintCanvas();
        // Clears the messages here so the check counts only what the button press leads to.
        messages.clear();
        (tc.pressBalanced ? w->BalancedButtonD() : w->UnbalancedButtonD())->Push();
        // CheckAnswerD records the button: true for "balanced", false for "unbalanced".
        EXPECT_EQ(w->CheckAnswerD, tc.pressBalanced);
        EXPECT_TRUE(w->ShowAnswerD);
        EXPECT_TRUE(messages.isEmpty()) << "the verdict waits for the paint";
        w->ForcesCanvas()->Grab();
        EXPECT_TRUE(messages.isEmpty()) << "and is not raised inside it";
        QApplication::processEvents();
        EXPECT_EQ(messages, QStringList{tc.verdict});

        // Repaints the platform makes on its own raise nothing.
        paintCanvas();
        paintCanvas();
        EXPECT_EQ(messages.size(), 1);

        // A second answer is refused, the flags stay, and no verdict follows.
        (tc.pressBalanced ? w->UnbalancedButtonD() : w->BalancedButtonD())->Push();
        EXPECT_EQ(messages, (QStringList{tc.verdict, kPushNew}));
        EXPECT_EQ(w->CheckAnswerD, tc.pressBalanced);
        paintCanvas();
        EXPECT_EQ(messages.size(), 2);
    }
}

// After a refusal, New Forces deals a new set from the fed numbers and clears ShowAnswerD. The new
// set raises no verdict, and it takes one answer again.
TEST_F(ForcesAnswers, NewSetAcceptsAnAnswerAgain) {
    visitForces();
    selectMode(1, threeForces(0.9));
    w->UnbalancedButtonD()->Push();
    EXPECT_FALSE(w->CheckAnswerD);
    EXPECT_TRUE(w->ShowAnswerD);
    paintCanvas();
    w->BalancedButtonD()->Push();
    EXPECT_EQ(messages, (QStringList{"Correct, the forces are unbalanced.", kPushNew}));

    // A coin of 0.1 makes the new set balanced.
    FeedRnd(threeForces(0.1));
    w->NewForcesButtonD()->Push();
    EXPECT_TRUE(w->AnswerD);
    EXPECT_FALSE(w->ShowAnswerD);
    paintCanvas();
    EXPECT_EQ(messages.size(), 2) << "a new set raises no verdict";
    w->BalancedButtonD()->Push();
    paintCanvas();
    EXPECT_EQ(messages.last(), "Correct, the forces are balanced.");
    EXPECT_EQ(messages.size(), 3);
}

// The last force's rows, and the grade expected for the resultant they leave.
struct GradeCase {
    std::int64_t magnitude, direction;  // the last force's rows
    const char* grade;
};

// Row 120 is 12.0 at 225º. Row 141 at 90 half degrees points at 45º, so it adds to forces 1 and 2
// instead of cancelling them. Magnitude 0 leaves the full (10, 10).
TEST_F(ForcesAnswers, CheckingTheModifiedForceGradesTheResultant) {
    // Forces 1 and 2 are 10 east and 10 north; the last force comes from the
    // rows. 14.1 at 225º leaves (0.03, 0.03); 12.0 leaves (1.5, 1.5).
    const GradeCase cases[] = {
        {141, 450, "Excellent!"},
        {120, 450, "Not bad if using graphing technique."},
        {0, 450, "Keep working on your calculations."},
        {141, 90, "Keep working on your calculations."},
    };
    visitForces();
    for (const GradeCase& tc : cases) {
        SCOPED_TRACE(tc.grade);
        selectMode(0);
        // Force 1 is 0.4 × 25 = 10 at 0.25 × 360 = 90º (east); force 2 is 10 at 0º (north).
        selectMode(2, {0.4, 0.25, 0.4, 0.0, 0.5, 0.5, 0.9});
        w->MagnitudeScrollBarD()->Value(tc.magnitude);
        w->DirectionScrollBarD()->Value(tc.direction);
        paintCanvas();
        messages.clear();

        w->ShowAnswerButtonD()->Push();
        EXPECT_TRUE(w->CheckAnswerD);
        EXPECT_TRUE(w->ShowAnswerD);
        // Two paints after one check raise the grade only once.
        paintCanvas();
        paintCanvas();
        EXPECT_EQ(messages, QStringList{tc.grade});

        // Checking again before a change is refused.
        w->ShowAnswerButtonD()->Push();
        EXPECT_EQ(messages, (QStringList{tc.grade, kPushNew}));

        // A change withdraws the check; the student may check again.
        w->DirectionScrollBarD()->Value(tc.direction + 1);
        EXPECT_FALSE(w->CheckAnswerD);
        EXPECT_FALSE(w->ShowAnswerD);
        paintCanvas();
        EXPECT_EQ(messages.size(), 2);
        // Restoring the row and checking again grades the same force again and appends its grade.
        w->DirectionScrollBarD()->Value(tc.direction);
        w->ShowAnswerButtonD()->Push();
        paintCanvas();
        EXPECT_EQ(messages, (QStringList{tc.grade, kPushNew, tc.grade}));
    }
}

// Drawing into a picture returns the verdict as its result but queues no message. The next canvas
// paint still raises the verdict, and only once.
TEST_F(ForcesAnswers, SavedDiagramGetsTheVerdictButShowsNone) {
    visitForces();
    selectMode(1, threeForces(0.1));
    messages.clear();
    w->BalancedButtonD()->Push();
    Picture pic(800, 700);
    EXPECT_EQ(w->DrawBalancedForcesDiagram(pic.Graphics(), 800, 700), "Correct, the forces are balanced.");
    QApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty());
    // The canvas's own paint still shows it, once.
    paintCanvas();
    paintCanvas();
    EXPECT_EQ(messages, QStringList{"Correct, the forces are balanced."});
}

// On screen the platform paints by itself, so the event loop is run several times to let queued
// paints and messages finish.
TEST_F(ForcesAnswers, OnScreenOneAnswerShowsOneVerdictAndRepaintsShowNone) {
    w->Show();
    visitForces();
    selectMode(1, threeForces(0.9));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    messages.clear();

    w->UnbalancedButtonD()->Push();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(messages, QStringList{"Correct, the forces are unbalanced."});

    // Exposure and resizing repaint the canvas without a request.
    w->ForcesCanvas()->widget()->repaint();
    // Widening the window by 40 pixels makes the platform repaint the canvas without a request.
    w->Width(w->Width() + 40);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    w->ForcesCanvas()->widget()->repaint();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1);
}

// With a balanced set, the resultant shown and a row changed, explore mode still raises nothing.
TEST_F(ForcesAnswers, ExploreModeRaisesNoVerdict) {
    visitForces(threeForces(0.1));
    w->ShowResultantCheckBoxD()->box()->click();
    EXPECT_TRUE(w->ShowResultantCheckBoxD()->Value());
    paintCanvas();
    w->MagnitudeScrollBarD()->Value(3);
    paintCanvas();
    EXPECT_TRUE(messages.isEmpty());
}

// ------------------------------------------------------------ explanation

using ForcesExplanation = ForcesFixture;

// A mode and number of forces, the count of paragraphs expected, and phrases the text must and
// must not contain.
struct TextCase {
    int mode, number;
    int paragraphs;
    QStringList present, absent;
};

// The text is rewritten on every change of mode and replaces whatever was typed. Its paragraphs
// are separated by two carriage returns. It is styled the same in every mode.
TEST_F(ForcesExplanation, ExplanationTextFollowsModeAndNumberOfForces) {
    const TextCase cases[] = {
        {0, 0, 7, {"blue", "three", "How?", "ΣF = 0", "ΣF > 0", "(ΣF)"}, {"cyan", "four"}},
        {0, 1, 7, {"cyan", "four", "How?", "ΣF = 0", "ΣF > 0"}, {"blue", "three"}},
        {1, 0, 3, {"balanced or unbalanced", "graphically", "practice"}, {"blue", "cyan"}},
        {1, 1, 3, {"balanced or unbalanced", "graphically", "practice"}, {"blue", "cyan"}},
        {2, 0, 3, {"blue", "ΣF > 0", "ΣF = 0", "graphically", "self-testing"}, {"cyan", "practice"}},
        {2, 1, 3, {"cyan", "ΣF > 0", "ΣF = 0", "graphically", "self-testing"}, {"blue", "practice"}},
    };
    visitForces();
    QMap<int, QString> judgeTexts;
    QStringList howToFind;
    for (const TextCase& tc : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << tc.mode << ", number " << tc.number);
        // The number is chosen while in a different mode, so selecting the target mode is always a
        // change that rewrites the text.
        selectMode((tc.mode + 1) % 3);
        selectNumber(tc.number);
        w->ChallengeTextAreaD()->Text(QStringLiteral("typed by the student"));
        selectMode(tc.mode);
        const QString text = w->ChallengeTextAreaD()->Text();
        EXPECT_FALSE(text.contains("typed"));
        const QString cr = QString(QChar(13));
        const QStringList paragraphs = text.split(cr + cr);
        EXPECT_EQ(paragraphs.size(), tc.paragraphs);
        // A lone carriage return inside a paragraph, or an empty paragraph, would mean separators
        // out of step.
        for (const QString& p : paragraphs) EXPECT_FALSE(p.isEmpty() || p.contains(cr)) << p.toStdString();
        for (const QString& s : tc.present) EXPECT_TRUE(text.contains(s)) << s.toStdString();
        for (const QString& s : tc.absent) EXPECT_FALSE(text.contains(s)) << s.toStdString();
        if (tc.mode == 0) EXPECT_TRUE(paragraphs[1].startsWith("How?"));
        // The judge text is kept per number to show that the number of forces does not alter it.
        if (tc.mode == 1) judgeTexts[tc.number] = text;
        // Paragraph 1 is collected for the four judge and modify cases.
        if (tc.mode >= 1) howToFind << paragraphs[1];

        // Set in Helvetica 18, grey, nothing bold.
        ::StyledText st = w->ChallengeTextAreaD()->StyledText();
        // Probes the first, middle and last characters so the style covers the whole text.
        for (std::int64_t pos : {std::int64_t{0}, std::int64_t(text.size() / 2), std::int64_t(text.size() - 1)}) {
            EXPECT_EQ(st.SizeAt(pos), 18);
            EXPECT_EQ(st.TextColorAt(pos), RGB(100, 100, 100));
            EXPECT_EQ(st.FontAt(pos), "Helvetica");
            EXPECT_FALSE(st.IsBold(pos));
        }
    }
    EXPECT_EQ(judgeTexts[0], judgeTexts[1]);

    // A change of the number of forces and a new visit rewrite the text too.
    for (const auto& act : std::initializer_list<std::function<void()>>{
             [&] { selectNumber(0); }, [&] { ShowTab(0); visitForces(); }}) {
        // Both actions, choosing three forces and leaving the tab then returning, replace the
        // typed text with one that names blue.
        w->ChallengeTextAreaD()->Text(QStringLiteral("typed by the student"));
        act();
        EXPECT_TRUE(w->ChallengeTextAreaD()->Text().startsWith("If the forces given are unbalanced")) << w->ChallengeTextAreaD()->Text().toStdString();
        EXPECT_TRUE(w->ChallengeTextAreaD()->Text().contains("blue"));
    }
    ASSERT_EQ(howToFind.size(), 4);
    // removeDuplicates returns how many entries it dropped. Three of four dropped means the four
    // hints are identical.
    EXPECT_EQ(howToFind.removeDuplicates(), 3) << "the judge and modify modes give the same hint";
}

}  // namespace
