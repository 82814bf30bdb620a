// The arithmetic of the "Adding Vectors" tab: vectors read in both input
// modes, their sum, the grid extent and the texts of the axis labels and the
// value tables, checked against values worked out by hand.
#include "sections/addingvectors/VectorSum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Multiplying a bearing in degrees by this factor gives the argument std::sin takes, and dividing
// an std::atan result by it gives degrees. The expected values and SumVectors share the same
// factor, so the two stay in step.
constexpr double kDtR = 0.017453292522222223;
// Appended to every bearing text in the expected tables and labels, for example "45.0" + kDeg.
const QString kDeg = QString(QChar(0x00BA));

// Slot 0 of magY and dirX is never read, so every case passes 0 there. The cases fit these
// readings: in mode 0 a magnitude of 40 gives 4 and a direction is in degrees; in mode 1 a
// component is (value - 100) / 10, so 130 gives 3, 0 gives -10 and 200 gives 10.
VectorInputs Inputs(std::int64_t mode, std::int64_t numberRow, std::array<std::int64_t, 4> magY,
                    std::array<std::int64_t, 4> dirX) {
    VectorInputs in;
    in.inputMode = mode;
    in.numberRow = numberRow;
    in.magY = magY;
    in.dirX = dirX;
    return in;
}

// A sum given directly by its vectors' components (east, north).
VectorSum Components(std::vector<std::pair<double, double>> vectors) {
    VectorSum v;
    v.vecCount = static_cast<int>(vectors.size());
    // Vectors go into slots 1..vecCount, the same 1-based slots SumVectors fills. Slot 0 and the
    // resultant's slot keep their default values.
    for (int k = 1; k <= v.vecCount; ++k) {
        v.vecX[k] = vectors[k - 1].first;
        v.vecY[k] = vectors[k - 1].second;
    }
    return v;
}

// The texts of a table drawn at one spot.
std::vector<PlotText> At(const std::vector<PlotText>& texts, double x, double y) {
    // Exact comparison works because every position the tests look up is the same sum the tables
    // use, such as 70 + 60 * k.
    std::vector<PlotText> out;
    for (const PlotText& t : texts)
        if (t.x == x && t.y == y) out.push_back(t);
    return out;
}

bool Has(const std::vector<PlotText>& texts, const QString& text) {
    for (const PlotText& t : texts)
        if (t.text == text) return true;
    return false;
}
}  // namespace

// Slot 4 holds the resultant. numberRow 0 gives two vectors and numberRow 1 gives three, in both
// modes.
TEST(AddingVectorsSum, VectorsAndResultantInBothInputModes) {
    struct Case {
        const char* name;
        VectorInputs in;
        int count;
        // Expected components, magnitudes and bearings of vectors 1..3 and the resultant.
        std::array<double, 5> x, y, mag, dir;
    };
    // This is both the east and the north component of 4 at 45 degrees.
    const double h = 4 * std::sin(45 * kDtR);  // about 2.83
    // Bearings run clockwise from north, so the resultant's bearing is atan(east / north). In the
    // first case that is atan(0.83 / 2.83), about 16.3. In the second the north part is 2.83 - 6 =
    // -3.17, which puts the bearing at 180 - atan(0.83 / 3.17), about 165.3. Mode 2 yields two
    // vectors even with numberRow 1.
    const Case cases[] = {
        {"start: 4 at 45, 2 at 270 (vector 3 ignored)",
         Inputs(0, 0, {0, 40, 20, 60}, {0, 45, 270, 180}),
         2,
         {0, h, -2, 0, h - 2},
         {0, h, 0, 0, h},
         {0, 4, 2, 0, std::hypot(h - 2, h)},
         {0, 45, 270, 0, std::atan((h - 2) / h) / kDtR}},
        {"three vectors by magnitude and direction",
         Inputs(0, 1, {0, 40, 20, 60}, {0, 45, 270, 180}),
         3,
         {0, h, -2, 0, h - 2},
         {0, h, 0, -6, h - 6},
         {0, 4, 2, 6, std::hypot(h - 2, h - 6)},
         {0, 45, 270, 180, 180 - std::atan((h - 2) / (6 - h)) / kDtR}},
        {"components 3-4-5: north 3, then east 4",
         Inputs(1, 0, {0, 130, 100, 0}, {0, 100, 140, 0}),
         2,
         {0, 0, 4, 0, 4},
         {0, 3, 0, 0, 3},
         {0, 3, 4, 0, 5},
         {0, 0, 90, 0, std::atan(4.0 / 3.0) / kDtR}},
        {"components at the ends of their range",
         Inputs(1, 1, {0, 0, 200, 35}, {0, 0, 200, 150}),
         3,
         {0, -10, 10, 5, 5},
         {0, -10, 10, -6.5, -6.5},
         {0, std::sqrt(200.0), std::sqrt(200.0), std::hypot(5, 6.5), std::hypot(5, 6.5)},
         {0, 225 - 5.87e-9, 45 - 5.87e-9, 180 - std::atan(5 / 6.5) / kDtR, 180 - std::atan(5 / 6.5) / kDtR}},
        {"zero vectors by magnitude keep their bearings",
         Inputs(0, 1, {0, 0, 0, 0}, {0, 45, 270, 360}),
         3,
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 45, 270, 360, 0}},
        {"zero vectors by components point north",
         Inputs(1, 0, {0, 100, 100, 0}, {0, 100, 100, 0}),
         2,
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
        {"an input mode that is neither leaves everything at zero",
         Inputs(2, 1, {0, 40, 20, 60}, {0, 45, 270, 180}),
         2,
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0},
         {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VectorSum v = SumVectors(c.in, kDtR);
        EXPECT_EQ(v.vecCount, c.count);
        // Slot 0 is checked as well, and it stays zero in every case.
        for (int k = 0; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(v.vecX[k], c.x[k], 1e-6);
            EXPECT_NEAR(v.vecY[k], c.y[k], 1e-6);
            EXPECT_NEAR(v.vecMag[k], c.mag[k], 1e-6);
            EXPECT_NEAR(v.vecDir[k], c.dir[k], 1e-6);
        }
    }
}

TEST(AddingVectorsSum, ResultantOfNearlyCancellingVectorsIsTinyButHasABearing) {
    // 4 at 45 and 4 at 225 cancel only to the last bits.
    const VectorSum v = SumVectors(Inputs(0, 0, {0, 40, 40, 0}, {0, 45, 225, 0}), kDtR);
    // The leftover from rounding must not be mistaken for a real resultant of any size.
    EXPECT_LT(v.vecMag[kResultant], 1e-8);
    // The magnitude is non-zero exactly when a component is, so a residue is never shown as zero
    // with a non-zero component, or the other way round.
    EXPECT_EQ(v.vecMag[kResultant] > 0, v.vecX[kResultant] != 0 || v.vecY[kResultant] != 0);
    // Even a residue a few bits long must get a bearing within 0..360.
    EXPECT_GE(v.vecDir[kResultant], 0);
    EXPECT_LE(v.vecDir[kResultant], 360);
}

// The extent is checked against the running sums of the vectors in input order, not against any
// single vector.
TEST(AddingVectorsSum, GridExtentCoversEveryPartialSumInInputOrder) {
    struct Case {
        const char* name;
        VectorSum v;
        double extent;
    };
    // The cases fit a lower limit of 10 and a rounding up of the largest reach: 15 stays 15, while
    // 15.5, 16 and 19.8 all become 20. In the chain {0, 8}, {0, -16} the running sums are 8 and
    // -8, so the 16 of the second vector never counts.
    const Case cases[] = {
        {"all zero: the least extent", Components({{0, 0}, {0, 0}}), 10},
        {"largest component 3", Components({{3, 0}, {0, 0}}), 10},
        {"a partial sum of exactly 15 north", Components({{0, 9}, {0, 6}}), 15},
        {"15.5 east goes up to 20", Components({{9.5, 0}, {6, 0}}), 20},
        {"a negative reach counts by its size", Components({{-9.9, -1}, {-9.9, 0}}), 20},
        {"the larger of the two reaches", Components({{9, 2}, {9, 9}, {0, 9}}), 20},
        {"a chain back to the origin keeps its far point", Components({{8, 0}, {8, 0}, {-16, 0}}), 20},
        {"a long second vector alone is not counted", Components({{0, 8}, {0, -16}}), 10},
        {"the reverse chain is not counted", Components({{0, -6}, {0, 16}}), 10},
        {"three vectors at full length", Components({{10, 10}, {10, 10}, {10, 10}}), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GridExtent(c.v), c.extent);
    }
}

// Colours 1..3 belong to the vectors and 4 to the resultant. The light and pale shades raise each
// zero channel to 100 and to 150.
TEST(AddingVectorsSum, ColoursOfTheVectorsAndTheResultant) {
    EXPECT_EQ(VecColor(1), RGB(255, 0, 0));
    EXPECT_EQ(VecColor(2), RGB(0, 175, 0));
    EXPECT_EQ(VecColor(3), RGB(0, 0, 255));
    EXPECT_EQ(VecColor(4), RGB(255, 0, 255));
    EXPECT_EQ(VecLight(1), RGB(255, 100, 100));
    EXPECT_EQ(VecLight(2), RGB(100, 255, 100));
    EXPECT_EQ(VecLight(3), RGB(100, 100, 255));
    EXPECT_EQ(VecLight(4), RGB(255, 100, 255));
    EXPECT_EQ(VecPale(1), RGB(255, 150, 150));
    EXPECT_EQ(VecPale(2), RGB(150, 255, 150));
    EXPECT_EQ(VecPale(3), RGB(150, 150, 255));
    EXPECT_EQ(VecPale(4), RGB(255, 150, 255));
}

// Each label sits just outside the circle. On the left, 350 - 272.5 = 77.5, less 36 for the wider
// bearing text (41.5) or 18 for "-X" (59.5). On the right it is 350 + 272.5 + 6 = 628.5. Top is
// 302.5 - 272.5 - 5 = 25, and the side labels are 6 below the centre line.
TEST(AddingVectorsTables, AxisLabelsFollowTheInputMode) {
    // The canvas at its designed size: centre (350, 302.5), radius 272.5.
    const auto bearings = AxisLabels(0, 350, 302.5, 272.5);
    const std::vector<PlotText> wantBearings = {
        {"270" + kDeg, 41.5, 308.5, kLabelGrey, true},
        {"90" + kDeg, 628.5, 308.5, kLabelGrey, true},
        {"0" + kDeg, 346, 25, kLabelGrey, true},
        {"180" + kDeg, 336, 590, kLabelGrey, true},
    };
    EXPECT_EQ(bearings, wantBearings);
    const auto axes = AxisLabels(1, 350, 302.5, 272.5);
    const std::vector<PlotText> wantAxes = {
        {"-X", 59.5, 308.5, kLabelGrey, true},
        {"+X", 628.5, 308.5, kLabelGrey, true},
        {"+Y", 346, 25, kLabelGrey, true},
        {"-Y", 346, 591, kLabelGrey, true},
    };
    EXPECT_EQ(axes, wantAxes);
    // Any mode other than 0 or 1 draws no axis labels.
    EXPECT_TRUE(AxisLabels(2, 350, 302.5, 272.5).empty());
}

TEST(AddingVectorsTables, DefaultStartOnTheDesignedCanvas) {
    const VectorSum v = SumVectors(Inputs(0, 0, {0, 40, 20, 60}, {0, 45, 270, 180}), kDtR);
    // The left edge is centre - radius - 50, which here is 27.5. Rows are 65, 40 and 15 above the
    // bottom edge (620, 645, 670). Component columns sit at x0 + 60k and magnitude columns at
    // centre + 70k, with each header 12 to the right of its column.
    const auto t = ValueTables(v, 0, 0, false, 350, 272.5, 685);
    // The Y row comes before the X row. Components carry a sign, while magnitudes and directions
    // do not, and each value has one decimal.
    const std::vector<PlotText> want = {
        {"Vector", 27.5, 620, kBlack, true},
        {"    Y     ", 27.5, 645, kBlack, false},
        {"    X     ", 27.5, 670, kBlack, false},
        {"1", 99.5, 620, VecColor(1), false},
        {"+2.8", 87.5, 645, VecColor(1), false},
        {"+2.8", 87.5, 670, VecColor(1), false},
        {"2", 159.5, 620, VecColor(2), false},
        {"+0.0", 147.5, 645, VecColor(2), false},
        {"-2.0", 147.5, 670, VecColor(2), false},
        {"Magnitude", 332, 645, kBlack, false},
        {"Direction ", 338, 670, kBlack, false},
        {"1", 432, 620, VecColor(1), false},
        {"4.0", 420, 645, VecColor(1), false},
        {"45.0" + kDeg, 420, 670, VecColor(1), false},
        {"2", 502, 620, VecColor(2), false},
        {"2.0", 490, 645, VecColor(2), false},
        {"270.0" + kDeg, 490, 670, VecColor(2), false},
    };
    EXPECT_EQ(t, want);
}

// With two vectors the resultant takes the third column, at 70 + 180 = 250 and 400 + 210 = 610.
// With three vectors it takes the fourth, at 310 and 680. Each "=" stands 15 to the left of its
// column.
TEST(AddingVectorsTables, ResultantColumnStandsAfterTheLastVector) {
    // At 800 x 700: x0 = 70, centre 400, rows at 635, 660, 685.
    struct Case {
        int numberRow;
        double left, right, equals;  // the resultant's columns and the "=" signs
    };
    for (const Case& c : {Case{0, 250, 610, 235}, Case{1, 310, 680, 295}}) {
        SCOPED_TRACE(c.numberRow);
        // In mode 1 these inputs give the vectors (east 0, north 3), (4, 0) and (-2, 2). Two
        // vectors sum to (4, 3), which has magnitude 5 and bearing atan(4/3), about 53.1. Three
        // sum to (2, 5), which has magnitude sqrt(29), about 5.4, and bearing atan(2/5), about
        // 21.8.
        const VectorSum v = SumVectors(Inputs(1, c.numberRow, {0, 130, 100, 120}, {0, 100, 140, 80}), kDtR);
        const auto t = ValueTables(v, 1, 1, true, 400, 280, 700);
        const QString y = c.numberRow == 1 ? "+5.0" : "+3.0";
        const QString x = c.numberRow == 1 ? "+2.0" : "+4.0";
        const QString mag = c.numberRow == 1 ? "5.4" : "5.0";
        const QString dir = c.numberRow == 1 ? "21.8" : "53.1";
        EXPECT_EQ(At(t, c.left + 12, 635), (std::vector<PlotText>{{"R", c.left + 12, 635, VecColor(4), false}}));
        EXPECT_EQ(At(t, c.left, 660), (std::vector<PlotText>{{y, c.left, 660, VecColor(4)}}));
        EXPECT_EQ(At(t, c.left, 685), (std::vector<PlotText>{{x, c.left, 685, VecColor(4)}}));
        // The "=" signs appear only beside the component rows; the header row has none.
        EXPECT_EQ(At(t, c.equals, 660), (std::vector<PlotText>{{"=", c.equals, 660, kBlack}}));
        EXPECT_EQ(At(t, c.equals, 685), (std::vector<PlotText>{{"=", c.equals, 685, kBlack}}));
        EXPECT_EQ(At(t, c.right + 12, 635), (std::vector<PlotText>{{"R", c.right + 12, 635, VecColor(4)}}));
        EXPECT_EQ(At(t, c.right, 660), (std::vector<PlotText>{{mag, c.right, 660, VecColor(4)}}));
        EXPECT_EQ(At(t, c.right, 685), (std::vector<PlotText>{{dir + kDeg, c.right, 685, VecColor(4)}}));
    }
}

// In view 3, mode 0 blanks the components and mode 1 blanks the magnitudes. The resultant is
// blanked unless it is asked for, in which case every value shows. A blank cell is drawn in black.
TEST(AddingVectorsTables, PracticeProblemsHideWhatTheStudentIsToFind) {
    // Three vectors at 800 x 700: component columns at 130, 190, 250 and the
    // resultant's at 310; magnitude columns at 470, 540, 610 and 680.
    const VectorSum v3 = SumVectors(Inputs(0, 1, {0, 40, 20, 60}, {0, 45, 270, 180}), kDtR);
    const QString blank = "_____";
    struct Case {
        const char* name;
        std::int64_t mode, view;
        bool resultant;
        bool componentsBlank, magnitudesBlank, resultantBlank, resultantShown;
    };
    const Case cases[] = {
        {"practice, magnitudes given", 0, 3, false, true, false, true, false},
        {"practice, components given", 1, 3, false, false, true, true, false},
        {"practice with the answer shown", 0, 3, true, false, false, false, true},
        {"practice with the answer shown, components", 1, 3, true, false, false, false, true},
        {"other views never blank", 0, 2, false, false, false, false, false},
        {"other views show the resultant when asked", 1, 0, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = ValueTables(v3, c.mode, c.view, c.resultant, 400, 280, 700);
        for (int k = 1; k <= 3; ++k) {
            for (int y : {660, 685}) {
                // There is exactly one text per cell, blank or not, so a blank replaces the value
                // rather than being drawn over it.
                const auto comp = At(t, 70 + 60 * k, y);
                const auto mag = At(t, 400 + 70 * k, y);
                ASSERT_EQ(comp.size(), 1u);
                ASSERT_EQ(mag.size(), 1u);
                EXPECT_EQ(comp[0].text == blank, c.componentsBlank);
                EXPECT_EQ(comp[0].color, c.componentsBlank ? kBlack : VecColor(k));
                EXPECT_EQ(mag[0].text == blank, c.magnitudesBlank);
                EXPECT_EQ(mag[0].color, c.magnitudesBlank ? kBlack : VecColor(k));
            }
            // The headers always show.
            EXPECT_EQ(At(t, 70 + 60 * k + 12, 635).size(), 1u);
            EXPECT_EQ(At(t, 400 + 70 * k + 12, 635).size(), 1u);
        }
        for (int y : {660, 685}) {
            for (double x : {310.0, 680.0}) {
                const auto cell = At(t, x, y);
                const bool any = c.resultantBlank || c.resultantShown;
                // The resultant's cells exist only when they are blanked or shown. Otherwise
                // nothing at all is drawn there.
                ASSERT_EQ(cell.size(), any ? 1u : 0u);
                if (any) EXPECT_EQ(cell[0].text == blank, c.resultantBlank);
            }
            // The "=" at 310 - 15 stands only when the resultant's values are shown, never beside
            // blanks.
            EXPECT_EQ(At(t, 295, y).size(), c.resultantShown ? 1u : 0u);  // "="
        }
        const bool header = c.resultantBlank || c.resultantShown;
        EXPECT_EQ(At(t, 322, 635).size(), header ? 1u : 0u);
        EXPECT_EQ(At(t, 692, 635).size(), header ? 1u : 0u);
    }
}

// Zero components must still yield a finite bearing of 0.0 and a component text of "+0.0".
TEST(AddingVectorsTables, ZeroVectorsShowZerosAndNoMinusSign) {
    const VectorSum v = SumVectors(Inputs(1, 0, {0, 100, 100, 0}, {0, 100, 100, 0}), kDtR);
    const auto t = ValueTables(v, 1, 0, true, 400, 280, 700);
    EXPECT_TRUE(Has(t, "+0.0"));
    EXPECT_TRUE(Has(t, "0.0" + kDeg));
    for (const PlotText& p : t) {
        EXPECT_FALSE(p.text.contains("nan", Qt::CaseInsensitive)) << p.text.toStdString();
        // A negative zero from the sum or its rounding must not print as "-0.0".
        EXPECT_FALSE(p.text.startsWith("-0")) << p.text.toStdString();
    }
}
