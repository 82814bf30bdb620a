// A main window with the "Forces" tab in reach: exact random sets, the mode
// and number popups, and the paint that a redraw request leads to.
#pragma once

#include "support/WindowFixture.h"

#include <QApplication>
#include <deque>

class ForcesFixture : public WindowFixture {
protected:
    // Random numbers for a set of three forces: magnitude and bearing pairs
    // (as fractions of 25 and of 360), then the coin (below 0.5 balances).
    static std::deque<double> threeForces(double coin) { return {0.2, 0.25, 0.4, 0.5, 0.6, 0.75, coin}; }

    // Selects the tab as the user would; it makes a set from these numbers.
    void visitForces(std::deque<double> rnd = {0.5}) {
        FeedRnd(std::move(rnd));
        ShowTab(4);
    }

    void selectMode(int row, std::deque<double> rnd = {0.5}) {
        FeedRnd(std::move(rnd));
        w->BalancedForcesPopupMenuD()->ListIndex(row);
    }

    void selectNumber(int row, std::deque<double> rnd = {0.5}) {
        FeedRnd(std::move(rnd));
        w->NumberForcesPopupMenuD()->ListIndex(row);
    }

    // The test window is not on screen, so a redraw request paints nothing by
    // itself: paint the canvas as the screen would, then let queued calls run.
    void paintCanvas() {
        w->ForcesCanvas()->Grab();
        QApplication::processEvents();
    }
};
