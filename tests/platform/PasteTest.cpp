// Pasting into the text areas the student can type in, on every tab and in
// Big Ideas, by Ctrl+V and by Edit > Paste, whatever the clipboard holds:
// nothing at all (a fresh display where nothing was copied yet), a picture,
// HTML alone, or a megabyte of plain text.
#include "support/WindowFixture.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include <functional>
#include <vector>

namespace {

const String kStart = QStringLiteral("Vectors have size and direction.");
// The selection the paste replaces: "have".
constexpr int kAnchor = 8, kPosition = 12;

// A megabyte of lines with a tab and a character beyond ASCII in each.
String MegabyteOfText() {
    const String line = QStringLiteral("Wind 12.5 m/s\tfrom 270\u00ba, veering\n");
    String text;
    text.reserve((1 << 20) + line.size());
    while (text.size() < (1 << 20)) text += line;
    return text;
}

struct ClipboardCase {
    const char* name;
    std::function<QMimeData*()> data;
    // What goes in, as the text area gives it back (CR between paragraphs);
    // a null string when the paste is ignored.
    std::function<String()> inserted;
};

const std::vector<ClipboardCase>& ClipboardCases() {
    static const std::vector<ClipboardCase> cases = {
        {"Empty", [] { return new QMimeData; }, [] { return String(); }},
        {"PictureOnly",
         [] {
             auto* md = new QMimeData;
             QImage picture(16, 16, QImage::Format_RGB32);
             picture.fill(Qt::blue);
             md->setImageData(picture);
             return md;
         },
         [] { return String(); }},
        // What a web page gives: the words go in without their markup, a
        // paragraph break as CR, an entity as its character, a picture not
        // at all.
        {"HtmlOnly",
         [] {
             auto* md = new QMimeData;
             md->setHtml(QStringLiteral("<html><body><p>Winds blow from <b>high</b> to <i>low</i> pressure.</p>"
                                        "<p><img src=\"arrow.png\">Coriolis &amp; friction</p></body></html>"));
             return md;
         },
         [] { return QStringLiteral("Winds blow from high to low pressure.\rCoriolis & friction"); }},
        {"MegabyteOfPlainText",
         [] {
             auto* md = new QMimeData;
             md->setText(MegabyteOfText());
             return md;
         },
         [] { return MegabyteOfText().replace(QChar('\n'), QChar('\r')); }},
    };
    return cases;
}

struct Route {
    const char* name;
    // Pastes into the focused text area of the main window.
    std::function<void(class VentarisWindow*, QTextEdit*)> paste;
};

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
        {"CtrlV", [](class VentarisWindow*, QTextEdit* edit) { QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier); }},
        // The menu's action acts on whichever text area has the focus.
        {"EditPaste",
         [](class VentarisWindow* w, QTextEdit*) {
             auto* bar = w->widget()->findChild<QMenuBar*>();
             ASSERT_NE(bar, nullptr);
             auto* action = bar->findChild<QAction*>(QStringLiteral("EditPaste"));
             ASSERT_NE(action, nullptr);
             action->trigger();
         }},
    };
    return routes;
}

void PrintTo(const ClipboardCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

struct Target {
    Window* window;
    TextArea* area;
};

class Paste : public WindowFixture,
              public ::testing::WithParamInterface<std::tuple<ClipboardCase, Route>> {
protected:
    void TearDown() override {
        QApplication::clipboard()->clear();
        WindowFixture::TearDown();
    }

    // The text areas the student can type in: the main window's, then Big
    // Ideas'.
    std::vector<Target> Targets() {
        std::vector<Target> targets;
        for (Window* window : {static_cast<Window*>(w), static_cast<Window*>(::BigIdeasWindow())})
            for (Control* c : window->Controls())
                if (auto* area = dynamic_cast<TextArea*>(c); area && !area->edit()->isReadOnly())
                    targets.push_back({window, area});
        return targets;
    }

    // Shows the area's window and page and gives the area the focus.
    void Focus(const Target& t) {
        t.window->Show();
        if (t.window == w)
            for (int tab = 0; tab < w->NavigationTabPanel()->PanelCount() && !t.area->edit()->isVisible(); ++tab)
                ShowTab(tab);
        t.window->widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.window->widget()));
        ASSERT_TRUE(t.area->edit()->isVisible());
        t.area->edit()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), t.area->edit());
    }
};

TEST_P(Paste, TakesTextAndIgnoresTheRest) {
    const auto& [clip, route] = GetParam();
    const std::vector<Target> targets = Targets();
    ASSERT_FALSE(targets.empty());
    w->Show();
    for (const Target& t : targets) {
        SCOPED_TRACE(t.area->Name().toStdString());
        ASSERT_NO_FATAL_FAILURE(Focus(t));
        QTextEdit* edit = t.area->edit();
        t.area->Text(kStart);
        QTextCursor select = edit->textCursor();
        select.setPosition(kAnchor);
        select.setPosition(kPosition, QTextCursor::KeepAnchor);
        edit->setTextCursor(select);

        QApplication::clipboard()->setMimeData(clip.data());
        const String inserted = clip.inserted();
        // The context menu offers Paste for what goes in, and only for that.
        EXPECT_EQ(edit->canPaste(), !inserted.isNull());
        ASSERT_NO_FATAL_FAILURE(route.paste(w, edit));
        QApplication::processEvents();

        ASSERT_TRUE(t.window->Visible()) << "the window is still on show";
        if (inserted.isNull()) {
            EXPECT_EQ(t.area->Text(), kStart);
            EXPECT_EQ(edit->textCursor().anchor(), kAnchor);
            EXPECT_EQ(edit->textCursor().position(), kPosition);
        } else {
            const String expected = kStart.left(kAnchor) + inserted + kStart.mid(kPosition);
            const String text = t.area->Text();
            EXPECT_EQ(text.size(), expected.size());
            EXPECT_TRUE(text == expected) << "text starts " << text.left(80).toStdString();
            EXPECT_FALSE(edit->textCursor().hasSelection());
            EXPECT_EQ(edit->textCursor().position(), kAnchor + inserted.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clipboards, Paste, ::testing::Combine(::testing::ValuesIn(ClipboardCases()),
                                                                ::testing::ValuesIn(Routes())),
                         [](const ::testing::TestParamInfo<Paste::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
