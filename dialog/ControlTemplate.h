#pragma once
#include "dialog/Geometry.h"

// One control of a dialog template: what it is, where it stands in dialog units, and
// whether Tab stops on it. The order of a template is the tab order.
struct ControlTemplate {
    enum Kind { GroupBox, ListView, PushButton, DefPushButton, Label, WrappingLabel, Edit };
    int nID;
    const char* name; // the control's name, by which the toolkit finds it
    Kind kind;
    const char* text;
    DLGRECT du; // in dialog units
};
