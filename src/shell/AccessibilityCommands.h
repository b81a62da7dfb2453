// The commands of the Accessibility menu, for screen-reader users who work from the
// keyboard: the list of the screen's links, leaving a grid forwards or backwards, the
// description of the focused grid column and the list of shortcut keys.
#pragma once

class QObject;
class QWidget;
class QarnGrid;

// Registered with the menu's other commands (TMenuCommands::RegisterMenuCommands).
class TAccessibilityCommands {
public:
    TAccessibilityCommands() = delete;

    static void HyperlinksExecute(QObject* sender);
    static void TabForwardExecute(QObject* sender);
    static void TabBackwardExecute(QObject* sender);
    static void DescribeColumnExecute(QObject* sender);
    static void ShortcutKeysExecute(QObject* sender);
};

// The first grid among the control and its parents; nullptr when there is none.
QarnGrid* GetParentGrid(QWidget* control);
// Moves the focus from the grid that has it (or whose cell editor has it) to the next or
// previous control of the screen and runs the grid's exit handling; nothing when the
// focus is in no grid or another window is in front.
void GoBackNextControl(bool forward);
