#include "platform/Controls.h"

#include "platform/Window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOption>
#include <QTabBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <algorithm>
#include <optional>

namespace {

Color fromQColor(const QColor& c) {
    return Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                 static_cast<std::uint8_t>(c.blue()), 0};
}

// The keys of the text style every control class keeps.
bool isFontKey(const std::string& k) {
    return k == "TextFont" || k == "TextSize" || k == "Bold" || k == "Italic" || k == "Underline";
}

// Rows stored as one text, separated by CR LF. A text that ends with CR LF
// has no empty last row.
QStringList splitRows(const String& text) {
    QStringList rows = text.split(QStringLiteral("\r\n"));
    if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
    return rows;
}

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Canvas* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        owner_->paintOn(p);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) owner_->pressAt(e->position().x(), e->position().y());
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) owner_->dragTo(e->position().x(), e->position().y());
    }
    void mouseReleaseEvent(QMouseEvent*) override { owner_->release(); }

private:
    Canvas* owner_;
};

// The page container: the tab strip on top and a frame around the pages.
class TabPanelWidget : public QWidget {
public:
    explicit TabPanelWidget(QWidget* parent) : QWidget(parent) {}
    QTabBar* bar = nullptr;

    // The strip spans the panel's width at the height its tabs ask for.
    void fitBar() {
        if (bar) bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int top = bar ? bar->height() - 1 : 0;
        p.setPen(QColor(180, 180, 180));
        p.drawRect(QRect(0, top, width() - 1, height() - top - 1));
    }
    void resizeEvent(QResizeEvent*) override { fitBar(); }
};

// The side panels hold scroll bars only 50 pixels wide. Between their two
// arrows the application style's shortest slider would fill the whole groove,
// leaving nothing to drag or click; a slider as short as a desktop's native one
// keeps them working.
class ScrollBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_ScrollBarSliderMin ? std::min(value, 8) : value;
    }
    // The application style marks no focus on a scroll bar; a keyboard user
    // needs to see which one the arrow keys will move.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar || !(option->state & State_HasFocus)) return;
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(1, 1, -1, -1);
        focus.backgroundColor = option->palette.color(QPalette::Window);
        QProxyStyle::drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
};

QStyle* scrollBarStyle() {
    static QStyle* style = [] {
        auto* s = new ScrollBarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(ScrollBar* owner, QWidget* parent) : QScrollBar(Qt::Horizontal, parent), owner_(owner) {
        setStyle(scrollBarStyle());
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        QScrollBar::mouseMoveEvent(e);
        owner_->MouseMove.Raise(owner_, static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    // QScrollBar inverts its controls so that Up lowers a vertical bar's
    // value, which turns a horizontal bar's Left and Right keys round. The
    // arrow keys move a focused bar the way its thumb goes on screen.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
            const bool towardMaximum = (e->key() == Qt::Key_Right) != isRightToLeft();
            triggerAction(towardMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
            e->accept();
            return;
        }
        QScrollBar::keyPressEvent(e);
    }

private:
    ScrollBar* owner_;
};

// A text area's editor. The areas hold plain text: a paste takes plain text
// as QTextEdit always has, and HTML that comes without it as its words, which
// QTextEdit would drop. Anything else, a picture or nothing at all (the
// clipboard of a display where nothing was copied yet), leaves the text and
// the cursor as they were; QTextEdit's own paste of data with no format at
// all crashes in Qt 6.4. Keys, the menus, the context menu and drops all
// come through here.
//
// A drag of the selection lets go at the release. When the move that starts
// the drag already lies outside the viewport, QTextEdit also starts its
// auto-scroll timer, after the drag has ended; the drag took the release, so
// nothing stops that timer, and each tick replays a move with the left
// button down, which starts a new drag that holds the pointer with the
// button already up. The auto-scroll ends here as soon as the button is up.
class TextAreaEdit : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        QTextEdit::mouseMoveEvent(e);
        // A drag that began in this move has ended by now.
        if (e->buttons() & Qt::LeftButton) stopAutoScrollOnceReleased();
    }

    void timerEvent(QTimerEvent* e) override {
        stopAutoScrollOnceReleased();
        // A tick of a stopped auto-scroll is no longer QTextEdit's timer.
        QTextEdit::timerEvent(e);
    }

    bool canInsertFromMimeData(const QMimeData* source) const override {
        if (!source || source->formats().isEmpty()) return false;
        if (const auto words = htmlWords(source)) return !words->isEmpty();
        return QTextEdit::canInsertFromMimeData(source);
    }

    void insertFromMimeData(const QMimeData* source) override {
        if (!source || source->formats().isEmpty()) return;
        if (const auto words = htmlWords(source)) {
            QMimeData plain;
            plain.setText(*words);
            QTextEdit::insertFromMimeData(&plain);
        } else {
            QTextEdit::insertFromMimeData(source);
        }
    }

private:
    // QTextEdit stops its auto-scroll at a release. This one is of no button,
    // so the selection and the cursor stay as they are, and the view stays
    // where it was rather than jump to the cursor.
    void stopAutoScrollOnceReleased() {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton) return;
        const int across = horizontalScrollBar()->value(), down = verticalScrollBar()->value();
        const QPoint pointer = QCursor::pos();
        QMouseEvent release(QEvent::MouseButtonRelease, viewport()->mapFromGlobal(pointer), pointer, Qt::NoButton,
                            Qt::NoButton, QGuiApplication::keyboardModifiers());
        QTextEdit::mouseReleaseEvent(&release);
        horizontalScrollBar()->setValue(across);
        verticalScrollBar()->setValue(down);
    }

    // The text of HTML that comes without plain text of its own; its
    // pictures are left out.
    static std::optional<QString> htmlWords(const QMimeData* source) {
        if (source->hasText() || !source->hasHtml()) return std::nullopt;
        QString words = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
        words.remove(QChar::ObjectReplacementCharacter);
        return words;
    }
};

}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Window* window, QWidget* widget) : window_(window), widget_(widget) {}

Control::~Control() { delete widget_.data(); }

void Control::place() {
    if (widget_) widget_->setGeometry(left_, top_, std::max(0, width_), std::max(0, height_));
}

// A control moved from code keeps its new distances to the window's edges.
void Control::moved() {
    place();
    Reanchor(window_->Width(), window_->Height());
}

void Control::Left(int v) {
    left_ = v;
    moved();
}
void Control::Top(int v) {
    top_ = v;
    moved();
}
void Control::Width(int v) {
    width_ = v;
    moved();
}
void Control::Height(int v) {
    height_ = v;
    moved();
}

void Control::Visible(bool v) {
    visible_ = v;
    window_->UpdatePages();
}

bool Control::Enabled() const { return widget_ && widget_->isEnabled(); }
void Control::Enabled(bool v) {
    if (widget_) widget_->setEnabled(v);
}

void Control::HelpTag(const String& v) {
    helpTag_ = v;
    if (widget_) widget_->setToolTip(v);
}

void Control::Reanchor(int cw, int ch) {
    rightGap_ = cw - (left_ + width_);
    bottomGap_ = ch - (top_ + height_);
}

void Control::FollowEdges(int cw, int ch) {
    if (LockRight) {
        if (LockLeft)
            width_ = std::max(0, cw - rightGap_ - left_);
        else
            left_ = cw - rightGap_ - width_;
    }
    if (LockBottom) {
        if (LockTop)
            height_ = std::max(0, ch - bottomGap_ - top_);
        else
            top_ = ch - bottomGap_ - height_;
    }
    place();
}

void Control::UpdateShown(std::int64_t currentPage) {
    if (!widget_) return;
    const bool onPage = InitialParent.isEmpty() || currentPage < 0 || TabPanelIndex == currentPage;
    widget_->setVisible(visible_ && onPage);
}

void Control::applyFont(const String& font, double size, bool bold, bool italic, bool underline) {
    textFont_ = font;
    textSize_ = size;
    bold_ = bold;
    italic_ = italic;
    underline_ = underline;
    QFont f = PlatformFont(font, size, bold, italic);
    f.setUnderline(underline);
    if (widget_) {
        widget_->setFont(f);
        // A slanted first letter leans out of the box: leave it room.
        if (qobject_cast<QLabel*>(widget_)) widget_->setContentsMargins(italic ? 2 : 0, 0, 0, 0);
    }
}

void Control::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Left") left_ = static_cast<int>(IntegerValue(e)), place();
    else if (k == "Top") top_ = static_cast<int>(IntegerValue(e)), place();
    else if (k == "Width") width_ = static_cast<int>(IntegerValue(e)), place();
    else if (k == "Height") height_ = static_cast<int>(IntegerValue(e)), place();
    else if (k == "LockLeft") LockLeft = BooleanValue(e);
    else if (k == "LockTop") LockTop = BooleanValue(e);
    else if (k == "LockRight") LockRight = BooleanValue(e);
    else if (k == "LockBottom") LockBottom = BooleanValue(e);
    else if (k == "TabPanelIndex") TabPanelIndex = IntegerValue(e);
    else if (k == "TabIndex") TabIndex = IntegerValue(e);
    else if (k == "Visible") visible_ = BooleanValue(e);
    else if (k == "Enabled") Enabled(BooleanValue(e));
    else if (k == "HelpTag") HelpTag(StringValue(e));
    else if (k == "Transparent") Transparent = BooleanValue(e);
    else if (k == "InitialParent") InitialParent = StringValue(e);
    else if (k == "TextFont") applyFont(StringValue(e), textSize_, bold_, italic_, underline_);
    else if (k == "TextSize") applyFont(textFont_, SingleValue(e), bold_, italic_, underline_);
    else if (k == "Bold") applyFont(textFont_, textSize_, BooleanValue(e), italic_, underline_);
    else if (k == "Italic") applyFont(textFont_, textSize_, bold_, BooleanValue(e), underline_);
    else if (k == "Underline") applyFont(textFont_, textSize_, bold_, italic_, BooleanValue(e));
    else if (k == "TabStop") {
        if (widget_ && !BooleanValue(e)) widget_->setFocusPolicy(Qt::NoFocus);
    }
    // Name is the registry's; the other keys (Index, AutoDeactivate, TextUnit,
    // DataSource, DataField ...) have no further meaning here.
}

// ---------------------------------------------------------------- TabPanel

TabPanel::TabPanel(Window* w) : Control(w, new TabPanelWidget(w->content())) {
    auto* pw = static_cast<TabPanelWidget*>(widget_.data());
    bar_ = new QTabBar(pw);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    pw->bar = bar_;
    QObject::connect(bar_, &QTabBar::currentChanged, pw, [this](int) {
        window_->UpdatePages();
        Change.Raise(this);
    });
    // The desktop's keys for the next and the previous tab, from anywhere in
    // the window, going round at the ends.
    auto step = [this](int by) {
        if (bar_->count() > 0) bar_->setCurrentIndex((bar_->currentIndex() + by + bar_->count()) % bar_->count());
    };
    for (QKeyCombination key : {Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown})
        QObject::connect(new QShortcut(QKeySequence(key), pw), &QShortcut::activated, pw, [step] { step(1); });
    for (QKeyCombination key : {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::CTRL | Qt::Key_PageUp})
        QObject::connect(new QShortcut(QKeySequence(key), pw), &QShortcut::activated, pw, [step] { step(-1); });
}

std::int64_t TabPanel::Value() const { return bar_->currentIndex(); }
void TabPanel::Value(std::int64_t v) { bar_->setCurrentIndex(static_cast<int>(v)); }
int TabPanel::PanelCount() const { return bar_->count(); }
String TabPanel::Caption(int index) const { return bar_->tabText(index); }

void TabPanel::ApplyProperty(const PropEntry& e) {
    if (e.key == "TabDefinition") {
        while (bar_->count() > 0) bar_->removeTab(0);
        for (const QString& row : splitRows(StringValue(e))) bar_->addTab(row);
        static_cast<TabPanelWidget*>(widget_.data())->fitBar();
    } else if (e.key == "Value") {
        Value(IntegerValue(e));
    } else if (isFontKey(e.key)) {
        Control::ApplyProperty(e);
        bar_->setFont(widget_->font());
        static_cast<TabPanelWidget*>(widget_.data())->fitBar();
    } else {
        Control::ApplyProperty(e);
    }
}

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(Window* w) : Control(w, nullptr) {
    widget_ = new CanvasWidget(this, w->content());
}

void Canvas::Refresh(bool) {
    if (widget_) widget_->update();
}

void Canvas::Backdrop(std::shared_ptr<Picture> pic) {
    backdrop_ = std::move(pic);
    Refresh(true);
}

void Canvas::ApplyProperty(const PropEntry& e) {
    if (e.key == "AcceptFocus") {
        if (widget_) widget_->setFocusPolicy(BooleanValue(e) ? Qt::StrongFocus : Qt::NoFocus);
    } else {
        Control::ApplyProperty(e);
    }
}

void Canvas::paintOn(QPainter& p) {
    if (backdrop_) p.drawImage(QPointF(0, 0), backdrop_->Image());
    ::Graphics g(&p, width_, height_);
    Paint.Raise(this, g);
}

QImage Canvas::Grab() {
    QImage img(std::max(1, width_), std::max(1, height_), QImage::Format_ARGB32_Premultiplied);
    const Color back = window_->BackColor();
    img.fill(QColor(back.Red, back.Green, back.Blue));
    QPainter p(&img);
    paintOn(p);
    return img;
}

void Canvas::pressAt(int x, int y) { dragging_ = MouseDown.Raise(false, this, x, y); }

void Canvas::dragTo(int x, int y) {
    if (dragging_) MouseDrag.Raise(this, x, y);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Window* w) : Control(w, nullptr) {
    bar_ = new ScrollBarWidget(this, w->content());
    widget_ = bar_;
    bar_->setRange(0, 100);
    QObject::connect(bar_, &QScrollBar::valueChanged, bar_, [this](int) { ValueChanged.Raise(this); });
}

std::int64_t ScrollBar::Value() const { return bar_->value(); }
void ScrollBar::Value(std::int64_t v) { bar_->setValue(static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX))); }
std::int64_t ScrollBar::Minimum() const { return bar_->minimum(); }
void ScrollBar::Minimum(std::int64_t v) { bar_->setMinimum(static_cast<int>(v)); }
std::int64_t ScrollBar::Maximum() const { return bar_->maximum(); }
void ScrollBar::Maximum(std::int64_t v) { bar_->setMaximum(static_cast<int>(v)); }
std::int64_t ScrollBar::LineStep() const { return bar_->singleStep(); }
void ScrollBar::LineStep(std::int64_t v) { bar_->setSingleStep(static_cast<int>(v)); }
std::int64_t ScrollBar::PageStep() const { return bar_->pageStep(); }
void ScrollBar::PageStep(std::int64_t v) { bar_->setPageStep(static_cast<int>(v)); }

void ScrollBar::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Value") Value(IntegerValue(e));
    else if (k == "Minimum") Minimum(IntegerValue(e));
    else if (k == "Maximum") Maximum(IntegerValue(e));
    else if (k == "LineStep") LineStep(IntegerValue(e));
    else if (k == "PageStep") PageStep(IntegerValue(e));
    else if (k == "LiveScroll") bar_->setTracking(BooleanValue(e));
    else if (k == "AcceptFocus") bar_->setFocusPolicy(BooleanValue(e) ? Qt::StrongFocus : Qt::NoFocus);
    else Control::ApplyProperty(e);
}

// ---------------------------------------------------------------- Label

Label::Label(Window* w) : Control(w, nullptr) {
    label_ = new QLabel(w->content());
    widget_ = label_;
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    restyle();
}

void Label::Caption(const String& v) {
    caption_ = v;
    label_->setText(WithLineFeeds(v));
}

void Label::Bold(bool v) { applyFont(textFont_, textSize_, v, italic_, underline_); }

void Label::TextColor(Color c) {
    textColor_ = c;
    restyle();
}

// Both stored alignments read as flush left, the same for every label.
void Label::TextAlign(std::int64_t v) {
    textAlign_ = v;
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void Label::restyle() {
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, ToQColor(textColor_));
    label_->setPalette(pal);
    label_->setAutoFillBackground(!Transparent);
}

void Label::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Text") Caption(StringValue(e));
    else if (k == "TextAlign") TextAlign(IntegerValue(e));
    else if (k == "TextColor") TextColor(ColorValue(e));
    else if (k == "Multiline") label_->setWordWrap(BooleanValue(e));
    else if (k == "Transparent") Transparent = BooleanValue(e), restyle();
    else Control::ApplyProperty(e);
}

// ---------------------------------------------------------------- PopupMenu

PopupMenu::PopupMenu(Window* w) : Control(w, nullptr) {
    combo_ = new QComboBox(w->content());
    widget_ = combo_;
    // The stored popups are 20 pixels high for 16-pixel text: no padding above
    // and below, so the row's text is not clipped. Their widths were chosen
    // for a desktop whose arrow takes less room than the application
    // style's: slim side padding leaves the longest rows their room.
    combo_->setStyleSheet(QStringLiteral("QComboBox { padding: 0px 0px 0px 2px; }"));
    QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int) {
        if (!quiet_) Change.Raise(this);
    });
}

void PopupMenu::DeleteAllRows() {
    quiet_ = true;
    combo_->clear();
    quiet_ = false;
}

void PopupMenu::AddRow(const String& text) {
    quiet_ = true;
    const bool wasEmpty = combo_->count() == 0;
    combo_->addItem(text);
    // A first row is not a selection: the selection stays "none" until set.
    if (wasEmpty) combo_->setCurrentIndex(-1);
    quiet_ = false;
}

int PopupMenu::ListCount() const { return combo_->count(); }
String PopupMenu::List(int row) const { return combo_->itemText(row); }
String PopupMenu::Text() const { return combo_->currentText(); }
std::int64_t PopupMenu::ListIndex() const { return combo_->currentIndex(); }
void PopupMenu::ListIndex(std::int64_t v) { combo_->setCurrentIndex(static_cast<int>(v)); }

void PopupMenu::ApplyProperty(const PropEntry& e) {
    if (e.key == "InitialValue") {
        DeleteAllRows();
        for (const QString& row : splitRows(StringValue(e))) AddRow(row);
    } else if (e.key == "ListIndex") {
        ListIndex(IntegerValue(e));
    } else {
        Control::ApplyProperty(e);
    }
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(Window* w) : Control(w, nullptr) {
    box_ = new QCheckBox(w->content());
    widget_ = box_;
    // Only the user's click raises Action, after the box has changed.
    QObject::connect(box_, &QCheckBox::clicked, box_, [this](bool) { Action.Raise(this); });
}

bool CheckBox::Value() const { return box_->isChecked(); }
void CheckBox::Value(bool v) { box_->setChecked(v); }
String CheckBox::Caption() const { return box_->text(); }
void CheckBox::Caption(const String& v) { box_->setText(v); }

void CheckBox::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Caption") Caption(StringValue(e));
    else if (k == "Value") Value(BooleanValue(e));
    else if (k == "State") Value(IntegerValue(e) != 0);
    else Control::ApplyProperty(e);
}

// ---------------------------------------------------------------- PushButton

PushButton::PushButton(Window* w) : Control(w, nullptr) {
    button_ = new QPushButton(w->content());
    widget_ = button_;
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Action.Raise(this); });
}

String PushButton::Caption() const { return button_->text(); }
void PushButton::Caption(const String& v) { button_->setText(v); }
void PushButton::Push() { button_->click(); }

void PushButton::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Caption") Caption(StringValue(e));
    else if (k == "Default") {
        default_ = BooleanValue(e);
        // A default button outside a dialog: Return in the window presses it.
        button_->setAutoDefault(false);
        if (default_) button_->setShortcut(QKeySequence(Qt::Key_Return));
    } else Control::ApplyProperty(e);
}

// ---------------------------------------------------------------- TextArea

TextArea::TextArea(Window* w) : Control(w, nullptr) {
    edit_ = new TextAreaEdit(w->content());
    widget_ = edit_;
    edit_->setAcceptRichText(false);
    edit_->setTabChangesFocus(true);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The text area keeps CR as its paragraph break, one position each.
String TextArea::Text() const {
    QString s = edit_->toPlainText();
    return s.replace(QChar('\n'), QChar('\r'));
}

void TextArea::Text(const String& v) { edit_->setPlainText(WithLineFeeds(v)); }

void TextArea::ApplyProperty(const PropEntry& e) {
    const std::string& k = e.key;
    if (k == "Text") Text(StringValue(e));
    else if (k == "TextColor") {
        textColor_ = ColorValue(e);
        edit_->setTextColor(ToQColor(textColor_));
        QPalette pal = edit_->palette();
        pal.setColor(QPalette::Text, ToQColor(textColor_));
        edit_->setPalette(pal);
    } else if (k == "BackColor") {
        backColor_ = ColorValue(e);
        QPalette pal = edit_->palette();
        pal.setColor(QPalette::Base, ToQColor(backColor_));
        edit_->setPalette(pal);
    } else if (k == "ReadOnly") edit_->setReadOnly(BooleanValue(e));
    else if (k == "ScrollbarVertical")
        edit_->setVerticalScrollBarPolicy(BooleanValue(e) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    else if (k == "ScrollbarHorizontal")
        edit_->setHorizontalScrollBarPolicy(BooleanValue(e) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    else if (k == "Border") edit_->setFrameShape(BooleanValue(e) ? QFrame::StyledPanel : QFrame::NoFrame);
    else if (k == "AcceptTabs") edit_->setTabChangesFocus(!BooleanValue(e));
    else if (isFontKey(k)) {
        Control::ApplyProperty(e);
        edit_->document()->setDefaultFont(edit_->font());
    } else Control::ApplyProperty(e);
}

// ---------------------------------------------------------------- StyledText

namespace {
template <typename F>
void styleRange(QTextEdit* edit, std::int64_t start, std::int64_t length, F apply) {
    const int end = edit->document()->characterCount() - 1;  // the last is the closing paragraph mark
    const int s = static_cast<int>(std::clamp<std::int64_t>(start, 0, end));
    const int e = static_cast<int>(std::clamp<std::int64_t>(start + length, s, end));
    QTextCursor c(edit->document());
    c.setPosition(s);
    c.setPosition(e, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    apply(f);
    c.mergeCharFormat(f);
}

QTextCharFormat formatAt(QTextEdit* edit, std::int64_t pos) {
    QTextCursor c(edit->document());
    c.setPosition(static_cast<int>(pos) + 1);
    return c.charFormat();
}
}  // namespace

String StyledText::Text() const { return area_->Text(); }
void StyledText::Text(const String& v) {
    area_->edit()->clear();
    area_->edit()->setCurrentCharFormat(QTextCharFormat());
    area_->Text(v);
}

void StyledText::Bold(std::int64_t start, std::int64_t length, bool v) {
    styleRange(area_->edit(), start, length, [v](QTextCharFormat& f) { f.setFontWeight(v ? QFont::Bold : QFont::Normal); });
}

void StyledText::Size(std::int64_t start, std::int64_t length, double v) {
    // Sizes are logical pixels, as everywhere in the program.
    styleRange(area_->edit(), start, length, [v](QTextCharFormat& f) {
        QFont font;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(v))));
        f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
        f.setProperty(QTextFormat::UserProperty, v);
    });
}

void StyledText::Font(std::int64_t start, std::int64_t length, const String& v) {
    const QString family = PlatformFont(v, 12).family();
    styleRange(area_->edit(), start, length, [&](QTextCharFormat& f) {
        f.setFontFamilies({family});
        f.setProperty(QTextFormat::UserProperty + 1, v);
    });
}

void StyledText::TextColor(std::int64_t start, std::int64_t length, Color v) {
    styleRange(area_->edit(), start, length, [v](QTextCharFormat& f) { f.setForeground(ToQColor(v)); });
}

bool StyledText::IsBold(std::int64_t pos) const { return formatAt(area_->edit(), pos).fontWeight() >= QFont::Bold; }

double StyledText::SizeAt(std::int64_t pos) const {
    const QVariant v = formatAt(area_->edit(), pos).property(QTextFormat::UserProperty);
    return v.isValid() ? v.toDouble() : area_->TextSize();
}

Color StyledText::TextColorAt(std::int64_t pos) const {
    const QTextCharFormat f = formatAt(area_->edit(), pos);
    return f.hasProperty(QTextFormat::ForegroundBrush) ? fromQColor(f.foreground().color()) : area_->TextColor();
}

String StyledText::FontAt(std::int64_t pos) const {
    const QVariant v = formatAt(area_->edit(), pos).property(QTextFormat::UserProperty + 1);
    return v.isValid() ? v.toString() : area_->TextFont();
}
