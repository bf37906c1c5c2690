#pragma once
// An alarm raised through scan_alarm: a window of its own beside the program's, with the alarm's
// title, caption, text and detail, that sounds through the default audio output until the user
// acknowledges it. Without a sound card it is only seen. It deletes itself when it closes.

#include "platform/afx/CDialog.h"
#include "platform/win/mm/Wave.h"

#include <array>
#include <string>
#include <vector>

namespace hb::engine {

struct AlarmTexts {
    std::string title;
    std::string caption;
    std::string text;
    std::string detail;
};

class CAlarmWindow : public CDialog {
    DECLARE_DYNAMIC(CAlarmWindow)

public:
    static constexpr UINT kCaptionId = 1001;
    static constexpr UINT kTextId = 1002;
    static constexpr UINT kDetailId = 1003;

    // Shows the alarm over the program's main window; null when no window could be made.
    static CAlarmWindow* Raise(const AlarmTexts& texts);

    // Whether the alarm is sounding.
    bool IsSounding() const { return m_output != 0; }

protected:
    explicit CAlarmWindow(const AlarmTexts& texts);
    ~CAlarmWindow() override;

    BOOL OnInitDialog() override;
    // Acknowledging, by the button, Enter, Esc or closing, silences and closes the alarm.
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    LRESULT OnSoundDone(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void StartSound();
    void StopSound();

    hb::afx::DialogTemplate m_template;
    bool m_ownsItself = false;
    HWAVEOUT m_output = 0;
    // Two copies of the sound, one playing while the other waits.
    std::vector<char> m_sound;
    std::array<WAVEHDR, 2> m_headers{};
};

} // namespace hb::engine
