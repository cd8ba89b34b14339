#include "ModalAnswerer.h"
#include "FileDialogAnswer.h"
#include "ScenarioContext.h"
#include "Win32Controls.h"
#include "core/fs/win32/Win32Text.h"
#include "dialog/resource.h"
#include "ui/win32/LongWork.h"
#include <commctrl.h>
#include <cwctype>

namespace {

ModalAnswerer* g_answerer = nullptr;

// A message box's own controls: its text and its icon (Wine's and Windows' ids).
constexpr int kBoxText = 0xFFFF;
constexpr int kBoxIcons[] = {0x0440, 0x0014};
// The progress window's text.
constexpr int kProgressText = 100;

// The progress window at once and the messages served after every item, so that every
// count shows.
constexpr LongWorkTiming kWatchedTiming{std::chrono::milliseconds(0), std::chrono::milliseconds(0)};

bool HasVisibleItem(HWND window, int nID)
{
    const HWND item = GetDlgItem(window, nID);
    return item != nullptr && IsWindowVisible(item);
}

std::string IconWord(HWND box)
{
    for (const int nID : kBoxIcons) {
        const HWND item = GetDlgItem(box, nID);
        if (!item)
            continue;
        const auto icon = reinterpret_cast<HICON>(SendMessageW(item, STM_GETICON, 0, 0));
        if (icon == LoadIconW(nullptr, IDI_ERROR))
            return "error";
        if (icon == LoadIconW(nullptr, IDI_INFORMATION))
            return "information";
        if (icon == LoadIconW(nullptr, IDI_WARNING))
            return "warning";
        if (icon == LoadIconW(nullptr, IDI_QUESTION))
            return "question";
    }
    return "none";
}

std::string ButtonsWord(HWND box)
{
    const bool ok = HasVisibleItem(box, IDOK);
    const bool yes = HasVisibleItem(box, IDYES);
    const bool no = HasVisibleItem(box, IDNO);
    const bool cancel = HasVisibleItem(box, IDCANCEL);
    if (ok && !yes && !no && !cancel)
        return "ok";
    if (yes && no && cancel && !ok)
        return "yesnocancel";
    return std::string("buttons") + (ok ? " ok" : "") + (yes ? " yes" : "") + (no ? " no" : "")
        + (cancel ? " cancel" : "");
}

int ButtonOf(Reply reply)
{
    switch (reply) {
    case Reply::Yes:
        return IDYES;
    case Reply::No:
        return IDNO;
    default:
        return IDCANCEL;
    }
}

// The first number of the progress window's text: "Row N of M", or "N files found".
int CountShown(HWND progress)
{
    const std::string text = WindowText(GetDlgItem(progress, kProgressText));
    std::size_t i = 0;
    while (i < text.size() && !std::iswdigit(static_cast<unsigned char>(text[i])))
        ++i;
    if (i == text.size())
        return -1;
    int count = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        count = count * 10 + (text[i] - '0');
    return count;
}

} // namespace

ModalAnswerer::ModalAnswerer(HWND mainWindow, AnswerQueue& queue, DriverWindow& driver, FailFn fail)
    : m_main(mainWindow), m_queue(queue), m_driver(driver), m_fail(std::move(fail))
{
    g_answerer = this;
    m_hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
    m_countHook = SetWindowsHookExW(WH_CALLWNDPROCRET, CountProc, nullptr, GetCurrentThreadId());
}

ModalAnswerer::~ModalAnswerer()
{
    if (m_countHook)
        UnhookWindowsHookEx(m_countHook);
    if (m_hook)
        UnhookWindowsHookEx(m_hook);
    g_answerer = nullptr;
    if (IsWindow(m_main))
        LongWork::setTiming(m_main, {});
}

void ModalAnswerer::PrepareLongWork()
{
    LongWork::setTiming(m_main, m_queue.UnusedStops() > 0 ? kWatchedTiming : LongWorkTiming{});
}

LRESULT CALLBACK ModalAnswerer::CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (g_answerer != nullptr) {
        const auto window = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE)
            g_answerer->Opened(window);
        else if (code == HCBT_DESTROYWND)
            g_answerer->Destroyed(window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ModalAnswerer::Destroyed(HWND window)
{
    m_seen.erase(window);
    if (window == m_watched)
        m_watched = nullptr;
}

// Each text set on any control of the thread, once the control holds it.
LRESULT CALLBACK ModalAnswerer::CountProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_answerer != nullptr) {
        const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
        if (sent->message == WM_SETTEXT)
            g_answerer->TextSet(sent->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each window of the program's once, as it first becomes active; the answer is posted, so
// it comes from the window's own message loop once the window is whole. Windows that the
// main window does not own (the system's own, hidden ones) are none of the script's.
void ModalAnswerer::Opened(HWND window)
{
    if (window == m_main || GetWindow(window, GW_OWNER) != m_main || !m_seen.insert(window).second)
        return;
    if (GetDlgItem(window, kBoxText) != nullptr) {
        m_driver.Post([this, window] { AnswerMessage(window); });
    } else if (GetDlgItem(window, IDC_STRING) != nullptr && GetDlgItem(window, IDC_PROMPT) != nullptr) {
        m_driver.Post([this, window] { AnswerPrompt(window); });
    } else if (GetDlgItem(window, kProgressText) != nullptr && GetDlgItem(window, IDCANCEL) != nullptr) {
        WatchProgress(window);
    } else if (std::optional<FileDialogChoice> choice = m_queue.TakeFileChoice()) {
        // Any other window that opens while a file dialog is awaited is taken for it.
        m_driver.Post([this, window, choice = std::move(*choice)] {
            if (!IsWindow(window))
                return;
            if (const std::string missing = AnswerFileDialog(window, choice); !missing.empty()) {
                m_fail(*Mismatch(missing, "none"));
                PostMessageW(window, WM_CLOSE, 0, 0);
            }
        });
    } else {
        m_driver.Post([this, window] {
            m_fail(*Mismatch("no other window", "one captioned " + QuoteArgument(WindowText(window))));
            PostMessageW(window, WM_CLOSE, 0, 0);
        });
    }
}

void ModalAnswerer::AnswerMessage(HWND box)
{
    if (!IsWindow(box))
        return;
    m_queue.RecordMessage({IconWord(box), ButtonsWord(box), WindowText(GetDlgItem(box, kBoxText)), WindowText(box),
                           RowInHandOf(GetDlgItem(m_main, IDC_FILE_LIST))});
    const std::string buttons = ButtonsWord(box);
    if (buttons == "ok") {
        ClickButton(GetDlgItem(box, IDOK));
        return;
    }
    if (buttons != "yesnocancel") {
        m_fail(*Mismatch("a message box with OK or with Yes, No and Cancel", buttons));
        PostMessageW(box, WM_CLOSE, 0, 0);
        return;
    }
    bool missing = false;
    const Reply reply = m_queue.TakeReply(missing);
    if (missing)
        m_fail(*Mismatch("a reply queued for the message box " + QuoteArgument(WindowText(GetDlgItem(box, kBoxText))),
                         "none"));
    ClickButton(GetDlgItem(box, ButtonOf(reply)));
}

// Typed one character at a time into the edit box, which has the focus, as a person types.
void ModalAnswerer::AnswerPrompt(HWND prompt)
{
    if (!IsWindow(prompt))
        return;
    m_queue.RecordPrompt({WindowText(GetDlgItem(prompt, IDC_PROMPT)), WindowText(prompt),
                          WindowText(GetDlgItem(prompt, IDC_STRING_LABEL)),
                          RowInHandOf(GetDlgItem(m_main, IDC_FILE_LIST))});
    const HWND edit = GetDlgItem(prompt, IDC_STRING);
    bool missing = false;
    const std::optional<std::string> answer = m_queue.TakeAnswer(missing);
    if (missing)
        m_fail(*Mismatch("an answer queued for the prompt " + QuoteArgument(WindowText(GetDlgItem(prompt, IDC_PROMPT))),
                         "none"));
    if (!answer) {
        ClickButton(GetDlgItem(prompt, IDCANCEL_BUTTON));
        return;
    }
    SetFocus(edit);
    for (const wchar_t unit : Wide(*answer))
        SendMessageW(edit, WM_CHAR, unit, 1);
    if (WindowText(edit) != *answer) {
        m_fail(*Mismatch("the prompt's edit box to read " + QuoteArgument(*answer) + " once typed",
                         QuoteArgument(WindowText(edit))));
        ClickButton(GetDlgItem(prompt, IDCANCEL_BUTTON));
        return;
    }
    ClickButton(GetDlgItem(prompt, IDOK_BUTTON));
}

// A progress window is no question: it is left alone unless a Stop waits for it.
void ModalAnswerer::WatchProgress(HWND progress)
{
    if (m_queue.UnusedStops() == 0)
        return;
    m_watched = progress;
    m_stopAt = *m_queue.TakeStop();
    PrepareLongWork();
}

// Stop is pressed as a person would who watched the count: on the step that reaches it,
// so the work ends right after that item. The work serves the messages after every item
// (kWatchedTiming), right after it sets the count, so the click posted here is the next
// thing it serves.
void ModalAnswerer::TextSet(HWND control)
{
    if (m_watched == nullptr || control != GetDlgItem(m_watched, kProgressText) || CountShown(m_watched) < m_stopAt)
        return;
    m_driver.Post([progress = m_watched] {
        if (IsWindow(progress))
            ClickButton(GetDlgItem(progress, IDCANCEL));
    });
    m_watched = nullptr;
}
