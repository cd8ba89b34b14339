/*
 * Turns a control template into child widgets of a dialog and finds them again by id.
 * createControls makes each widget through makeControl, names it after its template entry, places
 * it and links it into the tab order. findControl maps an id back to that name, so it needs the
 * same template that the controls were made from.
 */
#include "ui/qt/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QWidget* makeControl(QDialog& dialog, const ControlTemplate& c, QWidget* listView)
{
    const QString text = QString::fromUtf8(c.text);
    switch (c.kind) {
    case ControlTemplate::GroupBox: {
        auto* box = new QGroupBox(text, &dialog);
        box->setFocusPolicy(Qt::NoFocus);
        return box;
    }
    case ControlTemplate::ListView:
        // The caller has to pass a view when the template has a ListView entry; the default null
        // suits only templates without one.
        listView->setParent(&dialog);
        return listView;
    case ControlTemplate::PushButton:
    case ControlTemplate::DefPushButton: {
        auto* button = new QPushButton(text, &dialog);
        button->setAutoDefault(true);
        button->setDefault(c.kind == ControlTemplate::DefPushButton);
        return button;
    }
    case ControlTemplate::Label:
    case ControlTemplate::WrappingLabel: {
        auto* label = new QLabel(text, &dialog);
        // File names may hold "<" or "&"; they are shown as typed, never as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(c.kind == ControlTemplate::WrappingLabel);
        return label;
    }
    case ControlTemplate::Edit:
        return new QLineEdit(text, &dialog);
    }
    return nullptr;
}
} // namespace

void createControls(QDialog& dialog, std::span<const ControlTemplate> controls, QWidget* listView)
{
    const DialogUnits units(dialog.font());
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& c : controls) {
        QWidget* w = makeControl(dialog, c, listView);
        w->setObjectName(QString::fromUtf8(c.name));
        // With base units of 7 by 15 pixels, a template rectangle of 7, 7, 50, 14 becomes 12, 13,
        // 88, 26.
        w->setGeometry(units.toPixels(c.du));
        // setParent hides a widget, so the list view has to be shown again.
        w->show();
        // Labels and group boxes take no tab focus and are skipped: for label, edit, button the
        // chain is edit to button.
        if (w->focusPolicy() & Qt::TabFocus) {
            if (previousTabStop)
                QWidget::setTabOrder(previousTabStop, w);
            previousTabStop = w;
        }
    }
}

// The first entry with the id wins. Names must be unique within a template, and only direct
// children are searched, so widgets nested inside a control are not found.
QWidget* findControl(const QDialog& dialog, std::span<const ControlTemplate> controls, int nID)
{
    for (const ControlTemplate& c : controls)
        if (c.nID == nID)
            return dialog.findChild<QWidget*>(QString::fromUtf8(c.name), Qt::FindDirectChildrenOnly);
    return nullptr;
}
