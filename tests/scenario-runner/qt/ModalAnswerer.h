#pragma once
#include "AnswerQueue.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <string>

class CStringPromptDlg;
class QDialog;
class QFileDialog;
class QMessageBox;
class QProgressDialog;

// "current row N, in view", "current row N, out of view" or "no current row".
std::string RowInHand(const QWidget& mainWindow);

// Watches for the modal windows the program opens and answers each by pressing its real
// buttons once its own event loop runs: prompts, Yes/No/Cancel boxes, file dialogs and
// progress windows from the queues the script filled, boxes that offer only OK with OK.
// Records in the queue what each showed.
class ModalAnswerer : public QObject {
public:
    using FailFn = std::function<void(const std::string&)>;
    // mainWindow is the program's own dialog, which is modal too but never answered.
    ModalAnswerer(QWidget* mainWindow, AnswerQueue& queue, FailFn fail);
    ~ModalAnswerer() override;

    // Gives long work that starts from now on the timing a queued stop needs, or its usual one.
    void PrepareLongWork();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Record(QDialog& window);
    void Answer(QDialog& window);
    void AnswerMessage(QMessageBox& box);
    void AnswerPrompt(CStringPromptDlg& prompt);
    void AnswerFileDialog(QFileDialog& dialog);
    void WatchProgress(QProgressDialog& progress);
    void PressStopWhenDue(QPointer<QProgressDialog> progress, int afterItems);

    QWidget* m_mainWindow;
    AnswerQueue& m_queue;
    FailFn m_fail;
};
