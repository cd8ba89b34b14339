#pragma once
#include "AnswerQueue.h"
#include "DriverWindow.h"
#include <functional>
#include <set>
#include <string>
#include <windows.h>

// Watches, by a WH_CBT hook, for the windows the program opens over its main window and
// answers each from the queues the script filled, as a person would: message boxes by
// their buttons, the string prompt by typing into it and pressing OK or Cancel, the
// progress window's Stop when one is queued, once the count it shows (seen by a
// WH_CALLWNDPROCRET hook as its text is set) reaches the queued one. Records in the queue
// what each showed. Any other window fails the run and is closed.
class ModalAnswerer {
public:
    using FailFn = std::function<void(const std::string&)>;
    ModalAnswerer(HWND mainWindow, AnswerQueue& queue, DriverWindow& driver, FailFn fail);
    ~ModalAnswerer();
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    // Gives long work that starts from now on the timing a queued stop needs, or its usual one.
    void PrepareLongWork();

private:
    static LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CountProc(int code, WPARAM wParam, LPARAM lParam);
    void Opened(HWND window);
    void Destroyed(HWND window);
    void AnswerMessage(HWND box);
    void AnswerPrompt(HWND prompt);
    void WatchProgress(HWND progress);
    void TextSet(HWND control);

    HWND m_main;
    AnswerQueue& m_queue;
    DriverWindow& m_driver;
    FailFn m_fail;
    HHOOK m_hook = nullptr;
    HHOOK m_countHook = nullptr;
    HWND m_watched = nullptr; // the progress window whose Stop is due at m_stopAt
    int m_stopAt = 0;
    std::set<HWND> m_seen; // answered already, until destroyed
};
