// File > Save Diagram: which tabs save, the messages, the picture, the plot
// values left as the canvases had them, and writing the file safely.
#include "support/WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

using SaveDiagram = WindowFixture;

const QString kNotSaved = QStringLiteral(
    "Picture was not saved\r\rIf using PC and image not saved, check that have a recent version of QuickTime.  If not, "
    "save as BMP file.");

TEST_F(SaveDiagram, OverviewAndAboutHaveNoDiagram) {
    for (int tab : {0, 7}) {
        ShowTab(tab);
        messages.clear();
        EXPECT_FALSE(w->_FileSaveDiagram_Action());
        EXPECT_EQ(messages, QStringList{QStringLiteral("Picture can't be saved from this tab panel.")});
        EXPECT_TRUE(exported.empty());
    }
}

TEST_F(SaveDiagram, EachSectionTabSavesAnEightHundredBySevenHundredPicture) {
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        messages.clear();
        exported.clear();
        exportResult = (tab % 2 == 0);
        EXPECT_TRUE(w->ChooseMenuItem(QStringLiteral("FileSaveDiagram")));
        ASSERT_EQ(exported.size(), 1u);
        EXPECT_EQ(exported[0].size(), QSize(800, 700));
        EXPECT_EQ(messages, QStringList{exportResult ? QStringLiteral("Picture was saved") : kNotSaved});
    }
    EXPECT_EQ(Len(kNotSaved) - Len(QStringLiteral("Picture was not saved")) - 2, 106);
}

TEST_F(SaveDiagram, LeavesTheCanvasPlotValuesAsTheyWere) {
    ShowTab(1);
    w->centerX = 321.5;
    w->centerY = 222;
    w->canvasRadius = 111;
    w->canvasXmin = 1;
    w->canvasXmax = 2;
    w->canvasYmin = 3;
    w->canvasYmax = 4;
    const std::int64_t magnitude = w->magnitudeScrollBarA()->Value();
    w->_FileSaveDiagram_Action();
    EXPECT_EQ(w->centerX, 321.5);
    EXPECT_EQ(w->centerY, 222);
    EXPECT_EQ(w->canvasRadius, 111);
    EXPECT_EQ(w->canvasXmin, 1);
    EXPECT_EQ(w->canvasXmax, 2);
    EXPECT_EQ(w->canvasYmin, 3);
    EXPECT_EQ(w->canvasYmax, 4);
    EXPECT_EQ(w->magnitudeScrollBarA()->Value(), magnitude);
}

// The picture is laid out for 800 x 700 while the canvas keeps the centre of
// its own paint for the drawings that follow.
TEST_F(SaveDiagram, CanvasKeepsItsOwnCentreAfterASave) {
    struct Case {
        int tab;
        Canvas* (VentarisWindow::*canvas)();
    };
    for (const Case& c : {Case{2, &VentarisWindow::AddingColorVectorsCanvasB},
                          Case{3, &VentarisWindow::AddingVectorsCanvasC}}) {
        SCOPED_TRACE(c.tab);
        ShowTab(c.tab);
        Canvas* canvas = (w->*c.canvas)();
        canvas->Grab();
        const double cx = w->centerX;
        const double cy = w->centerY;
        ASSERT_NE(cx, 400);
        exported.clear();
        w->_FileSaveDiagram_Action();
        ASSERT_EQ(exported.size(), 1u);
        EXPECT_EQ(w->centerX, cx);
        EXPECT_EQ(w->centerY, cy);
    }
}

// The state a save must leave alone: every scroll bar, popup, check box and
// button caption of every tab, and the answer flags.
QStringList ControlState(class VentarisWindow* w) {
    QStringList state;
    for (Control* c : w->Controls()) {
        QString v;
        if (auto* b = dynamic_cast<ScrollBar*>(c)) v = QString::number(b->Value());
        else if (auto* p = dynamic_cast<PopupMenu*>(c)) v = QString::number(p->ListIndex());
        else if (auto* x = dynamic_cast<CheckBox*>(c)) v = x->Value() ? "ticked" : "unticked";
        else if (auto* u = dynamic_cast<PushButton*>(c)) v = u->Caption();
        else continue;
        state << c->Name() + "=" + v;
    }
    state << QString("answers %1 %2 %3 %4")
                 .arg(w->ShowAnswerA)
                 .arg(w->ShowAnswerD)
                 .arg(w->CheckAnswerD)
                 .arg(w->AnswerD);
    return state;
}

// Saving from each section tab, in states off the defaults, on a white
// picture; nothing the student set changes.
TEST_F(SaveDiagram, SavingChangesNoControlAndNoAnswer) {
    ShowTab(4);
    w->BalancedForcesPopupMenuD()->ListIndex(1);
    w->BalancedButtonD()->Push();
    w->WindPopupMenuE()->ListIndex(2);
    w->FrictionScrollBarE()->Value(3);
    w->HowAddPopupMenuC()->ListIndex(3);
    w->ColorSpacePopupMenuB()->ListIndex(1);
    w->ExploreTestPopupMenuA()->ListIndex(1);
    w->SeasonPopupMenuf()->ListIndex(3);
    QApplication::processEvents();
    for (int tab = 1; tab <= 6; ++tab) {
        SCOPED_TRACE(tab);
        ShowTab(tab);
        QApplication::processEvents();
        const QStringList before = ControlState(w);
        exported.clear();
        messages.clear();
        w->_FileSaveDiagram_Action();
        QApplication::processEvents();
        EXPECT_EQ(ControlState(w), before);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Picture was saved")});
        ASSERT_EQ(exported.size(), 1u);
        for (QPoint corner : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 699), QPoint(799, 699)})
            EXPECT_EQ(exported[0].pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    }
}

// "Converting Vectors" with the answer hidden: the picture is what the
// canvas shows at the same size, blanks and all.
TEST_F(SaveDiagram, ConvertingVectorsPictureShowsTheQuestionAsTheCanvasDoes) {
    ShowTab(1);
    w->ExploreTestPopupMenuA()->ListIndex(1);
    ASSERT_FALSE(w->ShowAnswerA);
    Canvas* canvas = w->VectorCanvasA();
    canvas->Width(800);
    canvas->Height(700);
    const QImage onScreen = canvas->Grab().convertToFormat(QImage::Format_RGB32);
    w->_FileSaveDiagram_Action();
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_TRUE(exported[0].convertToFormat(QImage::Format_RGB32) == onScreen);
    EXPECT_FALSE(w->ShowAnswerA);
}

// The global wind diagram runs the model with its own drag: the picture does
// not depend on the "Wind" tab, and the drag it leaves is its own.
TEST_F(SaveDiagram, GlobalWindsPictureIgnoresTheWindTab) {
    std::vector<QImage> pictures;
    for (std::int64_t friction : {0, 20}) {
        w->FrictionScrollBarE()->Value(friction);
        w->WindPopupMenuE()->ListIndex(friction == 0 ? 0 : 1);
        w->LatitudeScrollBarE()->Value(friction == 0 ? 30 : 300);
        ShowTab(5);
        w->WindCanvasE()->Grab();  // the wind diagram sets its own drag
        ShowTab(6);
        w->_FileSaveDiagram_Action();
        EXPECT_EQ(w->Cd, 0.02);
        ASSERT_FALSE(exported.empty());
        pictures.push_back(exported.back());
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

// "Create Practice Problems" keeps its answers hidden in the saved picture as
// on the canvas: blanks in the cells to find and no resultant in the plot,
// until "Resultant Vector (R)" is ticked.
TEST_F(SaveDiagram, PracticeProblemsKeepTheirAnswersHiddenInThePicture) {
    auto count = [](const QImage& img, const QRect& area, bool (*pred)(QRgb)) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pred(img.pixel(x, y))) ++n;
        return n;
    };
    auto reddish = [](QRgb p) { return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) < 110; };
    auto magentaish = [](QRgb p) { return qRed(p) > 170 && qGreen(p) < 110 && qBlue(p) > 170; };
    auto dark = [](QRgb p) { return qRed(p) < 90 && qGreen(p) < 90 && qBlue(p) < 90; };
    // At 800 x 700: the plot square from (120, 30), 560 x 560; vector 1's
    // component cells at x 130 and the resultant's at x 250, rows 660 and 685.
    const QRect plot(121, 31, 559, 559);
    const QRect componentCells(130, 645, 50, 45);
    const QRect resultantCells(250, 645, 50, 45);

    ShowTab(3);
    w->HowAddPopupMenuC()->ListIndex(3);
    w->_FileSaveDiagram_Action();
    ASSERT_EQ(exported.size(), 1u);
    QImage img = exported.back();
    EXPECT_EQ(count(img, plot, magentaish), 0);
    EXPECT_EQ(count(img, componentCells, reddish), 0);
    EXPECT_GT(count(img, componentCells, dark), 10);  // "_____"
    EXPECT_GT(count(img, resultantCells, dark), 10);

    w->ShowResultantCheckBoxC()->box()->click();
    w->_FileSaveDiagram_Action();
    ASSERT_EQ(exported.size(), 2u);
    img = exported.back();
    EXPECT_GT(count(img, plot, magentaish), 20);
    EXPECT_GT(count(img, componentCells, reddish), 10);
    EXPECT_GT(count(img, resultantCells, magentaish), 10);
    EXPECT_EQ(count(img, QRect(130, 670, 50, 20), dark), 0);
    EXPECT_EQ(w->HowAddPopupMenuC()->ListIndex(), 3);
    EXPECT_TRUE(w->ShowResultantCheckBoxC()->Value());
}

// The file a typed name is written to, and in which format: a suffix of one
// of the offered formats wins over the chosen filter; any other name gets the
// filter's suffix after exactly one dot.
TEST(PictureTarget, FollowsTheNamesOwnSuffixOrAddsTheChosenOne) {
    struct Case {
        const char* name;
        const char* format;
        const char* path;
        const char* written;
    };
    const Case cases[] = {
        {"/d/plain", "png", "/d/plain.png", "png"},
        {"/d/plain", "jpg", "/d/plain.jpg", "jpg"},
        {"/d/plain", "bmp", "/d/plain.bmp", "bmp"},
        {"/d/a.png", "png", "/d/a.png", "png"},
        {"/d/mis.png", "bmp", "/d/mis.png", "png"},
        {"/d/shot.jpg", "png", "/d/shot.jpg", "jpg"},
        {"/d/c.jpeg", "bmp", "/d/c.jpeg", "jpg"},
        {"/d/e.bmp", "jpg", "/d/e.bmp", "bmp"},
        {"/d/X.PNG", "jpg", "/d/X.PNG", "png"},
        {"/d/P.JPEG", "png", "/d/P.JPEG", "jpg"},
        {"/d/B.Bmp", "png", "/d/B.Bmp", "bmp"},
        {"/d/.JPEG", "png", "/d/.JPEG", "jpg"},
        {"/d/dot.", "png", "/d/dot.png", "png"},
        {"/d/dots...", "bmp", "/d/dots.bmp", "bmp"},
        {"/d/notes.txt", "bmp", "/d/notes.txt.bmp", "bmp"},
        {"/d/map.v2.bmp", "png", "/d/map.v2.bmp", "bmp"},
        {"/d/map.png.txt", "jpg", "/d/map.png.txt.jpg", "jpg"},
        {"/d/pngs", "jpg", "/d/pngs.jpg", "jpg"},
        {"/d/mispng", "bmp", "/d/mispng.bmp", "bmp"},
        {"/d.png/v1", "png", "/d.png/v1.png", "png"},
        {"/d/v1.png.", "jpg", "/d/v1.png.jpg", "jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " as " + c.format);
        const PictureTarget target = PictureTargetFor(QString::fromLatin1(c.name), QString::fromLatin1(c.format));
        EXPECT_EQ(target.path, QString::fromLatin1(c.path));
        EXPECT_EQ(target.format, QString::fromLatin1(c.written));
        // The writer applies the rule once more to what the dialog settled on.
        const PictureTarget again = PictureTargetFor(target.path, target.format);
        EXPECT_EQ(again.path, target.path);
        EXPECT_EQ(again.format, target.format);
    }
}

// The format a file was written in, read from its bytes, not its name.
QString FormatOfContent(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return QString::fromLatin1(reader.format());
}

TEST(WritePicture, CommitsOnlyACompleteFileWithTheChosenFormat) {
    QTemporaryDir dir;
    QImage img(800, 700, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    struct Case {
        QString name, format, expectedFile, expectedFormat;
    };
    const std::vector<Case> cases = {
        {"a.png", "png", "a.png", "png"},
        {"b", "png", "b.png", "png"},
        {"c.jpeg", "jpg", "c.jpeg", "jpeg"},
        {"d.png", "bmp", "d.png", "png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_TRUE(WritePictureFile(img, dir.filePath(c.name), c.format));
        EXPECT_EQ(FormatOfContent(dir.filePath(c.expectedFile)), c.expectedFormat);
        EXPECT_EQ(QImageReader(dir.filePath(c.expectedFile)).size(), QSize(800, 700));
    }
    // A folder that does not exist: nothing is written and the save fails.
    EXPECT_FALSE(WritePictureFile(img, dir.filePath(QStringLiteral("missing/e.png")), QStringLiteral("png")));
    // An existing file is replaced only by a complete one.
    const QString kept = dir.filePath(QStringLiteral("a.png"));
    EXPECT_FALSE(WritePictureFile(QImage(), kept, QStringLiteral("png")));
    EXPECT_EQ(QImageReader(kept).size(), QSize(800, 700));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

// What one run of the export dialog did: whether it saved, and the first
// line of each replace question, in order.
struct DialogRun {
    bool saved = false;
    QStringList asked;
};

// Runs the export dialog as the user meets it: in `folder`, with the filter
// of `formatRow` (0 PNG, 1 JPEG, 2 BMP) chosen, each name in `typed` entered
// in turn and Save pressed, each replace question answered with `answer`.
// When the dialog is still open after the last name, it is cancelled.
DialogRun RunExportDialog(const QString& folder, int formatRow, const QStringList& typed,
                          QMessageBox::StandardButton answer) {
    Picture pic(800, 700, 32);
    DialogRun run;
    qsizetype next = 0;
    bool pressing = false;
    int waits = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            run.asked << box->text().section(QChar('\n'), 0, 0);
            QTimer::singleShot(0, box, [box, answer] { box->button(answer)->click(); });
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || pressing) return;
        if (next == typed.size()) {
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            return;
        }
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!types || !name) {
            ADD_FAILURE() << "the dialog has no file name or type field";
            dialog->reject();
            return;
        }
        // The user types once the dialog is active again (after a question,
        // say), into the name field: with the focus there, a new name lets go
        // of the file the previous one picked in the list.
        if (!dialog->isActiveWindow()) {
            if (++waits == 250) {
                ADD_FAILURE() << "the dialog never became active";
                dialog->reject();
            }
            dialog->activateWindow();
            return;
        }
        waits = 0;
        if (next == 0) {
            dialog->setDirectory(folder);
            types->setFocus();
            for (int i = 0; i < formatRow; ++i) QTest::keyClick(types, Qt::Key_Down);
        }
        name->setFocus();
        name->setText(typed[next++]);
        // Queued: the question it may raise runs a loop of its own, in which
        // this timer must fire again.
        pressing = true;
        QTimer::singleShot(0, name, [name, &pressing] {
            QTest::keyClick(name, Qt::Key_Return);
            pressing = false;
        });
    });
    driver.start(20);
    run.saved = ExportPicture(pic);
    driver.stop();
    return run;
}

// Every file under the folder, by its path inside it.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The replace question names the file that is then written, and comes once;
// No keeps the dialog open for another name, and a folder's name moves into
// the folder, whatever file the name would make.
TEST(ExportDialog, AsksOnceAboutTheFileItWrites) {
    constexpr auto Yes = QMessageBox::Yes;
    constexpr auto No = QMessageBox::No;
    struct Case {
        const char* existing;  // a file there before, or empty
        int formatRow;         // 0 PNG, 1 JPEG, 2 BMP
        QStringList typed;
        QMessageBox::StandardButton answer;
        QStringList asked;    // the files named by the questions, in order
        const char* written;  // empty when nothing is written
        const char* format;
    };
    const Case cases[] = {
        {"vec1.png", 0, {"vec1"}, Yes, {"vec1.png"}, "vec1.png", "png"},
        {"mis.png", 2, {"mis.png"}, Yes, {"mis.png"}, "mis.png", "png"},
        {"dot.png", 0, {"dot."}, Yes, {"dot.png"}, "dot.png", "png"},
        {"X.PNG", 1, {"X.PNG"}, Yes, {"X.PNG"}, "X.PNG", "png"},
        {"notes.txt", 2, {"notes.txt"}, Yes, {}, "notes.txt.bmp", "bmp"},
        {"", 1, {"plain"}, Yes, {}, "plain.jpg", "jpeg"},
        {"color1.jpg", 1, {"color1"}, No, {"color1.jpg"}, "", ""},
        {"shot.jpg", 0, {"shot.jpg", "shot2"}, No, {"shot.jpg"}, "shot2.png", "png"},
        {"sub.bmp", 2, {"sub", "cube"}, No, {}, "sub/cube.bmp", "bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.join(QStringLiteral(", ")).toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        const QString existing = QString::fromLatin1(c.existing);
        if (!existing.isEmpty()) {
            QFile f(dir.filePath(existing));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        const DialogRun run = RunExportDialog(dir.path(), c.formatRow, c.typed, c.answer);

        QStringList asked;
        for (const QString& file : c.asked) asked << QStringLiteral("%1 already exists.").arg(file);
        EXPECT_EQ(run.asked, asked);
        const QString written = QString::fromLatin1(c.written);
        EXPECT_EQ(run.saved, !written.isEmpty());
        QStringList files{written};
        if (existing != written) files << existing;
        files.removeAll(QString());
        files.sort();
        EXPECT_EQ(FilesUnder(dir.path()), files);
        if (!written.isEmpty()) EXPECT_EQ(FormatOfContent(dir.filePath(written)), QString::fromLatin1(c.format));
        if (!existing.isEmpty() && existing != written) {
            QFile f(dir.filePath(existing));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), QByteArray("keep"));
        }
    }
}

// A write that fails after the user agreed to replace a file leaves that file
// as it was and reports the picture unsaved. The failure holds for root too:
// the file's name is a few bytes short of the longest the file system takes,
// so the temporary file written beside it cannot be given a name.
TEST(ExportDialog, AFailedWriteLeavesTheFileItWouldReplace) {
    QTemporaryDir dir;
    const QString name = QString(250, QChar('w')) + QStringLiteral(".png");
    const QByteArray before = QByteArray("a picture saved earlier\n").repeated(100);
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(before), before.size());
    }
    const DialogRun run = RunExportDialog(dir.path(), 0, {name}, QMessageBox::Yes);
    EXPECT_EQ(run.asked, QStringList{QStringLiteral("%1 already exists.").arg(name)});
    EXPECT_FALSE(run.saved);
    EXPECT_EQ(FilesUnder(dir.path()), QStringList{name});
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

}  // namespace
