// The "Wind" tab's explanation texts, challenge questions and answers, and
// its "Big Ideas". Every figure quoted here is one the wind-forces diagram
// shows for the settings the question names.
#include "wind/WindTexts.h"

#include <vector>

namespace {

// One challenge question and its answer, each a list of paragraphs. The first
// answer paragraph carries no "Answer:" yet; it is added where it is shown.
struct Challenge {
    // Paragraphs of the question, in display order. WindExplanationText follows them with
    // kWindAnswerPrompt as one more paragraph. WindBigIdeasText follows them with the answer
    // paragraphs instead.
    QStringList question;
    // Paragraphs of the answer. WindBigIdeasText puts "Answer:  ", with two spaces, in front of
    // element 0 only, so no literal here should start with that label.
    QStringList answer;
    // When true, both WindExplanationText and WindBigIdeasText put kPrefix ahead of the question
    // as its own paragraph. In the lists below, only the straight scenario's last challenge sets
    // it.
    bool prefix = false;  // starts with the "complete after ..." paragraph
};

// One scenario's texts, indexed by the row of the challenge popup. Row 0 selects intro, and row n
// ≥ 1 selects challenges[n - 1]. So captions must hold exactly one more entry than challenges: the
// straight scenario has 13 captions for 12 challenges.
struct Scenario {
    // Entry i labels row i. The order must match challenges, or a caption will open a different
    // question than it names.
    QStringList captions;  // row 0 first
    // The row-0 text. Joined separates these paragraphs with two CR.
    QStringList intro;
    // Element 0 answers row 1. ChallengeAt does the off-by-one mapping, so the order here is the
    // order shown in the popup.
    std::vector<Challenge> challenges;  // rows 1, 2, ...
};

// Shown only for challenges whose prefix flag is set, ahead of the question in both the text area
// and the answer text.
const String kPrefix = QStringLiteral(
    "(Complete after you have tried the challenge questions for the low pressure and high pressure centers.)");

// ---- Texts used in more than one place.

const String kPgfQuestionPlain = QStringLiteral(
    "How is the pressure gradient force oriented to the isobars (the lines of constant air pressure)?");

// Shared by all three PGF challenges. The straight scenario uses it as it stands. The low and high
// scenarios append a sentence to it with "+", and that appended literal must begin with a space,
// since this one ends without one.
const String kPgfAnswer = QStringLiteral(
    "The pressure gradient, and with it the pressure gradient force, is perpendicular to the isobars and "
    "points from high to low pressure.");

// Shared by the wind-speed challenge of every scenario. The straight and low scenarios pair it
// with kWindSpeedAnswer, and the high scenario builds its own answer.
const String kWindSpeedQuestion = QStringLiteral(
    "With latitude 45ºN and Cd = 0.018 as the settings, how does the wind speed change as the latitude "
    "increases from 10ºN?");

// Spliced into the middle of kWindSpeedAnswer and of the high scenario's wind-speed answer. It has
// no leading or trailing space, so the literals around it supply them.
const String kWhyLatitudeSlows = QStringLiteral(
    "The Coriolis force only turns the wind, but the more strongly it acts on air that starts to move, the "
    "sooner it limits the push of the pressure gradient force.");

// Built by concatenation when the namespace-scope variables of this file are initialized. Those
// run in definition order, so kWhyLatitudeSlows must stay defined above this line or it would
// still be empty here.
const String kWindSpeedAnswer =
    QStringLiteral("The wind speed rises as the latitude falls. ") + kWhyLatitudeSlows +
    QStringLiteral(" At the equator there is no Coriolis force: only friction opposes the pressure gradient "
                   "force, and the wind is anomalously high. So the higher the latitude, the less time the air "
                   "is accelerated before the forces balance.");

// First intro paragraph of both the low and the high scenario.
const String kCurvedIntro1 = QStringLiteral(
    "Along curved isobars, four forces act on the wind: the pressure gradient force, friction, the Coriolis "
    "force and the centrifugal force.");

// Shared by the low and high intros, next to kImpossibleMark.
const String kUnknownMark = QStringLiteral(
    "For some settings the calculation cannot be done; those wind locations are marked with a '?'.");

// Shared by the low and high intros as their last paragraph.
const String kImpossibleMark = QStringLiteral(
    "Wind speeds far outside the range found in nature, caused by the chosen settings, are marked with an 'X'.");

// ---- Scenario 0: straight isobars.

Scenario StraightScenario() {
    // Built by value and returned into the vector that Scenarios() keeps, so each scenario
    // function runs once per program.
    Scenario s;
    // Thirteen captions: "Challenges" for the intro row, then one per entry of s.challenges below,
    // in the same order.
    s.captions = {QStringLiteral("Challenges"),
                  QStringLiteral("PGF"),
                  QStringLiteral("Friction #1"),
                  QStringLiteral("Friction #2"),
                  QStringLiteral("Coriolis #1"),
                  QStringLiteral("Coriolis #2"),
                  QStringLiteral("Wind Speed"),
                  QStringLiteral("Cross Isobar Wind Angle #1"),
                  QStringLiteral("Cross Isobar Wind Angle #2"),
                  QStringLiteral("Cross Isobar Wind Angle #3"),
                  QStringLiteral("Cross Isobar Wind Angle #4"),
                  QStringLiteral("Cross Isobar Wind Angle #5"),
                  QStringLiteral("  Curved Vs Straight Winds")};
    // Six paragraphs, shown together as the row-0 text.
    s.intro = {
        QStringLiteral("Along straight isobars (lines of constant air pressure), three forces drive the wind: the "
                       "pressure gradient force, friction and the Coriolis force."),
        QStringLiteral("The pressure gradient force moves air from high toward low pressure."),
        QStringLiteral("Friction with the ground acts against the wind, so it can only lower the wind speed."),
        QStringLiteral("The Coriolis force depends on latitude and acts at right angles to the wind's motion, so "
                       "it changes only the wind's direction."),
        QStringLiteral("Once the forces on the moving air balance, the wind's speed and direction stay constant."),
        QStringLiteral("Change the latitude, the pressure gradient and the drag coefficient with the scroll bars: "
                       "they set the force vectors. Tick the check boxes to show each force, and watch how the "
                       "wind answers."),
    };
    // Each braced entry fills a Challenge in member order: question paragraphs, answer paragraphs,
    // then optionally prefix. Entries that give only two lists keep prefix false. Only the last
    // entry passes true, because it compares with the low and high scenarios, and kPrefix asks the
    // reader to try those first.
    s.challenges = {
        {{QStringLiteral("How is the pressure gradient force, abbreviated PGF, oriented to the isobars (the lines "
                         "of constant air pressure)?")},
         {kPgfAnswer}},
        {{QStringLiteral("How is the friction force oriented relative to the wind?")},
         {QStringLiteral("Friction always points against the wind's motion.")}},
        {{QStringLiteral("At latitude 45ºN and Cd = 0.018, how does the size of the friction force change with "
                         "wind speed? Change the wind speed through the pressure gradient.")},
         {QStringLiteral("Raise the pressure gradient from 1.5 mb/100 km in steps of 0.5 mb/100 km. Friction grows "
                         "linearly, by 0.0005 N per step, while the wind speed grows less and less: 7.8 m/s at 1.5, "
                         "9.2 m/s at 2, 12.6 m/s at 3.5 and 13.6 m/s at 4 mb/100 km. So friction grows at an "
                         "increasing rate with the wind speed.")}},
        {{QStringLiteral("How is the Coriolis force oriented relative to the wind?")},
         {QStringLiteral("The Coriolis force is perpendicular to the wind: to its right in the northern hemisphere "
                         "and to its left in the southern hemisphere. At the equator there is no Coriolis force.")}},
        {{QStringLiteral("At latitude 45ºN and Cd = 0.018, how does the size of the Coriolis force change with "
                         "wind speed?")},
         {QStringLiteral("Over the same steps of the pressure gradient (from 1.5 mb/100 km in steps of 0.5 mb/100 km) "
                         "the Coriolis force grows roughly linearly, by about 0.0001 N per step. Against the same "
                         "four wind speeds it grows in proportion to the wind speed, from 0.0009 N at 7.8 m/s to "
                         "0.0016 N at 13.6 m/s, so it grows more slowly than friction, which grows at an increasing "
                         "rate.")}},
        {{kWindSpeedQuestion}, {kWindSpeedAnswer}},
        {{QStringLiteral("At latitude 45ºN and Cd = 0.018, how does the wind direction relative to the isobars "
                         "change as the pressure gradient (PG) increases?")},
         {QStringLiteral("Raise the pressure gradient from 1.5 mb/100 km in steps of 0.5 mb/100 km. The wind's angle "
                         "to the pressure gradient falls by less and less: from 36.4º to 31.8º (4.6º) between 1.5 "
                         "and 2.0 mb/100 km, but only from 24.4º to 22.9º (1.5º) between 3.5 and 4.0 mb/100 km. As "
                         "the pressure gradient is perpendicular to the isobars, the cross-isobar angle grows at a "
                         "decreasing rate.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km and latitude 45ºN, how does the wind direction relative to the "
                         "isobars change as Cd, the drag coefficient of friction, increases?")},
         {QStringLiteral("Raise Cd from 0 in steps of 0.01. The wind's angle to the pressure gradient falls at "
                         "decreasing rates: by 52.2º from Cd = 0 to 0.01 (from 90º to 37.8º), and only by 3º from "
                         "Cd = 0.03 to 0.04. So the cross-isobar angle grows at decreasing rates.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km and Cd = 0.018, how does the wind direction relative to the isobars "
                         "change with distance from the equator?")},
         {QStringLiteral("At the equator the wind blows perpendicular to the isobars, straight down the pressure "
                         "gradient. As the latitude rises, the cross-isobar angle falls, at a decreasing rate.")}},
        {{QStringLiteral("At latitude 45ºN and a pressure gradient of 2.5 mb/100 km, what is the wind direction "
                         "relative to the isobars when Cd = 0?")},
         {QStringLiteral("Away from the equator and without friction, the wind blows parallel to the isobars, at "
                         "90º from the pressure gradient force.")}},
        {{QStringLiteral("What is the wind direction relative to the isobars at the equator?")},
         {QStringLiteral("With any pressure gradient above 0 mb/100 km, the wind at the equator blows perpendicular "
                         "to the isobars.")}},
        {{QStringLiteral("At PG = 1 mb/100 km, latitude 45ºN and Cd = 0.018, compare the wind speeds and directions "
                         "of three winds: one moving in a straight line, one around a low at 500 km from its center "
                         "and one around a high at 500 km from its center. What causes the differences?")},
         {QStringLiteral("With all else equal (pressure gradient, latitude, drag coefficient and distance from the "
                         "center), the wind is slowest around the low and fastest around the high: 5.8 m/s around "
                         "the low and 6.3 m/s around the high (at the wind locations east and west of the center), "
                         "against 6 m/s along straight isobars. The centrifugal force opposes the pressure "
                         "gradient force around a low and adds to it around a high.")},
         true},
    };
    // Returned with all 12 challenges, matching the 13 captions above.
    return s;
}

// ---- Scenario 1: a low.

Scenario LowScenario() {
    // The low-pressure scenario, index 1 in Scenarios().
    Scenario s;
    // Nine captions for the eight challenges below: row 1 is the PGF question and row 8 is the
    // hurricane question.
    s.captions = {QStringLiteral("Challenges"),
                  QStringLiteral("PGF"),
                  QStringLiteral("Wind Rotation"),
                  QStringLiteral("Wind Speed #1"),
                  QStringLiteral("Wind Speed #2"),
                  QStringLiteral("Cross Isobar Wind Angle #1"),
                  QStringLiteral("Cross Isobar Wind Angle #2"),
                  QStringLiteral("Cross Isobar Wind Angle #3"),
                  QStringLiteral("Hurricanes")};
    // Starts and ends with the shared texts kCurvedIntro1, kUnknownMark and kImpossibleMark. Only
    // the middle paragraphs are specific to the low.
    s.intro = {
        kCurvedIntro1,
        QStringLiteral("As the wind is pushed toward the center of the low, its resistance to changing direction "
                       "gives rise to a centrifugal force, and this force weakens the net push toward the center."),
        QStringLiteral("Click on a wind location for information on pressure gradient, friction, Coriolis, and "
                       "centrifugal forces."),
        QStringLiteral("The wind locations closest to the center are 200 km from it, and the farthest are 500 km "
                       "from it."),
        QStringLiteral("The pressure gradient is the same at every location."),
        kUnknownMark,
        kImpossibleMark,
    };
    // Several entries here carry two question paragraphs or several answer paragraphs. Each
    // paragraph is joined with two CR like any other, so a multi-part question shows as separate
    // paragraphs before the answer prompt.
    s.challenges = {
        {{kPgfQuestionPlain},
         {kPgfAnswer + QStringLiteral(" With the lowest pressure at the center and circular isobars, every pressure "
                                      "gradient points toward the center of the low.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km and Cd = 0.018, which way do the winds turn at 45ºN, and at "
                         "45ºS?")},
         {QStringLiteral("Seen from above, the winds of a low in the northern hemisphere spiral inward "
                         "counterclockwise, the same way Earth turns when seen from above the North Pole."),
          QStringLiteral("In the southern hemisphere the winds of a low spiral inward clockwise, the same way Earth "
                         "turns when seen from above the South Pole."),
          QStringLiteral("Air that turns the same way as Earth, as it does around a low, has a cyclonic "
                         "circulation.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km, latitude 45ºN and Cd = 0.018, how do the winds 200 km and 500 km "
                         "from the center of the low compare?")},
         {QStringLiteral("At the wind locations east and west of the center, the wind blows at 9.7 m/s and crosses "
                         "the isobars at 49º at 200 km, and at 10.2 m/s crossing them at 56º at 500 km (the "
                         "read-out gives the wind's angle from the PGF, 41º and 34º; the cross-isobar angle is 90º "
                         "minus that angle). For a constant pressure gradient, the wind slows and its cross-isobar angle "
                         "shrinks toward the center of a low.")}},
        {{kWindSpeedQuestion}, {kWindSpeedAnswer}},
        {{QStringLiteral("At latitude 45ºN and a pressure gradient of 2.5 mb/100 km, how does the cross-isobar "
                         "wind angle change as Cd increases, 500 km from the center of the isobars?"),
          QStringLiteral("What happens closer to the center of the low?")},
         {QStringLiteral("Click on a wind or force arrow to see the data of that location. Without friction "
                         "(Cd = 0) the wind follows the isobars cyclonically and does not converge. As Cd grows, "
                         "the wind spirals inward more and more, so the cross-isobar angle grows."),
          QStringLiteral("Closer to the center the path curves more tightly and the centrifugal force grows. This "
                         "weakens the convergence and spreads it over a ring around the center; in a hurricane "
                         "this ring makes the eye.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km and Cd = 0.018, how does the cross-isobar wind angle change from "
                         "10ºN to higher latitudes at the locations 500 km from the center?"),
          QStringLiteral("Compare these trends with the locations 200 km from the center of the low.")},
         {QStringLiteral("The cross-isobar angle falls most from tropical to middle latitudes and less from middle "
                         "to polar latitudes. At the equator the wind blows perpendicular to the isobars, parallel "
                         "to the pressure gradient."),
          QStringLiteral("Closer to the center the pattern is alike, at other rates. At the wind locations east and "
                         "west of the center: at 10ºN the wind crosses the isobars at 68º at 200 km and at 77º at "
                         "500 km; at 60ºN at 44º at 200 km and at 50º at 500 km.")}},
        {{QStringLiteral("At PG = 2.5 mb/100 km and Cd = 0.018, how does the convergence of the wind toward the "
                         "center of the low change as the latitude increases from 10ºN to higher latitudes?"),
          QStringLiteral("Compare these trends with the locations 200 km from the center of the low.")},
         {QStringLiteral("As the latitude rises, the cross-isobar angle falls, so the convergence at the center "
                         "weakens and spreads over a larger area. Closer to the center the tighter turn strengthens "
                         "the outward centrifugal force, and the convergence falls toward the center.")}},
        {{QStringLiteral("At PG = 7 mb/100 km, latitude 0ºN and Cd = 0.018, does the wind travel around the center "
                         "of the low?"),
          QStringLiteral("What disrupts the wind around the low?")},
         {QStringLiteral("A low on the equator has no consistent spiral, because the Coriolis force reverses across "
                         "the equator. Hurricanes need nearly symmetric inward spirals, so none forms within 3º of "
                         "the equator. Move the low to 0.5ºN, 1ºN, 1.5ºN and so on: it stays lopsided while part of "
                         "it lies south of the equator. One degree of latitude is 111 km, so the low shown would be a "
                         "large hurricane; young hurricanes, above all at low latitudes, tend to be smaller.")}},
    };
    // Returned with eight challenges, matching the nine captions.
    return s;
}

// ---- Scenario 2: a high.

Scenario HighScenario() {
    // The high-pressure scenario, index 2 in Scenarios().
    Scenario s;
    // Seven captions for the six challenges below.
    s.captions = {QStringLiteral("Challenges"),
                  QStringLiteral("PGF"),
                  QStringLiteral("Wind Rotation"),
                  QStringLiteral("Wind Speed"),
                  QStringLiteral("Cross Isobar Wind Angle #1"),
                  QStringLiteral("Cross Isobar Wind Angle #2"),
                  QStringLiteral("Cross Isobar Wind Angle #3")};
    // Like the low intro, it opens with kCurvedIntro1 and ends with the two shared mark texts, in
    // the same order.
    s.intro = {
        kCurvedIntro1,
        QStringLiteral("As the pressure gradient pushes air away from the center of the high, the centrifugal force "
                       "adds to that push."),
        QStringLiteral("In nature, highs usually have much weaker pressure gradients than lows, so here the pressure "
                       "gradient is limited to 1.5 mb/100 km, and choosing the high lowers it to 1 mb/100 km when it "
                       "is higher. The winds shown are computed 500 km from the center of the high."),
        QStringLiteral("Click on the location of a wind for additional information."),
        kUnknownMark,
        kImpossibleMark,
    };
    // The third entry reuses kWindSpeedQuestion but builds its own answer around
    // kWhyLatitudeSlows. The literal before the splice ends with a space, and the one after starts
    // with one.
    s.challenges = {
        {{kPgfQuestionPlain},
         {kPgfAnswer + QStringLiteral(" With the highest pressure at the center and circular isobars, every pressure "
                                      "gradient points away from the center of the high.")}},
        {{QStringLiteral("At PG = 1 mb/100 km and Cd = 0.018, which way do the winds turn at 45ºN, and at 45ºS?")},
         {QStringLiteral("Seen from above, the winds of a high in the northern hemisphere spiral outward (diverge) "
                         "clockwise, while Earth, seen from above the North Pole, turns counterclockwise."),
          QStringLiteral("In the southern hemisphere they spiral outward counterclockwise, while Earth, seen from "
                         "above the South Pole, turns clockwise."),
          QStringLiteral("Air that turns the same way as Earth has a cyclonic circulation; air that turns against "
                         "it, as around a high, has an anticyclonic circulation.")}},
        {{kWindSpeedQuestion},
         {QStringLiteral("As around low pressure centers, the wind speed rises as the latitude falls. ") +
          kWhyLatitudeSlows +
          QStringLiteral(" So the higher the latitude, the less time the air is accelerated before the forces "
                         "balance.")}},
        {{QStringLiteral("At latitude 45ºN and Cd = 0.018, how does the wind's cross-isobar angle change as the "
                         "pressure gradient increases from 1 mb/100 km?")},
         {QStringLiteral("As the pressure gradient grows, the growing centrifugal force pushes the wind more directly "
                         "away from the center, so the cross-isobar angle grows with the pressure gradient.")}},
        {{QStringLiteral("At PG = 1 mb/100 km and Cd = 0.018, how does the divergence of the wind away from the "
                         "center of the high change away from the equator, starting at 10ºN and going to higher "
                         "latitudes?")},
         {QStringLiteral("As the latitude rises, the cross-isobar angle falls and the wind leaves the center less "
                         "directly.")}},
        {{QStringLiteral("At PG = 1 mb/100 km and latitude 45ºN, how does the divergence of the wind away from the "
                         "center of the high change as Cd increases?")},
         {QStringLiteral("As Cd grows, the wind leaves the center more directly, at a larger cross-isobar angle. At "
                         "Cd = 0, with a friction force of 0 N, the winds follow the isobars anticyclonically and do "
                         "not diverge.")}},
    };
    // Returned with six challenges, matching the seven captions.
    return s;
}

// Index 0 is the straight scenario, 1 the low and 2 the high, matching the scenario numbers in the
// header. The range checks in ChallengeAt and the public functions hard-code 0 to 2, so adding a
// scenario means changing them too.
const std::vector<Scenario>& Scenarios() {
    // A function-local static, so the vector is built on the first call and kept for the rest of
    // the program. This is why ChallengeAt can hand out pointers into it.
    static const std::vector<Scenario> all = {StraightScenario(), LowScenario(), HighScenario()};
    return all;
}

// The challenge of a row, or null for row 0, no row, a row beyond the list or
// an unknown scenario.
const Challenge* ChallengeAt(std::int64_t scenario, std::int64_t row) {
    // Checked before indexing, because Scenarios() holds only three entries and operator[] does no
    // bounds check.
    if (scenario < 0 || scenario > 2) return nullptr;
    // The cast to std::size_t is done only after the check, so a negative scenario never becomes a
    // huge index.
    const Scenario& s = Scenarios()[static_cast<std::size_t>(scenario)];
    // Row 0, the intro, has no Challenge, and negative rows are rejected here too. For the
    // straight scenario with 12 challenges, rows 1 to 12 pass and row 13 returns null.
    if (row < 1 || row > static_cast<std::int64_t>(s.challenges.size())) return nullptr;
    // Row n maps to element n - 1, so row 1 is the first challenge. The pointer refers into the
    // static vector and stays valid after the call.
    return &s.challenges[static_cast<std::size_t>(row - 1)];
}

// The tab's "Big Ideas" paragraphs, in order.
const QStringList& BigIdeasParagraphs() {
    // Built once on the first call. The same eleven paragraphs follow every answer, whatever the
    // scenario or row.
    static const QStringList paragraphs = {
        QStringLiteral("Wind is air set moving by an unbalanced force, the pressure gradient. Air pressure is the "
                       "weight of the column of air above a place, all the way up to the top of the atmosphere. "
                       "Where neighboring columns are unequal there is a pressure gradient, a change of pressure "
                       "over distance, which points, and pushes air, from high to low pressure."),
        QStringLiteral("An unbalanced force accelerates the air and could make very fast winds, but friction, the "
                       "Coriolis force and the centrifugal force grow with the motion until the forces balance. "
                       "From then on the wind keeps a constant speed and direction."),
        QStringLiteral("Pressure Gradient Force: This force comes from the uneven distribution of air. High "
                       "pressure means more air above a place, low pressure less."),
        QStringLiteral("Friction: The force that resists motion, whether of solids sliding past each other or of "
                       "layers of a fluid. For fluids on Earth it is fluid friction, the molecular interaction "
                       "between layers of a viscous gas or liquid that move relative to each other."),
        QStringLiteral("Friction acts against the motion and grows with the fluid's speed (for the wind near the "
                       "ground, with the square of the speed); a fluid at rest feels none."),
        QStringLiteral("Coriolis Force: On the rotating Earth the speed of a point depends on its distance from the "
                       "axis, and at the poles it has none. Moving in latitude changes that distance, which brings "
                       "in angular momentum. Momentum is mass × velocity; angular momentum is mass × tangential "
                       "velocity × radius."),
        QStringLiteral("Momentum and angular momentum stay constant unless an unbalanced force acts: this is the "
                       "conservation of angular momentum. A spinning ice skater, for example, spins faster with "
                       "arms and legs pulled in and slower with them stretched out."),
        QStringLiteral("Air keeps its angular momentum as it changes latitude. Pushed toward a pole, it comes nearer "
                       "the axis, speeds up eastward and ends up east of the air it moves into; pushed toward the "
                       "equator, it ends up west of it. Seen along the push, the air thus turns right in the "
                       "Northern Hemisphere and left in the Southern Hemisphere."),
        QStringLiteral("Whatever the direction of the push, the Coriolis force bends air to the right of the pressure "
                       "gradient in the Northern Hemisphere and to the left in the Southern Hemisphere. It is "
                       "proportional to sin(latitude), so it is largest at the poles (sin 90º = 1) and zero at the "
                       "equator (sin 0º = 0). It is always perpendicular to the wind and proportional to the wind's "
                       "speed; still air feels none."),
        QStringLiteral("Centrifugal Force: An apparent outward force that comes from a moving object's resistance to "
                       "changing direction, as when a marshmallow is swung on a string. What is felt is the effect of "
                       "making the inward centripetal force. It acts outward along the radius of curvature."),
        QStringLiteral("Its size grows with the square of the wind speed and is inversely proportional to the radius "
                       "of curvature."),
    };
    // Returned by reference to the static list, so callers that copy it do not rebuild the
    // literals.
    return paragraphs;
}

// Puts two CR between neighbouring paragraphs, and none before the first or after the last. A
// one-paragraph list yields that paragraph alone, and an empty list yields an empty String.
String Joined(const QStringList& paragraphs, const String& CR) { return paragraphs.join(CR + CR); }

}  // namespace

// Returns the caption list of a scenario by value. Its length is the number of popup rows, one
// more than the number of challenges.
QStringList WindChallengeCaptions(std::int64_t scenario) {
    // Any scenario other than 0, 1 or 2 yields an empty list rather than indexing past the three
    // scenarios.
    if (scenario < 0 || scenario > 2) return {};
    return Scenarios()[static_cast<std::size_t>(scenario)].captions;
}

// Builds the text-area text. Row 0 gives the intro, and a valid challenge row gives the question
// followed by the answer prompt. The answer itself is left to WindBigIdeasText.
String WindExplanationText(std::int64_t scenario, std::int64_t row, const String& CR) {
    // Checked here because row 0 indexes Scenarios() directly, without passing through
    // ChallengeAt.
    if (scenario < 0 || scenario > 2) return {};
    // Row 0 is the intro, handled before ChallengeAt, which would return null for it.
    if (row == 0) return Joined(Scenarios()[static_cast<std::size_t>(scenario)].intro, CR);
    // ChallengeAt rejects negative rows and rows past the list, such as row 9 of the low scenario.
    const Challenge* c = ChallengeAt(scenario, row);
    // A row with no challenge gives an empty text, not the intro.
    if (!c) return {};
    QStringList paragraphs;
    // The prefix comes first, so for the straight scenario's last row the text reads kPrefix, then
    // the question, then the prompt.
    if (c->prefix) paragraphs << kPrefix;
    // The prompt is its own final paragraph. For low row 5, which has two question paragraphs, the
    // result is question, two CR, question, two CR, prompt.
    paragraphs << c->question << kWindAnswerPrompt;
    // The paragraphs are joined only here, so kPrefix and the prompt get the same two-CR spacing
    // as the question paragraphs.
    return Joined(paragraphs, CR);
}

// Builds the logo-click text: the selected challenge's question and answer, when there is one,
// followed by the Big Ideas section. It never returns without the Big Ideas section. An invalid
// scenario is caught inside ChallengeAt, and row 0 still gets the Big Ideas section.
WindBigIdeas WindBigIdeasText(std::int64_t scenario, std::int64_t row, const String& CR) {
    WindBigIdeas out;
    // The pointer is scoped to the if, so the block runs only for a challenge row of a known
    // scenario.
    if (const Challenge* c = ChallengeAt(scenario, row)) {
        QStringList paragraphs;
        // Same prefix rule as WindExplanationText, so the answer text repeats what the text area
        // showed before its prompt.
        if (c->prefix) paragraphs << kPrefix;
        // The question paragraphs are repeated here, and the answer prompt is left out, since the
        // answer follows.
        paragraphs << c->question;
        // Only index 0 gets the "Answer:  " label. Later answer paragraphs, such as the second and
        // third of the low scenario's rotation answer, follow unlabelled.
        for (qsizetype i = 0; i < c->answer.size(); ++i)
            paragraphs << (i == 0 ? QStringLiteral("Answer:  ") + c->answer[i] : c->answer[i]);
        // Joined first on its own, so that the separator before the heading can be added
        // separately below.
        out.text = Joined(paragraphs, CR);
    }
    // For row 0 the text is still empty here, so the condition keeps the Big Ideas section from
    // starting with blank lines. For a challenge row it separates the answer from the heading with
    // two CR.
    if (row > 0) out.text += CR + CR;
    // Taken after the separator and before the heading is appended, so it is Len of the challenge
    // text plus the two CR, or 0 for row 0. Callers use it to bold the nine-character "Big Ideas"
    // heading.
    out.headingStart = Len(out.text);
    // The heading is the first list element, so Joined puts two CR between it and the first Big
    // Ideas paragraph, just as between the paragraphs themselves.
    QStringList bigIdeas{QStringLiteral("Big Ideas")};
    // Appends all eleven paragraphs after the heading, in the order BigIdeasParagraphs keeps.
    bigIdeas << BigIdeasParagraphs();
    // Appended after headingStart was taken, so the heading begins exactly at that offset.
    out.text += Joined(bigIdeas, CR);
    // Returns the full text together with the heading offset the caller needs for bolding.
    return out;
}
