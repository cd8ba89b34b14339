// The Win32 list view over a real owner-data list view (under Wine in the tests), driven by
// the dialog's list control: the view holds no rows and shows the list control's
// selection, and the person's clicks and keys reach the list control through its
// notifications.
#include "ui/win32/ListCtrl.h"
#include "dialog/CListCtrl.h"
#include <commctrl.h>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The view's notifications go to its parent, which hands them to the view's ListCtrl, as
// the dialog's window does.
ListCtrl* g_view = nullptr;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (message == WM_NOTIFY && g_view && g_view->onNotify(*reinterpret_cast<const NMHDR*>(lParam), &result))
        return result;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class ListCtrlTest : public testing::Test {
protected:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSW host{};
        host.lpfnWndProc = HostProc;
        host.hInstance = GetModuleHandleW(nullptr);
        host.lpszClassName = L"QuillfoldListHost";
        RegisterClassW(&host); // fails harmlessly from the second test on
        m_host = CreateWindowExW(0, L"QuillfoldListHost", L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_host, nullptr);
        m_hwnd = CreateWindowExW(0, WC_LISTVIEWW, L"",
                                 WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0, 300, 300,
                                 m_host, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        m_view = std::make_unique<ListCtrl>(m_hwnd, m_list);
        g_view = m_view.get();
        m_list.GetPort().Attach(m_view.get());
        m_list.InsertColumn(0, "Name", 100);
    }
    void TearDown() override
    {
        g_view = nullptr;
        m_view.reset();
        DestroyWindow(m_host);
    }

    // Rows 0..n-1 with item data 100 + row, some selected.
    void Fill(int n, const std::vector<int>& selected)
    {
        const CListCtrl::CUpdate update(m_list);
        for (int row = 0; row < n; ++row)
            m_list.AppendItem(100 + row);
        for (int row : selected)
            m_list.SetItemSelected(row, true);
    }

    std::vector<int> ViewSelection() const
    {
        std::vector<int> rows;
        for (int row = ListView_GetNextItem(m_hwnd, -1, LVNI_SELECTED); row != -1;
             row = ListView_GetNextItem(m_hwnd, row, LVNI_SELECTED))
            rows.push_back(row);
        return rows;
    }

    void Click(int row, WPARAM keys = 0) const
    {
        RECT rect{};
        ListView_GetItemRect(m_hwnd, row, &rect, LVIR_BOUNDS);
        const LPARAM at = MAKELPARAM(rect.left + 5, (rect.top + rect.bottom) / 2);
        SendMessageW(m_hwnd, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        SendMessageW(m_hwnd, WM_LBUTTONUP, keys, at);
    }

    void Key(UINT key, bool shift = false) const
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessageW(m_hwnd, WM_KEYDOWN, key, 0);
        SendMessageW(m_hwnd, WM_KEYUP, key, 0);
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    CListCtrl m_list{nullptr};
    HWND m_host = nullptr;
    HWND m_hwnd = nullptr;
    std::unique_ptr<ListCtrl> m_view;
};

// The view shows the list control's rows and selection.
TEST_F(ListCtrlTest, TheViewShowsTheListsRowsAndSelection)
{
    Fill(6, {1, 4});
    EXPECT_EQ(ListView_GetItemCount(m_hwnd), 6);
    EXPECT_EQ(ViewSelection(), (std::vector<int>{1, 4}));
    EXPECT_EQ(ListView_GetSelectedCount(m_hwnd), 2U);
    EXPECT_EQ(ListView_GetItemState(m_hwnd, 4, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    m_list.SetItemSelected(4, false);
    EXPECT_EQ(ViewSelection(), (std::vector<int>{1}));
}

// As the dialog removes selected rows: the rows below move up with their data and their
// selection, the current row stays on its contents, and the view follows.
TEST_F(ListCtrlTest, DeletionsKeepDataSelectionAndCurrentRowTogether)
{
    Fill(8, {1, 3, 5, 6});
    m_list.SetCurrentItem(7);
    {
        const CListCtrl::CUpdate update(m_list);
        m_list.DeleteItems(RowRanges::FromRanges({{1, 1}, {3, 3}, {5, 5}}));
        EXPECT_EQ(m_list.GetItemCount(), 5);
    }
    EXPECT_EQ(m_list.GetItemsData(), (std::vector<int>{100, 102, 104, 106, 107}));
    EXPECT_EQ(m_list.GetSelectedItems(), std::vector<int>{3}); // 106 went up with its row
    EXPECT_EQ(m_list.GetCurrentItem(), 4);
    EXPECT_EQ(ListView_GetItemCount(m_hwnd), 5);
    EXPECT_EQ(ViewSelection(), std::vector<int>{3});
    EXPECT_EQ(ListView_GetNextItem(m_hwnd, -1, LVNI_FOCUSED), 4);
}

// The person's clicks and keys reach the list control: the view tells it of every row it
// selects, deselects or focuses.
TEST_F(ListCtrlTest, ClicksAndKeysReachTheList)
{
    Fill(10, {3, 4});
    m_list.SetCurrentItem(4);
    Click(2);
    EXPECT_EQ(m_list.GetSelectedItems(), std::vector<int>{2});
    EXPECT_EQ(m_list.GetCurrentItem(), 2);
    Key(VK_DOWN);
    EXPECT_EQ(m_list.GetSelectedItems(), std::vector<int>{3});
    EXPECT_EQ(m_list.GetCurrentItem(), 3);
    Key(VK_DOWN, true);
    Key(VK_DOWN, true);
    EXPECT_EQ(m_list.GetSelectedItems(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(m_list.GetCurrentItem(), 5);
    Click(7, MK_CONTROL);
    EXPECT_EQ(m_list.GetSelectedItems(), (std::vector<int>{3, 4, 5, 7}));
    // A command moves the current row: the next Shift+arrow stretches from there.
    m_list.SetCurrentItem(1);
    m_list.OnViewChanged(RowRanges::FromRanges({{1, 1}}), 1);
    Key(VK_DOWN, true);
    EXPECT_EQ(m_list.GetSelectedItems(), (std::vector<int>{1, 2}));
    EXPECT_EQ(m_list.GetCurrentItem(), 2);
    EXPECT_EQ(ViewSelection(), (std::vector<int>{1, 2}));
}

// The view's notifications as Windows sends them for a click and a range.
TEST_F(ListCtrlTest, TheViewsNotificationsReachTheList)
{
    Fill(4, {0});
    NMLISTVIEW change{};
    change.hdr.hwndFrom = m_hwnd;
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = 2;
    change.uChanged = LVIF_STATE;
    change.uOldState = 0;
    change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
    LRESULT result = 0;
    ASSERT_TRUE(m_view->onNotify(change.hdr, &result));
    NMLVODSTATECHANGE range{};
    range.hdr.hwndFrom = m_hwnd;
    range.hdr.code = LVN_ODSTATECHANGED;
    range.iFrom = 0;
    range.iTo = 1;
    range.uOldState = LVIS_SELECTED;
    range.uNewState = 0;
    ASSERT_TRUE(m_view->onNotify(range.hdr, &result));
    EXPECT_EQ(m_list.GetSelectedItems(), std::vector<int>{2});
    EXPECT_EQ(m_list.GetCurrentItem(), 2);
}

} // namespace
