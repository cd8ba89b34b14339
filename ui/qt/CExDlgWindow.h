#pragma once
#include "dialog/CExDlgTables.h"
#include "dialog/ControlTemplate.h"
#include "dialog/Geometry.h"
#include <QDialog>
#include <QPoint>
#include <optional>
#include <span>

class CExDlg;
class CWindowPort;

// The main dialog's window in Qt, which the window port makes from the dialog's template
// and owns. Its events go to the dialog's handlers: a new size to OnSize, the tracking
// size of OnGetMinMaxInfo to Qt's minimum size, a drop of files to OnDropFiles, its end
// (OK, Cancel, Escape, the close box) to OnDialogEnd; the controls' signals and the keys
// run the handlers of the dialog's event and key tables.
class CExDlgWindow : public QDialog {
    Q_OBJECT
public:
    // listView is the list control's view, placed where the template's list view stands.
    CExDlgWindow(CExDlg& dlg, const CWindowPort& port, const QString& caption, DLGSIZE sizeDu,
                 std::span<const ControlTemplate> controls, QWidget* listView);

    CExDlg& dialog() const { return m_dlg; }
    // The control with this id, or nullptr.
    QWidget* control(int nID) const;

    void connectEvents(std::span<const EventEntry> events);
    void connectShortcuts(std::span<const ShortcutEntry> shortcuts);
    void initAccessibility();
    // Places the window as it first shows: with its frame's top-left corner at kept where
    // the platform lets a program say so, else in the middle of the available area.
    void place(std::optional<QPoint> kept);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void applyMinimumTrackingSize();
    bool takesCommands() const;
    void runHandler(void (CExDlg::*handler)());

    CExDlg& m_dlg;
    const CWindowPort& m_port;
    std::span<const ControlTemplate> m_controls;
    QWidget* m_listView;
};
