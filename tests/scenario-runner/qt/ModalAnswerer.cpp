/*
 * Answers the dialogs that open over the main window, using an event filter on the whole
 * application. When a dialog is shown, its text and the list's current row are recorded at once,
 * and a zero timer answers it from the queue once its own loop runs. Progress windows take another
 * path: a queued stop is taken and the count polled until Stop is due. Problems go to the fail
 * callback, and a question that cannot be answered as scripted is still closed, since its loop
 * would otherwise hold up the run.
 */
#include "ModalAnswerer.h"
#include "DialogControls.h"
#include "FileDialogAnswer.h"
#include "KeyInput.h"
#include "ScenarioContext.h"
#include "dialog/resource.h"
#include "ui/qt/CStringPromptDlg.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/LongWork.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// The words are compared as they stand with the ones a script writes in expect-message, so a
// change here has to be made there too.
std::string IconWord(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical:
        return "error";
    case QMessageBox::Information:
        return "information";
    case QMessageBox::Warning:
        return "warning";
    case QMessageBox::Question:
        return "question";
    default:
        return "none";
    }
}

std::string ButtonsWord(QMessageBox::StandardButtons buttons)
{
    if (buttons == QMessageBox::Ok)
        return "ok";
    if (buttons == (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel))
        return "yesnocancel";
    // Other combinations keep their value in hex, so that a failure message can tell them apart:
    // Yes with No gives "buttons 0x14000".
    return "buttons 0x" + QString::number(buttons.toInt(), 16).toStdString();
}

QString LabelText(const CStringPromptDlg& prompt, int nID)
{
    return prompt.DlgItem<QLabel>(nID)->text();
}

QString FileName(const std::string& bytes)
{
    // Paths use Qt's decoding for file names, not FromBytes, which is for text.
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The progress window at once and the events served after every item, so that every count shows.
constexpr LongWorkTiming kWatchedTiming{std::chrono::milliseconds(0), std::chrono::milliseconds(0)};

// The count the progress window shows: "Row N of M", or "N files found".
int CountShown(const QProgressDialog& progress)
{
    // Takes the first run of digits, so "Row 3 of 10" gives 3 and "12 files found" gives 12. A
    // label without digits gives -1, which is below any count of items and keeps the caller
    // waiting.
    static const QRegularExpression kFirstNumber(QStringLiteral("\\d+"));
    const QRegularExpressionMatch match = kFirstNumber.match(progress.labelText());
    return match.hasMatch() ? match.captured().toInt() : -1;
}

QMessageBox::StandardButton ButtonOf(Reply reply)
{
    switch (reply) {
    case Reply::Yes:
        return QMessageBox::Yes;
    case Reply::No:
        return QMessageBox::No;
    default:
        return QMessageBox::Cancel;
    }
}

} // namespace

ModalAnswerer::ModalAnswerer(QWidget* mainWindow, AnswerQueue& queue, FailFn fail)
    : m_mainWindow(mainWindow), m_queue(queue), m_fail(std::move(fail))
{
    qApp->installEventFilter(this);
}

ModalAnswerer::~ModalAnswerer()
{
    qApp->removeEventFilter(this);
    // The timing is held by LongWork, not by this object, so a stop that was never used would
    // otherwise leave the watched timing behind.
    LongWork::setTiming(m_mainWindow, {});
}

void ModalAnswerer::PrepareLongWork()
{
    // Chosen afresh on each call, from the stops still queued: with none left, long work gets its
    // default timing back.
    LongWork::setTiming(m_mainWindow, m_queue.UnusedStops() > 0 ? kWatchedTiming : LongWorkTiming{});
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = event->type() == QEvent::Show ? qobject_cast<QDialog*>(watched) : nullptr;
    // Each path through the filter returns false, so the dialog still receives its Show event. The
    // main window is skipped, as are dialogs embedded in another widget.
    if (window == nullptr || window == m_mainWindow || !window->isWindow())
        return false;
    // A progress window is no question: it is left alone unless a Stop waits for it.
    if (auto* progress = qobject_cast<QProgressDialog*>(window)) {
        WatchProgress(*progress);
        return false;
    }
    // Recorded here and not in Answer, so that the row is the one current as the box opened.
    Record(*window);
    // QDialog::exec shows the window before it starts the loop that a button press ends,
    // so the answer waits for that loop's first turn.
    QTimer::singleShot(0, this, [this, guarded = QPointer<QDialog>(window)] {
        // The dialog may have been closed or destroyed before the timer fires, hence the guarded
        // pointer and the second look at its visibility.
        if (guarded && guarded->isVisible())
            Answer(*guarded);
    });
    return false;
}

std::string RowInHand(const QWidget& mainWindow)
{
    const ListCtrl* list = mainWindow.findChild<ListCtrl*>();
    const QModelIndex current = list ? list->currentIndex() : QModelIndex();
    if (!current.isValid())
        return "no current row";
    // Both rectangles are in viewport coordinates, and the current cell must lie wholly inside. In
    // a viewport 100 high, a cell 20 high at y 90 counts as out of view.
    const bool inView = list->viewport()->rect().contains(list->visualRect(current));
    return "current row " + std::to_string(current.row()) + (inView ? ", in view" : ", out of view");
}

// Only message boxes and string prompts leave a record; file dialogs and other windows pass
// through unrecorded.
void ModalAnswerer::Record(QDialog& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        m_queue.RecordMessage({IconWord(box->icon()), ButtonsWord(box->standardButtons()), ToBytes(box->text()),
                               ToBytes(box->windowTitle()), RowInHand(*m_mainWindow)});
    } else if (auto* prompt = qobject_cast<CStringPromptDlg*>(&window)) {
        m_queue.RecordPrompt({ToBytes(LabelText(*prompt, IDC_PROMPT)), ToBytes(prompt->windowTitle()),
                              ToBytes(LabelText(*prompt, IDC_STRING_LABEL)), RowInHand(*m_mainWindow)});
    }
}

void ModalAnswerer::Answer(QDialog& window)
{
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        AnswerMessage(*box);
    } else if (auto* prompt = qobject_cast<CStringPromptDlg*>(&window)) {
        AnswerPrompt(*prompt);
    } else if (auto* files = qobject_cast<QFileDialog*>(&window)) {
        AnswerFileDialog(*files);
    } else {
        // Closed all the same, so that the run can end.
        m_fail(*Mismatch("no other window",
                         std::string("a ") + window.metaObject()->className() + " " + Quoted(window.windowTitle())));
        window.reject();
    }
}

// Stop is pressed as a person would who watched the count: on the step that reaches it,
// so the work ends right after that item. The work serves the events after every item
// (kWatchedTiming), and the count is read each time.
void ModalAnswerer::WatchProgress(QProgressDialog& progress)
{
    if (m_queue.UnusedStops() == 0)
        return;
    if (progress.findChild<QPushButton*>() == nullptr) {
        m_fail(*Mismatch("a progress window with Stop", "none"));
        return;
    }
    // The dereference relies on the UnusedStops test above. The stop is taken before
    // PrepareLongWork so that the timing of later work depends on the stops that remain.
    const int afterItems = *m_queue.TakeStop();
    PrepareLongWork();
    PressStopWhenDue(&progress, afterItems);
}

// Posted, so that it runs the next time the work serves the events; the work ends with
// its progress window.
void ModalAnswerer::PressStopWhenDue(QPointer<QProgressDialog> progress, int afterItems)
{
    QMetaObject::invokeMethod(
        this,
        [this, progress, afterItems] {
            if (!progress || progress->wasCanceled())
                return;
            // With afterItems 3, counts 1 and 2 post another look and 3 presses Stop; "at least"
            // still catches a count that jumps past 3. The button was found in WatchProgress
            // before the first post. If the count is never reached, the looks end once the window
            // is gone or cancelled.
            if (CountShown(*progress) >= afterItems)
                progress->findChild<QPushButton*>()->click();
            else
                PressStopWhenDue(progress, afterItems);
        },
        Qt::QueuedConnection);
}

void ModalAnswerer::AnswerMessage(QMessageBox& box)
{
    const QMessageBox::StandardButtons buttons = box.standardButtons();
    // A box with only OK takes nothing from the queue, so scripts need no reply for it.
    if (buttons == QMessageBox::Ok) {
        box.button(QMessageBox::Ok)->click();
        return;
    }
    if (buttons != (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        m_fail(*Mismatch("a message box with OK or with Yes, No and Cancel", ButtonsWord(buttons)));
        box.reject();
        return;
    }
    bool missing = false;
    const Reply reply = m_queue.TakeReply(missing);
    // A missing reply is reported, but a button is pressed all the same so that the box closes.
    if (missing)
        m_fail(*Mismatch("a reply queued for the message box " + Quoted(box.text()), "none"));
    box.button(ButtonOf(reply))->click();
}

void ModalAnswerer::AnswerPrompt(CStringPromptDlg& prompt)
{
    auto* edit = prompt.DlgItem<QLineEdit>(IDC_STRING);
    auto* ok = prompt.DlgItem<QAbstractButton>(IDOK_BUTTON);
    auto* cancel = prompt.DlgItem<QAbstractButton>(IDCANCEL_BUTTON);
    bool missing = false;
    const std::optional<std::string> answer = m_queue.TakeAnswer(missing);
    if (missing)
        m_fail(*Mismatch("an answer queued for the prompt " + Quoted(LabelText(prompt, IDC_PROMPT)), "none"));
    // No answer means Cancel, whether the script asked for it or the queue had run out; only the
    // second sets missing and is reported.
    if (!answer) {
        cancel->click();
        return;
    }
    const QString text = FromBytes(*answer);
    TypeText(edit, text);
    // Typed keys go through the edit box's own handling, such as a maximum length, and add to text
    // already in it. The result is read back so that OK never confirms a string the script did not
    // give.
    if (edit->text() != text) {
        m_fail(*Mismatch("the prompt's edit box to read " + Quoted(text) + " once typed", Quoted(edit->text())));
        cancel->click();
        return;
    }
    ok->click();
}

void ModalAnswerer::AnswerFileDialog(QFileDialog& dialog)
{
    const std::optional<FileDialogChoice> choice = m_queue.TakeFileChoice();
    if (!choice) {
        m_fail(*Mismatch("no file dialog", "one open"));
        dialog.reject();
        return;
    }
    if (choice->cancel) {
        CancelFileDialog(dialog);
        return;
    }
    QStringList paths;
    for (const std::string& path : choice->paths)
        paths << FileName(path);
    if (Problem problem = ConfirmFiles(dialog, FileName(choice->directory), paths)) {
        m_fail(*problem);
        // A failed confirmation leaves the dialog open, so it is cancelled here to let its loop
        // end.
        if (dialog.isVisible())
            CancelFileDialog(dialog);
    }
}
