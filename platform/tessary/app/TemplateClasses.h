#pragma once
// Documents, views and frames the program's document templates name by class. They exist so that
// the templates can be made and their windows created; each is created by its runtime class.

#include "platform/afx/CView.h"
#include "platform/tessary/app/GenericFrame.h"
#include "platform/tessary/app/GroupDoc.h"
#include "platform/tessary/app/ObjectDoc.h"
#include "platform/tessary/app/SweepDoc.h"

// A tool window this version has no content for: it says in one line what it would hold.
class CShellView : public CView {
public:
    explicit CShellView(const char* notice) : m_notice(notice) {}
    const char* Notice() const { return m_notice; }

protected:
    void OnDraw(CDC* pDC) override;

private:
    const char* m_notice;
};

class CPRO96VFolderView : public CShellView {
    DECLARE_DYNCREATE(CPRO96VFolderView)

public:
    CPRO96VFolderView();
};

class CLoadMgrHistView : public CShellView {
    DECLARE_DYNCREATE(CLoadMgrHistView)

public:
    CLoadMgrHistView();
};

class CWebGrabberView : public CShellView {
    DECLARE_DYNCREATE(CWebGrabberView)

public:
    CWebGrabberView();
};

class CWebGrabberFrame : public CGenericFrame {
    DECLARE_DYNCREATE(CWebGrabberFrame)
};
