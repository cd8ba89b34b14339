// The person and the screen for Qt: every action goes through the dialog's real widgets,
// Qt's events and QTest's input, on the offscreen platform.
#include "AnswerQueue.h"
#include "DialogControls.h"
#include "KeyInput.h"
#include "ModalAnswerer.h"
#include "ScreenDriver.h"
#include "dialog/CExDlg.h"
#include "support/qt/DropEvents.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>

struct ScreenDriver::Parts {
    Parts(CExDlg& dlg, AnswerQueue& answers, FailFn fail) : dlg(dlg), modals(&WindowOf(dlg), answers, std::move(fail)) {}

    CExDlg& dlg;
    ModalAnswerer modals;
};

ScreenDriver::ScreenDriver(CExDlg& dlg, AnswerQueue& answers, FailFn fail)
    : m_parts(std::make_unique<Parts>(dlg, answers, std::move(fail)))
{
}

ScreenDriver::~ScreenDriver() = default;

void ScreenDriver::Run(const std::function<bool()>& turn)
{
    QObject turns;
    bool finished = false;
    std::function<void()> next = [&] {
        QTimer::singleShot(0, &turns, [&] {
            if (turn())
                next();
            else
                finished = true;
        });
    };
    next();
    m_parts->dlg.DoModal();
    // The commands after the dialog has ended still run, in turns of their own.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The offscreen platform activates a window only some turns after it is shown, and nothing
// gives the activation back to the main dialog when a box over it closes, as a window
// manager does; without it the focus commands and checks would see no focus at all.
void ScreenDriver::PrepareForCommand()
{
    QDialog& dlg = WindowOf(m_parts->dlg);
    if (dlg.isVisible() && QApplication::activeModalWidget() == &dlg && QApplication::activeWindow() != &dlg)
        QApplication::setActiveWindow(&dlg);
    m_parts->modals.PrepareLongWork();
}

bool ScreenDriver::IsOpen() const
{
    return WindowOf(m_parts->dlg).isVisible();
}

void ScreenDriver::EndDialog()
{
    if (WindowOf(m_parts->dlg).isVisible())
        WindowOf(m_parts->dlg).reject();
}

bool ScreenDriver::TakesDrops() const
{
    return WindowOf(m_parts->dlg).acceptDrops();
}

Problem ScreenDriver::Drop(const std::vector<std::string>& paths)
{
    switch (DropPaths(WindowOf(m_parts->dlg), paths)) {
    case DropOutcome::EnterRefused:
        return Mismatch("the window to take the drag", "it refused");
    case DropOutcome::MoveRefused:
        return Mismatch("the window to take the drag over it", "it refused");
    case DropOutcome::Dropped:
        break;
    }
    return std::nullopt;
}

// click() on a disabled button does nothing, as a mouse click on it does.
void ScreenDriver::PressButton(int nID)
{
    DialogButton(m_parts->dlg, nID)->click();
}

void ScreenDriver::SetFormat(const std::string& text)
{
    FormatBox(m_parts->dlg)->setText(FromBytes(text));
}

// A person puts the caret in the box first, which gives it the focus, and goes to its end.
Problem ScreenDriver::TypeIntoFormat(const std::string& text)
{
    QLineEdit* box = FormatBox(m_parts->dlg);
    box->setFocus(Qt::MouseFocusReason);
    ::PressKey(box, Qt::Key_End);
    const QString expected = box->text() + FromBytes(text);
    TypeText(box, FromBytes(text));
    if (box->text() != expected)
        return Mismatch("the format box to read " + Quoted(expected) + " once typed", Quoted(box->text()));
    return std::nullopt;
}

void ScreenDriver::SelectRows(const std::vector<int>& rows)
{
    ListCtrl* list = FileList(m_parts->dlg);
    QItemSelection selection;
    for (const int row : rows) {
        const QModelIndex index = list->model()->index(row, 0);
        selection.select(index, index);
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// A click with the mouse on the row's File Name cell: the row becomes the current row and
// the only one selected, and the list takes the focus.
void ScreenDriver::ClickRow(int row)
{
    ListCtrl* list = FileList(m_parts->dlg);
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
}

namespace {

struct NamedKey {
    const char* word;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr NamedKey kKeys[] = {
    {"enter", Qt::Key_Return, Qt::NoModifier},
    {"escape", Qt::Key_Escape, Qt::NoModifier},
    {"delete", Qt::Key_Delete, Qt::NoModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"shift+up", Qt::Key_Up, Qt::ShiftModifier},
    {"shift+down", Qt::Key_Down, Qt::ShiftModifier},
    {"home", Qt::Key_Home, Qt::NoModifier},
    {"end", Qt::Key_End, Qt::NoModifier},
    {"ctrl+up", Qt::Key_Up, Qt::ControlModifier},
    {"ctrl+down", Qt::Key_Down, Qt::ControlModifier},
    {"f1", Qt::Key_F1, Qt::NoModifier},
    {"ctrl+o", Qt::Key_O, Qt::ControlModifier},
};

QWidget* ControlWidget(const CExDlg& dlg, ScreenControl control)
{
    if (control == ScreenControl::List)
        return FileList(dlg);
    return FormatBox(dlg);
}

ScreenRect RectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

Problem ScreenDriver::PressKey(const std::string& word)
{
    const auto named =
        std::find_if(std::begin(kKeys), std::end(kKeys), [&](const NamedKey& k) { return word == k.word; });
    if (named == std::end(kKeys))
        return Mismatch("a key this driver knows", QuoteArgument(word));
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        return Mismatch("a widget with the keyboard focus", "none");
    ::PressKey(target, named->key, named->modifiers);
    return std::nullopt;
}

void ScreenDriver::Focus(ScreenControl control)
{
    ControlWidget(m_parts->dlg, control)->setFocus(Qt::OtherFocusReason);
}

int ScreenDriver::RowCount() const
{
    return FileList(m_parts->dlg)->itemCount();
}

std::string ScreenDriver::CellText(int row, int column) const
{
    return FileList(m_parts->dlg)->itemText(row, column);
}

// The rows the view shows selected.
std::vector<int> ScreenDriver::SelectedRows() const
{
    return FileList(m_parts->dlg)->selectedItems();
}

int ScreenDriver::CurrentRow() const
{
    return FileList(m_parts->dlg)->currentIndex().row();
}

std::string ScreenDriver::StatusText() const
{
    return ToBytes(StatusLine(m_parts->dlg)->text());
}

bool ScreenDriver::IsButtonEnabled(int nID) const
{
    return DialogButton(m_parts->dlg, nID)->isEnabled();
}

bool ScreenDriver::HasFocus(ScreenControl control) const
{
    return QApplication::focusWidget() == ControlWidget(m_parts->dlg, control);
}

std::string ScreenDriver::ControlName(ScreenControl control) const
{
    return DescribeWidget(ControlWidget(m_parts->dlg, control));
}

std::string ScreenDriver::FocusOwner() const
{
    return DescribeWidget(QApplication::focusWidget());
}

ScreenRect ScreenDriver::WindowFrame() const
{
    return RectOf(WindowOf(m_parts->dlg).frameGeometry());
}

ScreenRect ScreenDriver::AvailableArea() const
{
    return RectOf(WindowOf(m_parts->dlg).screen()->availableGeometry());
}
