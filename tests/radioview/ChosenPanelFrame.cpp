/*
 * Opens a radio window for a test through a document template whose frames are CChosenPanelFrame,
 * adding that template to the app on first use and finding it again later. Open picks the rig and
 * loads a scan list path, then stores the panel class in the static that each new frame's
 * constructor copies. It opens the document only after that, because OpenDocumentFile creates the
 * frame that reads the class.
 */
#include "tests/radioview/ChosenPanelFrame.h"

#include "platform/afx/CMultiDocTemplate.h"
#include "platform/afx/CWinApp.h"
#include "platform/tessary/app/RosterDoc.h"
#include "radioview/RadioView.h"
#include "resources/ResourceIds.h"
#include "rig/Rig.h"

IMPLEMENT_DYNCREATE(CChosenPanelFrame, CRadioFrame)

namespace {

// The radio template whose windows are these frames; the program owns it once added.
class ChosenPanelTemplate : public CMultiDocTemplate {
public:
    ChosenPanelTemplate()
        : CMultiDocTemplate(IDR_RADIO, RUNTIME_CLASS(CRosterDoc), RUNTIME_CLASS(CChosenPanelFrame),
                            RUNTIME_CLASS(CRadioView)) {}
};

// Finds the template by its dynamic type and adds a new one only when none is registered, so
// repeated opens share one template.
CDocTemplate& TemplateOf(CWinApp& app) {
    for (POSITION position = app.GetFirstDocTemplatePosition(); position;) {
        if (auto* found = dynamic_cast<ChosenPanelTemplate*>(app.GetNextDocTemplate(position))) {
            return *found;
        }
    }
    auto* added = new ChosenPanelTemplate;
    app.AddDocTemplate(added);
    return *added;
}

} // namespace

bool CChosenPanelFrame::Open(CWinApp& app, CRuntimeClass* panelClass) {
    CRig* rig = CRig::SelectRig("Radio Control", 0, 0);
    CString path;
    // A missing rig or any nonzero load result returns false before the panel class is changed.
    if (!rig || rig->LoadScanList(CRig::kCommandScanListFiles, &path) != 0) {
        return false;
    }
    s_panelClass = panelClass;
    TemplateOf(app).OpenDocumentFile(path, TRUE);
    return true;
}
