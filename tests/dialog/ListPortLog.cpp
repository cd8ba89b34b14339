// The tests' definition of the list port: it shows nothing and writes down each call, so
// that a test of CListCtrl sees what the view would hear and when.
#include "ListPortLog.h"
#include "dialog/CListPort.h"

std::vector<std::string>& ListPortLog()
{
    static std::vector<std::string> log;
    return log;
}

namespace {
void Log(std::string entry)
{
    ListPortLog().push_back(std::move(entry));
}
std::string Ranges(const RowRanges& rows)
{
    std::string text;
    for (const auto& [first, last] : rows.ranges())
        text += (text.empty() ? "" : ",") + std::to_string(first) + "-" + std::to_string(last);
    return text;
}
} // namespace

void CListPort::RowsAppended(int nFrom, int nCount)
{
    Log("appended " + std::to_string(nFrom) + " " + std::to_string(nCount));
}

void CListPort::RowsRemoved(const RowRanges& removed, int nCount)
{
    Log("removed " + Ranges(removed) + " " + std::to_string(nCount));
}

void CListPort::RowsChanged(int nFirst, int nLast)
{
    Log("rows " + std::to_string(nFirst) + " " + std::to_string(nLast));
}

void CListPort::ColumnChanged(int nColumn)
{
    Log("column " + std::to_string(nColumn));
}

void CListPort::ShowSelection()
{
    Log("selection");
}

void CListPort::ShowCurrent()
{
    Log("current");
}

void CListPort::ScrollTo(int nRow)
{
    Log("scroll " + std::to_string(nRow));
}

void CListPort::InsertColumn(int nColumn, const std::string&, int)
{
    Log("insert column " + std::to_string(nColumn));
}

int CListPort::GetColumnWidth(int) const
{
    return 0;
}

void CListPort::SetColumnWidth(int, int) {}

void CListPort::TakeFocus()
{
    Log("focus");
}
