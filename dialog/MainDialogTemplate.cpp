#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"

// Template order is tab order.
const std::array<ControlTemplate, 14> kMainDialogControls = {{
    {IDC_FILES_GROUP, "IDC_FILES_GROUP", ControlTemplate::GroupBox, "Files", {7, 7, 306, 142}},
    {IDC_FILE_LIST, "IDC_FILE_LIST", ControlTemplate::ListView, "", {15, 19, 235, 123}},
    {IDC_ADD, "IDC_ADD", ControlTemplate::PushButton, "Add", {256, 19, 50, 14}},
    {IDC_REMOVE, "IDC_REMOVE", ControlTemplate::PushButton, " Remove", {256, 36, 50, 14}},
    {IDC_CLEAR, "IDC_CLEAR", ControlTemplate::PushButton, "Clear", {256, 53, 50, 14}},
    {IDC_MOVE_UP, "IDC_MOVE_UP", ControlTemplate::PushButton, "Move Up", {256, 77, 50, 14}},
    {IDC_MOVE_DOWN, "IDC_MOVE_DOWN", ControlTemplate::PushButton, "Move Down", {256, 94, 50, 14}},
    {IDC_FORMAT_LABEL, "IDC_FORMAT_LABEL", ControlTemplate::Label, "Format:", {7, 155, 26, 8}},
    {IDC_FORMAT, "IDC_FORMAT", ControlTemplate::Edit, "", {37, 153, 222, 14}},
    {IDC_FORMAT_HELP, "IDC_FORMAT_HELP", ControlTemplate::PushButton, "Help", {263, 153, 50, 14}},
    {IDC_STATUS, "IDC_STATUS", ControlTemplate::Label, "", {7, 184, 142, 8}},
    {IDC_RENAME, "IDC_RENAME", ControlTemplate::DefPushButton, "Rename", {155, 179, 50, 14}},
    {IDCANCEL_BUTTON, "IDCANCEL", ControlTemplate::PushButton, "Cancel", {263, 179, 50, 14}},
    {IDC_RESTORE, "IDC_RESTORE", ControlTemplate::PushButton, "Restore", {209, 179, 50, 14}},
}};
