#include "support/qt/MessageBoxes.h"
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace {

void Answer(QMessageBox& box, std::initializer_list<QMessageBox::StandardButton> buttons)
{
    for (const QMessageBox::StandardButton button : buttons) {
        if (QAbstractButton* found = box.button(button)) {
            found->click();
            return;
        }
    }
    box.reject();
}

} // namespace

// A box runs its own event loop, in which the poll keeps firing until the box is answered.
std::vector<QString> MessagesDuring(const std::function<void()>& action,
                                    std::initializer_list<QMessageBox::StandardButton> buttons)
{
    std::vector<QString> texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.push_back(box->text());
            Answer(*box, buttons);
        }
    });
    poll.start(0);
    action();
    return texts;
}
