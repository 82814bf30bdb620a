/*
 * Implements drawing on a QPainter: the shape and text calls of Graphics turn its public state
 * fields into a pen, brush or font at the start of each call, so a caller sets colour, pen and
 * font first and then draws, and a change counts from the next call on. Picture owns a QImage and
 * creates a painter and a Graphics over it on first use, and Image() finishes pending drawing
 * before giving out the pixels. Shipped pictures are loaded from a folder that can be set, or else
 * is searched for next to the executable.
 */
#include "platform/Graphics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {
// Pixel size used when a font is asked for with size 0 or less.
constexpr double kDefaultTextSize = 12;

// Every drawing is antialiased, its text included.
void setRenderHints(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// Function-local static, so the folder set by SetPictureFolder is shared by every Picture; empty
// means not set.
String& pictureFolder() {
    static String folder;
    return folder;
}
}  // namespace

// Stored Alpha counts transparency, Qt's counts opacity, so it is inverted: Alpha 0 gives 255
// (opaque), Alpha 64 gives 191.
QColor ToQColor(const Color& c) { return QColor(c.Red, c.Green, c.Blue, 255 - c.Alpha); }

QFont PlatformFont(const String& name, double size, bool bold, bool italic) {
    // Any name starting with "helvetica" in any case, an empty name and "System" all map to one
    // fixed family; other names are passed to QFont unchanged.
    QString family = name;
    if (name.startsWith(QStringLiteral("helvetica"), Qt::CaseInsensitive) || name.isEmpty() ||
        name == QStringLiteral("System"))
        family = QStringLiteral("Nimbus Sans");
    QFont f(family);
    // Size is rounded to whole pixels and never below 1: 10.6 gives 11, 0.3 rounds to 0 and
    // becomes 1, and 0 or less uses kDefaultTextSize.
    f.setPixelSize(std::max<int>(1, static_cast<int>(std::lround(size > 0 ? size : kDefaultTextSize))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

Graphics::Graphics(QPainter* painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {
    setRenderHints(*painter_);
}

QFont Graphics::currentFont() const { return PlatformFont(TextFont, TextSize, Bold, Italic); }

// Outlines only: the brush is cleared so a rectangle or oval drawn after a fill is not filled too.
void Graphics::applyPen() {
    QPen pen(ToQColor(ForeColor));
    pen.setWidthF(penWidth());
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

// Fills have no pen, so the filled area is exactly the box and is not widened by the pen's stroke.
void Graphics::applyBrush() {
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(ToQColor(ForeColor));
}

// Coordinates name pixels; a pen of width w covers the w pixels from the
// coordinate rightward and downward, so its centre line lies w/2 further on.
void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    applyPen();
    // With pen width 1, o is 0.5: a line from (0,0) to (10,0) is stroked along y 0.5 and so covers
    // exactly pixel row 0 rather than half of rows -1 and 0.
    const double o = penWidth() / 2.0;
    painter_->drawLine(QPointF(x1 + o, y1 + o), QPointF(x2 + o, y2 + o));
}

// An outline keeps its pen inside the box (x, y, w, h): the pen's centre line
// runs half a pen width in from each edge.
QRectF Graphics::outlineBox(double x, double y, double w, double h) const {
    const double p = penWidth();
    // For x 0, w 10 and pen 2 the box is (1, 1, 8, 8) and the stroke covers 0 to 10; a box
    // narrower than the pen collapses to zero width instead of going negative.
    return QRectF(x + p / 2, y + p / 2, std::max(0.0, w - p), std::max(0.0, h - p));
}

void Graphics::DrawRect(double x, double y, double w, double h) {
    applyPen();
    painter_->drawRect(outlineBox(x, y, w, h));
}

void Graphics::FillRect(double x, double y, double w, double h) {
    applyBrush();
    painter_->drawRect(QRectF(x, y, w, h));
}

void Graphics::DrawOval(double x, double y, double w, double h) {
    applyPen();
    painter_->drawEllipse(outlineBox(x, y, w, h));
}

void Graphics::FillOval(double x, double y, double w, double h) {
    applyBrush();
    painter_->drawEllipse(QRectF(x, y, w, h));
}

void Graphics::DrawString(const String& text, double x, double y) {
    painter_->setFont(currentFont());
    painter_->setPen(ToQColor(ForeColor));
    // Each CR starts a new line below the last.
    const QStringList lines = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\r")).split(QChar('\r'));
    const double step = QFontMetricsF(painter_->font()).lineSpacing();
    // Line i has its baseline i line-spacings below y.
    for (int i = 0; i < lines.size(); ++i) painter_->drawText(QPointF(x, y + i * step), lines[i]);
}

void Graphics::DrawPicture(const Picture& pic, double x, double y) {
    painter_->drawImage(QPointF(x, y), pic.Image());
}

void Graphics::DrawPicture(const Picture& pic, double x, double y, double w, double h) {
    // save/restore keeps smooth scaling to this one draw, so later drawing keeps the painter's
    // previous hints.
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRectF(x, y, w, h), pic.Image());
    painter_->restore();
}

void Graphics::DrawObject(const StringShape& shape, double x, double y) {
    painter_->save();
    painter_->translate(x, y);
    // Rotation is stored in radians and QPainter::rotate takes degrees; translating first makes
    // the turn happen about (x, y).
    painter_->rotate(shape.Rotation * 180.0 / M_PI);
    QFont f = PlatformFont(shape.TextFont, shape.TextSize, shape.Bold);
    painter_->setFont(f);
    // The text takes the shape's own FillColor and font, not the Graphics state, and restore at
    // the end leaves that state's painter settings untouched.
    painter_->setPen(ToQColor(shape.FillColor));
    const double w = QFontMetricsF(f).horizontalAdvance(shape.Text);
    // Starting half the text's advance to the left centres it on the origin, which is (x, y) after
    // the translate.
    painter_->drawText(QPointF(-w / 2.0, 0), shape.Text);
    painter_->restore();
}

double Graphics::StringWidth(const String& text) const {
    return QFontMetricsF(currentFont()).horizontalAdvance(text);
}

double Graphics::TextHeight() const { return QFontMetricsF(currentFont()).height(); }

double Graphics::TextAscent() const { return QFontMetricsF(currentFont()).ascent(); }

Picture::Picture(int width, int height, int depth)
    : image_(std::max(1, width), std::max(1, height),
             depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32) {
    // A 32-bit picture starts fully transparent, any other starts white.
    image_.fill(depth == 32 ? Qt::transparent : Qt::white);
}

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture::~Picture() {
    // graphics_ holds a raw pointer to painter_, so it goes first; the painter is then ended so
    // all drawing reaches image_.
    graphics_.reset();
    if (painter_) painter_->end();
}

Graphics& Picture::Graphics() {
    // The painter and its Graphics are created together on first call and kept for the Picture's
    // life, so every caller gets the same Graphics.
    if (!graphics_) {
        painter_ = std::make_unique<QPainter>(&image_);
        graphics_ = std::make_unique<::Graphics>(painter_.get(), image_.width(), image_.height());
    }
    return *graphics_;
}

const QImage& Picture::Image() const {
    if (painter_ && painter_->isActive()) {
        // Finish the drawing so far and keep drawing possible afterwards.
        painter_->end();
        painter_->begin(&image_);
        setRenderHints(*painter_);
    }
    return image_;
}

void Picture::SetPictureFolder(const String& folder) { pictureFolder() = folder; }

String Picture::PictureFolder() {
    // A folder set through SetPictureFolder wins over the search.
    if (!pictureFolder().isEmpty()) return pictureFolder();
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& rel : {QStringLiteral("pictures"), QStringLiteral("../share/ventaris/pictures")}) {
        QDir d(QDir(appDir).filePath(rel));
        if (d.exists()) return d.absolutePath();
    }
    // When neither candidate exists, the default path is still returned, so a later load from it
    // fails and _OpenFilesFromApp returns null.
    return QDir(appDir).filePath(QStringLiteral("pictures"));
}

std::shared_ptr<Picture> Picture::_OpenFilesFromApp(const QStringList& names) {
    if (names.isEmpty()) return nullptr;
    // Only the file name is kept, so a name carrying directories still reads from the picture
    // folder.
    const QString fileName = QFileInfo(names.first()).fileName();  // names only, never a path
    QImage img;
    if (!img.load(QDir(PictureFolder()).filePath(fileName)) || img.isNull()) return nullptr;
    // Converted to the same premultiplied format as a depth-32 Picture, so loaded and created
    // pictures draw alike.
    return std::make_shared<Picture>(img.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}
