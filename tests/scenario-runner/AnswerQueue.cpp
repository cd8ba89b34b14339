/*
 * Holds what a script queues for coming windows and hands it out first in, first out. Answers and
 * replies are also recorded as given, even when nothing was queued and a cancel stands in.
 */
#include "AnswerQueue.h"

std::string RowInHand(int row)
{
    return "current row " + std::to_string(row) + ", in view";
}

void AnswerQueue::QueueAnswer(std::optional<std::string> text)
{
    m_answers.push_back(std::move(text));
}

void AnswerQueue::QueueReply(Reply reply)
{
    m_replies.push_back(reply);
}

bool AnswerQueue::DropUnusedFileChoice()
{
    const bool unused = m_fileChoice.has_value();
    m_fileChoice.reset();
    return unused;
}

void AnswerQueue::DropUnusedAnswersAndReplies()
{
    // The records of given answers and replies stay, as does a file choice.
    m_answers.clear();
    m_replies.clear();
    m_stops.clear();
}

std::optional<std::string> AnswerQueue::TakeAnswer(bool& missing)
{
    // This must be read before the pop, or taking the last queued answer would look like a missing
    // one.
    missing = m_answers.empty() && !m_lenient;
    const std::optional<std::string> answer = m_answers.empty() ? std::nullopt : m_answers.front();
    if (!m_answers.empty())
        m_answers.pop_front();
    m_givenAnswers.push_back(answer);
    return answer;
}

Reply AnswerQueue::TakeReply(bool& missing)
{
    missing = m_replies.empty() && !m_lenient;
    const Reply reply = m_replies.empty() ? Reply::Cancel : m_replies.front();
    if (!m_replies.empty())
        m_replies.pop_front();
    m_givenReplies.push_back(reply);
    return reply;
}

std::optional<int> AnswerQueue::TakeStop()
{
    if (m_stops.empty())
        return std::nullopt;
    const int afterItems = m_stops.front();
    m_stops.pop_front();
    return afterItems;
}

std::optional<FileDialogChoice> AnswerQueue::TakeFileChoice()
{
    std::optional<FileDialogChoice> choice = std::move(m_fileChoice);
    // A moved-from optional still holds a value, so without the reset the choice would count as
    // unused.
    m_fileChoice.reset();
    return choice;
}
