// Shared by the "Wind" tab tests: a drawing that records every call the
// wind-forces diagram makes (optionally passing it on to a real Graphics),
// and a fixture that sets the tab's controls.
#pragma once

#include "platform/Format.h"
#include "platform/Graphics.h"
#include "support/WindowFixture.h"
#include "wind/WindDiagram.h"

#include <QCheckBox>
#include <QPointF>
#include <cmath>
#include <optional>
#include <vector>

// One recorded call, with the drawing state it was made in.
struct WindOp {
    enum Kind { Fill, Line, Oval, Text } kind;
    Color color;
    double pen = 0;
    double size = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends, or x, y, w, h
    String text;
};

class RecordingWindDrawing : public WindDrawing {
public:
    explicit RecordingWindDrawing(WindDrawing* passOn = nullptr) : passOn_(passOn) {}

    void SetColor(Color c) override {
        color_ = c;
        if (passOn_) passOn_->SetColor(c);
    }
    void SetPenWidth(double w) override {
        pen_ = w;
        if (passOn_) passOn_->SetPenWidth(w);
    }
    void SetTextSize(double size) override {
        size_ = size;
        if (passOn_) passOn_->SetTextSize(size);
    }
    void FillRect(double x, double y, double w, double h) override {
        add(WindOp::Fill, x, y, w, h);
        if (passOn_) passOn_->FillRect(x, y, w, h);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override {
        add(WindOp::Line, x1, y1, x2, y2);
        if (passOn_) passOn_->DrawLine(x1, y1, x2, y2);
    }
    void DrawOval(double x, double y, double w, double h) override {
        add(WindOp::Oval, x, y, w, h);
        if (passOn_) passOn_->DrawOval(x, y, w, h);
    }
    void DrawString(const String& text, double x, double y) override {
        add(WindOp::Text, x, y, 0, 0, text);
        if (passOn_) passOn_->DrawString(text, x, y);
    }

    std::vector<WindOp> ops;

    std::vector<WindOp> Of(WindOp::Kind kind, std::optional<Color> color = std::nullopt) const {
        std::vector<WindOp> out;
        for (const WindOp& op : ops)
            if (op.kind == kind && (!color || op.color == *color)) out.push_back(op);
        return out;
    }
    std::vector<WindOp> Lines(Color c) const { return Of(WindOp::Line, c); }
    QStringList Texts() const {
        QStringList out;
        for (const WindOp& op : ops)
            if (op.kind == WindOp::Text) out << op.text;
        return out;
    }
    // The first text drawn that starts with `prefix`.
    std::optional<WindOp> TextStarting(const String& prefix) const {
        for (const WindOp& op : ops)
            if (op.kind == WindOp::Text && op.text.startsWith(prefix)) return op;
        return std::nullopt;
    }
    int Count(const String& text) const {
        int n = 0;
        for (const WindOp& op : ops)
            if (op.kind == WindOp::Text && op.text == text) ++n;
        return n;
    }

private:
    void add(WindOp::Kind kind, double a, double b, double c, double d, const String& text = {}) {
        ops.push_back(WindOp{kind, color_, pen_, size_, a, b, c, d, text});
    }
    WindDrawing* passOn_;
    Color color_{};
    double pen_ = 0;
    double size_ = 0;
};

// Bearing in degrees (clockwise from screen up, 0 to 360) of a line drawn
// from (x1, y1) to (x2, y2) on the screen.
inline double ScreenBearing(double x1, double y1, double x2, double y2) {
    double b = std::atan2(x2 - x1, -(y2 - y1)) * 180.0 / 3.14159265358979323846;
    return b < 0 ? b + 360 : b;
}

// The smallest difference of two bearings, 0 to 180.
inline double BearingGap(double a, double b) {
    double d = std::fmod(std::abs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

class WindTabFixture : public WindowFixture {
protected:
    enum Box { WindBox = 1, PgfBox = 2, CoriolisBox = 4, FrictionBox = 8, CentrifugalBox = 16, AllBoxes = 31 };

    // Selects a scenario as the user would, then sets the three bars (the
    // gradient after the scenario, so that the high's cap sees it).
    void Settings(int scenario, std::int64_t latitude, std::int64_t gradient, std::int64_t friction,
                  int boxes = WindBox) {
        w->WindPopupMenuE()->ListIndex(scenario);
        w->LatitudeScrollBarE()->Value(latitude);
        w->PGFScrollBarE()->Value(gradient);
        w->FrictionScrollBarE()->Value(friction);
        w->ShowWindCheckBoxE()->Value(boxes & WindBox);
        w->ShowPGFCheckBoxE()->Value(boxes & PgfBox);
        w->ShowCoriolisCheckBoxE()->Value(boxes & CoriolisBox);
        w->ShowFrictionCheckBoxE()->Value(boxes & FrictionBox);
        w->ShowCentrifugalCheckBoxE()->Value(boxes & CentrifugalBox);
    }

    RecordingWindDrawing Draw(int width = 800, int height = 700) {
        RecordingWindDrawing r;
        DrawWindForcesDiagramOn(*w, r, width, height);
        return r;
    }

    // Where wind location j of a ring of `radius` metres, `step` degrees apart,
    // lies on an 800 x 700 target (centre 425, 350).
    static QPointF Location(double radius, double bearing, double cx = 425, double cy = 350) {
        const double dtr = 0.017453292522222223;
        return {cx + radius * std::sin(bearing * dtr) / 2400, cy - radius * std::cos(bearing * dtr) / 2400};
    }
};
