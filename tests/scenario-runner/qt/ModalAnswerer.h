#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CStringPromptDlg;
class QDialog;
class QFileDialog;
class QMessageBox;
class QProgressDialog;

// What a message box showed, in the script's words.
struct ShownMessage {
    std::string icon;    // "error", "information", or the name of another icon
    std::string buttons; // "ok", "yesnocancel", or a description of another set
    QString text;
    QString caption;
    std::string rowInHand; // the list's current row as the box opened (see RowInHand)
};

struct ShownPrompt {
    QString prompt;
    QString caption;
    QString label;
    std::string rowInHand;
};

// "current row N, in view", "current row N, out of view" or "no current row".
std::string RowInHand(const QWidget& mainWindow);
std::string RowInHand(int row);

// How the next file dialog is answered: these absolute paths from this folder, or cancelled.
struct FileDialogChoice {
    bool cancel = false;
    QString directory;
    QStringList paths;
};

enum class Reply { Yes, No, Cancel };

// Watches for the modal windows the program opens and answers each by pressing its real
// buttons once its own event loop runs: prompts and Yes/No/Cancel boxes from the queues
// the script filled, boxes that offer only OK with OK. Records what each showed.
class ModalAnswerer : public QObject {
public:
    using FailFn = std::function<void(const std::string&)>;
    // mainWindow is the program's own dialog, which is modal too but never answered.
    ModalAnswerer(QWidget* mainWindow, FailFn fail);
    ~ModalAnswerer() override;

    void QueueAnswer(std::optional<QString> text); // nothing: the prompt is cancelled
    void QueueReply(Reply reply);
    // The next long work shows its progress window at once and gets Stop pressed once it
    // shows this many items handled.
    void QueueStop(int afterItems);
    std::size_t UnusedStops() const { return m_stops.size(); }
    void ExpectFileDialog(FileDialogChoice choice) { m_fileChoice = std::move(choice); }
    // Forgets a file dialog answer that no dialog took; true when there was one.
    bool DropUnusedFileChoice();

    std::deque<ShownMessage>& UncheckedMessages() { return m_messages; }
    std::deque<ShownPrompt>& UncheckedPrompts() { return m_prompts; }
    std::size_t UnusedAnswers() const { return m_answers.size(); }
    std::size_t UnusedReplies() const { return m_replies.size(); }
    void DropUnusedAnswersAndReplies();

    // With nothing queued, a prompt is cancelled and a Yes/No/Cancel box answered Cancel
    // instead of failing the run: for generated runs, which cannot know how many will open.
    void SetLenient(bool lenient) { m_lenient = lenient; }
    // Every answer a prompt got and every reply a box got, in order, queued or not.
    const std::vector<std::optional<QString>>& GivenAnswers() const { return m_givenAnswers; }
    const std::vector<Reply>& GivenReplies() const { return m_givenReplies; }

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
    FailFn m_fail;
    std::deque<std::optional<QString>> m_answers;
    std::deque<Reply> m_replies;
    std::deque<int> m_stops;
    std::optional<FileDialogChoice> m_fileChoice;
    std::deque<ShownMessage> m_messages;
    std::deque<ShownPrompt> m_prompts;
    bool m_lenient = false;
    std::vector<std::optional<QString>> m_givenAnswers;
    std::vector<Reply> m_givenReplies;
};
