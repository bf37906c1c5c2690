/*
 * Keeps a document's title, path, modified flag and the list of views that show it. Adding or
 * removing a view calls OnChangedViewList, which closes an auto-deleting document once its last
 * view is gone and otherwise refreshes the titles of the frames. Saving runs DoFileSave, then
 * DoSave, which asks the app for a name when it has none, then OnSaveDocument and finally
 * SetPathName. Closing destroys each frame, takes each view out, deletes the contents and, with
 * m_bAutoDelete, deletes the document itself. Commands the document's own map does not handle go
 * on to its template.
 */
#include "platform/afx/CDocument.h"

#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CDocTemplate.h"
#include "platform/afx/CFrameWnd.h"
#include "platform/afx/CView.h"
#include "platform/afx/CWinApp.h"
#include "platform/win/sys/Files.h"
#include "platform/win/sys/Paths.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, &CDocument::OnFileSave)
ON_COMMAND(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
    // Views that outlive the document lose their pointer to it.
    for (CView* view : m_viewList) {
        view->m_pDocument = nullptr;
    }
    if (m_pDocTemplate) {
        m_pDocTemplate->RemoveDocument(this);
    }
}

void CDocument::SetTitle(LPCSTR lpszTitle) {
    m_strTitle = lpszTitle;
    UpdateFrameTitles();
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL) {
    m_strPathName = lpszPathName;
    // The title is the file-name part of the path, and SetTitle then refreshes the frame titles.
    SetTitle(hb::win::PathFileName(m_strPathName.str()).c_str());
}

BOOL CDocument::IsModified() {
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified) {
    m_bModified = bModified;
}

void CDocument::AddView(CView* pView) {
    // Null and duplicate views are ignored, so OnChangedViewList runs once for each real change.
    if (!pView || std::ranges::find(m_viewList, pView) != m_viewList.end()) {
        return;
    }
    m_viewList.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView) {
    // A view that was not in the list causes no callback.
    if (std::erase(m_viewList, pView) == 0) {
        return;
    }
    pView->m_pDocument = nullptr;
    OnChangedViewList();
}

POSITION CDocument::GetFirstViewPosition() const {
    return hb::afx::FirstPosition(m_viewList);
}

CView* CDocument::GetNextView(POSITION& rPosition) const {
    return hb::afx::NextAt(m_viewList, rPosition);
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // Iterates over a copy because OnUpdate may add or remove views; the membership check then
    // skips views removed during the loop.
    for (CView* view : std::vector<CView*>(m_viewList)) {
        if (view != pSender && std::ranges::find(m_viewList, view) != m_viewList.end()) {
            view->OnUpdate(pSender, lHint, pHint);
        }
    }
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName) {
    std::error_code error;
    // A null path or one that is not a regular file returns FALSE, leaving the contents untouched.
    if (!lpszPathName ||
        !std::filesystem::is_regular_file(hb::win::NativePath(lpszPathName), error)) {
        return FALSE;
    }
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCSTR) {
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    // The flag is restored after the loop, before the contents are deleted.
    const BOOL autoDelete = m_bAutoDelete;
    // The last view going must not delete the document before this is done with it.
    m_bAutoDelete = FALSE;
    // Always takes the front view; the loop ends because RemoveView takes it out even if
    // destroying its window already did.
    while (!m_viewList.empty()) {
        CView* view = m_viewList.front();
        if (CFrameWnd* frame = view->GetParentFrame()) {
            PreCloseFrame(frame);
            frame->DestroyWindow();
        } else {
            view->DestroyWindow();
        }
        // A view without a window has nothing that would remove it.
        RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete) {
        // Nothing may touch the object after this.
        delete this;
    }
}

void CDocument::DeleteContents() {}

void CDocument::OnChangedViewList() {
    // While OnCloseDocument runs, m_bAutoDelete is FALSE, so the last view leaving cannot start a
    // second close.
    if (m_viewList.empty() && m_bAutoDelete) {
        OnCloseDocument();
        return;
    }
    UpdateFrameTitles();
}

BOOL CDocument::SaveModified() {
    if (!IsModified()) {
        return TRUE;
    }
    CString prompt;
    prompt.Format("Save changes to %s?", m_strTitle.GetString());
    // No falls to the default case and allows the close without saving.
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // An empty path is passed as null, which makes DoSave ask for a name.
        return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.GetString());
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame) {
    for (CView* view : m_viewList) {
        // A view in any other frame means this frame can close without asking to save.
        if (view->GetParentFrame() != pFrame) {
            return TRUE;
        }
    }
    return SaveModified();
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

BOOL CDocument::DoSave(LPCSTR lpszPathName) {
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        // The current path, or else the title, is the name the prompt suggests.
        path = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!app || !app->DoPromptFileName(path, 0, 0, FALSE, m_pDocTemplate)) {
            return FALSE;
        }
    }
    if (!OnSaveDocument(path)) {
        return FALSE;
    }
    // The path and title change only after the save succeeded.
    SetPathName(path);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    // A file that does not exist or is read-only sends the save to the name prompt, as Save As
    // does.
    const DWORD attributes = GetFileAttributes(m_strPathName);
    const bool nameUsable = !m_strPathName.IsEmpty() && attributes != INVALID_FILE_ATTRIBUTES &&
                            (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    return DoSave(nameUsable ? m_strPathName.GetString() : nullptr);
}

void CDocument::OnFileSave() {
    DoFileSave();
}

void CDocument::OnFileSaveAs() {
    DoSave(nullptr);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The template sees the command only when the document's own map did not handle it.
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) ||
           (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo));
}

void CDocument::UpdateFrameTitles() {
    std::vector<CFrameWnd*> frames;
    // Frames are collected without duplicates, so two views in one frame cause one title update.
    for (CView* view : m_viewList) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::ranges::find(frames, frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    for (CFrameWnd* frame : frames) {
        frame->OnUpdateFrameTitle(TRUE);
    }
}
