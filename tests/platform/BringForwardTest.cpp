// What a shown window asks of the window manager to come before the user.
#include "platform/WindowSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Each way the window manager holds a shown window out of sight asks for
// its own undoing, and only that: a window on every desktop, or where either
// desktop is unknown, is not moved; a maximised window coming back from
// minimised is not asked to be maximised again.
TEST(BringForward, EachWayOutOfSightIsUndoneAndNothingElse) {
    const std::optional<std::uint32_t> none;
    struct Case {
        const char* name;
        WindowSight sight;
        BringForwardRequests expected;
    };
    const std::vector<Case> cases = {
        {"in front", {{}, false, 0, 0}, {}},
        {"in front, maximised", {Qt::WindowMaximized, false, 2, 2}, {}},
        {"minimised", {Qt::WindowMinimized, false, 0, 0}, {none, true, false}},
        {"minimised from maximised", {Qt::WindowMinimized | Qt::WindowMaximized, false, 0, 0}, {none, true, false}},
        {"on another desktop", {{}, false, 1, 0}, {0u, false, false}},
        {"left behind by the user", {{}, false, 0, 3}, {3u, false, false}},
        {"on every desktop", {{}, false, kAllDesktops, 2}, {}},
        {"rolled up", {{}, true, 0, 0}, {none, false, true}},
        {"rolled up on another desktop", {{}, true, 2, 0}, {0u, false, true}},
        {"minimised on another desktop", {Qt::WindowMinimized, false, 1, 0}, {0u, true, false}},
        {"no desktops published, minimised", {Qt::WindowMinimized, false, none, none}, {none, true, false}},
        {"the user's desktop not published", {{}, false, 1, none}, {}},
        {"the window's desktop not published", {{}, false, none, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BringForwardRequests got = RequestsToBringForward(c.sight);
        EXPECT_EQ(got.toDesktop, c.expected.toDesktop);
        EXPECT_EQ(got.restore, c.expected.restore);
        EXPECT_EQ(got.unshade, c.expected.unshade);
    }
}

}  // namespace
