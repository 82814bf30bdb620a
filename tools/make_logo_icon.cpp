// Draws the maker's wordmark and the program icon with QPainter.
//
//   make_logo_icon logo OUT.png              the "Quillmoor" wordmark, 150 x 55, transparent background
//   make_logo_icon icon OUT.ico [PREVIEW]    the program icon; with PREVIEW, also writes each image as a PNG
//                                            into that folder, so the small sizes can be looked at
//
// The icon file holds seven images, in this order: 48, 32 and 16 pixels with a 256-colour palette
// (transparency by the 1-bit mask), then 256, 48, 32 and 16 pixels in 32-bit colour with alpha
// (the 256-pixel one stored as PNG, as usual for that size).
//
// Built and run by tools/make_pictures.sh; run it with QT_QPA_PLATFORM=offscreen.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const QColor kInk(22, 52, 104);        // wordmark text
const QColor kQuill(38, 110, 160);     // quill vane
const QColor kQuillDark(20, 70, 118);  // quill shaft and vane shade
const QColor kWind(96, 170, 200);      // wind strokes

// ------------------------------------------------------------------ wordmark

QPainterPath quillVane()
{
    // A feather in a 40 x 50 box, tip at the top right, quill end at the bottom left.
    QPainterPath p;
    p.moveTo(5.5, 47.0);
    p.cubicTo(8.0, 32.0, 18.0, 14.0, 36.5, 3.0);   // leading edge up to the tip
    p.cubicTo(33.5, 14.0, 27.0, 25.0, 20.5, 31.0); // trailing edge, upper part
    p.lineTo(23.0, 31.5);                           // a notch in the vane
    p.cubicTo(18.0, 37.0, 13.0, 40.0, 8.5, 42.0);
    p.closeSubpath();
    return p;
}

bool drawLogo(const QString &out)
{
    const int w = 150, h = 55;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // quill mark
    p.save();
    p.translate(2.0, 2.0);
    QLinearGradient vaneFill(6, 46, 36, 4);
    vaneFill.setColorAt(0.0, kQuillDark);
    vaneFill.setColorAt(1.0, kQuill.lighter(125));
    p.setPen(Qt::NoPen);
    p.setBrush(vaneFill);
    p.drawPath(quillVane());
    // shaft: from below the vane up the middle towards the tip
    QPainterPath shaft;
    shaft.moveTo(2.5, 51.0);
    shaft.cubicTo(10.0, 34.0, 20.0, 18.0, 33.0, 6.5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft);
    QPainterPath nib;
    nib.moveTo(2.5, 51.0);
    nib.lineTo(6.2, 45.0);
    p.setPen(QPen(kQuillDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(nib);
    p.restore();

    // wordmark text, as large as fits the space right of the quill
    const qreal textLeft = 41.0, textRight = w - 3.0, baseline = 33.0;
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setBold(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    int px = 30;
    for (; px > 10; --px) {
        font.setPixelSize(px);
        if (QFontMetricsF(font).horizontalAdvance(QStringLiteral("Quillmoor")) <= textRight - textLeft)
            break;
    }
    font.setPixelSize(px);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Quillmoor"));
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QPointF(textLeft, baseline), QStringLiteral("Quillmoor"));

    // two wind strokes under the name, sweeping out of the quill's stroke
    QPainterPath wind1;
    wind1.moveTo(textLeft - 6.0, 42.0);
    wind1.cubicTo(textLeft + 25.0, 36.5, textLeft + 60.0, 47.0, textLeft + textWidth, 39.0);
    p.setPen(QPen(kWind, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wind1);
    QPainterPath wind2;
    wind2.moveTo(textLeft + 10.0, 48.5);
    wind2.cubicTo(textLeft + 35.0, 45.0, textLeft + 62.0, 52.5, textLeft + textWidth - 22.0, 46.5);
    p.setPen(QPen(kWind.lighter(115), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wind2);
    p.end();

    QImage result = img.convertToFormat(QImage::Format_ARGB32);
    if (!result.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return false;
    }
    std::printf("wrote %s (%dx%d, %d px text)\n", qPrintable(out), w, h, px);
    return true;
}

// ------------------------------------------------------------------ icon drawing

// A sky-blue tile with a bold amber arrow that starts straight and bends to the right, as moving
// air is turned by the Earth's rotation; a dashed line shows the straight path it would have taken,
// and two white streaks stand for the wind. The details drop out as the size gets smaller.
QImage drawIconImage(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;

    // tile
    const qreal inset = size <= 16 ? 0.5 : s * 0.03;
    const QRectF tile(inset, inset, s - 2 * inset, s - 2 * inset);
    QLinearGradient sky(0, tile.top(), 0, tile.bottom());
    sky.setColorAt(0.0, QColor(84, 178, 226));
    sky.setColorAt(1.0, QColor(22, 86, 156));
    p.setPen(QPen(QColor(14, 58, 110), std::max<qreal>(1.0, s * 0.012)));
    p.setBrush(sky);
    const qreal corner = s * 0.2;
    p.drawRoundedRect(tile, corner, corner);

    // wind streaks
    if (size >= 32) {
        p.setPen(QPen(QColor(255, 255, 255, 210), std::max<qreal>(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath w1;
        w1.moveTo(s * 0.46, s * 0.64);
        w1.cubicTo(s * 0.58, s * 0.58, s * 0.68, s * 0.68, s * 0.84, s * 0.60);
        p.drawPath(w1);
        QPainterPath w2;
        w2.moveTo(s * 0.54, s * 0.77);
        w2.cubicTo(s * 0.62, s * 0.73, s * 0.70, s * 0.80, s * 0.80, s * 0.74);
        p.drawPath(w2);
    }

    // the straight path, dashed
    const QPointF start(s * 0.18, s * 0.84);
    if (size >= 48) {
        QPen dash(QColor(255, 255, 255, 170), std::max<qreal>(1.0, s * 0.025), Qt::CustomDashLine, Qt::FlatCap);
        dash.setDashPattern({2.0, 2.0});
        p.setPen(dash);
        p.drawLine(start, QPointF(s * 0.18, s * 0.18));
    }

    // the deflected arrow: shaft, then a head along the shaft's final direction
    const QPointF c1(s * 0.18, s * 0.52), c2(s * 0.36, s * 0.38), end(s * 0.64, s * 0.34);
    const qreal shaftWidth = std::max<qreal>(2.2, s * 0.12);
    const qreal headLength = std::max<qreal>(5.5, s * 0.30);
    const qreal headHalf = std::max<qreal>(3.5, s * 0.17);
    const QPointF dir = (end - c2) / std::hypot(end.x() - c2.x(), end.y() - c2.y());
    const QPointF normal(-dir.y(), dir.x());
    const QPointF tip = end + dir * (headLength * 0.72);
    const QPointF back = end - dir * (headLength * 0.28);

    QPainterPath shaft;
    shaft.moveTo(start);
    shaft.cubicTo(c1, c2, end);
    const QColor amber(255, 184, 52), amberDark(206, 112, 20);
    const QColor outline(120, 56, 8, size >= 32 ? 200 : 150);
    const qreal outlineWidth = std::max<qreal>(1.0, s * 0.02);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, shaftWidth + 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shaft);
    QLinearGradient shaftFill(start, end);
    shaftFill.setColorAt(0.0, amberDark);
    shaftFill.setColorAt(1.0, amber);
    p.setPen(QPen(QBrush(shaftFill), shaftWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(shaft);

    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + normal * headHalf);
    head.lineTo(back - normal * headHalf);
    head.closeSubpath();
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(amber);
    p.drawPath(head);
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ------------------------------------------------------------------ ICO writing

void put16(QByteArray &b, uint16_t v)
{
    b.append(char(v & 0xff));
    b.append(char(v >> 8));
}

void put32(QByteArray &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.append(char((v >> (8 * i)) & 0xff));
}

// The 1-bit transparency mask that follows the colours in a DIB icon image: bottom-up rows,
// each padded to 4 bytes, a set bit for a transparent pixel.
QByteArray andMask(const QImage &img)
{
    const int w = img.width(), h = img.height();
    const int stride = ((w + 31) / 32) * 4;
    QByteArray mask(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        char *row = mask.data() + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
    }
    return mask;
}

QByteArray bitmapInfoHeader(int w, int h, int bpp, uint32_t imageBytes, uint32_t coloursUsed)
{
    QByteArray b;
    put32(b, 40);
    put32(b, uint32_t(w));
    put32(b, uint32_t(2 * h)); // colours and mask, one above the other
    put16(b, 1);
    put16(b, uint16_t(bpp));
    put32(b, 0); // uncompressed
    put32(b, imageBytes);
    put32(b, 0);
    put32(b, 0);
    put32(b, coloursUsed);
    put32(b, 0);
    return b;
}

QByteArray dib32(const QImage &img)
{
    const int w = img.width(), h = img.height();
    QByteArray pixels;
    pixels.reserve(w * h * 4);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x]; // straight (not premultiplied) alpha
            pixels.append(char(qBlue(c)));
            pixels.append(char(qGreen(c)));
            pixels.append(char(qRed(c)));
            pixels.append(char(qAlpha(c)));
        }
    }
    const QByteArray mask = andMask(img);
    QByteArray out = bitmapInfoHeader(w, h, 32, uint32_t(pixels.size() + mask.size()), 0);
    out += pixels;
    out += mask;
    return out;
}

// Median-cut palette of at most 255 colours over the opaque pixels; entry 0 is kept for the
// transparent ones.
struct Box {
    std::vector<QRgb> colours;
};

int widestChannel(const std::vector<QRgb> &cs, int &range)
{
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (QRgb c : cs) {
        const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], v[k]);
            hi[k] = std::max(hi[k], v[k]);
        }
    }
    int best = 0;
    range = -1;
    for (int k = 0; k < 3; ++k)
        if (hi[k] - lo[k] > range) {
            range = hi[k] - lo[k];
            best = k;
        }
    return best;
}

int channel(QRgb c, int k)
{
    return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c);
}

std::vector<QRgb> medianCut(const std::vector<QRgb> &pixels, size_t maxColours)
{
    std::vector<Box> boxes{Box{pixels}};
    while (boxes.size() < maxColours) {
        // split the box with the widest spread that still has two distinct colours
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].colours.size() < 2)
                continue;
            int range = 0;
            const int ch = widestChannel(boxes[i].colours, range);
            if (range > pickRange) {
                pickRange = range;
                pick = int(i);
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        auto &cs = boxes[size_t(pick)].colours;
        std::sort(cs.begin(), cs.end(),
                  [&](QRgb a, QRgb b) { return channel(a, pickChannel) < channel(b, pickChannel); });
        size_t mid = cs.size() / 2;
        // do not cut through a run of one value
        while (mid > 0 && channel(cs[mid - 1], pickChannel) == channel(cs[mid], pickChannel))
            --mid;
        if (mid == 0) {
            mid = cs.size() / 2;
            while (mid < cs.size() && channel(cs[mid - 1], pickChannel) == channel(cs[mid], pickChannel))
                ++mid;
        }
        Box upper{std::vector<QRgb>(cs.begin() + long(mid), cs.end())};
        cs.resize(mid);
        boxes.push_back(std::move(upper));
    }
    std::vector<QRgb> palette;
    for (const Box &b : boxes) {
        if (b.colours.empty())
            continue;
        long sum[3] = {0, 0, 0};
        for (QRgb c : b.colours)
            for (int k = 0; k < 3; ++k)
                sum[k] += channel(c, k);
        const long n = long(b.colours.size());
        palette.push_back(qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n)));
    }
    return palette;
}

QByteArray dib8(const QImage &img, QImage *preview)
{
    const int w = img.width(), h = img.height();
    std::vector<QRgb> opaque;
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) >= 128)
                opaque.push_back(line[x] | 0xff000000u);
    }
    std::vector<QRgb> palette = medianCut(opaque, 255);
    palette.insert(palette.begin(), qRgb(0, 0, 0)); // 0: under the transparent pixels
    palette.resize(256, qRgb(0, 0, 0));

    auto nearest = [&](QRgb c) {
        int best = 1, bestD = INT32_MAX;
        for (int i = 1; i < 256; ++i) {
            const int dr = qRed(c) - qRed(palette[size_t(i)]);
            const int dg = qGreen(c) - qGreen(palette[size_t(i)]);
            const int db = qBlue(c) - qBlue(palette[size_t(i)]);
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestD) {
                bestD = d;
                best = i;
            }
        }
        return best;
    };

    const int stride = ((w + 3) / 4) * 4;
    QByteArray indices(stride * h, '\0');
    if (preview) {
        *preview = QImage(w, h, QImage::Format_ARGB32);
        preview->fill(Qt::transparent);
    }
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        char *row = indices.data() + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            if (qAlpha(line[x]) < 128)
                continue;
            const int i = nearest(line[x]);
            row[x] = char(i);
            if (preview)
                preview->setPixel(x, y, palette[size_t(i)] | 0xff000000u);
        }
    }
    QByteArray table;
    for (QRgb c : palette) {
        table.append(char(qBlue(c)));
        table.append(char(qGreen(c)));
        table.append(char(qRed(c)));
        table.append('\0');
    }
    const QByteArray mask = andMask(img);
    QByteArray out = bitmapInfoHeader(w, h, 8, uint32_t(indices.size() + mask.size()), 256);
    out += table;
    out += indices;
    out += mask;
    return out;
}

QByteArray png(const QImage &img)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return data;
}

struct IconEntry {
    int size;
    int bpp;
    QByteArray data;
};

bool drawIcon(const QString &out, const QString &previewDir)
{
    const std::array<std::pair<int, int>, 7> layout{{{48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32}}};
    if (!previewDir.isEmpty())
        QDir().mkpath(previewDir);

    std::vector<IconEntry> entries;
    for (auto [size, bpp] : layout) {
        const QImage img = drawIconImage(size);
        IconEntry e{size, bpp, {}};
        QImage preview = img;
        if (bpp == 8)
            e.data = dib8(img, &preview);
        else if (size >= 256)
            e.data = png(img);
        else
            e.data = dib32(img);
        if (!previewDir.isEmpty())
            preview.save(QStringLiteral("%1/icon_%2_%3bit.png").arg(previewDir).arg(size).arg(bpp), "PNG");
        entries.push_back(std::move(e));
    }

    QByteArray file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, uint16_t(entries.size()));
    uint32_t offset = uint32_t(6 + 16 * entries.size());
    for (const IconEntry &e : entries) {
        file.append(char(e.size >= 256 ? 0 : e.size));
        file.append(char(e.size >= 256 ? 0 : e.size));
        file.append('\0'); // palette size: 0 for 256 colours and more
        file.append('\0');
        put16(file, 1);
        put16(file, uint16_t(e.bpp));
        put32(file, uint32_t(e.data.size()));
        put32(file, offset);
        offset += uint32_t(e.data.size());
    }
    for (const IconEntry &e : entries)
        file += e.data;

    QFile f(out);
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size() || !f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return false;
    }
    f.close();

    // read it back with Qt's own reader as a check of the structure
    QImageReader reader(out, "ico");
    const int count = reader.imageCount();
    if (count != int(entries.size())) {
        std::fprintf(stderr, "%s: read back %d images, wrote %zu\n", qPrintable(out), count, entries.size());
        return false;
    }
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage back = reader.read();
        if (back.isNull() || back.width() != entries[size_t(i)].size) {
            std::fprintf(stderr, "%s: image %d does not read back (%s)\n", qPrintable(out), i,
                         qPrintable(reader.errorString()));
            return false;
        }
    }
    std::printf("wrote %s (%d images:", qPrintable(out), count);
    for (const IconEntry &e : entries)
        std::printf(" %dpx/%dbit", e.size, e.bpp);
    std::printf(")\n");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("logo"))
        return drawLogo(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("icon"))
        return drawIcon(args[2], args.size() >= 4 ? args[3] : QString()) ? 0 : 1;
    std::fprintf(stderr, "usage: %s logo OUT.png | icon OUT.ico [PREVIEW_DIR]\n", argc > 0 ? argv[0] : "make_logo_icon");
    return 2;
}
