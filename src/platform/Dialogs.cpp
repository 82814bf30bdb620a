#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>

namespace {
std::function<void(const String&)>& msgBoxHandler() {
    static std::function<void(const String&)> h;
    return h;
}
std::function<bool(const Picture&)>& exportHandler() {
    static std::function<bool(const Picture&)> h;
    return h;
}
std::optional<QSize>& screenOverride() {
    static std::optional<QSize> s;
    return s;
}

QWidget* dialogParent() { return QApplication::activeWindow(); }

// A box raised while the mouse holds a scroll bar (its slider dragged, or an
// arrow or the trough pressed and repeating) takes the button's release for
// itself, and the bar would go on stepping behind it. End such a press first;
// a bar that holds none ignores the release.
void releaseHeldScrollBars() {
    for (QWidget* w : QApplication::allWidgets()) {
        auto* sb = qobject_cast<QScrollBar*>(w);
        if (!sb) continue;
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), sb->mapToGlobal(QPointF(-1, -1)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(sb, &release);
    }
}
}  // namespace

void SetMsgBoxHandler(std::function<void(const String&)> handler) { msgBoxHandler() = std::move(handler); }

void MsgBox(const String& text) {
    releaseHeldScrollBars();
    if (msgBoxHandler()) {
        msgBoxHandler()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), WithLineFeeds(text), QMessageBox::Ok,
                    dialogParent());
    box.exec();
    // A box opened while a scroll bar was being dragged leaves it held.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* sb = qobject_cast<QScrollBar*>(w); sb && sb->isSliderDown()) sb->setSliderDown(false);
}

void SetExportPictureHandler(std::function<bool(const Picture&)> handler) {
    exportHandler() = std::move(handler);
}

namespace {
const char* const kFilters[][2] = {
    {"png", "PNG picture (*.png)"},
    {"jpg", "JPEG picture (*.jpg *.jpeg)"},
    {"bmp", "BMP picture (*.bmp)"},
};

QString formatOfFilter(const QString& filter) {
    for (const auto& f : kFilters)
        if (filter == QLatin1String(f[1])) return QString::fromLatin1(f[0]);
    return QStringLiteral("png");
}
}  // namespace

String PictureFilePath(String path, const String& format) {
    const QString fmt = format.toLower();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool matches = suffix == fmt || (fmt == QStringLiteral("jpg") && suffix == QStringLiteral("jpeg"));
    if (!matches) path += QStringLiteral(".") + fmt;
    return path;
}

bool WritePictureFile(const QImage& image, String path, const String& format) {
    const QString fmt = format.toLower();
    path = PictureFilePath(path, fmt);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImage out = image;
    if (fmt == QStringLiteral("jpg") || fmt == QStringLiteral("bmp"))
        out = image.convertToFormat(QImage::Format_RGB32);
    if (!out.save(&file, fmt.toLatin1().constData())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ExportPicture(const Picture& pic) {
    if (exportHandler()) return exportHandler()(pic);
    QStringList filters;
    for (const auto& f : kFilters) filters << QString::fromLatin1(f[1]);
    QFileDialog dialog(dialogParent(), QStringLiteral("Save Diagram"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without a suffix gets the chosen format's before the dialog
    // checks whether that file exists, so that replacing it is asked first.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(formatOfFilter(filter)); });
    dialog.selectFile(QStringLiteral("Diagram.png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = dialog.selectedFiles().first();
    const QString fmt = formatOfFilter(dialog.selectedNameFilter());
    const QString path = PictureFilePath(chosen, fmt);
    // A name whose suffix names another format gets this one's added: the
    // dialog asked about the name as typed, not about the file written.
    if (path != chosen && QFileInfo::exists(path)) {
        const auto answer = QMessageBox::warning(
            dialogParent(), QStringLiteral("Save Diagram"),
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return false;
    }
    return WritePictureFile(pic.Image(), path, fmt);
}

void SetScreenSizeOverride(std::optional<QSize> size) { screenOverride() = size; }

ScreenInfo Screen(int index) {
    if (screenOverride()) return {screenOverride()->width(), screenOverride()->height()};
    const auto screens = QGuiApplication::screens();
    QScreen* s = (index >= 0 && index < screens.size()) ? screens[index] : QGuiApplication::primaryScreen();
    if (!s) return {};
    return {s->geometry().width(), s->geometry().height()};
}

void Quit(int code) { QCoreApplication::exit(code); }
