#pragma once
// How the editor's text box follows the window's size. All sizes in twips.

struct Masse {
    int breite = 0;
    int hoehe = 0;
};

// The text box's size once the window has its outer size (border, caption and
// menu bar included): 140 narrower and 700 lower than the window. A window too
// small for a positive result leaves that dimension of the box as it was.
Masse Groessenschritt(Masse box, Masse fenster);
