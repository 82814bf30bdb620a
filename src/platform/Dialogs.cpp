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
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), shown, QMessageBox::Ok,
                    dialogParent());
    box.exec();
    // A box opened while a scroll bar was being dragged leaves it held.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* sb = qobject_cast<QScrollBar*>(w); sb && sb->isSliderDown()) sb->setSliderDown(false);
}

void SetExportPictureHandler(std::function<bool(const Picture&)> handler) {
    exportHandler() = std::move(handler);
}

bool WritePictureFile(const QImage& image, String path, const String& format) {
    const QString fmt = format.toLower();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool matches = suffix == fmt || (fmt == QStringLiteral("jpg") && suffix == QStringLiteral("jpeg"));
    if (!matches) path += QStringLiteral(".") + fmt;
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
    const QString png = QStringLiteral("PNG picture (*.png)");
    const QString jpg = QStringLiteral("JPEG picture (*.jpg *.jpeg)");
    const QString bmp = QStringLiteral("BMP picture (*.bmp)");
    QString filter = png;
    const QString path = QFileDialog::getSaveFileName(dialogParent(), QStringLiteral("Save Diagram"),
                                                      QStringLiteral("Diagram.png"),
                                                      png + QStringLiteral(";;") + jpg + QStringLiteral(";;") + bmp,
                                                      &filter);
    if (path.isEmpty()) return false;
    const QString fmt = filter == jpg ? QStringLiteral("jpg") : filter == bmp ? QStringLiteral("bmp") : QStringLiteral("png");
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
