// Where a window stands on its screen, the whole story in one place:
// - at each showing it is placed (centred over the window it opens over, if
//   that one is shown) and, once the window manager has framed it, fitted
//   onto its screen's available area;
// - once the window manager has answered that fit, a window whose title bar
//   or client area is not on the area is placed again, once;
// - after a display change (a projector plugged in or mirrored, an output
//   off and on, a panel added), once the window manager has answered it, a
//   window left off the area, or one whose page scrolls where the area now
//   holds more of it, is fitted again, once;
// - a display change that meets a window maximised, full screen or
//   minimised lowers the window's minimum size, on the window system too, to
//   no more than the new area holds, so that the window manager can fit the
//   window to a smaller screen; once it has answered, a maximised window
//   whose title bar or client area is off the area, or a full-screen window
//   that does not cover its screen, has its state asked for once more;
// - such a window is looked at by the rule of a display change when it comes
//   back to its normal state, once the window manager has answered that, and
//   its minimum is the page's again (the client's where the page scrolls).
// Moves and sizes the user makes in between are left alone, and so are
// windows while the window manager sizes them. Their state is the one the
// window system reports. A window is framed once a window manager has
// published its frame, even one with no border at all; with no window
// manager it stays where it was placed.
#pragma once

#include "platform/ScreenFit.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <utility>

class QTimer;
class Window;

// Repeated reads of what the window manager answers, until it holds still.
template <typename T>
struct StillReads {
    int tries = 0, steady = 0;
    std::optional<T> seen;
    void Reset() { *this = {}; }
    // Takes a read: true once it has come back the same `needed` times over,
    // or after `most` reads.
    bool Settled(const T& now, int needed, int most) {
        steady = seen == now ? steady + 1 : 0;
        seen = now;
        return steady >= needed || ++tries >= most;
    }
};

class ScreenPlacement {
public:
    explicit ScreenPlacement(Window& window);
    ~ScreenPlacement();
    ScreenPlacement(const ScreenPlacement&) = delete;
    ScreenPlacement& operator=(const ScreenPlacement&) = delete;

    // The window, hidden until now, is about to be shown: back to its normal
    // state and size, and placed ahead of its frame.
    void Showing();
    // The window was shown, moved or resized: the fit of this showing, once
    // the window manager has framed it.
    void FrameChanged();
    // The screens may have changed under the window.
    void DisplayChanged();
    // The window manager may have changed the window's state (maximised,
    // full screen, minimised, or back from one of them).
    void StateChanged();

    // Puts the frame's top left corner there (the window's Left and Top).
    void MoveFrameTo(const QPoint& topLeft);
    // The frame where the window system has it, or else where it is expected.
    QRect CurrentFrame() const;

private:
    std::optional<FrameReport> reportedFrame() const;
    std::optional<QMargins> frameBorder() const;
    std::optional<QMargins> expectedBorder() const;
    QRect frameRect(const std::optional<QMargins>& border) const;
    QSize pageMin() const;
    QSize fitBars() const;
    QRect fitArea(const QRect& frame) const;
    QRect fittedFrame(const QRect& frame, const std::optional<QMargins>& border) const;
    void fitToScreen(const QRect& frame, const std::optional<QMargins>& border);
    void applyFrame(const QRect& fitted, const QRect& frame, const std::optional<QMargins>& border);
    std::optional<FrameReport> framedOrStop(QTimer* timer) const;
    void startCheck();
    void checkPlacement();
    void awaitAnswer();
    void refitWhenSettled();
    void normalMinimum(QSize client);
    bool minimumOnArea(const QRect& area, const QMargins& border);
    void keepToHeldState(const FrameReport& window, Qt::WindowStates states, const QRect& area);

    Window& window_;
    bool fitPending_ = false;  // shown, and not yet fitted to its screen
    std::optional<QMargins> lastBorder_;  // the frame the window had when last fitted
    QSize shownClient_;        // the client size asked for at a showing
    QTimer* fitTimer_ = nullptr;
    int fitTries_ = 0;
    // After the fit: where the window manager put the window, read until it
    // holds still.
    QTimer* checkTimer_ = nullptr;
    StillReads<FrameReport> checkReads_;
    // A display change not yet answered with the window in its normal state.
    OwedRefit owedRefit_;
    // A display change not yet answered with the window keeping to the state
    // the window manager holds it in.
    StateRenewal renewal_;
    // After a display change, or a change of the window's state while one is
    // owed: the window and its area, read until both hold still.
    QTimer* refitTimer_ = nullptr;
    StillReads<std::pair<FrameReport, QRect>> refitReads_;
};

// Tells every window that the screens may have changed. The program calls it
// on the window system's word; tests call it after changing the screen.
void RefitWindowsAfterDisplayChange();
