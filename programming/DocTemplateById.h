#pragma once
// The program's document template that has a resource id: the kinds of document it opens are
// told apart by those ids.
#include "platform/win/WinTypes.h"

class CMultiDocTemplate;

namespace hb::programming {

// The template of `resourceId`, or null.
CMultiDocTemplate* FindDocTemplate(UINT resourceId);

} // namespace hb::programming
