#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSaveFile>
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
// The formats offered, each with the suffix its files get and its filter.
const char* const kFilters[][2] = {
    {"png", "PNG picture (*.png)"},
    {"jpg", "JPEG picture (*.jpg *.jpeg)"},
    {"bmp", "BMP picture (*.bmp)"},
};

// The offered format a suffix belongs to, or an empty string.
QString formatOfSuffix(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == QStringLiteral("jpeg")) return QStringLiteral("jpg");
    for (const auto& f : kFilters)
        if (s == QLatin1String(f[0])) return s;
    return {};
}

QString formatOfFilter(const QString& filter) {
    for (const auto& f : kFilters)
        if (filter == QLatin1String(f[1])) return QString::fromLatin1(f[0]);
    return QStringLiteral("png");
}

// The save dialog works out the file and its format from the typed name and
// the chosen filter, and asks about replacing that file, once. Qt's own
// default suffix is added only to names without a dot, and its own overwrite
// question names the file as typed: both are off. The widget dialog is used
// on every platform, since a native one applies rules of its own.
class PictureExportDialog final : public QFileDialog {
public:
    explicit PictureExportDialog(QWidget* parent) : QFileDialog(parent, QStringLiteral("Save Diagram")) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        QStringList filters;
        for (const auto& f : kFilters) filters << QString::fromLatin1(f[1]);
        setNameFilters(filters);
        selectFile(QStringLiteral("Diagram.png"));
    }

    // Where the picture goes; set when the dialog is accepted.
    const PictureTarget& target() const { return target_; }

    void accept() override {
        const QStringList files = selectedFiles();
        // No name, or a folder's: the dialog moves into the folder or stays,
        // as it does by itself.
        if (files.isEmpty() || QFileInfo(files.first()).isDir()) {
            QFileDialog::accept();
            return;
        }
        PictureTarget target = PictureTargetFor(files.first(), formatOfFilter(selectedNameFilter()));
        if (QFileInfo::exists(target.path)) {
            const auto answer = QMessageBox::warning(
                this, windowTitle(),
                QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(target.path).fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            // No: the dialog stays open for another name.
            if (answer != QMessageBox::Yes) return;
        }
        target_ = std::move(target);
        QFileDialog::accept();
    }

private:
    PictureTarget target_;
};
}  // namespace

PictureTarget PictureTargetFor(const String& name, const String& format) {
    const QString own = formatOfSuffix(QFileInfo(name).suffix());
    if (!own.isEmpty()) return {name, own};
    QString fmt = formatOfSuffix(format);
    if (fmt.isEmpty()) fmt = format.toLower();
    // Dots that end the name are dropped: the suffix follows exactly one.
    QString path = name;
    const qsizetype fileNameStart = path.lastIndexOf(QChar('/')) + 1;
    while (path.size() > fileNameStart && path.endsWith(QChar('.'))) path.chop(1);
    return {path + QChar('.') + fmt, fmt};
}

bool WritePictureFile(const QImage& image, const String& name, const String& format) {
    const PictureTarget target = PictureTargetFor(name, format);
    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImage out = image;
    if (target.format == QStringLiteral("jpg") || target.format == QStringLiteral("bmp"))
        out = image.convertToFormat(QImage::Format_RGB32);
    if (!out.save(&file, target.format.toLatin1().constData())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool ExportPicture(const Picture& pic) {
    if (exportHandler()) return exportHandler()(pic);
    PictureExportDialog dialog(dialogParent());
    if (dialog.exec() != QDialog::Accepted) return false;
    // The target keeps its name and format through WritePictureFile: its
    // suffix is always one of the formats', and gives that same format.
    const PictureTarget& target = dialog.target();
    return !target.path.isEmpty() && WritePictureFile(pic.Image(), target.path, target.format);
}

void Quit(int code) { QCoreApplication::exit(code); }
