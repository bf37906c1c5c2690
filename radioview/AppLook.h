#pragma once
// The program's own look as the panels and the audio windows ask for it: the visual style and the
// button themes. The program's application implements it; a bare core-library application has
// none.
class CFont;
class CXTPButton;

class AppLook {
public:
    virtual ~AppLook() = default;

    // The styled look (visual style 1) rather than the plain one.
    virtual bool VisualStyleOn() const = 0;
    // The theme of a plain button, and of a button that carries the style; the font, when given,
    // goes to the button with a redraw.
    virtual void ApplyButtonTheme(CXTPButton* button, CFont* font) = 0;
    virtual void ApplyStyleButtonTheme(CXTPButton* button, CFont* font) = 0;
};

// The running application's look, or null when it has none.
AppLook* Look();
