#pragma once
#include "core/format/PreviewRuns.h"
#include "core/listing/FileRecord.h"
#include "core/listing/FileTable.h"
#include "core/listing/FolderWalk.h"
#include "core/rename/RenamePass.h"
#include "dialog/CListCtrl.h"
#include "dialog/CONTROL.h"
#include "dialog/CWindowMemory.h"
#include "dialog/CWindowPort.h"
#include <functional>
#include <string>
#include <utility>
#include <vector>

class CWindowMemory;

// What the window manager is told of the main window's tracking sizes.
struct TRACKINGSIZES {
    struct {
        int x = 0;
        int y = 0;
    } ptMinTrackSize; // smallest window, frame and caption bar included
};

// How the window's size changed.
enum class SizeType { Restored, Minimized, Maximized };

// The main window: the file list, the format with its preview, and the commands. The
// window itself is the toolkit's: the port makes it and hands its events to the handlers
// here.
class CExDlg {
public:
    // pMemory, when given, keeps the window's size, place and column widths between runs;
    // it outlives the dialog.
    explicit CExDlg(CWindowMemory* pMemory = nullptr);
    ~CExDlg();
    CExDlg(const CExDlg&) = delete;
    CExDlg& operator=(const CExDlg&) = delete;

    // Shows the window and runs it until it ends.
    DialogResult DoModal();
    // The window that the dialog works through; the toolkit's own code reaches the
    // window itself there.
    CWindowPort& GetWindowPort() { return m_Port; }
    const CWindowPort& GetWindowPort() const { return m_Port; }

    // Runs a handler for a control, a key or a drop of the window. Long work serves the
    // window's events while it runs, and a command then would change the rows under it, so
    // none runs until the work has ended; the handlers themselves need not ask.
    template <typename... Params, typename... Args>
    void Dispatch(void (CExDlg::*handler)(Params...), Args&&... args)
    {
        if (!m_Port.LongWorkRuns())
            (this->*handler)(std::forward<Args>(args)...);
    }

    // Anchored resizing.
    void OnSize(SizeType nType, int cx, int cy);
    void OnGetMinMaxInfo(TRACKINGSIZES* lpMMI);
    // The window ends (OK, Cancel, Escape or its close box): it keeps its size and place.
    void OnDialogEnd();

    // Adding files.
    void OnDropFiles(const std::vector<std::string>& paths);
    void OnAdd();

    // Removing, clearing and reordering rows.
    void OnRemove();
    void OnClear();
    void OnMoveUp();
    void OnMoveDown();

    // The preview, the conflict status and the two passes.
    void OnChangeFormat();
    void OnRename();
    void OnRestore();
    void OnFormatHelp();

    // The file records and their rows.
    void AddFile(const FolderRef& folder, std::string fileName, const EntryStamp& stamp = {});
    int FindFileIndex(int nItem) const;
    void UpdateItemName(int nItem);
    // The records, read-only: tests compare them with the rows and the disk.
    const FileTable& Files() const { return m_Files; }
    // The row's record with its new name as the last preview run made it (or a rename
    // pass answered it); tests compare it with the full computation.
    const FILESTRUCT& NewNameOf(int nItem);
    // The text of a cell of the row that shows the record with this id, as the list shows
    // names: File Name, Format (from the preview) and Original Name.
    std::string CellText(int nItem, int nColumn, int nID) const;

protected:
    void DoDataExchange();
    bool OnInitDialog();
    void AddControl(int nID, std::uint8_t nAnchor);

private:
    // Where the records and the rows ended before a command began adding.
    struct AddedSince {
        std::size_t records;
        int rows;
    };
    bool AddPath(std::string path, FolderWalk& walk);
    void TakeBack(const AddedSince& before);
    void SelectRowAfterRemoval(int nFirstRemoved);
    // A Rename or Restore pass (CExDlgRename.cpp): the rows' targets come from targetOf, the
    // pass itself from the core (RunRenamePass), over the rows' records.
    void RunPass(const std::function<std::string(int nItem, bool bAgain)>& targetOf);
    void ShowRowInHand(int nItem);
    RetryAnswer AskRetry(const RenameResult& error);
    void TellStranded(const std::string& strName);
    void ShowRowsAsTheyGo(CLongWork& work);
    void ReportLookAlikes(const std::vector<std::string>& names);
    // Where the window opens, and what it keeps of itself as it closes.
    void InitPlacement();
    void KeepPlacement();

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<CONTROL> m_Controls;
    CListCtrl m_List{this};
    FileTable m_Files;
    PreviewRuns m_Preview;
    CWindowMemory* m_pWindowMemory = nullptr;
    WINDOWMEMORY m_Kept; // as recalled at the start, then as handed back
    // Last, so that the window goes first, while the records its list draws from and the
    // handlers its events reach are whole.
    CWindowPort m_Port{*this};
};
