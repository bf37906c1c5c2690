/*
 * Look gives the running application as an AppLook, or null when the application does not
 * implement it.
 */
#include "radioview/AppLook.h"

#include "platform/afx/CWinApp.h"

AppLook* Look() {
    return dynamic_cast<AppLook*>(AfxGetApp());
}
