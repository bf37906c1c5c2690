/*
 * Checks that CScanOptView can be made by class name through the runtime class registry, derives
 * from CEnhancedFormView, and builds its layout from form 27357, whose caption is its child
 * window. The fixture loads the program's resource tables so the form and its text can be found.
 */
#include "radioview/ScanOptView.h"

#include "platform/afx/Afx.h"
#include "platform/testkit/PlatformTest.h"
#include "resources/program/ProgramResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ScanOptViewTest : public hb::testkit::PlatformTest {
protected:
    // Loaded in the constructor, before any test makes the view and needs its form.
    ScanOptViewTest() { UseProgramResources(ProgramResourceTables()); }
};

TEST_F(ScanOptViewTest, ItIsMadeByNameAndLaysItselfOutFromItsForm) {
    CRuntimeClass* viewClass = CRuntimeClass::FromName("CScanOptView");
    ASSERT_NE(viewClass, nullptr);
    EXPECT_TRUE(viewClass->IsDerivedFrom(RUNTIME_CLASS(CEnhancedFormView)));

    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Radio", WS_OVERLAPPED | WS_VISIBLE,
                                CRect(0, 0, 320, 120), nullptr, 0));
    // DYNAMIC_DOWNCAST yields null if the object made is not a CScanOptView, which the next
    // assertion catches.
    auto* view = DYNAMIC_DOWNCAST(CScanOptView, viewClass->CreateObject());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW | WS_VISIBLE,
                             CRect(0, 0, 320, 120), &parent, AFX_IDW_PANE_FIRST));
    // The parent is a plain window with no frame to send the initial update, so the test runs it.
    view->OnInitialUpdate();
    EXPECT_EQ(view->GetTemplateId(), 27357u);

    // The form's one caption is a child of the view.
    const HWND caption = ::GetWindow(view->GetSafeHwnd(), GW_CHILD);
    ASSERT_TRUE(caption);
    char text[128] = {};
    ::GetWindowText(caption, text, sizeof text);
    EXPECT_NE(std::string(text).find("Scan options"), std::string::npos) << text;
    // A view deletes itself with its window.
    parent.DestroyWindow();
}

} // namespace
