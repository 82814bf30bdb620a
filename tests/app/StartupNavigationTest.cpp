// Start-up in either order of its two late steps, the window's state before
// and after its Open event, and what selecting each tab brings up to date.
#include "support/WindowFixture.h"

#include <algorithm>
#include <array>

namespace {

// The application's Open event may come before or after the late start-up
// step that makes the main window; either way there is one main window, it
// shows, the Big Ideas window is hidden, and the application and the window
// share one menu bar.
TEST(Startup, OneMainWindowWhicheverStepComesFirst) {
    SetScreenSizeOverride(QSize(1920, 1080));
    SetMsgBoxHandler([](const String&) {});
    for (const bool openFirst : {false, true}) {
        SCOPED_TRACE(openFirst ? "Open event first" : "late start-up first");
        DestroyImplicitWindows();
        _EarlyStartup();
        ASSERT_NE(App(), nullptr);
        class VentarisWindow* before = nullptr;
        if (openFirst) {
            App()->Event_Open();
            before = ::VentarisWindow();
            _LateStartup();
        } else {
            _LateStartup();
            before = ::VentarisWindow();
            App()->Event_Open();
        }
        EXPECT_EQ(::VentarisWindow(), before);
        EXPECT_TRUE(before->Visible());
        EXPECT_FALSE(::BigIdeasWindow()->Visible());
        EXPECT_EQ(App()->MenuBar, before->MenuBar());
        EXPECT_EQ(App()->MenuBar, static_cast<::MenuBar*>(::MainMenuBar()));
    }
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
    SetMsgBoxHandler({});
}

// A window object as created, before it is built and opened: every shared
// property zero, false or empty. A window built after the last one was
// destroyed starts again from there, and its Open event runs again.
TEST(Startup, ShareCreationValuesUntilOpenAndAgainAfterDestruction) {
    {
        class VentarisWindow fresh;
        EXPECT_TRUE(fresh.CR.isEmpty());
        EXPECT_EQ(fresh.Pi, 0);
        EXPECT_EQ(fresh.DtR, 0);
        EXPECT_EQ(fresh.spaceDot, 0);
        EXPECT_FALSE(fresh.ShowAnswerA || fresh.ShowAnswerD || fresh.CheckAnswerD || fresh.AnswerD ||
                     fresh.OutputDataE || fresh.WindIterationConverged);
        for (const auto* a : {&fresh.fMagnitude, &fresh.fTheta, &fresh.fX, &fresh.fY}) {
            EXPECT_EQ(a->size(), 6u);
            EXPECT_TRUE(std::all_of(a->begin(), a->end(), [](double v) { return v == 0.0; }));
        }
        for (const auto* a : {&fresh.canvasX, &fresh.canvasY}) {
            EXPECT_EQ(a->size(), 5u);
            EXPECT_TRUE(std::all_of(a->begin(), a->end(), [](std::int64_t v) { return v == 0; }));
        }
    }
    SetScreenSizeOverride(QSize(1920, 1080));
    SetMsgBoxHandler([](const String&) {});
    DestroyImplicitWindows();
    auto* first = ::VentarisWindow();
    first->OutputDataE = true;
    first->spaceDot = 7;
    first->directionScrollBarA()->Value(90);
    DestroyImplicitWindows();
    auto* second = ::VentarisWindow();
    EXPECT_FALSE(second->OutputDataE);
    EXPECT_EQ(second->spaceDot, 3);
    EXPECT_EQ(second->Pi, 3.141592654);
    EXPECT_EQ(second->directionScrollBarA()->Value(), 45);
    EXPECT_EQ(second->Controls().size(), 161u);
    DestroyImplicitWindows();
    SetScreenSizeOverride(std::nullopt);
    SetMsgBoxHandler({});
}

using Navigation = WindowFixture;

// Selecting a section tab rewrites its explanation text, whatever the student
// typed there, to the same text on every visit while its popups stay; the
// "Overview" and "About" tabs, and a change to tab 0 from code, touch no text.
TEST_F(Navigation, EachSectionTabRewritesItsTextOnEveryVisit) {
    const std::array<TextArea*, 6> areas = {w->ChallengeTextAreaA(), w->ChallengeTextAreaB(),
                                            w->ChallengeTextAreaC(), w->ChallengeTextAreaD(),
                                            w->ChallengeTextAreaE(), w->ChallengeTextAreaF()};
    const String typed = QStringLiteral("my own notes");
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        TextArea* area = areas[tab - 1];
        ShowTab(tab);
        const String first = area->Text();
        EXPECT_FALSE(first.isEmpty());
        ShowTab(0);
        area->Text(typed);
        ShowTab(tab);
        EXPECT_EQ(area->Text(), first);
    }
    for (TextArea* area : areas) area->Text(typed);
    for (int tab : {0, 7, 0}) {
        ShowTab(tab);
        for (TextArea* area : areas) EXPECT_EQ(area->Text(), typed) << "tab " << tab;
    }
    w->NavigationTabPanel_Change(w->NavigationTabPanel());  // value 0
    for (TextArea* area : areas) EXPECT_EQ(area->Text(), typed);
}

// Every visit to "Forces", a return included, poses a new random force set.
TEST_F(Navigation, EveryVisitToForcesPosesANewSet) {
    FeedRnd({0.2, 0.25, 0.4, 0.5, 0.6, 0.75, 0.1});
    ShowTab(4);
    const auto first = w->fMagnitude;
    FeedRnd({0.3, 0.35, 0.7, 0.8, 0.9, 0.15, 0.1});
    ShowTab(5);
    EXPECT_EQ(w->fMagnitude, first) << "only the Forces tab poses a set";
    ShowTab(4);
    EXPECT_NE(w->fMagnitude, first);
}

}  // namespace
