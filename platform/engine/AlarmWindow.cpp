/*
 * A modeless alarm dialog built in code, with three static lines of text and an Acknowledge
 * button, that beeps until acknowledged. OnInitDialog starts playing a generated beep-and-pause
 * buffer. Each MM_WOM_DONE sent back to the window queues the finished buffer again, so the sound
 * repeats. OnOK and OnCancel both stop the sound and destroy the window, and a dialog made by
 * Raise then deletes itself in PostNcDestroy.
 */
#include "platform/engine/AlarmWindow.h"

#include "platform/afx/CWinApp.h"
#include "platform/afx/ModelessDialog.h"
#include "platform/win/controls/ControlMessages.h"
#include "platform/win/core/Window.h"

#include <cmath>
#include <numbers>

namespace hb::engine {

IMPLEMENT_DYNAMIC(CAlarmWindow, CDialog)

BEGIN_MESSAGE_MAP(CAlarmWindow, CDialog)
ON_MESSAGE(MM_WOM_DONE, &CAlarmWindow::OnSoundDone)
END_MESSAGE_MAP()

namespace {

constexpr int kWidth = 220;
constexpr int kMargin = 7;
constexpr int kLineHeight = 10;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 14;

// The sound: a 880 Hz beep of 0.4 s and as long a pause, in 8-bit mono at 8 kHz.
constexpr DWORD kRate = 8000;
constexpr double kPitch = 880;
// 8000 × 4 / 10 = 3200 samples, 0.4 s at 8 kHz; the buffer is twice that, and its second half is
// silent.
constexpr std::size_t kBeepSamples = kRate * 4 / 10;
// 8-bit wave samples are unsigned, so 0x80 is the zero line; with kAmplitude 90, samples stay
// within 38 to 218.
constexpr std::uint8_t kSilence = 0x80;
constexpr double kAmplitude = 90;

hb::afx::DialogTemplate AlarmTemplate(const AlarmTexts& texts) {
    hb::afx::DialogTemplate dialog{.caption = texts.title.empty() ? "Alarm" : texts.title,
                                   .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                   .cx = kWidth,
                                   .fontName = "MS Sans Serif",
                                   .fontSize = 8};
    int y = kMargin;
    const struct {
        UINT id;
        const std::string& text;
    } lines[] = {{CAlarmWindow::kCaptionId, texts.caption},
                 {CAlarmWindow::kTextId, texts.text},
                 {CAlarmWindow::kDetailId, texts.detail}};
    for (const auto& line : lines) {
        dialog.controls.push_back({.id = line.id,
                                   .className = "Static",
                                   .text = line.text,
                                   .style = WS_VISIBLE | SS_LEFT,
                                   .x = kMargin,
                                   .y = y,
                                   .cx = kWidth - 2 * kMargin,
                                   .cy = kLineHeight});
        y += kLineHeight + 2;
    }
    y += 4;
    dialog.controls.push_back({.id = IDOK,
                               .className = "Button",
                               .text = "Acknowledge",
                               .style = WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON,
                               .x = (kWidth - kButtonWidth) / 2,
                               .y = y,
                               .cx = kButtonWidth,
                               .cy = kButtonHeight});
    dialog.cy = y + kButtonHeight + kMargin;
    return dialog;
}

std::vector<char> AlarmSound() {
    std::vector<char> sound(2 * kBeepSamples, static_cast<char>(kSilence));
    for (std::size_t i = 0; i < kBeepSamples; ++i) {
        // Each sample advances the phase by 2π × 880 / 8000, about 0.69 rad, so one cycle spans
        // about 9.1 samples.
        const double phase = 2 * std::numbers::pi * kPitch * static_cast<double>(i) / kRate;
        sound[i] = static_cast<char>(kSilence + std::lround(kAmplitude * std::sin(phase)));
    }
    return sound;
}

} // namespace

// The base gets no template because m_template is built only after the base; it is handed over
// once it exists.
CAlarmWindow::CAlarmWindow(const AlarmTexts& texts)
    : CDialog(static_cast<const hb::afx::DialogTemplate*>(nullptr)),
      m_template(AlarmTemplate(texts)), m_sound(AlarmSound()) {
    SetTemplate(&m_template);
}

// Also stops the sound when the object is deleted without going through OnOK.
CAlarmWindow::~CAlarmWindow() {
    StopSound();
}

// Returns nullptr when the window can't be made. Otherwise the object lives until its window is
// destroyed, and the pointer must not be used after that.
CAlarmWindow* CAlarmWindow::Raise(const AlarmTexts& texts) {
    auto* alarm = new CAlarmWindow(texts);
    if (!hb::afx::CreateModeless(*alarm, AfxGetMainWnd())) {
        delete alarm;
        return nullptr;
    }
    // From now on the window's end is the object's.
    alarm->m_ownsItself = true;
    return alarm;
}

BOOL CAlarmWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    StartSound();
    return TRUE;
}

void CAlarmWindow::StartSound() {
    // nBlockAlign is one byte per sample (mono, 8 bits) and nAvgBytesPerSec is the rate times
    // that. With CALLBACK_WINDOW, each finished buffer comes back to this window as MM_WOM_DONE.
    WAVEFORMATEX format;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 8;
    format.nBlockAlign = 1;
    format.nAvgBytesPerSec = kRate;
    if (waveOutOpen(&m_output, WAVE_MAPPER, &format, hb::win::ParamFromHwnd(m_hWnd), 0,
                    CALLBACK_WINDOW) != MMSYSERR_NOERROR) {
        // A failed open leaves m_output at 0, which StopSound and OnSoundDone read as no sound.
        m_output = 0;
        return;
    }
    // Every header points at the same sound buffer and is queued in turn, so playback goes on
    // while a finished header is queued again.
    for (WAVEHDR& header : m_headers) {
        header.lpData = m_sound.data();
        header.dwBufferLength = static_cast<DWORD>(m_sound.size());
        waveOutWrite(m_output, &header, sizeof header);
    }
}

void CAlarmWindow::StopSound() {
    if (m_output == 0) {
        return;
    }
    // waveOutReset hands back the queued buffers before the close. m_output is 0 from then on, so
    // an MM_WOM_DONE still arriving queues nothing.
    waveOutReset(m_output);
    waveOutClose(m_output);
    m_output = 0;
}

LRESULT CAlarmWindow::OnSoundDone(WPARAM, LPARAM lParam) {
    auto* header = reinterpret_cast<WAVEHDR*>(lParam);
    if (m_output != 0 && header != nullptr) {
        // Clearing dwFlags lets the returned header be written again, so the beep loops until
        // StopSound.
        header->dwFlags = 0;
        waveOutWrite(m_output, header, sizeof *header);
    }
    return 0;
}

void CAlarmWindow::OnOK() {
    StopSound();
    // Destroys the window rather than ending the dialog, since it is modeless; the sound is
    // stopped first.
    DestroyWindow();
}

void CAlarmWindow::OnCancel() {
    // Escape and closing acknowledge the alarm too.
    OnOK();
}

void CAlarmWindow::PostNcDestroy() {
    // Only a dialog made by Raise deletes itself; one made any other way stays its creator's to
    // delete.
    if (m_ownsItself) {
        delete this;
    }
}

} // namespace hb::engine
