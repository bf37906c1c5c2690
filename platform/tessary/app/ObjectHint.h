#pragma once
#include "platform/afx/CObject.h"
#include "platform/records/ObjectKind.h"

class Object;

// The hint of an edit of a group's settings record, which is no object of its own: the hint
// carries the group that keeps the record.
inline constexpr LPARAM kHintSettingsRecord =
    static_cast<LPARAM>(hb::records::BlobTag::RadioSettings);

// Carries a scanning object to the views' OnUpdate as its hint object.
class CObjectHint : public CObject {
    DECLARE_DYNAMIC(CObjectHint)

public:
    explicit CObjectHint(Object* object) : m_object(object) {}

    Object* object() const { return m_object; }
    // The object a hint carries, or null.
    static Object* ObjectOf(CObject* hint);

private:
    Object* m_object;
};
