#pragma once
#include <string>

// The owner of an owner-drawn list: the list keeps each row's item data and asks here
// for the text of a cell when the view shows it, so no row stores its texts.
class CellSource {
public:
    virtual ~CellSource() = default;
    // The text of a cell of the row that holds this item data (bytes, shown as UTF-8).
    virtual std::string cellText(int row, int column, int itemData) const = 0;
    // A row was given this item data.
    virtual void itemDataSet(int itemData) = 0;
};
