// The rules of the "Adding Vectors" side panel on their own: the read-outs,
// the random bar values, the settings of each input mode and view, and the
// explanation texts.
#include "sections/addingvectors/AddingVectorsPanel.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// kDeg ends direction read-outs, and kCR is the line break passed to the explanation builder,
// doubled between paragraphs.
const QString kDeg = QString(QChar(0x00BA));
const QString kCR = QString(QChar(13));
}  // namespace

// VectorReadout writes into out and returns true when it produced a read-out. For modes 2 and -1
// it returns false and leaves out as it was. In mode 0, magnitude is shown in tenths and direction
// in degrees; in mode 1, both bars show (value - 100) / 10, so 35 gives -6.5 and 99 gives -0.1.
TEST(AddingVectorsPanel, ReadoutsInEachInputMode) {
    struct Case {
        std::int64_t mode;
        bool dirX;
        std::int64_t value;
        const char* text;  // nullptr: no read-out
    };
    const Case cases[] = {
        {0, false, 40, "4"},     {0, false, 45, "4.5"},   {0, false, 0, "0"},      {0, false, 100, "10"},
        {0, false, 7, "0.7"},    {0, true, 45, "45º"},    {0, true, 0, "0º"},      {0, true, 360, "360º"},
        {1, false, 150, "5"},    {1, false, 35, "-6.5"},  {1, true, 0, "-10"},     {1, true, 100, "0"},
        {1, false, 200, "10"},   {1, true, 137, "3.7"},   {1, true, 99, "-0.1"},   {2, false, 40, nullptr},
        {2, true, 45, nullptr},  {-1, true, 45, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.dirX << " " << c.value);
        // out starts as a marker, so a case with no read-out can prove out was not touched.
        String out = "unchanged";
        const bool written = VectorReadout(c.mode, c.dirX, c.value, out);
        EXPECT_EQ(written, c.text != nullptr);
        EXPECT_EQ(out.toStdString(), c.text ? std::string(c.text) : std::string("unchanged"));
    }
}

// RandomBarValue scales rnd in [0, 1) by the mode's maximum and drops the fraction, so 0.999999 of
// 100 is 99, never 100. Mode 2's magnitude scales by 200, like mode 1's.
TEST(AddingVectorsPanel, RandomValuesStayBelowTheMaximumOfTheMode) {
    struct Case {
        std::int64_t mode;
        bool dirX;
        double rnd;
        std::int64_t value;
    };
    const Case cases[] = {
        {0, false, 0.0, 0},        {0, false, 0.999999, 99}, {0, false, 0.25, 25},
        {0, true, 0.999999, 359},  {0, true, 0.5, 180},      {1, false, 0.999999, 199},
        {1, true, 0.5, 100},       {1, true, 0.0, 0},        {2, false, 0.999999, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.dirX << " " << c.rnd);
        EXPECT_EQ(RandomBarValue(c.mode, c.dirX, c.rnd), c.value);
    }
}

// InputModeSettingsOf fills m and returns true for modes 0 and 1, and false for mode 2.
// ViewOptionsOf returns false for views 4 and -1.
TEST(AddingVectorsPanel, InputModeAndViewSettings) {
    InputModeSettings m;
    ASSERT_TRUE(InputModeSettingsOf(0, m));
    EXPECT_EQ(m.magYMaximum, 100);
    EXPECT_EQ(m.dirXMaximum, 360);
    EXPECT_EQ(m.magYCaption, "Mag");
    EXPECT_EQ(m.dirXCaption, "Dir");
    EXPECT_TRUE(m.polarGrid);
    EXPECT_FALSE(m.rectangularGrid);
    ASSERT_TRUE(InputModeSettingsOf(1, m));
    EXPECT_EQ(m.magYMaximum, 200);
    EXPECT_EQ(m.dirXMaximum, 200);
    EXPECT_EQ(m.magYCaption, "Y");
    EXPECT_EQ(m.dirXCaption, "X");
    EXPECT_FALSE(m.polarGrid);
    EXPECT_TRUE(m.rectangularGrid);
    EXPECT_FALSE(InputModeSettingsOf(2, m));

    ViewOptions o;
    EXPECT_FALSE(ViewOptionsOf(4, o));
    EXPECT_FALSE(ViewOptionsOf(-1, o));
}

// Each pair of view and mode maps to a list of paragraphs. Views 1 and 2 give the same text in
// both modes; view 0 with mode 2, and views 3 and 4, give the empty text. The trailing space after
// the first mathematical paragraph is part of the expected text.
TEST(AddingVectorsPanel, ExplanationTextsByViewAndInputMode) {
    const QString resultant =
        "To calculate the resultant's magnitude, use the Pythagorean Theorem, and its direction using inverse "
        "tangent.";
    const QString practice = "Practice working with magnitude/direction and axial components.";
    const QStringList polar = {
        "One way to view vectors being added is by having them originate from the same point and use the polar "
        "coordinate grid to measure the magnitude and direction for each vector.",
        "Using graph paper or a well drawn grid, add these data graphically using the 'tail to tip' method. "
        "Position the tail of one vector to the tip of the other. The resultant vector extends from the tail of "
        "the first vector to the tip of added vectors.",
        "For 3 vectors, add the tail of the third vector to the tip of the sum of the other two.",
        resultant};
    const QStringList rectangular = {
        "Another way to view vectors being added is by having them originate from the same point and use the "
        "rectangular coordinate grid to measure the axial components of each vector.",
        "Add the individual vectors' X and Y components together to find the resultant's X and Y components, "
        "respectively.",
        resultant};
    const QStringList graphical = {
        "To add vectors together 'tail to tip', align tail the second vector to the tip of the first.",
        "If there are three vectors, align the tail of the third vector to the tip of the sum of the first two.",
        practice, resultant};
    const QStringList mathematical = {
        "To add vectors mathematically, add the X components together to find the resultant's X component, and "
        "the Y components to calculate the resultant's Y component. ",
        "Visually, this is similar to adding vectors together graphically, except the X and Y components are added "
        "tail to tip separately.",
        practice, resultant};
    struct Case {
        std::int64_t view, mode;
        QStringList paragraphs;  // empty: the empty text
    };
    const Case cases[] = {
        {0, 0, polar},        {0, 1, rectangular},  {0, 2, {}},           {1, 0, graphical},
        {1, 1, graphical},    {2, 0, mathematical}, {2, 1, mathematical}, {3, 0, {}},
        {3, 1, {}},           {4, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << " mode " << c.mode);
        // Joining an empty list yields an empty string, so the empty cases demand no text at all.
        EXPECT_EQ(AddingVectorsExplanation(c.view, c.mode, kCR).toStdString(), c.paragraphs.join(kCR + kCR).toStdString());
    }
}
