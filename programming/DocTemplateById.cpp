/*
 * Walks the application's document templates in order and returns the first whose resource id
 * matches, cast to a multi-document template.
 */
#include "programming/DocTemplateById.h"

#include "platform/afx/CMultiDocTemplate.h"
#include "platform/afx/CWinApp.h"

namespace hb::programming {

CMultiDocTemplate* FindDocTemplate(UINT resourceId) {
    CWinApp* app = AfxGetApp();
    for (POSITION pos = app ? app->GetFirstDocTemplatePosition() : nullptr; pos;) {
        CDocTemplate* candidate = app->GetNextDocTemplate(pos);
        if (candidate->m_nIDResource == resourceId) {
            // A match that is not a CMultiDocTemplate yields null; the search does not go on to
            // later templates.
            return DYNAMIC_DOWNCAST(CMultiDocTemplate, candidate);
        }
    }
    return nullptr;
}

} // namespace hb::programming
