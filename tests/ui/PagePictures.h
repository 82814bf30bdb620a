// Shared by the page tests: a picture folder holding the three shipped
// pictures (copied from the source tree where they are there, generated
// stand-ins otherwise), and small probes of drawn images.
#pragma once

#include "platform/Graphics.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

// Points the shipped-picture folder at a fresh folder while it lives.
class TestPictureFolder {
public:
    TestPictureFolder() : saved_(Picture::PictureFolder()) {
        const QDir shipped(QStringLiteral(VENTARIS_SOURCE_DIR "/resources/pictures"));
        provide(shipped, QStringLiteral("Quillmoorsmall.png"), 150, 55, {Qt::magenta, Qt::cyan, Qt::darkBlue, Qt::yellow});
        provide(shipped, QStringLiteral("Winkel_triple_projection_SWtrim.png"), 400, 200,
                {Qt::red, Qt::green, Qt::blue, Qt::yellow});
        provide(shipped, QStringLiteral("robinson_1440July.png"), 480, 240,
                {Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::gray});
        Picture::SetPictureFolder(dir_.path());
    }
    ~TestPictureFolder() { Picture::SetPictureFolder(saved_); }
    TestPictureFolder(const TestPictureFolder&) = delete;
    TestPictureFolder& operator=(const TestPictureFolder&) = delete;

    QString path() const { return dir_.path(); }

private:
    // The shipped file where the source tree has it, else a picture of four
    // coloured quarters, so that stretching and placement show in probes.
    void provide(const QDir& shipped, const QString& name, int w, int h, std::array<QColor, 4> quarters) {
        const QString target = QDir(dir_.path()).filePath(name);
        if (shipped.exists(name) && QFile::copy(shipped.filePath(name), target)) return;
        QImage img(w, h, QImage::Format_ARGB32);
        QPainter p(&img);
        p.fillRect(0, 0, w / 2, h / 2, quarters[0]);
        p.fillRect(w / 2, 0, w - w / 2, h / 2, quarters[1]);
        p.fillRect(0, h / 2, w / 2, h - h / 2, quarters[2]);
        p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, quarters[3]);
        p.end();
        img.save(target);
    }

    QString saved_;
    QTemporaryDir dir_;
};

// The mean colour of a rectangle of an image.
inline QColor MeanColor(const QImage& img, const QRect& r) {
    double red = 0, green = 0, blue = 0;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++n;
        }
    if (n == 0) return {};
    return QColor(static_cast<int>(red / n + 0.5), static_cast<int>(green / n + 0.5), static_cast<int>(blue / n + 0.5));
}

inline int ColorDistance(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// Text ink: a pixel much darker than the page's light grounds.
inline bool IsInk(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The first and last rows, and the first column, holding ink inside r.
struct InkExtent {
    int top, bottom, left;
};
inline std::optional<InkExtent> FindInk(const QImage& img, QRect r) {
    r = r.intersected(img.rect());
    std::optional<InkExtent> e;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (IsInk(img, x, y)) {
                if (!e) e = InkExtent{y, y, x};
                e->bottom = y;
                e->left = std::min(e->left, x);
            }
    return e;
}
