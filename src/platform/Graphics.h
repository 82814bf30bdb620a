// The drawing context of every canvas and picture: a thin layer over QPainter
// with the state the diagrams set before each call (colour, pen, font).
#pragma once

#include "platform/Types.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <memory>

class QPainter;
class Picture;
class StringShape;

// The Qt colour of a stored colour (whose Alpha 0 is opaque).
QColor ToQColor(const Color& c);

// The font the platform uses for a stored font name at a size in logical
// pixels. Every spelling of Helvetica maps to the installed metric twin.
QFont PlatformFont(const String& name, double size, bool bold = false, bool italic = false);

class Graphics {
public:
    Graphics(QPainter* painter, int width, int height);

    // Drawing state, read at each call.
    Color ForeColor{0, 0, 0, 0};
    double PenWidth = 1;
    double PenHeight = 1;
    String TextFont = QStringLiteral("Helvetica");
    double TextSize = 0;  // 0: the platform's default size
    bool Bold = false;
    bool Italic = false;

    int Width() const { return width_; }
    int Height() const { return height_; }

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x, double y, double w, double h);
    void FillRect(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void FillOval(double x, double y, double w, double h);
    // The text's baseline is at y; it starts at x. No wrapping.
    void DrawString(const String& text, double x, double y);
    void DrawPicture(const Picture& pic, double x, double y);
    // Draws the picture scaled into the box (x, y, w, h).
    void DrawPicture(const Picture& pic, double x, double y, double w, double h);
    void DrawObject(const StringShape& shape, double x, double y);

    double StringWidth(const String& text) const;
    double TextHeight() const;
    double TextAscent() const;

    QPainter* painter() const { return painter_; }

private:
    QFont currentFont() const;
    // The pen is never thinner than one pixel.
    double penWidth() const { return std::max(1.0, PenWidth); }
    QRectF outlineBox(double x, double y, double w, double h) const;
    void applyPen();
    void applyBrush();

    QPainter* painter_;
    int width_;
    int height_;
};

// A picture of its own pixel size, with a Graphics of its own.
class Picture {
public:
    Picture(int width, int height, int depth = 32);
    explicit Picture(QImage image);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The picture's drawing context; created on first use.
    ::Graphics& Graphics();
    // The pixels, with any drawing in progress finished.
    const QImage& Image() const;

    // Loads a picture that ships with the application (one file per
    // resolution; only the first is used). Returns null when no file loads.
    static std::shared_ptr<Picture> _OpenFilesFromApp(const QStringList& names);
    // Where the shipped pictures are looked for; tests point it elsewhere.
    static void SetPictureFolder(const String& folder);
    static String PictureFolder();

private:
    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    std::unique_ptr<::Graphics> graphics_;
};

// A text shape that can be turned: drawn by Graphics::DrawObject centred
// horizontally on the point, its baseline through it, turned about it.
class StringShape {
public:
    String Text;
    String TextFont = QStringLiteral("Helvetica");
    double TextSize = 0;
    bool Bold = false;
    Color FillColor{0, 0, 0, 0};
    double Rotation = 0;  // radians; negative turns counter-clockwise on screen
};
