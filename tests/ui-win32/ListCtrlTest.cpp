// The Win32 list control over a real owner-data list view (hidden, under Wine in the
// tests): the rows, their item data and their selection live in the control, and the view
// is told of them; deletions that wait in an update happen in one pass at its end.
#include "ui/win32/ListCtrl.h"
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Update = ListView::Update;

class ListCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        m_view = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_POPUP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0,
                                 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_view, nullptr);
        m_list = std::make_unique<ListCtrl>(m_view);
        m_list->insertColumn(0, "Name", 100);
    }
    void TearDown() override
    {
        m_list.reset();
        DestroyWindow(m_view);
    }

    // Rows 0..n-1 with item data 100 + row, some selected.
    void Fill(int n, const std::vector<int>& selected)
    {
        const Update update(*m_list);
        for (int row = 0; row < n; ++row) {
            m_list->insertItem(row);
            m_list->setItemData(row, 100 + row);
        }
        for (int row : selected)
            m_list->setItemSelected(row, true);
    }

    std::vector<int> ViewSelection() const
    {
        std::vector<int> rows;
        for (int row = ListView_GetNextItem(m_view, -1, LVNI_SELECTED); row != -1;
             row = ListView_GetNextItem(m_view, row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }

    std::vector<int> Data() const
    {
        std::vector<int> data;
        for (int row = 0; row < m_list->itemCount(); ++row)
            data.push_back(m_list->itemData(row));
        return data;
    }

    HWND m_view = nullptr;
    std::unique_ptr<ListCtrl> m_list;
};

TEST_F(ListCtrlTest, TheViewHearsOfTheRowsAndTheSelectionAtTheEndOfAnUpdate)
{
    Fill(6, {1, 4});
    EXPECT_EQ(ListView_GetItemCount(m_view), 6);
    EXPECT_EQ(m_list->selectedItems(), (std::vector<int>{1, 4}));
    EXPECT_EQ(ViewSelection(), (std::vector<int>{1, 4}));
}

// As the dialog removes selected rows: from the bottom up, inside an update. The rows
// below each removed one move up with their data and their selection, the current row
// stays on its contents, and the view's selection follows.
TEST_F(ListCtrlTest, DeletionsFromTheBottomUpKeepDataSelectionAndCurrentRowTogether)
{
    Fill(8, {1, 3, 5, 6});
    m_list->setCurrentItem(7);
    {
        const Update update(*m_list);
        for (int row : {5, 3, 1})
            m_list->deleteItem(row);
        EXPECT_EQ(m_list->itemCount(), 5);
    }
    EXPECT_EQ(Data(), (std::vector<int>{100, 102, 104, 106, 107}));
    EXPECT_EQ(m_list->selectedItems(), std::vector<int>{3}); // 106 went up with its row
    EXPECT_EQ(m_list->currentItem(), 4);
    EXPECT_EQ(ListView_GetItemCount(m_view), 5);
    EXPECT_EQ(ViewSelection(), std::vector<int>{3});
    EXPECT_EQ(ListView_GetNextItem(m_view, -1, LVNI_FOCUSED), 4);
}

// A deletion that waits is made before anything at or below it is read, so reads inside
// the update see the rows as they are.
TEST_F(ListCtrlTest, ReadingBelowAWaitingDeletionSeesItDone)
{
    Fill(5, {4});
    const Update update(*m_list);
    m_list->deleteItem(2);
    EXPECT_EQ(m_list->itemData(1), 101); // above it: nothing to do yet
    EXPECT_EQ(m_list->itemData(2), 103);
    EXPECT_TRUE(m_list->isItemSelected(3));
    EXPECT_EQ(m_list->selectedItems(), std::vector<int>{3});
}

// The person's clicks reach the view first; its notifications tell the control.
TEST_F(ListCtrlTest, TheViewsOwnSelectionChangesReachTheControl)
{
    Fill(4, {0});
    NMLISTVIEW change{};
    change.hdr.hwndFrom = m_view;
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = 2;
    change.uChanged = LVIF_STATE;
    change.uOldState = 0;
    change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
    LRESULT result = 0;
    ASSERT_TRUE(m_list->onNotify(change.hdr, &result));
    NMLVODSTATECHANGE range{};
    range.hdr.hwndFrom = m_view;
    range.hdr.code = LVN_ODSTATECHANGED;
    range.iFrom = 0;
    range.iTo = 1;
    range.uOldState = LVIS_SELECTED;
    range.uNewState = 0;
    ASSERT_TRUE(m_list->onNotify(range.hdr, &result));
    EXPECT_EQ(m_list->selectedItems(), std::vector<int>{2});
    EXPECT_EQ(m_list->currentItem(), 2);
}

} // namespace
