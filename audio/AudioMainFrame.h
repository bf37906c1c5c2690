#pragma once
// What the audio windows ask of the main frame: the docking panes the volume view sits in, and the
// audio player's window while it is open. The main frame implements it.
class CGenericFrame;
class CXTPDockingPaneManager;

class AudioMainFrame {
public:
    virtual ~AudioMainFrame() = default;

    virtual CXTPDockingPaneManager& DockingPanes() = 0;
    // Null while the audio player is closed.
    virtual CGenericFrame* AudioPlayerWindow() const = 0;
};
