#pragma once
// A radio window whose front panel is of a class the test chooses: the program opens it as it opens
// its own radio windows, from a document template the test adds.
#include "app/radiowindow/RadioFrame.h"

class CWinApp;

class CChosenPanelFrame : public CRadioFrame {
    DECLARE_DYNCREATE(CChosenPanelFrame)

public:
    CChosenPanelFrame() : m_panelClass(s_panelClass) {}

    // Opens the radio's window as Radio Control does, with its front panel of `panelClass`, from a
    // radio template of these windows added to `app` the first time. False when there is no radio
    // with a scan list to open.
    static bool Open(CWinApp& app, CRuntimeClass* panelClass);

    CRuntimeClass* PanelClass() const override { return m_panelClass; }

private:
    static inline CRuntimeClass* s_panelClass = nullptr;
    CRuntimeClass* m_panelClass;
};
