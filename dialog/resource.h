#pragma once

// Control ids of the main dialog and of the string prompt.
enum : int {
    IDOK_BUTTON = 1,
    IDCANCEL_BUTTON = 2,
    IDC_RENAME = 1000,
    IDC_FILE_LIST = 1001,
    IDC_ADD = 1002,
    IDC_REMOVE = 1003,
    IDC_CLEAR = 1004,
    IDC_MOVE_UP = 1005,
    IDC_MOVE_DOWN = 1006,
    IDC_FORMAT = 1007,
    IDC_FORMAT_HELP = 1008,
    IDC_FILES_GROUP = 1010,
    IDC_FORMAT_LABEL = 1011,
    IDC_STATUS = 1012,
    IDC_STRING = 1013,
    IDC_PROMPT = 1014,
    IDC_STRING_LABEL = 1015,
    IDC_RESTORE = 1016,
};

// The program's icon.
enum : int {
    IDI_MAIN = 128,
};
