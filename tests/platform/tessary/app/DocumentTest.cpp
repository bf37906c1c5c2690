/*
 * Drives the document classes through a small MDI application. CDocApp registers a scan-list
 * template whose view is CTestRosterView, then a tool template, then opens the main frame.
 * DocumentTest supplies the dialog and string resources and starts that application before each
 * test. Tests write roster files, open them through the template or the application, and check
 * what the documents, views, message boxes and files end up holding. CTestRosterView records the
 * path that is current while it is made, and every later update with its object; the sharing test
 * drains those records between calls.
 */
#include "platform/afx/CMDIFrameWnd.h"
#include "platform/afx/CMultiDocTemplate.h"
#include "platform/afx/ModalScript.h"
#include "platform/tessary/app/DbaseDoc.h"
#include "platform/tessary/app/DbaseView.h"
#include "platform/tessary/app/EnhancedFormView.h"
#include "platform/tessary/app/GenericDoc.h"
#include "platform/tessary/app/Log.h"
#include "platform/tessary/app/ObjectHint.h"
#include "platform/tessary/app/RangeDoc.h"
#include "platform/tessary/app/RosterDoc.h"
#include "platform/tessary/app/TemplateClasses.h"
#include "platform/tessary/audio/AudioPlayerView.h"
#include "platform/tessary/model/File.h"
#include "platform/tessary/model/ScanFile.h"
#include "platform/testkit/AppRun.h"
#include "platform/win/store/AtomicFile.h"
#include "tests/platform/tessary/app/ScanAppTest.h"

#include <utility>

namespace hb::tessary::test {
namespace {

// Resource ids the fixture hands to UseProgramResources: LoadFrame reads kMainId, the templates
// are built on kRosterTemplate and kToolTemplate, the form view uses kFormId, and the log dialog
// uses kLogId.
constexpr UINT kMainId = 27000;
constexpr UINT kRosterTemplate = 27297;
constexpr UINT kToolTemplate = 1646;
constexpr UINT kFormId = 27348;
constexpr UINT kLogId = 1609;

// The scan-list form of the tests: it notes the path being opened and every update it gets.
class CTestRosterView : public CEnhancedFormView {
    DECLARE_DYNCREATE(CTestRosterView)

public:
    CTestRosterView() : CEnhancedFormView(kFormId) {}

    // The application's path is read before the base initial update runs. The update list is
    // cleared after it, so any update sent while the window was made is dropped and only later
    // ones are counted.
    void OnInitialUpdate() override {
        openedPath = CScanApp::GetScanApp()->GetPathName().str();
        CEnhancedFormView::OnInitialUpdate();
        updates.clear();
    }
    // Stores the hint number together with the model object that ObjectOf takes from the hint
    // object; with no object the sharing test expects nullptr here.
    void OnUpdate(CView*, LPARAM hint, CObject* object) override {
        updates.emplace_back(hint, CObjectHint::ObjectOf(object));
    }

    std::string openedPath;
    std::vector<std::pair<LPARAM, Object*>> updates;
};

IMPLEMENT_DYNCREATE(CTestRosterView, CEnhancedFormView)

class CDocApp : public CRecordingApp {
public:
    // Both templates are registered before the main frame is loaded. A failed LoadFrame returns
    // FALSE, and the app does not start.
    BOOL InitInstance() override {
        roster =
            new CMultiDocTemplate(kRosterTemplate, RUNTIME_CLASS(CRosterDoc),
                                  RUNTIME_CLASS(CGenericFrame), RUNTIME_CLASS(CTestRosterView));
        tool = new CMultiDocTemplate(kToolTemplate, RUNTIME_CLASS(CGenericDoc),
                                     RUNTIME_CLASS(CGenericFrame), RUNTIME_CLASS(CLoadMgrHistView));
        AddDocTemplate(roster);
        AddDocTemplate(tool);
        auto* frame = new CMDIFrameWnd;
        if (!frame->LoadFrame(kMainId)) {
            return FALSE;
        }
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        return TRUE;
    }

    // The tests keep both templates so that they can open or frame documents through one of them
    // directly.
    CDocTemplate* roster = nullptr;
    CDocTemplate* tool = nullptr;
};

class DocumentTest : public ModelTest {
protected:
    // The resources must be in place before StartApp, because InitInstance loads the kMainId frame
    // and the roster template reads its newline-separated string, whose last part gives the .sws
    // extension. StartApp gives nullopt when start-up succeeds.
    DocumentTest() {
        UseProgramResources({
            .dialogs =
                {{.id = kFormId, .style = WS_CHILD, .cx = 100, .cy = 60},
                 {.id = kLogId, .caption = "Logging", .style = WS_POPUP, .cx = 80, .cy = 40}},
            .strings = {{kMainId, "Halbridge Pro"},
                        {kRosterTemplate, "\nScan List\nScan List\nScan Lists (*.sws)\n.sws"}},
        });
        EXPECT_EQ(hb::testkit::StartApp(app), std::nullopt);
    }

    // A scan list file of one active entry naming `entryFile`.
    void WriteRoster(const std::string& name, const std::string& entryFile) {
        // A default Roster is written, with only entry 0 switched on and pointed at entryFile.
        Roster roster;
        roster.entries()[0]->active = RosterEntry::kOn;
        roster.entries()[0]->setFileName(entryFile);
        ASSERT_TRUE(File(name, &roster).save());
    }

    // Opens through the roster template with the full Doc path. The result is null if the open
    // fails or the document is not a CRosterDoc.
    CRosterDoc* Open(const std::string& name) {
        return dynamic_cast<CRosterDoc*>(app.roster->OpenDocumentFile(Doc(name).c_str()));
    }

    // Only the first view is taken, and each roster document here has one form.
    static CTestRosterView* ViewOf(CDocument* doc) {
        POSITION pos = doc->GetFirstViewPosition();
        return dynamic_cast<CTestRosterView*>(doc->GetNextView(pos));
    }

    CDocApp app;
};

TEST_F(DocumentTest, ScanListDocumentsOpenAndSaveTheirRoster) {
    WriteRoster("Radio 1.sws", "Police.swg");
    // Opened through the application by bare name, yet the document's path is the full Doc path.
    auto* doc = dynamic_cast<CRosterDoc*>(app.OpenDocumentFile("Radio 1.sws"));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), Doc("Radio 1.sws").c_str());
    EXPECT_EQ(doc->GetRoster()->entries()[0]->fileName(), "Police.swg");
    CTestRosterView* view = ViewOf(doc);
    ASSERT_NE(view, nullptr);
    // The path was the application's current one while the window was made, and only then.
    EXPECT_EQ(view->openedPath, Doc("Radio 1.sws"));
    EXPECT_EQ(app.GetPathName(), "");
    // The form was styled once its controls had their data.
    EXPECT_EQ(app.styled, (std::vector<CWnd*>{view}));

    // Save round trip: saving clears the modified flag, and rereading the file with File gives
    // back log 0.
    doc->GetRoster()->entries()[0]->log = 0;
    doc->SetModifiedFlag(TRUE);
    ASSERT_TRUE(doc->OnSaveDocument(Doc("Radio 1.sws").c_str()));
    EXPECT_FALSE(doc->IsModified());
    File reread("Radio 1.sws");
    auto* saved = dynamic_cast<Roster*>(reread.root());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->entries()[0]->log, 0);

    // A failed write keeps the file and the document's changes.
    doc->GetRoster()->entries()[0]->log = RosterEntry::kOn;
    doc->SetModifiedFlag(TRUE);
    // The next write fails at its rename step. ExpectBox announces the message the failed save
    // must show and answers it with IDOK. Afterwards the file on disk still holds log 0, while the
    // document keeps kOn and stays modified.
    hb::win::SetFileWriteFault(hb::win::FileWriteStage::Rename);
    ExpectBox("Radio 1.sws\" could not be written (Permission denied).", IDOK);
    EXPECT_FALSE(doc->OnSaveDocument(Doc("Radio 1.sws").c_str()));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(dynamic_cast<Roster*>(File("Radio 1.sws").root())->entries()[0]->log, 0);
}

TEST_F(DocumentTest, UnreadableScanListsAreReportedAndChangeNothing) {
    WriteRoster("Radio 1.sws", "Police.swg");
    CRosterDoc* doc = Open("Radio 1.sws");
    ASSERT_NE(doc, nullptr);
    // The roster pointer is kept so the test can show that neither failed reopen replaces it.
    Roster* before = doc->GetRoster();

    // Two refusals with different messages. The first file's text does not form a scan file. The
    // second is a valid scan file, but it holds a group rather than a roster.
    WriteBytes(Doc("Bad.sws"), "[Radios]\nRadio#1=x\n");
    ASSERT_TRUE(File("Police.swg", SampleGroup().get()).save());
    ExpectBox("is not a scanning file", IDOK);
    EXPECT_FALSE(doc->OnOpenDocument(Doc("Bad.sws").c_str()));
    ExpectBox("does not hold a scan list", IDOK);
    EXPECT_FALSE(doc->OnOpenDocument(Doc("Police.swg").c_str()));
    EXPECT_EQ(doc->GetRoster(), before);

    // Through the application, the failed document and its window are gone again.
    ExpectBox("is not a scanning file", IDOK);
    // The application returns null for the bad file. Counting the roster template's documents then
    // finds only the first one, so the failed document is not left behind.
    EXPECT_EQ(app.OpenDocumentFile("Bad.sws"), nullptr);
    std::size_t open = 0;
    // GetNextDoc advances pos in the loop step, and the loop ends when pos becomes null.
    for (POSITION pos = app.roster->GetFirstDocPosition(); pos; app.roster->GetNextDoc(pos)) {
        ++open;
    }
    EXPECT_EQ(open, 1u);
}

TEST_F(DocumentTest, AScanListNamesTheFilesItCannotUseAndWhy) {
    std::string group = EncodeScanFile(*SampleGroup());
    // Flipping the bits of one middle byte with 0x55 keeps the length but breaks the content, and
    // the checksum catches it.
    group[group.size() / 2] ^= 0x55;
    WriteBytes(Doc("Damaged.swg"), group);
    WriteRoster("Radio 1.sws", "Damaged.swg");
    // The single box names the scan list and each unusable file with its reason. The document
    // still opens, the entry's object stays null, and the damaged file is not rewritten.
    ExpectBox("The scan list \"" + Doc("Radio 1.sws") + "\" names files that cannot be used:\n\"" +
                  Doc("Damaged.swg") + "\" is damaged: its checksum does not match.",
              IDOK);
    CRosterDoc* doc = Open("Radio 1.sws");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetRoster()->entries()[0]->object(), nullptr);
    EXPECT_EQ(ReadBytes(Doc("Damaged.swg")), group);
}

TEST_F(DocumentTest, SharedUpdatesReachTheDocumentsHoldingTheObjectOrTheFile) {
    ASSERT_TRUE(File("Police.swg", SampleGroup().get()).save());
    WriteRoster("A.sws", "Police.swg");
    WriteRoster("B.sws", "Police.swg");
    // first and second are two documents of the same file A.sws. other is B.sws, which names the
    // same group file.
    CRosterDoc* first = Open("A.sws");
    CRosterDoc* second = Open("A.sws");
    CRosterDoc* other = Open("B.sws");
    ASSERT_TRUE(first && second && other);
    // Only first loads entry 0, and Load must return 0 before the entry's object can be taken as a
    // Group.
    ASSERT_EQ(first->GetRoster()->Load(0), 0);
    auto* group = dynamic_cast<Group*>(first->GetRoster()->entries()[0]->object());
    ASSERT_NE(group, nullptr);
    Object* channel = group->banks()[0]->members()[0].get();

    using Updates = std::vector<std::pair<LPARAM, Object*>>;
    // Empties a view's recorded updates and returns them, so each check sees only what the latest
    // ShareUpdate sent.
    auto take = [](CRosterDoc* doc) { return std::exchange(ViewOf(doc)->updates, {}); };

    // With an object, only first's view gets the update. second shares the file but never loaded
    // the group, and other never loaded it either.
    first->ShareUpdate(channel, nullptr, 1018);
    EXPECT_EQ(take(first), (Updates{{1018, channel}}));
    EXPECT_EQ(take(second), Updates{});
    EXPECT_EQ(take(other), Updates{});

    // With no object, the documents of the same file share the update.
    second->ShareUpdate(nullptr, nullptr, 0);
    EXPECT_EQ(take(first), (Updates{{0, nullptr}}));
    EXPECT_EQ(take(second), (Updates{{0, nullptr}}));
    EXPECT_EQ(take(other), Updates{});

    // SetCaption sets the document title.
    other->SetCaption("Scan List - B");
    EXPECT_EQ(other->GetTitle(), "Scan List - B");
}

TEST_F(DocumentTest, AGenericFrameEmptiesTheMainFramesSlotWhenItGoes) {
    auto* doc = new CGenericDoc;
    CFrameWnd* made = app.tool->CreateNewFrame(doc, nullptr);
    ASSERT_NE(made, nullptr);
    auto* frame = dynamic_cast<CGenericFrame*>(made);
    ASSERT_NE(frame, nullptr);
    CGenericFrame* slot = frame;
    // The frame gets the address of a pointer it should clear. After DestroyWindow the test
    // expects that pointer to be null.
    frame->SetFrameSlot(&slot);
    app.tool->InitialUpdateFrame(frame, nullptr, TRUE);
    frame->DestroyWindow();
    EXPECT_EQ(slot, nullptr);
}

// Each class name must be creatable through CreateObject, must report that same name, and must
// derive from the base listed beside it.
TEST_F(DocumentTest, TheTemplatesClassesAreCreatableByName) {
    const std::pair<LPCSTR, CRuntimeClass*> classes[] = {
        {"CGenericDoc", RUNTIME_CLASS(CDocument)},
        {"CRosterDoc", RUNTIME_CLASS(CObjectDoc)},
        {"CGroupDoc", RUNTIME_CLASS(CObjectDoc)},
        {"CRangeDoc", RUNTIME_CLASS(CObjectDoc)},
        {"CSweepDoc", RUNTIME_CLASS(CObjectDoc)},
        {"CDbaseDoc", RUNTIME_CLASS(CDocument)},
        {"CDbaseView", RUNTIME_CLASS(CView)},
        {"CPRO96VFolderView", RUNTIME_CLASS(CView)},
        {"CLoadMgrHistView", RUNTIME_CLASS(CView)},
        {"CWebGrabberView", RUNTIME_CLASS(CView)},
        {"CAudioPlayerView", RUNTIME_CLASS(CView)},
        {"CGenericFrame", RUNTIME_CLASS(CMDIChildWnd)},
        {"CWebGrabberFrame", RUNTIME_CLASS(CGenericFrame)},
    };
    for (const auto& [name, base] : classes) {
        // unique_ptr deletes each created object at the end of its turn.
        std::unique_ptr<CObject> object(CRuntimeClass::CreateObject(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
        EXPECT_TRUE(object->IsKindOf(base)) << name;
    }
}

TEST_F(DocumentTest, TheLogRunsUnderTheRadiosNameAndShowsItsCaption) {
    CLog log(kLogId);
    log.Start("Radio 1");
    EXPECT_TRUE(log.IsActive());
    EXPECT_EQ(log.GetName(), "Radio 1");
    log.SetCaption("Radio 1 Scan Logging");
    log.OnTimer();
    // The script runs when dialog kLogId goes modal and ends it at once with IDOK. ModalLog then
    // holds one run, whose caption is the one set earlier with SetCaption.
    hb::afx::SetModalScript(kLogId, [](CDialog& dialog) { dialog.EndDialog(IDOK); });
    EXPECT_EQ(log.DoModal(), IDOK);
    ASSERT_EQ(hb::afx::ModalLog().size(), 1u);
    EXPECT_EQ(hb::afx::ModalLog()[0].caption, "Radio 1 Scan Logging");
    log.Stop();
    EXPECT_FALSE(log.IsActive());
}

} // namespace
} // namespace hb::tessary::test
