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
#include "dialog/CellSource.h"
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
class CExDlg : private CellSource {
public:
    // pMemory, when given, keeps the window's size, place and column widths between runs;
    // it outlives the dialog.
    explicit CExDlg(CWindowMemory* pMemory = nullptr);
    ~CExDlg() override;
    CExDlg(const CExDlg&) = delete;
    CExDlg& operator=(const CExDlg&) = delete;

    // Shows the window and runs it until it ends.
    DialogResult DoModal();
    // The window that the dialog works through; the toolkit's own code reaches the
    // window itself there.
    CWindowPort& GetWindowPort() { return m_Port; }
    const CWindowPort& GetWindowPort() const { return m_Port; }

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
    void GetSelectedItems(std::vector<int>& items) const;
    int RemoveItem(int nItem);
    void SelectRowAfterRemoval(int nFirstRemoved);
    void SwapItems(int nItem1, int nItem2);
    bool NewNamesConflict(const std::string& format);
    bool NewNamesConflictByScan();
    int FirstRowWithoutRecord();
    std::string cellText(int row, int column, int itemData) const override;
    void itemDataSet(int itemData) override;
    void ReportUnexpectedError(const char* where);
    // A Rename or Restore pass (CExDlgRename.cpp): the rows' targets come from targetOf, the
    // pass itself from the core (RunRenamePass), over the records of RowIds.
    void RunPass(const std::function<std::string(int nItem, bool bAgain)>& targetOf);
    std::vector<int> RowIds() const;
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
    CListCtrl m_List;
    FileTable m_Files;
    PreviewRuns m_Preview;
    bool m_bRowsOutOfStep = false; // a row may hold an id that no record has
    CWindowMemory* m_pWindowMemory = nullptr;
    WINDOWMEMORY m_Kept; // as recalled at the start, then as handed back
    // Last, so that the window goes first, while the records its list draws from and the
    // handlers its events reach are whole.
    CWindowPort m_Port{*this};
};
