#include "dialog/resource.h"
#include "ui/win32/CExDlgWindow.h"
#include <initguid.h>
#include <oleacc.h>

namespace {
// Names for the controls whose text says nothing, or something else, to a screen reader:
// the list has no text of its own, and the format box would be called by its label,
// colon and all.
constexpr std::pair<int, const wchar_t*> kAccessibleNames[] = {
    {IDC_FILE_LIST, L"Files"},
    {IDC_FORMAT, L"Format"},
};
} // namespace

void CExDlgWindow::initAccessibility()
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return; // the names then come from the labels, as Windows finds them
    for (const auto& [nID, name] : kAccessibleNames)
        services->SetHwndPropStr(control(nID), static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME, name);
    services->Release();
}
