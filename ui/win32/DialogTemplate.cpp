/*
 * Writes a dialog template in the extended format as a run of 16-bit words: the header, the
 * caption and font, then one entry for each control. TemplateWriter appends the fields in order
 * and pads where the format wants alignment, while ClassOf turns a control's kind into a window
 * class and styles. The system reads the fields by position, so their order and widths must stay
 * exactly as they are.
 */
#include "ui/win32/DialogTemplate.h"
#include "core/fs/win32/Win32Text.h"
#include <commctrl.h>

namespace {

class TemplateWriter {
public:
    void word(WORD w) { m_words.push_back(w); }
    // Low word first, which is how a 32-bit value lies in memory on Windows.
    void dword(DWORD d)
    {
        word(LOWORD(d));
        word(HIWORD(d));
    }
    void text(std::wstring_view s)
    {
        m_words.insert(m_words.end(), s.begin(), s.end());
        word(0);
    }
    // Counts from the template's start: an odd number of words gets one zero word, an even number
    // none.
    void alignToDword()
    {
        if (m_words.size() % 2 != 0)
            word(0);
    }
    std::vector<WORD> take() { return std::move(m_words); }

private:
    std::vector<WORD> m_words;
};

// The window class of a control and its style beside WS_CHILD | WS_VISIBLE.
struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlClass ClassOf(ControlTemplate::Kind kind)
{
    switch (kind) {
    case ControlTemplate::GroupBox:
        return {L"BUTTON", BS_GROUPBOX, 0};
    case ControlTemplate::ListView:
        return {WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlTemplate::PushButton:
        return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
    case ControlTemplate::DefPushButton:
        return {L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, 0};
    case ControlTemplate::Label:
        return {L"STATIC", SS_LEFT | SS_NOPREFIX | SS_LEFTNOWORDWRAP, 0};
    case ControlTemplate::WrappingLabel:
        return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    case ControlTemplate::Edit:
        return {L"EDIT", ES_AUTOHSCROLL | ES_LEFT | WS_BORDER | WS_TABSTOP, 0};
    }
    // A kind outside the cases above becomes a plain static control.
    return {L"STATIC", 0, 0};
}

} // namespace

std::vector<WORD> BuildDialogTemplate(std::string_view caption, DWORD style, DLGSIZE sizeDu,
                                      std::span<const ControlTemplate> controls)
{
    TemplateWriter out;
    out.word(1);      // dlgVer
    out.word(0xFFFF); // signature: DLGTEMPLATEEX
    out.dword(0);     // helpID
    out.dword(0);     // exStyle
    // The font flag promises the size, weight, italic, charset and typeface fields after the
    // caption; without it the system would read those words as the first control.
    out.dword(style | DS_SETFONT | DS_SHELLFONT);
    // Has to equal the number of entries the loop writes.
    out.word(static_cast<WORD>(controls.size()));
    out.word(0);
    out.word(0);
    out.word(static_cast<WORD>(sizeDu.cx));
    out.word(static_cast<WORD>(sizeDu.cy));
    out.word(0); // no menu
    out.word(0); // the dialog class
    out.text(Wide(caption));
    out.word(8);   // point size
    out.word(400); // weight
    out.word(0);   // italic, charset
    out.text(L"MS Shell Dlg");
    for (const ControlTemplate& control : controls) {
        const ControlClass cls = ClassOf(control.kind);
        // Every entry starts on a 32-bit boundary. With a caption of 4 letters the part before is
        // 15 + 5 + 3 + 13 = 36 words and needs no padding; with 5 letters it is 37 and gets one
        // word.
        out.alignToDword();
        out.dword(0); // helpID
        out.dword(cls.exStyle);
        out.dword(WS_CHILD | WS_VISIBLE | cls.style);
        out.word(static_cast<WORD>(control.du.x));
        out.word(static_cast<WORD>(control.du.y));
        out.word(static_cast<WORD>(control.du.cx));
        out.word(static_cast<WORD>(control.du.cy));
        out.dword(static_cast<DWORD>(control.nID));
        out.text(cls.className);
        out.text(Wide(control.text));
        out.word(0); // no creation data
    }
    return out.take();
}
