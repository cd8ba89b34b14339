#include "dialog/resource.h"
#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/DialogTemplate.h"
#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Names for the controls whose text says nothing, or something else, to a screen reader:
// the list has no text of its own, and without a name the format box would be called by
// its label, colon and all.
constexpr std::pair<int, const char*> kAccessibleNames[] = {
    {IDC_FILE_LIST, "Files"},
    {IDC_FORMAT, "Format"},
};

// A click on a label puts the caret in the control it labels, as on a form: the label's
// text holds no mnemonic, so this is how the label leads to its control.
class CBuddyClick : public QObject {
public:
    explicit CBuddyClick(QLabel& label) : QObject(&label) { label.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* release = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        // Released elsewhere, the press was no click.
        if (release->button() == Qt::LeftButton && label->rect().contains(release->position().toPoint())
            && label->buddy() != nullptr)
            label->buddy()->setFocus(Qt::MouseFocusReason);
        return false;
    }
};

} // namespace

// The status line is left without a name of its own, so that its name is its text:
// QLabel::setText already tells assistive technology of each change of the text with a
// NameChanged event (and none when the text stays the same), so a screen reader can read
// out every new verdict of OnChangeFormat. A watcher of ours would send each change twice,
// and a fixed name such as "Status" would hide the verdict itself.
void CExDlgWindow::initAccessibility()
{
    for (const auto& [nID, name] : kAccessibleNames)
        control(nID)->setAccessibleName(QString::fromUtf8(name));
    // A button is called by its text, without the blanks that only place it (" Remove").
    for (const ControlTemplate& c : m_controls) {
        if (auto* button = qobject_cast<QAbstractButton*>(control(c.nID)))
            button->setAccessibleName(button->text().trimmed());
    }
    // The buddy ties the label to the box for screen readers, which read the box with it.
    auto* label = ControlAs<QLabel>(control(IDC_FORMAT_LABEL), IDC_FORMAT_LABEL);
    label->setBuddy(control(IDC_FORMAT));
    new CBuddyClick(*label);
}
