// A main window built afresh for each test, offscreen, with message boxes
// and the picture-export dialog captured instead of shown.
#pragma once

#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "app/VentarisWindow.h"
#include "platform/Dialogs.h"
#include "platform/WindowSystem.h"
#include "platform/Rnd.h"
#include "ui/BigIdeasWindow.h"

#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

#include <deque>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DestroyImplicitWindows();
        SetScreenSizeOverride(QSize(1920, 1080));
        SetMsgBoxHandler([this](const String& text) { messages.push_back(text); });
        SetExportPictureHandler([this](const Picture& pic) {
            exported.push_back(pic.Image().copy());
            return exportResult;
        });
        SetRndSource({});
        w = ::VentarisWindow();
        messages.clear();
    }

    void TearDown() override {
        DestroyImplicitWindows();
        SetMsgBoxHandler({});
        SetExportPictureHandler({});
        SetScreenSizeOverride(std::nullopt);
        SetRndSource({});
    }

    // Makes Rnd return these numbers in turn (then repeats the last).
    void FeedRnd(std::deque<double> values) {
        auto queue = std::make_shared<std::deque<double>>(std::move(values));
        SetRndSource([queue] {
            double v = queue->front();
            if (queue->size() > 1) queue->pop_front();
            return v;
        });
    }

    // Selects a tab as the user would.
    void ShowTab(int tab) {
        w->NavigationTabPanel()->Value(tab);
        QApplication::processEvents();
    }

    class VentarisWindow* w = nullptr;
    QStringList messages;
    std::vector<QImage> exported;
    bool exportResult = true;
};
