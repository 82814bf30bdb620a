// Every text a control shows must fit inside it at the control's stored size:
// a row cut by its popup's arrow, or a caption cut by its box's edge, is lost
// to the reader.
#include "../support/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace {

class TextsFit : public WindowFixture {};

// The room a popup leaves for its row's text, beside its arrow.
int PopupTextRoom(QComboBox* combo) {
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
}

// Rows that stand in a popup only after another popup changed: the "Wind"
// tab's challenges follow its scenario.
QStringList RowsOfEveryScenario(class VentarisWindow* w, PopupMenu* popup) {
    QStringList rows;
    auto collect = [&] {
        for (int i = 0; i < popup->ListCount(); ++i) rows << popup->List(i);
    };
    if (popup != w->ChallengePopupMenuE()) {
        collect();
        return rows;
    }
    for (int scenario : {1, 2, 0}) {
        w->WindPopupMenuE()->ListIndex(scenario);
        collect();
    }
    return rows;
}

TEST_F(TextsFit, EveryPopupRowFitsBesideTheArrow) {
    int popups = 0;
    for (Control* c : w->Controls()) {
        auto* popup = dynamic_cast<PopupMenu*>(c);
        if (!popup) continue;
        ++popups;
        QComboBox* combo = popup->combo();
        const int room = PopupTextRoom(combo);
        for (const QString& row : RowsOfEveryScenario(w, popup))
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(row), room)
                << popup->Name().toStdString() << ": \"" << row.toStdString() << "\" in " << combo->width()
                << " pixels";
    }
    EXPECT_GT(popups, 0);
}

TEST_F(TextsFit, EveryCheckBoxAndButtonCaptionFits) {
    for (Control* c : w->Controls()) {
        if (auto* box = dynamic_cast<CheckBox*>(c)) {
            QCheckBox* q = qobject_cast<QCheckBox*>(box->widget());
            ASSERT_NE(q, nullptr);
            QStyleOptionButton opt;
            opt.initFrom(q);
            opt.text = q->text();
            const QRect textRect = q->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, q);
            EXPECT_LE(q->fontMetrics().horizontalAdvance(q->text()), textRect.width())
                << box->Name().toStdString() << ": \"" << q->text().toStdString() << "\"";
        } else if (auto* button = dynamic_cast<PushButton*>(c)) {
            QPushButton* q = qobject_cast<QPushButton*>(button->widget());
            ASSERT_NE(q, nullptr);
            EXPECT_LE(q->fontMetrics().horizontalAdvance(q->text()), q->width() - 4)
                << button->Name().toStdString() << ": \"" << q->text().toStdString() << "\"";
        }
    }
}

}  // namespace
