// The generic binding between a shown screen's controls and the return fields: every
// data-entry control carries the number of the field it edits in its Tag. Loading walks
// the control tree depth-first and fills each bound control from the field store;
// storing walks it again and writes each one back. A control the per-control routine
// handles is not descended into.
#pragma once

#include "Morvik/Textlbl.h"
#include "core/FieldStore.h"

#include <QtCore/QPointer>

#include <utility>
#include <vector>

class QWidget;

// What one load walk keeps between controls and hands back to the host.
struct TLoadContext {
    // The host's jump handler, given to every marked-up label.
    TJumpEvent OnJumpClick;
    // Vision-impaired mode of the program.
    bool VisionImpaired = false;
    // Whether a vision-impaired text label may become the first focused control.
    bool SetTxtLbltoVIModeRead = false;
    // The host's review strip is visible.
    bool ReviewStripVisible = false;

    // Results -----------------------------------------------------------------------
    // The text label chosen for the first focus, and the depth it was found at.
    QPointer<TTextLbl> Candidate;
    int CandidateDepth = 0;
    // A return grid was met.
    bool HasGrid = false;
    // A review label took the focus.
    bool ReviewLabelFocused = false;
};

// The load walk from control at depth (0 for the tree's root).
void InitComponentLayer(QWidget* control, int depth, TLoadContext& context);
// Loads one control from its field; true when it was handled (its children are then
// not visited).
bool InitComponent(QWidget* control, int depth, TLoadContext& context);

// The store walk; leaveOut (and what it holds) is not stored.
void UpdateComponentLayer(QWidget* control, const QWidget* leaveOut = nullptr);
// Stores one control into its field; true when it was handled.
bool UpdateTaxField(QWidget* control);

// The kinds the screen's entry controls declare for the fields they edit (labels show any
// kind and declare none).
std::vector<std::pair<int, TDataType>> DeclaredFieldKinds(const QWidget* screen);

// The tab order the load walk compares: the control's place among its parent's widgets.
int ControlTabOrder(const QWidget* control);
