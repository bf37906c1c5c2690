/*
 * Runs an open or save dialog built from a template in code rather than from resources. The
 * constructor turns the request's filter into file types; OnInitDialog fills the controls and
 * lists the start folder. m_folder and m_patterns are shared state: ShowFolder lists m_folder's
 * entries that match m_patterns, and the type box, a typed pattern or a folder change each set one
 * of them and list again. OK, Enter or a double click on a file goes through TakeTyped, then
 * WithExtension, then MayTake. Only when MayTake agrees is the path stored in m_chosen and the
 * dialog ended with IDOK, so GetPathName is meaningful only after that.
 */
#include "platform/afx/FileChooserDialog.h"

#include "platform/afx/CClientDC.h"
#include "platform/afx/CFont.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/controls/DirectoryList.h"
#include "platform/win/core/Keyboard.h"
#include "platform/win/core/MessageBox.h"
#include "platform/win/core/NoCase.h"
#include "platform/win/store/Folders.h"
#include "platform/win/sys/FolderListing.h"
#include "platform/win/sys/Paths.h"

#include <filesystem>
#include <system_error>

// The runtime class carries the class name that ModalShown logs and that SetModalScript can match.
// The message map sends list clicks, list double clicks and type changes to the handlers below.
IMPLEMENT_DYNAMIC(CFileChooserDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileChooserDialog, CDialog)
ON_CONTROL(LBN_SELCHANGE, kEntries, &CFileChooserDialog::OnSelectEntry)
ON_CONTROL(LBN_DBLCLK, kEntries, &CFileChooserDialog::OnOpenEntry)
ON_CBN_SELCHANGE(kFileType, &CFileChooserDialog::OnSelectType)
END_MESSAGE_MAP()

namespace {

namespace fs = std::filesystem;

using hb::afx::FormControl;

// The static labels all share this one id, since no code looks any of them up.
constexpr UINT kLabel = 0xFFFF;

// Built once on the first call and kept for the program's life: the constructor hands CDialog the
// template's address, so the template has to outlive every dialog made from it.
const hb::afx::DialogTemplate& Template() {
    using Dialog = CFileChooserDialog;
    static const hb::afx::DialogTemplate dialog{
        .caption = "Open",
        .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME,
        .cx = 290,
        .cy = 196,
        .fontName = "MS Sans Serif",
        .fontSize = 8,
        .controls = {
            FormControl(kLabel, "Static", "Folder:", 0, {7, 8, 28, 9}),
            FormControl(Dialog::kFolder, "Static", "", SS_NOPREFIX, {37, 8, 246, 9}),
            FormControl(Dialog::kEntries, "ListBox", "",
                        LBS_NOTIFY | WS_TABSTOP | WS_VSCROLL | WS_BORDER, {7, 21, 276, 124}),
            FormControl(kLabel, "Static", "File name:", 0, {7, 155, 52, 9}),
            FormControl(Dialog::kFileName, "Edit", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                        {62, 153, 158, 13}),
            FormControl(kLabel, "Static", "Files of type:", 0, {7, 175, 52, 9}),
            FormControl(Dialog::kFileType, "ComboBox", "",
                        CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, {62, 173, 158, 80}),
            FormControl(IDOK, "Button", "Open", BS_DEFPUSHBUTTON | WS_TABSTOP, {228, 152, 55, 15}),
            FormControl(IDCANCEL, "Button", "Cancel", BS_PUSHBUTTON | WS_TABSTOP,
                        {228, 172, 55, 15})}};
    return dialog;
}

// The error_code overload makes an unreadable or missing path count as "not a folder" instead of
// throwing; an empty path is never a folder.
bool IsFolder(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

// An error while checking counts as "does not exist".
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// A name with any '*' or '?' is treated as a listing pattern, not as a file.
bool IsPattern(const std::string& name) {
    return name.find_first_of("*?") != std::string::npos;
}

// A full path with "." and ".." worked out and no separator at its end (but the root's).
std::string FullPath(const std::string& folder, const std::string& typed) {
    // For example, a join such as "/home/a/../b/" normalizes to "/home/b/", and the loop below
    // then strips the last slash.
    std::string path =
        fs::path(hb::win::PathJoin(folder, hb::win::NativePath(typed))).lexically_normal();
    // The size check keeps the root "/" whole.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The folder the dialog opens in: the file name's own, else the initial one, else the documents
// folder; a relative one counts from the documents folder.
std::string StartFolder(const hb::afx::FileDialogRequest& request) {
    // The documents folder is normalized too, so a relative candidate joined to it gives a clean
    // path.
    const std::string documents = FullPath("/", hb::win::DocumentsFolder());
    const std::string named = hb::win::PathFolder(hb::win::NativePath(request.fileName));
    // The folder part of the request's file name wins over initialFolder. An empty candidate, or
    // one that is not an existing folder, is skipped.
    for (const std::string& candidate : {named, request.initialFolder}) {
        if (!candidate.empty() && IsFolder(FullPath(documents, candidate))) {
            return FullPath(documents, candidate);
        }
    }
    // If even the documents folder is missing, the listing starts at the root.
    return IsFolder(documents) ? documents : "/";
}

// The path with the request's default extension; where no file has that name but one has it with
// the extension written in other case (the callers write "SWG", the files "*.swg"), that one.
std::string WithExtension(const std::string& path, const std::string& extension) {
    const std::string extended = hb::afx::WithDefaultExtension(path, extension);
    // The extended name stands when adding the extension changed nothing, or when a file of that
    // name already exists.
    if (extended == path || Exists(extended)) {
        return extended;
    }
    const std::string folder = hb::win::PathFolder(extended);
    const std::string name = hb::win::PathFileName(extended);
    // Only the extension's case may differ: the name must match ignoring case, and the stem must
    // match exactly. So "report.SWG" finds "report.swg" but not "Report.swg".
    for (const FoundFile& file : ListFolder(folder)) {
        if (!file.folder && hb::win::EqualNoCase(file.name, name) &&
            hb::win::PathStem(file.name) == hb::win::PathStem(name)) {
            return hb::win::PathJoin(folder, file.name);
        }
    }
    // With no such file, the extended name is returned as is; it may name a file that is still to
    // be created.
    return extended;
}

} // namespace

// m_types is declared before m_patterns, so it is built first. TypesOf never returns an empty
// list, which keeps front() valid.
CFileChooserDialog::CFileChooserDialog(const hb::afx::FileDialogRequest& request, CWnd* pParentWnd)
    : CDialog(&Template(), pParentWnd), m_request(request), m_types(TypesOf(request.filter)),
      m_patterns(m_types.front().patterns) {}

std::vector<CFileChooserDialog::FileType> CFileChooserDialog::TypesOf(const std::string& filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each part ends at a '|', so text after the last bar is not taken. "Drawings|*.swg|All|*.*||"
    // gives "Drawings", "*.swg", "All", "*.*" and "".
    for (std::size_t bar = filter.find('|'); bar != std::string::npos;
         start = bar + 1, bar = filter.find('|', start)) {
        parts.push_back(filter.substr(start, bar - start));
    }
    std::vector<FileType> types;
    // Parts are paired as description and patterns, stopping at the first empty description or at
    // an unpaired leftover part. The example above gives two types.
    for (std::size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        types.push_back({parts[i], parts[i + 1]});
    }
    // A filter with no complete pair falls back to all files.
    if (types.empty()) {
        types.push_back({"All Files (*.*)", "*.*"});
    }
    return types;
}

BOOL CFileChooserDialog::OnInitDialog() {
    // The base class runs first, so the controls exist before they are filled.
    CDialog::OnInitDialog();
    std::string title = m_request.title;
    if (title.empty()) {
        title = m_request.open ? "Open" : "Save As";
    }
    SetWindowText(title.c_str());
    SetDlgItemText(IDOK, m_request.open ? "Open" : "Save");
    // The entries are added in m_types order, and index 0 is selected to match the patterns the
    // constructor took from the first type.
    for (const FileType& type : m_types) {
        SendDlgItemMessage(kFileType, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(type.description.c_str()));
    }
    SendDlgItemMessage(kFileType, CB_SETCURSEL, 0);
    // A pattern for a name ("<documents>/*.swg") picks the files listed; the edit starts empty.
    const std::string name = hb::win::PathFileName(hb::win::NativePath(m_request.fileName));
    // A pattern replaces the type's patterns without changing the combo box. It must be set before
    // ShowFolder below, which lists by m_patterns.
    if (IsPattern(name)) {
        m_patterns = name;
    } else {
        SetDlgItemText(kFileName, name.c_str());
    }
    ShowFolder(StartFolder(m_request));
    // The name is selected so that typing replaces it.
    if (CWnd* edit = GetDlgItem(kFileName)) {
        edit->SetFocus();
        edit->SendMessage(EM_SETSEL, 0, -1);
    }
    // Returning FALSE tells the dialog that focus was set here and must not be moved to the first
    // control.
    return FALSE;
}

void CFileChooserDialog::ShowFolder(const std::string& folder) {
    // The programs type lists every file with the executable attribute flag; any other type lists
    // by its patterns. DDL_DIRECTORY adds the subfolders in both cases.
    const bool programs = m_patterns == hb::afx::kProgramsPattern;
    const std::string listed = hb::win::PathJoin(folder, programs ? "*" : m_patterns);
    if (!DlgDirListA(m_hWnd, listed.c_str(), kEntries, 0,
                     DDL_DIRECTORY | (programs ? DDL_EXECUTABLE : 0))) {
        // m_folder changes only on success. The fallback lists the previous folder, and since that
        // call has folder equal to m_folder, a second failure stops there instead of recursing
        // again.
        Say("The folder " + folder + " cannot be read.", MB_OK | MB_ICONWARNING);
        if (!m_folder.empty() && m_folder != folder) {
            ShowFolder(m_folder);
        }
        return;
    }
    m_folder = folder;
    ShowFolderPath();
}

// A path too long for its place loses folders from its start, so the folder itself stays in view.
void CFileChooserDialog::ShowFolderPath() {
    CWnd* label = GetDlgItem(kFolder);
    if (!label) {
        return;
    }
    CRect box;
    label->GetClientRect(&box);
    CClientDC dc(label);
    CFont* font = label->GetFont();
    CFont* previous = font ? dc.SelectObject(font) : nullptr;
    std::string shown = m_folder;
    // The width is checked before each cut, and each cut starts at the next '/'.
    // "/home/a/projects/x" becomes ".../a/projects/x", then ".../projects/x", then ".../x"; the
    // last cut is shown even if it is still too wide.
    for (std::size_t cut = m_folder.find('/', 1);
         cut != std::string::npos && dc.GetTextExtent(shown.c_str()).cx > box.Width();
         cut = m_folder.find('/', cut + 1)) {
        shown = "..." + m_folder.substr(cut);
    }
    if (previous) {
        dc.SelectObject(previous);
    }
    label->SetWindowText(shown.c_str());
}

std::optional<CFileChooserDialog::Entry> CFileChooserDialog::SelectedEntry() {
    // DlgDirSelectEx returns nonzero for a folder entry and gives the name without the list's
    // brackets. The name is trimmed at its first NUL, and an empty name means nothing is selected.
    std::string name(4096, '\0');
    const BOOL folder =
        DlgDirSelectExA(m_hWnd, name.data(), static_cast<int>(name.size()), kEntries);
    name.resize(name.find('\0'));
    if (name.empty()) {
        return std::nullopt;
    }
    return Entry{name, folder != FALSE};
}

// Clicking a folder leaves the edit as it is, so a typed name survives browsing.
void CFileChooserDialog::OnSelectEntry() {
    const std::optional<Entry> entry = SelectedEntry();
    if (entry && !entry->folder) {
        SetDlgItemText(kFileName, entry->name.c_str());
    }
}

void CFileChooserDialog::OnOpenEntry() {
    const std::optional<Entry> entry = SelectedEntry();
    // FullPath normalizes "..", so a double click on the up entry moves to the parent folder.
    if (entry && entry->folder) {
        ShowFolder(FullPath(m_folder, entry->name));
    } else if (entry) {
        TakeTyped(entry->name);
    }
}

void CFileChooserDialog::OnSelectType() {
    // CB_GETCURSEL returns -1 when nothing is selected, and the range check skips that case.
    const auto index = static_cast<int>(SendDlgItemMessage(kFileType, CB_GETCURSEL));
    if (index >= 0 && index < static_cast<int>(m_types.size())) {
        m_patterns = m_types[static_cast<std::size_t>(index)].patterns;
        ShowFolder(m_folder);
    }
}

// This does not call CDialog::OnOK, so OK or Enter ends the dialog only through TakeTyped.
void CFileChooserDialog::OnOK() {
    CString typed;
    GetDlgItemText(kFileName, typed);
    typed.Trim();
    const std::optional<Entry> entry = SelectedEntry();
    // Enter on a folder of the list enters it, as does OK with no name typed.
    const CWnd* focus = GetFocus();
    const bool fromList = focus && focus->m_hWnd == ::GetDlgItem(m_hWnd, kEntries);
    // With focus on the list, Enter on a folder enters it even when a name is typed. From any
    // other control it enters only when the edit is empty. An empty edit with no folder selected
    // does nothing.
    if (entry && entry->folder && (fromList || typed.IsEmpty())) {
        ShowFolder(FullPath(m_folder, entry->name));
    } else if (!typed.IsEmpty()) {
        TakeTyped(typed.str());
    }
}

void CFileChooserDialog::TakeTyped(const std::string& typed) {
    // The typed text is resolved against the folder shown, so "../x.swg" or a full path both work.
    const std::string path = FullPath(m_folder, typed);
    const std::string name = hb::win::PathFileName(path);
    if (IsPattern(name)) {
        const std::string folder = hb::win::PathFolder(path);
        if (!IsFolder(folder)) {
            Say("The folder " + folder + " does not exist.\nCheck the path and try again.",
                MB_OK | MB_ICONWARNING);
            return;
        }
        m_patterns = name;
        ShowFolder(folder);
        return;
    }
    // A folder is entered, and the edit is cleared so that a second OK does not enter it again.
    if (IsFolder(path)) {
        ShowFolder(path);
        SetDlgItemText(kFileName, "");
        return;
    }
    const std::string file = WithExtension(path, m_request.defaultExtension);
    if (MayTake(file)) {
        m_chosen = file;
        EndDialog(IDOK);
    }
}

// The checks run in order: the folder must exist; OFN_FILEMUSTEXIST refuses a missing file;
// OFN_CREATEPROMPT asks only when opening; OFN_OVERWRITEPROMPT asks only when saving. A case none
// of them catches is taken.
bool CFileChooserDialog::MayTake(const std::string& path) {
    const std::string name = hb::win::PathFileName(path);
    const std::string folder = hb::win::PathFolder(path);
    if (!IsFolder(folder)) {
        Say(name + "\nThe folder " + folder + " does not exist.\nCheck the path and try again.",
            MB_OK | MB_ICONWARNING);
        return false;
    }
    const bool exists = Exists(path);
    if (!exists && (m_request.flags & OFN_FILEMUSTEXIST)) {
        Say(name + "\nFile not found.\nCheck the file name and try again.", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!exists && m_request.open && (m_request.flags & OFN_CREATEPROMPT)) {
        return Say(name + " does not exist.\nDo you want to create it?",
                   MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    if (exists && !m_request.open && (m_request.flags & OFN_OVERWRITEPROMPT)) {
        // No is the default: a stray Enter keeps the file.
        return Say(name + " already exists.\nDo you want to replace it?",
                   MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
    }
    return true;
}

// The box uses the dialog's current title and is owned by the dialog.
int CFileChooserDialog::Say(const std::string& text, UINT type) {
    CString caption;
    GetWindowText(caption);
    return ::MessageBox(m_hWnd, text.c_str(), caption, type);
}

BOOL CFileChooserDialog::PreTranslateMessage(MSG* pMsg) {
    // Only keys sent to this dialog's own controls are handled here.
    if (pMsg->message == WM_KEYDOWN && m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd)) {
        if (pMsg->wParam == VK_TAB) {
            // A wParam of 1 moves to the previous control. The high bit of GetKeyState is set
            // while Shift is held.
            SendMessage(WM_NEXTDLGCTL, (::GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0);
            return TRUE;
        }
        const HWND types = ::GetDlgItem(m_hWnd, kFileType);
        // While the type list is dropped down, Enter and Esc go to the combo box instead of the
        // base class, which would otherwise treat them as OK and Cancel.
        if ((pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) && pMsg->hwnd == types &&
            ::SendMessage(types, CB_GETDROPPEDSTATE, 0, 0)) {
            return FALSE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
