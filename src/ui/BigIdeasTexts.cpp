/*
 * Turns a tab's Big Ideas summary into text and puts it into the Big Ideas window. Each tab's
 * paragraphs are fixed literals returned by one function per tab. BigIdeasParagraphs picks that
 * function by tab, BigIdeasText puts the heading in front and joins the blocks with a break chosen
 * by the caller, and ShowBigIdeas writes the text into the window's styled text area, styles it
 * and shows the window. A caller builds the text first and then shows it; nothing here keeps state
 * between calls, so each call rebuilds its lists.
 */
#include "ui/BigIdeasTexts.h"

#include "ui/BigIdeasWindow.h"

#include <initializer_list>

namespace {

// Keeps the literals in the order they are written, one list entry per paragraph, so the list
// order is the order on the page.
QStringList paragraphs(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list.push_back(QString::fromUtf8(t));
    // An empty initializer list gives an empty list, and BigIdeasText then returns the heading
    // alone.
    return list;
}

// The Overview tab's five paragraphs.
QStringList overview() {
    // The compiler joins adjacent literals that have no comma between them into one paragraph, so
    // only the commas split paragraphs. A dropped comma silently merges two paragraphs, and an
    // added one splits a paragraph. No literal may hold a line break: the header declares that the
    // only breaks are the ones BigIdeasText adds.
    return paragraphs({
        "Earth Systems Science studies three things: energy flows, matter cycles and life webs. Two of these "
        "rely on motion, and the third supplies the energy that sets things moving. Motion is studied with "
        "vectors, quantities with both magnitude and direction, so the Ventaris software begins by exploring "
        "what vectors are and how they are represented visually and numerically.",

        "Most quantities can be added, but adding vectors is different from adding scalars (quantities based "
        "solely on magnitude). There are two common ways to add vectors: one is graphical/visual and the other "
        "is by mathematical calculation. Both are worth knowing, since the drawing catches errors in the "
        "calculation and the calculation checks the proportions of the drawing.",

        "Energy can make things move, but forces are what actually move them. Forces are vectors, so adding "
        "forces matters whenever more than one force acts on an object, which is the case in most scenarios. "
        "Forces that add to zero are balanced, and the object keeps the motion it has\u2014staying at rest "
        "included.",

        "Earth has two common fluids moving at or near its surface: air and water. This software is about "
        "moving air, the wind. Four forces act on moving air, so you should be at ease with four vectors to "
        "understand how fast and in which direction the wind moves.",

        "Global wind patterns are driven by the uneven heating of Earth\u2019s surface by sunlight, so this "
        "software builds on earlier sections and software: Energy/Ombrell, Wendaro, and Orvina.",
    });
}

// The Vectors tab's four paragraphs; the third one sets the navigation, meteorology and
// trigonometry angle conventions side by side in a single block.
QStringList vectors() {
    return paragraphs({
        "Vectors are quantities with both magnitude and direction. They are used to work out how and why "
        "things move, and many of Earth\u2019s processes are processes of motion. The matter cycles move "
        "material around the planet: for example, the water cycle carries water evaporated from the oceans to "
        "fall as precipitation over the continents. Vectors help us analyze these and the other processes "
        "that keep our planet inhabitable.",

        "A vector is drawn as an arrow whose direction follows the accepted axes and whose length is "
        "proportional to its magnitude. Examples of vectors in Earth Systems are the temperature gradient, "
        "displacement, velocity, acceleration, force, wind and ocean currents. Quantities that have only a "
        "magnitude are called scalars, such as distance, temperature, energy and mass.",

        "Directions follow different conventions. In navigation, a bearing of 0\u00ba means travelling "
        "northward and the angle increases clockwise, so 90\u00ba is toward the East. In meteorology, a "
        "0\u00ba wind blows from the North, not toward it, and wind direction also increases clockwise. In "
        "trigonometry, 0\u00ba points along the positive x-axis and angles increase counterclockwise. So you "
        "need to know which convention the vectors at hand follow.",

        "The axes may be oriented to make the mathematics easier. Two dimensions use x and y, and a third axis "
        "is called z. The axes must be perpendicular to each other, so that each axis carries separate "
        "information: one step exactly north changes nothing in your east/west position.",
    });
}

// The Color Vectors tab's three paragraphs, on RGB light and on CMY pigments and print.
QStringList colorVectors() {
    return paragraphs({
        "This activity comes from my classroom. Color cubes were an inexpensive 3-D physical model for "
        "exploring color with vectors\u2014vectors of red, green and blue intensity for the colors of light, "
        "and vectors of yellow, magenta and cyan for dyes, pigments and paints. Teams of two to three students "
        "identified colors by \u201ctail to tip\u201d addition of the three vectors. The activity also "
        "explored the reflection, transmission and absorption of visible light, reinforcing the concepts of "
        "electromagnetic radiation presented in the Energy section.",

        "Red, green and blue (RGB) are the color space that our eyes and brain use: separate sensors in the "
        "eye, called cones, detect the intensity of each, and the brain adds the intensities together. A "
        "rainbow shows the colors that make up white light, separated (reds, oranges, yellows, greens, blues, "
        "indigoes and violets). Digital cameras, computer screens and TVs capture or display color with "
        "closely packed but separate red, green and blue sensors.",

        "Mixing all your paints gives a dark color, and a complete set without a white base gives black. The "
        "color of a paint is what its surface reflects: the color it absorbs is subtracted from the white "
        "light shining on it (daylight or a white bulb). Mixing paints adds their subtractive abilities, so "
        "when all color is absorbed the paint is black. Print is based on cyan, magenta and yellow intensities "
        "(CMY): look at a color printout through a magnifying glass.",
    });
}

// The Adding Vectors tab's six paragraphs. Even the one-sentence ones are separate entries, so
// each gets its own pair of breaks in the window.
QStringList addingVectors() {
    return paragraphs({
        "Vectors of the same type of quantity, with the same units, can be added, though this is more "
        "involved than adding scalar quantities (magnitude only). The sum is called the "
        "\u201cresultant\u201d.",

        "Like scalars, vectors can be added in any order, as long as they have the same units and type. There "
        "are two common ways to add them: one graphical and one mathematical.",

        "Graphical addition is called \u201ctail to tip\u201d: the tail of the second vector is placed at the "
        "tip of the first. A third vector\u2019s tail goes at the tip of the sum of the first two.",

        "Draw the magnitudes and the direction angles as well as you can: the more accurate the drawing, the "
        "more accurate the result.",

        "The mathematical way adds the axial components: all the x-components together and all the "
        "y-components together. This needs skill in converting magnitude and direction into axial "
        "components.",

        "Use this software to practice both techniques.",
    });
}

// The Forces tab's seven paragraphs. Laws 1) to 3) are separate entries, and the paragraph on
// acceleration sits between law 1 and law 2.
QStringList forces() {
    return paragraphs({
        "Energy can make things move, but forces are what speed things up, slow them down and change their "
        "direction. A force is a push or a pull on an object, hence a vector: the amount of push or pull is "
        "the magnitude, and the way it pushes or pulls is the direction.",

        "Three key relationships (or laws) describe forces and motion:",

        "1) The acceleration of an object equals the force acting on it divided by its mass, which may be "
        "rewritten as F = ma.",

        "Acceleration is the rate at which velocity changes, velocity is the rate at which displacement "
        "changes, and displacement is the change of an object\u2019s position. All three are vectors, so a "
        "change in either the magnitude or the direction of motion is an acceleration, and it needs a force.",

        "2) A body accelerates only when acted upon by an unbalanced force. A single force is always "
        "unbalanced. Two or more forces that add to zero are balanced, and the motion does not change: a body "
        "moving in a straight line keeps its direction and speed, and a body at rest stays at rest.",

        "3) For every action there is an equal and opposite reaction. Push your hands together: when they do "
        "not move, each hand pushes equally into the other.",

        "We will focus on #2: this tab adds force vectors to see whether they add to zero (a balanced set of "
        "forces) or to a vector with a magnitude greater than zero (an unbalanced force).",
    });
}

// The Global Winds tab's seven paragraphs, the longest text here.
QStringList globalWinds() {
    return paragraphs({
        "Large-scale convection cells arise from the uneven heating of Earth\u2019s surface, which is tied to "
        "its rotation, spherical shape, obliquity and slightly eccentric orbit (see Wendaro for these "
        "concepts). Temperature gradients create pressure gradients and, through friction with the surface, "
        "large-scale seasonal wind patterns that move heat and water around the planet and create climate "
        "regimes such as rainforests and deserts. Winds from lower latitudes bring heat to higher latitudes, "
        "and winds from higher latitudes return air to be heated. Most of the precipitation on the "
        "continents evaporated from the oceans and was carried over land by winds.",

        "The tropical circulation cells reach highest, being the warmest and most expanded; the polar cells "
        "are the coldest and most constricted; the midlatitude cells are moderate in height. The height "
        "differences between adjacent cells create jet streams, fast channels of air near the top of the "
        "troposphere, the layer between the ground and the stratosphere that holds the cells. Jet streams "
        "steer and intensify the weather of low pressure centers, so the cells play a major part in "
        "Earth\u2019s weather.",

        "Roughly 71% of Earth\u2019s surface is water, and surface winds push its surface layer. These "
        "persistent large-scale winds create surface ocean currents that carry much heat around the planet, "
        "upwelling of nutrient-rich water favorable to marine life, and extensive ocean regions of "
        "concentrated floating human trash (mostly plastic). All of these are driven by wind.",

        "Without Earth\u2019s rotation there would be no Coriolis force, and a faster rotation would enhance "
        "it. Earth\u2019s rotation has been slowing since its moon formed, roughly 50 to 60 million years "
        "after Earth itself; the dating of moon rocks brought back by the Apollo missions gave the age of "
        "that formation. The moon\u2019s pull stabilizes Earth\u2019s rotation and limits the variation of "
        "its obliquity, which kept the climate more stable and helped complex life develop (see the Wendaro "
        "section).",

        "This stabilizer has a cost: the drag of the tides raised by the moon\u2019s pull slows Earth\u2019s "
        "rotation. When the moon formed, days were only 6-8 hours long; they have slowed to 24 hours over "
        "the past 4.5 billion years. Complex life began 600 million years ago; if the slowing were linear, a "
        "day then would have lasted roughly 22 hours, or 0.91 days.",

        "How did this faster spin affect Earth\u2019s wind? How will the weather change as Earth keeps "
        "slowing? Use the slider in \u2018Global Wind\u2019 to explore how the global circulation would "
        "change.",

        "At the shortest day the winds would be deflected much more east/west, disrupting the transport of "
        "heat from the low latitudes to the poles and perhaps raising the global temperature gradient (colder "
        "poles). A greater gradient means stronger circulation cells, greater pressure gradients and greater "
        "surface wind speeds\u2014and greater surface winds increase the cross-isobar wind angle, which limits "
        "further growth of the gradient. These are musings that could lead to a research project on "
        "Earth\u2019s past and future.",
    });
}

}  // namespace

// Returns a fresh list on each call, built by the tab's own function.
QStringList BigIdeasParagraphs(BigIdeasTab tab) {
    // Every enumerator of BigIdeasTab has a case here, so only a value cast from an out-of-range
    // integer gets past the switch.
    switch (tab) {
        case BigIdeasTab::Overview: return overview();
        case BigIdeasTab::Vectors: return vectors();
        case BigIdeasTab::ColorVectors: return colorVectors();
        case BigIdeasTab::AddingVectors: return addingVectors();
        case BigIdeasTab::Forces: return forces();
        case BigIdeasTab::GlobalWinds: return globalWinds();
    }
    // That value gives an empty list, and BigIdeasText then yields just the heading.
    return {};
}

// Example with cr = "\n" and a tab of two paragraphs P1 and P2: the text starts as "Big Ideas",
// the loop appends "\n\nP1" and then "\n\nP2", and the result is "Big Ideas\n\nP1\n\nP2", with
// nothing after the last paragraph. The caller supplies the break, so the caller decides which
// line end the text area receives.
String BigIdeasText(BigIdeasTab tab, const String& cr) {
    // The heading is plain ASCII, so reading it as Latin-1 gives the same characters as UTF-8
    // would.
    String text = QString::fromLatin1(kBigIdeasHeading);
    // Two breaks go before each paragraph, so the heading and every block are separated by the
    // same gap.
    for (const QString& p : BigIdeasParagraphs(tab)) text += cr + cr + p;
    return text;
}

// Both uses of the accessor reach the one implicit window. If none exists, the first use builds it
// from its design, so the text is set on the same window that is then shown.
void ShowBigIdeas(const String& text) {
    // The text has to be set before any range is styled, because the ranges below count characters
    // in the new text.
    StyledText styled = ::BigIdeasWindow()->BigIdeasTextArea()->StyledText();
    // Replaces everything, the student's own edits included, in one plain style.
    styled.Text(text);
    // The range 0 to 9 covers the nine characters of "Big Ideas". The 9 is written here and not
    // taken from kBigIdeasHeading, so the two must change together or the bold will cover too much
    // or too little.
    styled.Bold(0, 9, true);
    // The size and the font both run from 0 over Len(text), the whole text with the heading
    // included; the heading differs from the paragraphs only in being bold.
    styled.Size(0, Len(text), 20);
    styled.Font(0, Len(text), QStringLiteral("Helvetica"));
    ::BigIdeasWindow()->Show();
}
