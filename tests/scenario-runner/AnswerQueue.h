#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// What a message box showed, in the script's words; texts are UTF-8.
struct ShownMessage {
    std::string icon;    // "error", "information", or the name of another icon
    std::string buttons; // "ok", "yesnocancel", or a description of another set
    std::string text;
    std::string caption;
    std::string rowInHand; // the list's current row as the box opened (see RowInHand)
};

struct ShownPrompt {
    std::string prompt;
    std::string caption;
    std::string label;
    std::string rowInHand;
};

// "current row N, in view"; the driver also says "current row N, out of view" and "no
// current row".
std::string RowInHand(int row);

// How the next file dialog is answered: these absolute paths from this folder, or cancelled.
// Paths are the bytes of their names.
struct FileDialogChoice {
    bool cancel = false;
    std::string directory;
    std::vector<std::string> paths;
};

enum class Reply { Yes, No, Cancel };

// The answers a script queues for the modal windows to come, used in order as they open,
// and what each window showed. The toolkit's driver answers the windows from here.
class AnswerQueue {
public:
    void QueueAnswer(std::optional<std::string> text); // nothing: the prompt is cancelled
    void QueueReply(Reply reply);
    // The next long work shows its progress window at once and gets Stop pressed once it
    // shows this many items handled.
    void QueueStop(int afterItems) { m_stops.push_back(afterItems); }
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
    const std::vector<std::optional<std::string>>& GivenAnswers() const { return m_givenAnswers; }
    const std::vector<Reply>& GivenReplies() const { return m_givenReplies; }

    // For the driver, as the windows open. Each Take gives the next answer and records it
    // as given; `missing` tells that none was queued where one must be.
    void RecordMessage(ShownMessage message) { m_messages.push_back(std::move(message)); }
    void RecordPrompt(ShownPrompt prompt) { m_prompts.push_back(std::move(prompt)); }
    std::optional<std::string> TakeAnswer(bool& missing);
    Reply TakeReply(bool& missing);
    std::optional<int> TakeStop();
    std::optional<FileDialogChoice> TakeFileChoice();

private:
    std::deque<std::optional<std::string>> m_answers;
    std::deque<Reply> m_replies;
    std::deque<int> m_stops;
    std::optional<FileDialogChoice> m_fileChoice;
    std::deque<ShownMessage> m_messages;
    std::deque<ShownPrompt> m_prompts;
    bool m_lenient = false;
    std::vector<std::optional<std::string>> m_givenAnswers;
    std::vector<Reply> m_givenReplies;
};
