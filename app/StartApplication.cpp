#include "app/StartApplication.h"
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// What Qt said while it looked for a display: kept back, since on failure only our one
// line is wanted, and handed on unchanged when the display was found.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        g_heldMessages.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // Qt aborts after a fatal message; leave first, with one line of our own.
    std::string line = "quillfold: cannot open a window: no display to connect to";
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0'))
        line += " (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    else if (!g_heldMessages.empty())
        line += " (" + g_heldMessages.front().text.toStdString() + ")";
    line += "\n";
    std::fputs(line.c_str(), stderr);
    _exit(1);
}

} // namespace

std::unique_ptr<QApplication> StartApplication(char* programName)
{
    static int argc = 1;
    static char* argv[] = {programName, nullptr};
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    // Wayland matches a window to its desktop entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLFOLD_APP_ID));
    for (const HeldMessage& m : g_heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }
    g_heldMessages.clear();
    return app;
}
