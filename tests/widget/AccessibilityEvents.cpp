// Built as a static plugin so that Qt finds the bridge in the test program itself.
#define QT_STATICPLUGIN
#include "AccessibilityEvents.h"
#include <QAccessibleBridgePlugin>
#include <QPointer>
#include <QtPlugin>

namespace {

struct ToldEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;
};

std::vector<ToldEvent>* g_recording = nullptr;

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override
    {
        if (g_recording == nullptr)
            return;
        QAccessibleInterface* iface = event->accessibleInterface();
        g_recording->push_back({event->type(), event->object(), iface ? iface->text(QAccessible::Name) : QString()});
    }
};

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "RecordingBridge.json")
public:
    // Qt keeps the bridges it is given for the life of the program and never deletes
    // them, so the one bridge lives as long as the program does.
    QAccessibleBridge* create(const QString&) override
    {
        static RecordingBridge bridge;
        return &bridge;
    }
};

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

AccessibilityRecorder::AccessibilityRecorder()
{
    g_recording = new std::vector<ToldEvent>;
}

AccessibilityRecorder::~AccessibilityRecorder()
{
    delete g_recording;
    g_recording = nullptr;
}

std::vector<QString> AccessibilityRecorder::NamesTold(QAccessible::Event type, const QObject* object) const
{
    std::vector<QString> names;
    for (const ToldEvent& told : *g_recording) {
        if (told.type == type && told.object == object)
            names.push_back(told.name);
    }
    return names;
}

#include "AccessibilityEvents.moc"
